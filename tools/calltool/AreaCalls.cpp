#include "AreaCalls.h"

#include <cstdio>
#include <optional>

#include <nlohmann/json.hpp>

#include "gameserver/ShopArea.h"
#include "net/Api.h"
#include "net/CooperationRestClient.h"
#include "net/FriendInvitationRestClient.h"
#include "net/RankingBattleRestClient.h"
#include "net/ReplyStream.h"
#include "net/RestClient.h"
#include "net/RestException.h"
#include "net/ShopRestClient.h"

namespace calltool {
namespace {

using namespace Orvane::Network;
namespace Net = Orvane::Data::Network;
using Orvane::RankingClass;

template <typename R>
void Print(const char* label, const R& record) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  record.Write(out);
  std::printf("%s: %s\n", label, out.dump(2).c_str());
}

template <typename R>
void PrintList(const char* label, const std::vector<R>& list) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const auto& r : list) {
    nlohmann::ordered_json one = nlohmann::ordered_json::object();
    r.Write(one);
    out.push_back(std::move(one));
  }
  std::printf("%s: %s\n", label, out.dump(2).c_str());
}

// One operation: it gets its two actions; true when the completion ran.
class Steps {
 public:
  explicit Steps(const Until& until) : until_(until) {}

  template <typename Op>
  bool Run(const char* name, Op op) {
    bool done = false;
    std::optional<int32_t> code;
    op([&] { done = true; }, [&](int32_t c) { code = c; });
    if (!until_([&] { return done || code.has_value(); })) {
      std::printf("%s: no outcome\n", name);
      return false;
    }
    if (code) std::printf("%s: error code %d\n", name, *code);
    lastCode = code.value_or(0);
    return done;
  }
  int32_t lastCode = 0;

 private:
  const Until& until_;
};

// The game login, and for the cooperation server its own login with the same account;
// a sister app's account logs in at the cooperation server only.
bool LogIn(const AreaCall& call, const Until& until, bool cooperation) {
  bool ok = false;
  bool ended = false;
  auto take = [&](const Api::Stream& stream, std::string& token) {
    ok = false;
    ended = false;
    auto sub = stream.Subscribe(
        [&](const ResultData& r) {
          if (r.JsonObject.is_object() && r.JsonObject.contains("token") && r.JsonObject["token"].is_string())
            token = r.JsonObject["token"].get<std::string>();
          ok = true;
        },
        [&](std::exception_ptr e) {
          std::printf("login: %s (code %d)\n", MessageOf(e).c_str(), ErrorCodeOf(e).value_or(0));
          ended = true;
        },
        [&] { ended = true; });
    until([&] { return ended; });
    return ok;
  };
  if (call.app == 0 && !take(Api::AppApi::Login(call.account, false, false), Api::jwt)) return false;
  if (!cooperation) return true;
  Api::Body body = Api::Body::object();
  body["appId"] = call.app != 0 ? call.app : Api::CooperationApi::AppId;
  body["userId"] = call.account.id;
  body["passwd"] = call.account.passwd;
  if (!take(Api::ObservableSendRequestWithApiKey(RequestType::Post, ApiType::CooperationApi, "/login", body, 0),
            Api::cooperationJwt))
    return false;
  std::printf("cooperation login: token held\n");
  return true;
}

int Shop(const Until& until) {
  Steps steps(until);
  const bool ok = steps.Run("shop", [](auto done, auto failed) {
    ShopRestClient::GetItemShopData(
        [done](const std::vector<Net::ItemShopData>& lineup) {
          PrintList("lineup", lineup);
          done();
        },
        failed);
  });
  return ok ? 0 : 1;
}

int Receipt(const AreaCall& call, const Until& until) {
  const std::string product = call.args.empty() ? "com.orvane.gems100" : call.args[0];
  const std::string receipt = gameserver::MakeReceipt(call.receiptKey, "GooglePlay", product, call.transaction);
  const ShopRestClient::Product p{{product}};
  Steps steps(until);
  int accepted = 0;
  for (int i = 0; i < 2; ++i) {
    const bool ok = steps.Run("receipt", [&](auto done, auto failed) {
      ShopRestClient::SendReceiptData(&p, receipt, std::nullopt, done, failed);
    });
    const bool already = !ok && steps.lastCode == ShopRestClient::AlreadyAcceptedCode;
    std::printf("receipt %s: %s\n", call.transaction.c_str(),
                ok ? "accepted" : already ? "answered 40025 (accepted before)" : "refused");
    // The first check accepts; the second finds it accepted.
    if (i == 0 ? ok : already) ++accepted;
  }
  return accepted == 2 ? 0 : 1;
}

