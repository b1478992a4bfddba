#pragma once
// Reports the game's milestones to the attribution service (events named by short
// tokens, with callback parameters and, for purchases, revenue) and to the analytics
// service (named events with typed parameters, and the user id). Each event is sent
// where its milestone happens; this component only knows what to send.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/UserCommonHooks.h"
#include "platform/engine/Component.h"
#include "platform/sdk/StorePurchasing.h"
#include "services/AdVideo.h"
#include "core/types/ShopItemType.h"
#include "core/types/RankingClass.h"

namespace Orvane {

// A component of the app root's template.
class TrackingManager : public platform::engine::Behaviour, public Utility::IUserTracking {
 public:
  // The attribution service's app token (the build setting secrets.attribution.app_token).
  static std::string AttributionAppToken();
  static constexpr const char* ClearStage = "clearstage";
  static constexpr const char* ClearStageName = "clearstagename";
  static constexpr const char* Reincarnation = "reincarnation";
  static constexpr const char* ReincarnationCount = "reincarnationcount";
  static constexpr const char* ExitInfoEventName = "androidexitinfo";
  static constexpr std::size_t AnalyticsParameterValueMax = 100;
  // Keeps test players out of the analytics; attribution events are sent regardless.
  static inline bool IsDebug = false;

  // Start-up: configures and starts the attribution SDK, then the first-start event.
  void Awake() override;

  void TrackEventFirstStartup();
  // The common sender of every attribution event; an empty token sends nothing.
  // `metadata` gives the revenue; `shopItemType` None adds no "shopitemtype".
  void TrackEventAttribution(const std::string& token, const platform::sdk::ProductMetadata* metadata,
                             ShopItemType shopItemType);
  void TrackEventRankingClass(RankingClass rankingClass);
  // A purchase granted through the store, before the grant; saleId is the index of
  // the item's current sale.
  void TrackEventShopItemType(ShopItemType shopItemType, int32_t saleId, const platform::sdk::Product& product);
  // The hero passed its highest level so far: the level's token at the listed
  // milestones, then the analytics "level_up" event.
  void TrackEventHeroLevel(int32_t level);
  void TrackEventAdVideo(AdVideo adVideo);
  // A first clear of a stage; the name is the cleared stage's name and number in English.
  void TrackEventClearStage(const std::string& stageName);
  void TrackEventReincarnation(int32_t count);
  void TrackEventPrologueStart();
  void TrackEventPrologueEnd();
  void TrackEventLogin();
  // Gives the clock component's user id, when it is not empty, to analytics.
  void SetAnalyticsUserId();
  void SetAnalyticsUserId(const std::string& userId) override;
  const std::string& AnalyticsUserId() const { return analyticsUserId_; }
  // The previous process ended abnormally.
  void TrackAndroidExitInfo(const std::string& reason, const std::string& desc, int64_t rss, int64_t pss,
                            const std::string& importance, int64_t timestamp, const std::string& stateSummary);

  // Empty for an empty text, the first AnalyticsParameterValueMax characters of a
  // longer one (never inside a character), else the text.
  static std::string TruncateParameter(const std::string& value);
  // The purchase token of an item type at a sale index; empty when it has none.
  static std::string PurchaseToken(ShopItemType shopItemType, int32_t saleIndex);
  static std::string ShopItemTypeName(ShopItemType shopItemType);

  // The attribution service's global parameters, sent with every callback and every
  // partner postback.
  void AddSessionCallbackParameter(const std::string& key, const std::string& value) override;
  void RemoveSessionCallbackParameter(const std::string& key) override;
  void AddSessionPartnerParameter(const std::string& key, const std::string& value) override;
  void RemoveSessionPartnerParameter(const std::string& key) override;
  const std::map<std::string, std::string>& SessionCallbackParameters() const { return callbackParameters_; }
  const std::map<std::string, std::string>& SessionPartnerParameters() const { return partnerParameters_; }

  // An event as it was handed to the attribution or analytics service (the services'
  // own log is events.jsonl in the data folder).
  struct SentEvent {
    enum class Service { Attribution, Analytics };
    Service service;
    // The token of an attribution event, the name of an analytics event.
    std::string name;
    // Integers in decimal.
    std::map<std::string, std::string> parameters;
    std::optional<double> revenue;
    std::string currency;
  };
  // Every event this component sent, oldest first.
  const std::vector<SentEvent>& SentEvents() const { return sentEvents_; }

 private:
  void Analytics(const std::string& name, std::vector<std::pair<std::string, std::string>> text,
                 std::vector<std::pair<std::string, int64_t>> integers);

  std::string analyticsUserId_;
  std::map<std::string, std::string> callbackParameters_;
  std::map<std::string, std::string> partnerParameters_;
  std::vector<SentEvent> sentEvents_;
};

}  // namespace Orvane
