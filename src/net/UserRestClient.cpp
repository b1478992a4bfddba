/*
 * Turns each user call into a request stream from Api::UserApi and the reply into the caller's
 * completion or error action. Most calls go straight through the local Subscribe, whose reader
 * function decides whether the reply is usable. The favourite character, the summary and the save
 * upload are first written as a Request, so that a transport held in one process-wide slot can
 * take them instead of the network. The upload also does its heavy work on a worker and looks at
 * that slot again before it sends.
 */
#include "net/UserRestClient.h"

#include <fmt/format.h>

#include "core/CurrentLocalize.h"
#include "core/GameTypes.h"
#include "net/Api.h"
#include "net/RestClient.h"
#include "net/RestException.h"
#include "platform/async/OffFrame.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "store/Cryption.h"
#include "store/DataStore.h"

namespace Orvane::Network {

namespace Net = Data::Network;
using OnError = UserRestClient::OnError;

namespace {

// Holds the one transport of the process; empty means the request layer is used. As a
// function-local static it is built on first use, so code that runs during static initialisation
// can reach it too.
UserRestClient::Transport& CurrentTransport() {
  static UserRestClient::Transport transport;
  return transport;
}

// The constant exists only so that Register runs at program start. The registered callback empties
// the transport, which puts the posts back on the request layer.
[[maybe_unused]] const bool kResetRegistered =
    platform::engine::ProcessState::Register("net.user_rest_client", [] { CurrentTransport() = nullptr; });

// Keeps "no handler" visible as nullptr. Wrapping an empty onError would hide it from RestClient,
// and the error dialog would not be chosen.
std::function<void(int)> ErrorAction(const OnError& onError) {
  if (!onError) return nullptr;
  return [onError](int code) { onError(code); };
}

// A 200 reply without a key this area reads: no usable data, so the caller still hears.
void NoUsableData(const std::string& path, const OnError& onError) {
  platform::engine::Log::Warning(path + " answered without the value it reads");
  // Reported as an exception so that an unusable reply takes the same route as a failed request,
  // with or without an error action.
  RestClient::Report(std::make_exception_ptr(BadResultException("50013")), ErrorAction(onError));
}

// The call's stream by the client rule; `read` turns the reply into the completion,
// false when the reply lacks what it reads.
void Subscribe(const std::string& path, const Api::Stream& stream, std::function<bool(const ResultData&)> read,
               OnError onError) {
  // A reader that returns false must not have called its completion, or the caller would hear both
  // a success and an error for one reply.
  RestClient::Subscribe(
      stream,
      [path, read = std::move(read), onError](const ResultData& r) {
        if (!read(r)) NoUsableData(path, onError);
      },
      ErrorAction(onError));
}

// Reader for calls whose reply content does not matter: it returns true whatever came back, so
// these calls do not end in 50013 here.
std::function<bool(const ResultData&)> Done(std::function<void()> completed) {
  return [completed = std::move(completed)](const ResultData&) {
    if (completed) completed();
    return true;
  };
}

// The text under key, when the payload holds one.
std::function<bool(const ResultData&)> TextUnder(const char* key, std::function<void(const std::string&)> completed) {
  // Only the pointer to the key is captured, so it has to outlive the request; the callers pass
  // string literals.
  return [key, completed = std::move(completed)](const ResultData& r) {
    // The order of the tests counts: indexing a const JSON object with a key it lacks is undefined
    // behaviour in nlohmann, so contains has to come before the lookup.
    if (!r.HasPayload() || !r.JsonObject.contains(key) || !r.JsonObject[key].is_string()) return false;
    if (completed) completed(r.JsonObject[key].get<std::string>());
    return true;
  };
}

// The save schedule's posts: through the recording transport when one is set.
void SendSaved(UserRestClient::Request request, Api::Stream (*build)(const UserRestClient::Request&),
               std::function<void()> completed, OnError onError) {
  // build is a plain function pointer and so cannot capture anything. It has to make the stream
  // from the request alone, which keeps what a transport records and what the server gets based on
  // the same data.
  if (!CurrentTransport()) {
    const std::string path = request.path;
    Subscribe(path, build(request), Done(std::move(completed)), std::move(onError));
    return;
  }
  // The transport decides when to call this, so it owns its callbacks. A failure without onError
  // is dropped here, whereas the request layer would show its error dialog.
  auto finish = [completed = std::move(completed), onError = std::move(onError)](bool success, int32_t errorCode) {
    if (success) {
      if (completed) completed();
    } else if (onError) {
      onError(errorCode);
    }
  };
  CurrentTransport()(request, std::move(finish));
}

// The member name of the player's language, as the server keeps it.
std::string LocalizeName(LocalizeType type) {
  // The names are written out, so renaming an enum member does not change what the server
  // receives. A language not listed is sent as "None".
  switch (type) {
    case LocalizeType::Japanese:
      return "Japanese";
    case LocalizeType::English:
      return "English";
    case LocalizeType::Korean:
      return "Korean";
    case LocalizeType::TraditionalChinese:
      return "TraditionalChinese";
    case LocalizeType::SimplifiedChinese:
      return "SimplifiedChinese";
    default:
      return "None";
  }
}

}  // namespace

// Takes effect for the next post, and also for an upload still being packed, which checks the
// transport again when its worker is done.
void UserRestClient::SetTransport(Transport transport) { CurrentTransport() = std::move(transport); }

void UserRestClient::CreateUser(const std::string& userName, std::function<void(const Net::UserCreateData&)> onSuccess,
                                OnError onError) {
  Subscribe(
      "/users/create", Api::UserApi::CreateUser(userName),
      [onSuccess](const ResultData& r) {
        // No key is checked before the record is read, so this reader does not turn a reply into
        // 50013 as the mailbox and transfer id readers do.
        if (onSuccess) onSuccess(Net::Fields::FromJson<Net::UserCreateData>(r.JsonObject));
        return true;
      },
      std::move(onError));
}

void UserRestClient::ChangeUserName(const std::string& userName, std::function<void()> onSuccess, OnError onError) {
  Subscribe("/users/name/update", Api::UserApi::ChangeUserName(userName), Done(std::move(onSuccess)),
            std::move(onError));
}

void UserRestClient::UpdateFavoriteCharacter(int32_t id, int32_t evolutionCount, std::function<void()> onSuccess,
                                             OnError onError, bool isBackground) {
  // The values are put into the body first and read back by the builder below, so a recorded
  // request holds exactly the keys and numbers that would be sent.
  Request request{"/users/ci/update", nlohmann::ordered_json::object(), isBackground};
  request.body["ci"] = id;
  request.body["ce"] = evolutionCount;
  SendSaved(
      std::move(request),
      [](const Request& r) {
        return Api::UserApi::UpdateFavoriteCharacter(r.body["ci"].get<int32_t>(), r.body["ce"].get<int32_t>(),
                                                     r.isBackGround);
      },
      std::move(onSuccess), std::move(onError));
}

void UserRestClient::GetMessageList(std::function<void(const std::vector<Net::MessageData>&)> completed,
                                    OnError onError) {
  Subscribe(
      "/users/messages/list", Api::UserApi::GetMessageList(),
      [completed](const ResultData& r) {
        // An empty mailbox is a success: "mbox":[] reaches completed with an empty list. Only a
        // missing payload or a missing or non-array "mbox" counts as unusable.
        if (!r.HasPayload() || !r.JsonObject.contains("mbox") || !r.JsonObject["mbox"].is_array()) return false;
        std::vector<Net::MessageData> list;
        Net::Fields::Read(r.JsonObject, "mbox", list);
        if (completed) completed(list);
        return true;
      },
      std::move(onError));
}

void UserRestClient::ReceiveMessage(const std::vector<std::string>& idList, std::function<void()> completed,
                                    OnError onError) {
  Subscribe("/users/messages/receive", Api::UserApi::ReceiveMessage(idList), Done(std::move(completed)),
            std::move(onError));
}

void UserRestClient::SaveGachaResult(const std::string& gachaId, const std::vector<std::string>& idList,
                                     std::function<void()> completed, OnError onError, bool isBackground) {
  // Goes through Subscribe and not SendSaved, so a set transport does not see this post even when
  // it runs in the background.
  Subscribe("/users/gacha", Api::UserApi::SaveGachaResult(gachaId, idList, isBackground), Done(std::move(completed)),
            std::move(onError));
}

void UserRestClient::CreateTransferId(std::function<void(const std::string&)> completed, OnError onError) {
  // A reply whose "tid" is missing or not text goes to the error action; completed is not called
  // with an empty id.
  Subscribe("/users/migrations/create", Api::UserApi::CreateTransferId(), TextUnder("tid", std::move(completed)),
            std::move(onError));
}

void UserRestClient::VerifyTransferId(const std::string& transferId, std::function<void()> completed,
                                      OnError onError) {
  Subscribe("/users/migrations/verify", Api::UserApi::VerifyTransferId(transferId), Done(std::move(completed)),
            std::move(onError));
}

void UserRestClient::MigrateData(const std::string& userId, const std::string& transferId,
                                 std::function<void(const std::string&)> completed, OnError onError) {
  Subscribe("/users/migrations/transfer", Api::UserApi::MigrateData(userId, transferId),
            TextUnder("passwd", std::move(completed)), std::move(onError));
}

void UserRestClient::CompleteMigration(const std::string& userId, const std::string& transferId,
                                       std::function<void()> completed, OnError onError) {
  Subscribe("/users/migrations/complete", Api::UserApi::CompleteMigration(userId, transferId),
            Done(std::move(completed)), std::move(onError));
}

void UserRestClient::CancelMigration(const std::string& userId, const std::string& transferId,
                                     std::function<void()> completed, OnError onError) {
  Subscribe("/users/migrations/cancel", Api::UserApi::CancelMigration(userId, transferId), Done(std::move(completed)),
            std::move(onError));
}

void UserRestClient::UploadSaveData(std::function<void()> completed, OnError onError, bool isBackGround) {
  // The save files are read now; packing, hashing and writing the body as JSON text take
  // a worker, and the request leaves from the main thread once they are done, handing the
  // text over as it stands. A set transport (the tools, the headless simulation) gets the
  // request at once, as before, so their runs stay in step.
  struct Packed {
    std::string saveData;
    std::string md5;
    std::string body;  // written only for the request layer
  };
  // The route through SendSaved, used when a transport is set. The packed save and the callbacks
  // are parameters, not captures, so both call sites can move them in without copying the large
  // text.
  auto send = [isBackGround](Packed packed, std::function<void()> completed, OnError onError) {
    Request request{"/users/savedata/upload", nlohmann::ordered_json::object(), isBackGround};
    request.body["savedata"] = std::move(packed.saveData);
    request.body["md5"] = std::move(packed.md5);
    SendSaved(
        std::move(request),
        [](const Request& r) {
          return Api::UserApi::UploadSaveData(r.body["savedata"].get<std::string>(), r.body["md5"].get<std::string>(),
                                              r.isBackGround);
        },
        std::move(completed), std::move(onError));
  };
  auto pack = [](const Data::DataStore::SaveSnapshot& snapshot) {
    Packed packed{Data::DataStore::BuildCompressSaveData(snapshot), {}, {}};
    // The hash covers the packed text exactly as it goes under "savedata", so it has to be taken
    // after packing and before the text is moved into a request.
    packed.md5 = Cryption::GetMD5Hash(packed.saveData);
    return packed;
  };
  // With a transport set, reading, packing and recording all happen before this call returns.
  if (CurrentTransport()) {
    send(pack(Data::DataStore::TakeSaveSnapshot()), std::move(completed), std::move(onError));
    return;
  }
  // The snapshot is taken before the worker starts, so packing works from this state and not from
  // the live store. Sharing it through a pointer spares a copy of the whole save each time the
  // callback is copied.
  auto snapshot = std::make_shared<const Data::DataStore::SaveSnapshot>(Data::DataStore::TakeSaveSnapshot());
  platform::async::RunOffFrame<Packed>(
      [snapshot, pack] {
        Packed packed = pack(*snapshot);
        // saveData and md5 stay filled beside the finished body, since the callback below needs
        // them separately if a transport has been set by then.
        packed.body = Api::UserApi::UploadSaveDataBody(packed.saveData, packed.md5);
        return packed;
      },
      [send, isBackGround, completed = std::move(completed), onError](Packed packed) mutable {
        // A transport set meanwhile still records the request.
        if (CurrentTransport()) {
          // Here the body text is left unused, because a Request carries the two values as
          // separate keys. The callbacks may be moved in either branch, as only one of them runs.
          send(std::move(packed), std::move(completed), std::move(onError));
          return;
        }
        // Bypasses SendSaved, which would write the body a second time on this thread; the path
        // and the completion are the same.
        Subscribe("/users/savedata/upload",
                  Api::UserApi::UploadSaveData(Api::WrittenBody(std::move(packed.body)), isBackGround),
                  Done(std::move(completed)), std::move(onError));
      },
      [onError](std::exception_ptr error) {
        // Rethrowing is the way to reach the message inside an exception_ptr; the second handler
        // covers types not derived from std::exception.
        try {
          std::rethrow_exception(error);
        } catch (const std::exception& e) {
          platform::engine::Log::Error(std::string("the save copy for the upload failed: ") + e.what());
        } catch (...) {
          platform::engine::Log::Error("the save copy for the upload failed");
        }
        // Nothing was sent, so there is no server code to give and the caller gets 0. Without an
        // error action the failure is only logged, with no dialog.
        if (onError) onError(0);
      });
}

std::string UserRestClient::StripQuotes(const std::string& etag) {
  // For "abc" in quotes the first other character is at 1 and the last at 3, so three characters
  // are kept: abc. Quotes inside the text stay. Text that is empty or only quotes has no such
  // position and gives an empty string, which also keeps npos out of the arithmetic below.
  const auto first = etag.find_first_not_of('"');
  if (first == std::string::npos) return {};
  return etag.substr(first, etag.find_last_not_of('"') - first + 1);
}

void UserRestClient::DownloadSaveData(std::function<void(const Net::SaveData&)> completed, OnError onError) {
  Subscribe(
      "/users/savedata/download", Api::UserApi::DownloadSaveData(),
      [completed](const ResultData& r) {
        const auto& data = r.JsonObject;
        // Both values must be present as text: a save without its tag is refused as a whole, not
        // handed over in part.
        if (!r.HasPayload() || !data.contains("savedata") || !data["savedata"].is_string() || !data.contains("etag") ||
            !data["etag"].is_string())
          return false;
        if (completed) completed(Net::SaveData(data["savedata"].get<std::string>(), StripQuotes(data["etag"].get<std::string>())));
        return true;
      },
      std::move(onError));
}

nlohmann::ordered_json UserRestClient::UserUpdateDictionary(int32_t maxLevel, int32_t level, int32_t reincarnation,
                                                            const Utility::NumeralEx& combat, int32_t stageId) {
  // ordered_json keeps the order of insertion, so the order of these lines is the order in the
  // text. Plain nlohmann::json would sort the keys and put "Combat" first.
  nlohmann::ordered_json data = nlohmann::ordered_json::object();
  data["Localize"] = LocalizeName(CurrentLocalize());
  data["MaxLevel"] = maxLevel;
  data["Level"] = level;
  data["Reincarnation"] = reincarnation;
  // Sent as text from NumeralEx, while the levels, the reincarnation count and the stage id are
  // JSON numbers.
  data["Combat"] = combat.ToString();
  data["StageId"] = stageId;
  return data;
}

void UserRestClient::UserUpdate(int32_t maxLevel, int32_t level, int32_t reincarnation,
                                const Utility::NumeralEx& combat, int32_t stageId, std::function<void()> completed,
                                OnError onError, bool isBackGround) {
  Request request{"/users/update", nlohmann::ordered_json::object(), isBackGround};
  const auto summary = UserUpdateDictionary(maxLevel, level, reincarnation, combat, stageId);
  // Stored as text, in the form the server gets it, so a recorded request shows the same "data"
  // value.
  request.body["data"] = summary.dump();
  SendSaved(
      std::move(request),
      [](const Request& r) {
        // Parsed back because Api::UserApi::UserUpdate dumps its argument itself; handing it the
        // text would put quotes and escapes around it twice. Parsing as ordered_json keeps the key
        // order.
        return Api::UserApi::UserUpdate(nlohmann::ordered_json::parse(r.body["data"].get<std::string>()),
                                        r.isBackGround);
      },
      std::move(completed), std::move(onError));
}

}  // namespace Orvane::Network