int Invite(const AreaCall& call, const Until& until) {
  Steps steps(until);
  if (call.args.empty() || call.args[0] == "count") {
    return steps.Run("invite count", [](auto done, auto failed) {
      FriendInvitationRestClient::GetInvitationCount(
          [done](int32_t n) {
            std::printf("invited: %d\n", n);
            done();
          },
          failed);
    }) ? 0 : 1;
  }
  const std::string code = call.args[0];
  return steps.Run("invite", [&](auto done, auto failed) {
    FriendInvitationRestClient::Invitation(
        code,
        [done](bool ok) {
          std::printf("invitation: %s\n", ok ? "success" : "refused");
          done();
        },
        failed);
  }) ? 0 : 1;
}

std::optional<int> Number(const std::vector<std::string>& args, size_t i, int fallback) {
  if (args.size() <= i) return fallback;
  try {
    size_t used = 0;
    const int v = std::stoi(args[i], &used);
    if (used == args[i].size()) return v;
  } catch (...) {
  }
  return std::nullopt;
}

int Ranking(const AreaCall& call, const Until& until) {
  const std::string op = call.args.empty() ? "own" : call.args[0];
  const auto number = Number(call.args, 1, 1);
  if (!number) return 2;
  const auto rc = static_cast<RankingClass>(*number);
  Steps steps(until);
  bool ok = false;
  if (op == "class") {
    ok = steps.Run("default class", [](auto done, auto failed) {
      RankingBattleRestClient::GetRankingDefaultClass(
          [done](RankingClass c) {
            std::printf("default class: %d\n", static_cast<int>(c));
            done();
          },
          failed);
    });
  } else if (op == "league") {
    ok = steps.Run("league", [rc](auto done, auto failed) {
      RankingBattleRestClient::GetRankingLeagueData(rc, false, [done](const Net::RankingLeagueData& l) {
        Print("league", l);
        done();
      }, failed);
    });
  } else if (op == "ranking") {
    ok = steps.Run("ranking", [rc](auto done, auto failed) {
      RankingBattleRestClient::GetRankingData(rc, false, [done](const Net::RankingData& r) {
        Print("ranking", r);
        done();
      }, failed);
    });
  } else if (op == "own") {
    ok = steps.Run("own record", [](auto done, auto failed) {
      RankingBattleRestClient::GetRankingBattleOwnData([done](const Net::RankingOwnUserData& r) {
        Print("own record", r);
        done();
      }, failed);
    });
  } else if (op == "entry") {
    const Orvane::Utility::NumeralEx score(123456789, 3);
    ok = steps.Run("entry", [&](auto done, auto failed) {
      RankingBattleRestClient::EntryRankingBattle(call.account.id, 1, "0", score, rc, done, failed);
    }) && steps.Run("own record", [](auto done, auto failed) {
      RankingBattleRestClient::GetRankingBattleOwnData([done](const Net::RankingOwnUserData& r) {
        Print("own record", r);
        done();
      }, failed);
    });
  } else if (op == "update") {
    // A new period: the record takes the score and the league's token.
    const Orvane::Utility::NumeralEx score(123456789, 3);
    ok = steps.Run("update", [&](auto done, auto failed) {
      RankingBattleRestClient::UpdateRankingBattleOwnData(rc, score, true, done, failed);
    });
  } else if (op == "refresh") {
    const auto task = RankingBattleRestClient::UpdateRankingBattleUserData(rc, Orvane::Utility::NumeralEx(987654321, 3), false);
    if (!until([&] { return task.IsCompleted(); }) || !task.IsCompletedSuccessfully()) {
      std::printf("refresh: no outcome\n");
      return 1;
    }
    const auto [success, code] = task.Result();
    std::printf("refresh: %s (code %d)\n", success ? "success" : "failure", code);
    ok = success;
  } else if (op == "maintenance") {
    ok = steps.Run("maintenance", [](auto done, auto failed) {
      RankingBattleRestClient::GetRankingBattleMaintenance([done](const Net::RankingBattleMaintenanceData& m) {
        Print("maintenance", m);
        done();
      }, failed);
    });
  } else {
    return 2;
  }
  return ok ? 0 : 1;
}

