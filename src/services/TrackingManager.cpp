#include "services/TrackingManager.h"

#include "core/UserCommonManager.h"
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

}  // namespace Orvane
