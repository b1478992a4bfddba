#include "calltool/UserCommands.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <functional>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "net/Api.h"
#include "net/DebugRestClient.h"
#include "net/UserRestClient.h"
#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/http/HttpService.h"
#include "store/Cryption.h"
#include "store/DataStore.h"
#include "startup/title/LoginChain.h"
#include "store/groups/AccountGroups.h"
#include "store/master/MasterDataKind.h"
#include "store/master/MasterDataManager.h"

namespace calltool {
namespace {

using namespace Orvane::Network;
namespace DS = Orvane::Data::DataStore;
namespace Net = Orvane::Data::Network;

// Frames until `done` holds; the request layer's time-out ends every exchange first.
bool Pump(platform::engine::Engine& engine, const std::function<bool()>& done) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(static_cast<int>(Api::CurrentTimeOut()) + 10);
  while (!done() && std::chrono::steady_clock::now() < limit) {
    engine.Frame();
    platform::http::HttpService::Get().Wait(std::chrono::milliseconds(5));
  }
  return done();
}

// Runs one client call: `start` gets the completion to call with what to print and the
// error action; the status is 0 once the completion ran.
int Call(platform::engine::Engine& engine, const std::function<void(std::function<void(const std::string&)>,
                                                                    std::function<void(int32_t)>)>& start) {
  std::optional<int> status;
  start(
      [&](const std::string& printed) {
        if (!printed.empty()) std::printf("%s\n", printed.c_str());
        status = 0;
      },
      [&](int32_t code) {
        std::printf("failed with code %d\n", code);
        status = 1;
      });
  if (!Pump(engine, [&] { return status.has_value(); })) {
    std::printf("no outcome\n");
    return 1;
  }
  return *status;
}

Net::LoginInfo Account(const UserOptions& o) {
  return Net::LoginInfo(o.user.empty() ? DS::User::LoadUserId().value_or("") : o.user,
                        o.password.empty() ? DS::User::LoadPassWord().value_or("") : o.password);
}

int Login(platform::engine::Engine& engine, const UserOptions& o) {
  const Net::LoginInfo account = Account(o);
  if (account.Id().empty()) {
    std::printf("no account: run \"user create\" on this data folder, or give --user and --password\n");
    return 1;
  }
  bool ended = false;
  bool ok = false;
  auto sub = Api::AppApi::Login(account, false, false)
                 .Subscribe([&](const ResultData&) { ok = true; }, [&](std::exception_ptr) { ended = true; },
                            [&] { ended = true; });
  if (!Pump(engine, [&] { return ended; }) || !ok) {
    std::printf("the login failed\n");
    return 1;
  }
  return 0;
}

std::string MailLines(const std::vector<Net::MessageData>& box) {
  std::string out = std::to_string(box.size()) + " mail(s)";
  for (const auto& m : box) {
    out += "\n  " + m.Id() + ": " + m.MessageText().Text(Orvane::LocalizeType::English).Title();
    for (const auto& item : m.Items()) out += " [" + std::to_string(item.Id()) + " x" + std::to_string(item.Quantity()) + "]";
    if (m.IsAd()) out += " (ad)";
  }
  return out;
}

}  // namespace

