#include "net/UserRestClient.h"

#include <fmt/format.h>

#include "core/CurrentLocalize.h"
#include "core/GameTypes.h"
#include "net/Api.h"
#include "net/RestClient.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "shell/Cryption.h"
#include "store/DataStore.h"

namespace Orvane::Network {

namespace {

UserRestClient::Transport& CurrentTransport() {
  static UserRestClient::Transport transport;
  return transport;
}

[[maybe_unused]] const bool kResetRegistered =
    platform::engine::ProcessState::Register("net.user_rest_client", [] { CurrentTransport() = nullptr; });

void Send(UserRestClient::Request request, std::function<void()> completed, std::function<void(int32_t)> onError) {
  if (!CurrentTransport()) {
    Api::Body body(request.body);
    auto stream = request.isBackGround
                      ? Api::ObservableSendRequestBackgroundWithJWT(RequestType::Post, request.path, std::move(body), 0)
                      : Api::ObservableSendRequestWithJWT(RequestType::Post, request.path, std::move(body), 0);
    RestClient::Subscribe(
        stream,
        [completed](const ResultData&) {
          if (completed) completed();
        },
        onError ? std::function<void(int)>([onError](int code) { onError(code); }) : std::function<void(int)>());
    return;
  }
  auto finish = [completed = std::move(completed), onError = std::move(onError),
                 path = request.path](bool success, int32_t errorCode) {
    if (success) {
      if (completed) completed();
      return;
    }
    if (onError) {
      onError(errorCode);
      return;
    }
    // No error action: the request layer's default, the network error dialog.
    platform::engine::Log::Error(fmt::format("{} failed with error code {}", path, errorCode));
  };
  CurrentTransport()(request, std::move(finish));
}

// The member name of the player's language, as the server keeps it.
std::string LocalizeName(LocalizeType type) {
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

void UserRestClient::SetTransport(Transport transport) { CurrentTransport() = std::move(transport); }

void UserRestClient::UploadSaveData(std::function<void()> completed, std::function<void(int32_t)> onError,
                                    bool isBackGround) {
  Request request{"/users/savedata/upload", nlohmann::ordered_json::object(), isBackGround};
  const std::string saveData = Data::DataStore::GenerateCompressSaveData();
  request.body["savedata"] = saveData;
  request.body["md5"] = Cryption::GetMD5Hash(saveData);
  Send(std::move(request), std::move(completed), std::move(onError));
}

std::string UserRestClient::UserUpdateData(int32_t maxLevel, int32_t level, int32_t reincarnation,
                                           const Utility::NumeralEx& combat, int32_t stageId) {
  nlohmann::ordered_json data;
  data["Localize"] = LocalizeName(CurrentLocalize());
  data["MaxLevel"] = maxLevel;
  data["Level"] = level;
  data["Reincarnation"] = reincarnation;
  data["Combat"] = combat.ToString();
  data["StageId"] = stageId;
  return data.dump();
}

void UserRestClient::UserUpdate(int32_t maxLevel, int32_t level, int32_t reincarnation,
                                const Utility::NumeralEx& combat, int32_t stageId, std::function<void()> completed,
                                std::function<void(int32_t)> onError, bool isBackGround) {
  Request request{"/users/update", nlohmann::ordered_json::object(), isBackGround};
  request.body["data"] = UserUpdateData(maxLevel, level, reincarnation, combat, stageId);
  Send(std::move(request), std::move(completed), std::move(onError));
}

void UserRestClient::UpdateFavoriteCharacter(int32_t id, int32_t evolutionCount, std::function<void()> onSuccess,
                                             std::function<void(int32_t)> onError, bool isBackground) {
  Request request{"/users/ci/update", nlohmann::ordered_json::object(), isBackground};
  request.body["ci"] = id;
  request.body["ce"] = evolutionCount;
  Send(std::move(request), std::move(onSuccess), std::move(onError));
}

}  // namespace Orvane::Network
