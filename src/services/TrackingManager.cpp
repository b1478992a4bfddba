#include "services/TrackingManager.h"

#include "core/Localization.h"
#include "core/UserCommonManager.h"
#include "maingame/MainGameDefine.h"
#include "shell/Director.h"

namespace Orvane {

void TrackingManager::SetAnalyticsUserId() {
  if (Utility::SingletonBehaviour<Director>::IsNull()) return;
  if (Utility::UserCommonManager* clock = Director::I()->UserCommon()) SetAnalyticsUserId(clock->UserId());
}

void TrackingManager::SetAnalyticsUserId(const std::string& userId) {
  if (IsDebug || userId.empty()) return;
  analyticsUserId_ = userId;
}

void TrackingManager::AddSessionCallbackParameter(const std::string& key, const std::string& value) {
  callbackParameters_[key] = value;
}
void TrackingManager::RemoveSessionCallbackParameter(const std::string& key) { callbackParameters_.erase(key); }
void TrackingManager::AddSessionPartnerParameter(const std::string& key, const std::string& value) {
  partnerParameters_[key] = value;
}
void TrackingManager::RemoveSessionPartnerParameter(const std::string& key) { partnerParameters_.erase(key); }

void TrackingManager::TrackEventClearStage(const std::string& stageName) {
  SentEvent attribution{SentEvent::Service::Attribution, "StageClear", {}};
  if (!Utility::SingletonBehaviour<Director>::IsNull()) {
    if (Utility::TemporaryDataStorage* storage = Director::I()->Storage();
        storage != nullptr && storage->Exists(TempKey::ClearStageId)) {
      attribution.parameters["clearstage"] = MainGame::MainGameDefine::GetStageNameAndNumber(
          storage->Get<int32_t>(TempKey::ClearStageId, 0), false, Localization::LanguageName(LocalizeType::English));
    }
  }
  sentEvents_.push_back(std::move(attribution));
  if (!IsDebug) sentEvents_.push_back({SentEvent::Service::Analytics, "clearstage", {{"clearstagename", stageName}}});
}

}  // namespace Orvane