int Coop(const AreaCall& call, const Until& until) {
  const std::string op = call.args.empty() ? "apps" : call.args[0];
  Steps steps(until);
  auto links = [&](const char* name, auto send) {
    return steps.Run(name, [send](auto done, auto failed) {
      send([done](const CooperationRestClient::AppList& list) {
        PrintList("links", list);
        done();
      }, failed);
    });
  };
  auto missions = [&] {
    return steps.Run("missions", [](auto done, auto failed) {
      CooperationRestClient::GetAchievementList(false, [done](const CooperationRestClient::MissionList& list) {
        PrintList("missions", list);
        done();
      }, failed);
    });
  };
  bool ok = false;
  if (op == "login") {
    ok = true;  // done by the login before it
  } else if (op == "apps") {
    ok = steps.Run("cooperation", [](auto done, auto failed) {
      CooperationRestClient::GetAppData([done](const Net::CooperationData& d) {
        Print("cooperation", d);
        done();
      }, failed);
    });
  } else if (op == "list") {
    ok = links("links", [](auto d, auto e) { CooperationRestClient::GetAppList(false, d, e); });
  } else if (op == "missions") {
    ok = missions();
  } else if (op == "create" || op == "rename") {
    if (call.args.size() != 2) return 2;
    const std::string name = call.args[1];
    if (op == "create")
      // The account of --user: the client would take the saved user id.
      ok = steps.Run("create", [&](auto done, auto failed) {
        RestClient::Subscribe(
            Api::CooperationApi::Create(call.account.id, name, call.account.passwd), [done](const ResultData&) { done(); },
            [failed](int code) { failed(code); });
      });
    else
      ok = steps.Run("rename", [&](auto done, auto failed) { CooperationRestClient::UpdateUserName(name, done, failed); });
  } else if (op == "clear") {
    // A mission of this game cleared: TYPE ID DEADLINE.
    const auto type = Number(call.args, 1, -1);
    const auto id = Number(call.args, 2, -1);
    if (call.args.size() != 4 || !type || !id) return 2;
    int64_t deadline = 0;
    try {
      deadline = std::stoll(call.args[3]);
    } catch (...) {
      return 2;
    }
    const Net::CooperationMissionData mission(static_cast<Orvane::CooperationDefine::CooperationMissionKind>(*type), *id,
                                              deadline);
    ok = steps.Run("clear", [&](auto done, auto failed) {
      CooperationRestClient::MissionUpdate(mission, false, done, failed);
    }) && missions();
  } else if (op == "reward") {
    // Every mission listed for APP, asked for at once; the server gives the cleared ones.
    const auto app = Number(call.args, 1, 0);
    if (call.args.size() != 2 || !app) return 2;
    std::vector<Net::CooperationMissionData> asked;
    ok = steps.Run("missions", [&](auto done, auto failed) {
      CooperationRestClient::GetAchievementList(false, [&, done](const CooperationRestClient::MissionList& list) {
        for (const auto& entry : list)
          if (entry.AppId() == *app) asked = entry.MissionList();
        done();
      }, failed);
    }) && steps.Run("reward", [&](auto done, auto failed) {
      CooperationRestClient::GetReward(*app, asked, [done](const CooperationRestClient::MissionList& list) {
        PrintList("received", list);
        done();
      }, failed);
    });
  } else if (op == "link" || op == "accept" || op == "reject" || op == "release" || op == "name") {
    if (call.args.size() != 3) return 2;
    const auto appId = Number(call.args, 1, 0);
    if (!appId) return 2;
    const int32_t app = *appId;
    const std::string user = call.args[2];
    if (op == "name") {
      ok = steps.Run("name", [&](auto done, auto failed) {
        CooperationRestClient::GetUserName(app, user, [done](bool exists, const std::string& name) {
          std::printf("name: %s\n", exists ? name.c_str() : "(none)");
          done();
        }, failed);
      });
    } else if (op == "link") {
      ok = links("link", [&](auto d, auto e) { CooperationRestClient::GetAppApply(app, user, d, e); }) && missions();
    } else if (op == "accept") {
      ok = links("accept", [&](auto d, auto e) { CooperationRestClient::GetAppAccept(app, user, d, e); });
    } else if (op == "reject") {
      ok = links("reject", [&](auto d, auto e) { CooperationRestClient::GetAppReject(app, user, d, e); });
    } else {
      ok = links("release", [&](auto d, auto e) { CooperationRestClient::GetAppRelease(app, user, d, e); });
    }
  } else {
    return 2;
  }
  return ok ? 0 : 1;
}

// "coop --app ID create NAME": the sister app's account is made with the API key
// alone (there is no account to log in with before it), then logged in.
int CreateSisterAccount(const AreaCall& call, const Until& until) {
  if (call.args.size() != 2) return 2;
  Steps steps(until);
  const std::string name = call.args[1];
  const bool made = steps.Run("create", [&](auto done, auto failed) {
    RestClient::Subscribe(
        Api::CooperationApi::Create(call.account.id, name, call.account.passwd), [done](const ResultData&) { done(); },
        [failed](int code) { failed(code); });
  });
  if (!made) return 1;
  std::printf("created: %s of app %d\n", call.account.id.c_str(), static_cast<int>(call.app));
  return LogIn(call, until, true) ? 0 : 1;
}

}  // namespace

int RunAreaCall(const AreaCall& call, const Until& until) {
  if (call.area == "coop" && call.app != 0) {
    // Every request of this run names the sister app; the server checks it against the
    // account's record.
    Api::CooperationApi::AppId = call.app;
    if (!call.args.empty() && call.args[0] == "create") return CreateSisterAccount(call, until);
  }
  if (!LogIn(call, until, call.area == "coop")) return 1;
  if (call.area == "buy") return RunBuy(call, until);
  if (call.area == "shop") return Shop(until);
  if (call.area == "receipt") return Receipt(call, until);
  if (call.area == "invite") return Invite(call, until);
  if (call.area == "ranking") return Ranking(call, until);
  if (call.area == "coop") return Coop(call, until);
  return 2;
}

}  // namespace calltool