int RunUser(platform::engine::Engine& engine, const UserOptions& o) {
  if (o.operation == "create") {
    // The title's own creation, so the folder passes the real title afterwards.
    Orvane::Utility::MasterDataManager master;
    for (const auto& [kind, file] : {std::pair{Orvane::MasterDataKind::WeaponStatus, "WeaponStatus"},
                                     std::pair{Orvane::MasterDataKind::ArmorStatus, "ArmorStatus"}}) {
      std::ifstream in(platform::config::PackagedDataDir() / "master" / (std::string(file) + ".json"));
      std::stringstream text;
      text << in.rdbuf();
      std::string error;
      if (!master.SetMasterData(kind, text.str(), &error)) {
        std::printf("the master table %s cannot be read: %s\n", file, error.c_str());
        return 1;
      }
    }
    if (DS::User::LoadCreateComplete()) {
      std::printf("the data folder has an account already\n");
      return 1;
    }
    auto task = Orvane::Startup::CreateAccount(master, {});
    if (!Pump(engine, [&] { return task.IsCompleted(); })) {
      std::printf("no outcome\n");
      return 1;
    }
    const auto [created, code] = task.Result();
    if (!created) {
      std::printf("failed with code %d\n", code);
      return 1;
    }
    std::printf("user %s created; its id and password are stored in the data folder\n",
                DS::User::LoadUserId().value_or("").c_str());
    if (o.name == Orvane::Startup::kCreateUserName) return 0;
    return Call(engine, [&](auto done, auto fail) {
      UserRestClient::ChangeUserName(
          o.name,
          [done, name = o.name] {
            DS::UserSetting::SaveUserName(name);
            DS::Sync();
            done("name set");
          },
          fail);
    });
  }
  // The move to a new device needs no login: the transfer id stands for it.
  const bool moving = o.operation == "transfer" && !o.transferId.empty();
  if (!moving) {
    if (int failed = Login(engine, o)) return failed;
  }
  if (o.operation == "name")
    return Call(engine, [&](auto done, auto fail) { UserRestClient::ChangeUserName(o.name, [done] { done("name set"); }, fail); });
  if (o.operation == "mail")
    return Call(engine, [&](auto done, auto fail) {
      UserRestClient::GetMessageList([done](const auto& box) { done(MailLines(box)); }, fail);
    });
  if (o.operation == "receive") {
    std::vector<std::string> ids;
    const int listed = Call(engine, [&](auto done, auto fail) {
      UserRestClient::GetMessageList(
          [done, &ids](const auto& box) {
            for (const auto& m : box) ids.push_back(m.Id());
            done("");
          },
          fail);
    });
    if (listed) return listed;
    if (ids.empty()) {
      std::printf("no mail to receive\n");
      return 0;
    }
    return Call(engine, [&](auto done, auto fail) {
      UserRestClient::ReceiveMessage(ids, [done, n = ids.size()] { done(std::to_string(n) + " mail(s) received"); }, fail);
    });
  }
  if (o.operation == "transfer") {
    // Without --transfer-id: a new id for this account; with one: the move to this data
    // folder (the password stored, the move completed).
    if (o.transferId.empty())
      return Call(engine, [&](auto done, auto fail) {
        UserRestClient::CreateTransferId([done](const std::string& tid) { done("transfer id " + tid); }, fail);
      });
    const std::string id = Account(o).Id();
    const int moved = Call(engine, [&](auto done, auto fail) {
      UserRestClient::MigrateData(
          id, o.transferId,
          [done, id](const std::string& password) {
            DS::User::SaveUserId(id);
            DS::User::SavePassWord(password);
            DS::Sync();
            done("account " + id + " moved; its password is stored in the data folder");
          },
          fail);
    });
    if (moved) return moved;
    return Call(engine, [&](auto done, auto fail) {
      UserRestClient::CompleteMigration(id, o.transferId, [done] { done("transfer completed"); }, fail);
    });
  }
  if (o.operation == "upload")
    return Call(engine, [&](auto done, auto fail) {
      UserRestClient::UploadSaveData([done] { done("save uploaded"); }, fail, false);
    });
  if (o.operation == "download")
    return Call(engine, [&](auto done, auto fail) {
      UserRestClient::DownloadSaveData(
          [done](const Net::SaveData& copy) {
            const bool restored = DS::OverWrite(copy.Data(), copy.MD5());
            done(restored ? "save restored into the data folder (tag " + copy.MD5() + ")"
                          : "the downloaded copy was refused; nothing changed");
          },
          fail);
    });
  // summary
  return Call(engine, [&](auto done, auto fail) {
    UserRestClient::UserUpdate(1, 1, 0, Orvane::Utility::NumeralEx(0), 1, [done] { done("summary sent"); }, fail, false);
  });
}

int RunDebug(platform::engine::Engine& engine, const UserOptions& o) {
  std::optional<int> status;
  auto finish = [&](bool ok, const std::string& printed) {
    std::printf("%s\n", printed.c_str());
    status = ok ? 0 : 1;
  };
  if (o.operation == "list") {
    DebugRestClient::UpdateDataList(0, [&](const auto& slots) {
      if (!slots) return finish(false, "no slot list");
      std::string out = std::to_string(slots->size()) + " slot(s)";
      for (const auto& s : *slots) out += "\n  " + std::to_string(s.Id()) + ": " + s.Title() + " (" + s.MD5() + ")";
      finish(true, out);
    });
  } else if (o.operation == "upload") {
    DebugRestClient::UploadData(o.slot, o.title, [&](bool ok) { finish(ok, ok ? "slot written" : "slot not written"); });
  } else if (o.operation == "delete") {
    DebugRestClient::DeleteData(o.slot, [&](bool ok) { finish(ok, ok ? "slot cleared" : "slot not cleared"); });
  } else if (o.operation == "download") {
    DebugRestClient::DownloadData(o.slot, [&](const auto& copy) {
      if (!copy) return finish(false, "no copy");
      const bool restored = DS::OverWrite(*copy, Orvane::Cryption::GetMD5Hash(*copy));
      finish(restored, restored ? "slot restored into the data folder" : "the slot's copy was refused");
    });
  } else {  // backups
    const std::string id = Account(o).Id();
    DebugRestClient::SearchBackUpData(id, o.develop, [&](const auto& list) {
      if (!list) return finish(false, "no backups");
      std::string out = std::to_string(list->size()) + " backup(s)";
      for (const auto& b : *list) out += "\n  " + b.KeyName() + " (" + b.MD5() + ")";
      finish(true, out);
    });
  }
  if (!Pump(engine, [&] { return status.has_value(); })) {
    std::printf("no outcome\n");
    return 1;
  }
  return *status;
}

}  // namespace calltool
