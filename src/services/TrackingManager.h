#pragma once
// Analytics and attribution: the analytics user id and the attribution service's global
// session parameters (sent with every callback and every partner postback).
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace Orvane {

// A component of the app root's template.
class TrackingManager : public platform::engine::Behaviour {
 public:
  // Set in debug builds of the tooling; keeps test players out of the analytics.
  static inline bool IsDebug = false;

  // Gives the clock component's user id, when it is not empty, to analytics.
  void SetAnalyticsUserId();
  void SetAnalyticsUserId(const std::string& userId);
  const std::string& AnalyticsUserId() const { return analyticsUserId_; }

  void AddSessionCallbackParameter(const std::string& key, const std::string& value);
  void RemoveSessionCallbackParameter(const std::string& key);
  void AddSessionPartnerParameter(const std::string& key, const std::string& value);
  void RemoveSessionPartnerParameter(const std::string& key);
  const std::map<std::string, std::string>& SessionCallbackParameters() const { return callbackParameters_; }
  const std::map<std::string, std::string>& SessionPartnerParameters() const { return partnerParameters_; }

  // A first clear of a stage; the name is the cleared stage's name and number in English.
  void TrackEventClearStage(const std::string& stageName);

  // An event as it was handed to the attribution or analytics service.
  struct SentEvent {
    enum class Service { Attribution, Analytics };
    Service service;
    std::string name;
    std::map<std::string, std::string> parameters;
  };
  // Every event sent so far, oldest first (no service SDK is linked yet).
  const std::vector<SentEvent>& SentEvents() const { return sentEvents_; }

 private:
  std::string analyticsUserId_;
  std::map<std::string, std::string> callbackParameters_;
  std::map<std::string, std::string> partnerParameters_;
  std::vector<SentEvent> sentEvents_;
};

}  // namespace Orvane
