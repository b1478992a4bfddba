/*
 * Reports game events to an attribution service and an analytics service, and keeps a local record
 * of what was sent. The event methods choose a token or an event name, then pass through
 * TrackEventAttribution or Analytics, which build the SDK call and append a matching entry to
 * sentEvents_. Awake has to run first, since it initialises the attribution SDK. Analytics calls
 * are skipped when IsDebug is set, whereas attribution events go out in either case. Session
 * parameters and the user id are also copied into members as they are handed to the SDKs.
 */
#include "services/TrackingManager.h"

#include <fmt/format.h>

#include <iterator>

#include "core/TemporaryDataStorage.h"
#include "core/UserCommonManager.h"
#include "store/master/MainGameDefine.h"
#include "platform/config/Settings.h"
#include "platform/engine/Log.h"
#include "platform/sdk/Tracking.h"
#include "services/AttributionEventToken.h"
#include "shell/AppRootAccess.h"
#include "shell/FontManager.h"
#include "store/groups/StatusGroups.h"

namespace Orvane {

namespace Token = AttributionEventToken;
using platform::sdk::Analytics;
using platform::sdk::AnalyticsParameter;
using platform::sdk::Attribution;

namespace {


}  // namespace

// Read from the settings at each call and not cached, so the settings must be loaded before Awake
// runs.
std::string TrackingManager::AttributionAppToken() {
  return platform::config::Settings::Instance().GetString("secrets.attribution.app_token");
}

// The order matters: the options are set before the configuration is handed to InitSdk, and the
// SDK is initialised before the first event is tracked.
void TrackingManager::Awake() {
  platform::sdk::AttributionConfig config(AttributionAppToken(), platform::sdk::AttributionEnvironment::Production, true);
  config.launchDeferredDeeplink = true;
  config.linkMeEnabled = true;
  Attribution::InitSdk(config);
  TrackEventFirstStartup();
}

void TrackingManager::TrackEventFirstStartup() {
  TrackEventAttribution(Token::Action_FirstStartup(), nullptr, ShopItemType::None);
}

// Common path for attribution events. Null metadata means an event without revenue, and
// ShopItemType::None means no item type parameter; the time, stage and reincarnation parameters
// are added whatever the event is.
void TrackingManager::TrackEventAttribution(const std::string& token, const platform::sdk::ProductMetadata* metadata,
                                            ShopItemType shopItemType) {
  // An empty token means there is nothing to report. Returning here also keeps the event out of
  // sentEvents_, so the record lists just the events handed to the SDK.
  if (token.empty()) return;
  platform::sdk::AttributionEvent event(token);
  SentEvent sent{SentEvent::Service::Attribution, token, {}, std::nullopt, {}};
  if (metadata != nullptr) {
    // The store's decimal price goes through a 32-bit float, as the SDK's call takes it.
    const double amount = static_cast<double>(static_cast<float>(metadata->localizedPrice));
    // The float step changes most prices slightly: 9.99 becomes about 9.98999977. The record below
    // stores the same rounded amount, so compare it with a tolerance and not with the store's
    // exact price.
    event.SetRevenue(amount, metadata->isoCurrencyCode);
    sent.revenue = amount;
    sent.currency = metadata->isoCurrencyCode;
  }
  // Writes each parameter to the SDK event and to the record together, so the two agree. It
  // captures both by reference and must not be called after the record is moved into sentEvents_.
  auto parameter = [&](const std::string& key, const std::string& value) {
    event.AddCallbackParameter(key, value);
    sent.parameters[key] = value;
  };
  if (shopItemType != ShopItemType::None) parameter("shopitemtype", ShopItemTypeName(shopItemType));
  // Without a user manager the event still goes out, with event_time "0", so a zero means that no
  // clock was available and not a real time.
  Utility::UserCommonManager* clock = AppRootUserCommon();
  parameter("event_time", std::to_string(clock ? clock->NowTimeValue() : 0));
  if (Utility::TemporaryDataStorage* storage = AppRootStorage()) {
    // The existence check leaves the parameter out when no stage is stored, instead of sending the
    // fallback id 0 as if it were a stage. The name is built with the English font setting, so the
    // reported value does not follow the player's language.
    if (storage->Exists(TempKey::ClearStageId)) {
      parameter("clearstage", MainGame::MainGameDefine::GetStageNameAndNumber(
                                  storage->Get<int32_t>(TempKey::ClearStageId, 0), false,
                                  FontManager::Localize(LocalizeType::English)));
    }
    if (storage->Exists(TempKey::ReincarnationCount))
      parameter("reincarnation_count", std::to_string(storage->Get<int32_t>(TempKey::ReincarnationCount, 0)));
  }
  // Send first, then record: the move on the next line empties the local entry, so nothing may
  // read it afterwards.
  Attribution::TrackEvent(event);
  sentEvents_.push_back(std::move(sent));
}

// Maps a shop item to its attribution token. The sale index matters for UltimatePack, LegendPack
// and SpecialMovePack alone: LegendPack with index 1 gives the LegendPack2 token, and with index 3
// an empty string. An item without a case also gives an empty string, which callers take as "do
// not send".
std::string TrackingManager::PurchaseToken(ShopItemType shopItemType, int32_t saleIndex) {
  using T = ShopItemType;
  // Takes the functions and not their results, so the one token that the index selects is looked
  // up. Indexes start at 0, while the token names count from 1.
  const auto indexed = [saleIndex](std::string (*a)(), std::string (*b)(), std::string (*c)()) {
    switch (saleIndex) {
      case 0: return a();
      case 1: return b();
      case 2: return c();
      default: return std::string();
    }
  };
  switch (shopItemType) {
    case T::ShopGem600: return Token::IAP_01_Gem00600();
    case T::ShopGem2880: return Token::IAP_02_Gem02880();
    case T::ShopGem6720: return Token::IAP_03_Gem06720();
    case T::ShopGem15360: return Token::IAP_04_Gem15360();
    case T::ShopGem25200: return Token::IAP_05_Gem25200();
    case T::ShopGem48000: return Token::IAP_06_Gem48000();
    case T::PremiumPass: return Token::IAP_07_PremiumPass();
    case T::GourmetClub: return Token::IAP_08_GourmetClub30th();
    case T::BeginnerPack: return Token::IAP_09_BeginnerPackWithPermanentVideoSkip();
    case T::AdSkip24: return Token::IAP_10_VideoSkip24hours();
    case T::SeasoningPack: return Token::IAP_11_AutomaticSeasoningPack();
    case T::CharacterPack1: return Token::IAP_12_VantrelCharacterPack();
    case T::CharacterPack2: return Token::IAP_13_VantrelCharacterPack2();
    case T::SpecialDungeonPack: return Token::IAP_14_SpecialDungeonPack();
    case T::GachaBoostPack1: return Token::IAP_15_GachaBootPack();
    case T::GachaBoostPack2: return Token::IAP_16_GachaBootPack2();
    case T::HiddenTreasurePack: return Token::IAP_17_HiddenTreasurePack();
    case T::TrainingPack1: return Token::IAP_18_SpecialTrainingPack();
    case T::TrainingPack2: return Token::IAP_19_SpecialTrainingPack2();
    case T::RankingBattlePack: return Token::IAP_20_RankingBattlePack();
    case T::AdventurePack1: return Token::IAP_21_AdventurePack();
    case T::AdventurePack2: return Token::IAP_22_AdventurePack2();
    case T::KitchenReinforcePack: return Token::IAP_23_KitchenEnhancementPack();
    case T::GoldPack: return Token::IAP_24_GoldPack();
    case T::SpicePack: return Token::IAP_25_SpicePack();
    case T::RecipePack: return Token::IAP_26_RecipePack();
    case T::UltimatePack: return indexed(&Token::IAP_27_UltimatePack1, &Token::IAP_28_UltimatePack2, &Token::IAP_29_UltimatePack3);
    case T::LegendPack: return indexed(&Token::IAP_30_LegendPack1, &Token::IAP_31_LegendPack2, &Token::IAP_32_LegendPack3);
    case T::SpecialMovePack:
      return indexed(&Token::IAP_33_SpecialMovePack1, &Token::IAP_34_SpecialMovePack2, &Token::IAP_35_SpecialMovePack3);
    case T::DungeonPack: return Token::IAP_36_DungeonPack();
    // Follow the case label and not the token's name: this item uses the token named
    // SpecialDungeonPack with number 37, while the item called SpecialDungeonPack uses number 14.
    case T::UniqueDungeonPack: return Token::IAP_37_SpecialDungeonPack();
    case T::PremiumDungeonPack: return Token::IAP_38_LimitedDungeonPack();
    case T::LabItemPack: return Token::IAP_39_KitchenItemPack();
    case T::LuxuryKitchenItemPack: return Token::IAP_40_LuxuryKitchenItemPack();
    case T::DungeonJumpPack: return Token::IAP_41_DungeonJumpPack();
    case T::GachaLevelBoostPack: return Token::IAP_42_GachaLevelBoostPack();
    // The numbers in the token names are not contiguous here: 43 and 46 have no case. Do not
    // compute a token from the item's position.
    case T::GourmetClub_Discount: return Token::IAP_44_GourmetClub30thDisCount();
    case T::KeepAdGachaLotCountPack: return Token::IAP_45_KeepAdGachaLotCountPack();
    case T::LevelupSpeedPack1: return Token::IAP_47_LevelUpEfficiencyPack1();
    case T::LevelupSpeedPack2: return Token::IAP_48_LevelUpEfficiencyPack2();
    case T::LevelupSpeedPack3: return Token::IAP_49_LevelUpEfficiencyPack3();
    case T::LevelupSpeedPack4: return Token::IAP_50_LevelUpEfficiencyPack4();
    case T::TrainingSkipPack: return Token::IAP_51_TrainingSkipPack();
    default: return {};
  }
}

// Gives the text sent as the shopitemtype parameter. Renaming an entry changes the reported value,
// so events sent before and after the change would no longer group together.
std::string TrackingManager::ShopItemTypeName(ShopItemType shopItemType) {
  // The position is the enum value less one: value 1 reads entry 0, ShopGem600, and value 43 reads
  // the last entry, TrainingSkipPack. A new item must be added at the place that fits its enum
  // value, or later names shift.
  static constexpr const char* kNames[] = {
      "ShopGem600",         "ShopGem2880",          "ShopGem6720",        "ShopGem15360",       "ShopGem25200",
      "ShopGem48000",       "PremiumPass",          "GourmetClub",        "BeginnerPack",       "AdSkip24",
      "SeasoningPack",      "CharacterPack1",       "CharacterPack2",     "SpecialDungeonPack", "GachaBoostPack1",
      "GachaBoostPack2",    "HiddenTreasurePack",   "TrainingPack1",      "TrainingPack2",      "RankingBattlePack",
      "AdventurePack1",     "AdventurePack2",       "KitchenReinforcePack", "GoldPack",         "SpicePack",
      "RecipePack",         "UltimatePack",         "LegendPack",         "SpecialMovePack",    "DungeonPack",
      "UniqueDungeonPack",  "PremiumDungeonPack",   "LabItemPack",        "LuxuryKitchenItemPack", "DungeonJumpPack",
      "GachaLevelBoostPack", "GourmetClub_Discount", "KeepAdGachaLotCountPack", "LevelupSpeedPack1",
      "LevelupSpeedPack2",  "LevelupSpeedPack3",    "LevelupSpeedPack4",  "TrainingSkipPack"};
  const int32_t value = static_cast<int32_t>(shopItemType);
  // Tested before the range, so None keeps its name whatever number it has. Other values outside
  // the table come back as digits, for example 44 as "44", so an unnamed item can still be told
  // apart in the reports.
  if (shopItemType == ShopItemType::None) return "None";
  if (value >= 1 && value <= static_cast<int32_t>(std::size(kNames))) return kNames[value - 1];
  return std::to_string(value);
}

// Reports one purchase as up to three events: the item's own token, the general purchase event,
// and the day's unique purchase event. Only the general one carries price and item type, so the
// revenue is counted once. The sale id is used directly as the zero-based index in PurchaseToken.
void TrackingManager::TrackEventShopItemType(ShopItemType shopItemType, int32_t saleId,
                                             const platform::sdk::Product& product) {
  platform::engine::Log::Info(
      fmt::format("{0} : {1}", product.metadata.isoCurrencyCode, product.metadata.localizedPrice));
  const std::string token = PurchaseToken(shopItemType, saleId);
  // An item without a token stops everything here: the general purchase event is not sent either,
  // and the daily flag stays as it was.
  if (token.empty()) return;
  TrackEventAttribution(token, nullptr, ShopItemType::None);
  TrackEventAttribution(Token::Purchase(), &product.metadata, shopItemType);
  // While the stored flag is set, later purchases skip this event. The flag is written after the
  // event has been handed over, so a stop between the two steps leads to a repeated event and not
  // to a lost one.
  if (!Data::DataStore::Other::LoadDayUniquePurchaseFlag()) {
    TrackEventAttribution(Token::DayUniquePurchase(), nullptr, ShopItemType::None);
    Data::DataStore::Other::SaveDayUniquePurchaseFlag(true);
  }
}

// Sends the token whose number equals the class value: value 5 reads entry 4, Arena_05_Gold2. The
// table order must therefore follow the enum.
void TrackingManager::TrackEventRankingClass(RankingClass rankingClass) {
  // Holds function addresses, not strings, so a token is looked up when its event is sent and not
  // when the table is built.
  static std::string (*const kTokens[])() = {
      &Token::Arena_01_Beginner,   &Token::Arena_02_Bronze,      &Token::Arena_03_Silver,     &Token::Arena_04_Gold3,
      &Token::Arena_05_Gold2,      &Token::Arena_06_Gold1,       &Token::Arena_07_Platinum3,  &Token::Arena_08_Platinum2,
      &Token::Arena_09_Platinum1,  &Token::Arena_10_Diamond,     &Token::Arena_11_Rainbow,    &Token::Arena_12_God,
      &Token::Arena_13_G_Beginner, &Token::Arena_14_G_Bronze,    &Token::Arena_15_G_Silver,   &Token::Arena_16_G_Gold3,
      &Token::Arena_17_G_Gold2,    &Token::Arena_18_G_Gold1,     &Token::Arena_19_G_Platinum3, &Token::Arena_20_G_Platinum2,
      &Token::Arena_21_G_Platinum1, &Token::Arena_22_G_Diamond,  &Token::Arena_23_G_Rainbow,  &Token::Arena_24_G_God};
  const int32_t n = static_cast<int32_t>(rankingClass);
  // Rejects 0, negative values and values above the table's 24 entries before the index is formed.
  // The upper bound comes from the table itself, so it grows with added entries.
  if (n < 1 || n > static_cast<int32_t>(std::size(kTokens))) return;
  TrackEventAttribution(kTokens[n - 1](), nullptr, ShopItemType::None);
}

// Works as TrackEventRankingClass does, with 22 entries: value 22 sends the RankingBattleShop
// token, and 0 or 23 sends nothing. Append a new placement at the end, with the next enum value.
void TrackingManager::TrackEventAdVideo(AdVideo adVideo) {
  static std::string (*const kTokens[])() = {
      &Token::AdsVideo_01_WeaponGacha,          &Token::AdsVideo_02_SpecialMoveGacha,
      &Token::AdsVideo_03_TacticsGacha,         &Token::AdsVideo_04_GuardianGacha,
      &Token::AdsVideo_05_GoldDungeon,          &Token::AdsVideo_06_SpiceField,
      &Token::AdsVideo_07_BossRushDungeon,      &Token::AdsVideo_08_HiddenTreasureDungeon,
      &Token::AdsVideo_09_ChallengeDungeon,     &Token::AdsVideo_10_AttackSeasoningSolt,
      &Token::AdsVideo_11_SpecialMoveSeasoningVinegar, &Token::AdsVideo_12_GoldMatatabiSeasoningOil,
      &Token::AdsVideo_13_SpeedUp,              &Token::AdsVideo_14_DeliveryItem,
      &Token::AdsVideo_15_OfflineReward,        &Token::AdsVideo_16_AdventurePerformance,
      &Token::AdsVideo_17_Message,              &Token::AdsVideo_18_TrainingShorting,
      &Token::AdsVideo_19_DailyQuest,           &Token::AdsVideo_20_PassQuest,
      &Token::AdsVideo_21_RankingBattle,        &Token::AdsVideo_22_RankingBattleShop};
  const int32_t n = static_cast<int32_t>(adVideo);
  if (n < 1 || n > static_cast<int32_t>(std::size(kTokens))) return;
  TrackEventAttribution(kTokens[n - 1](), nullptr, ShopItemType::None);
}

// The attribution event needs an exact match with a milestone, so a hero who jumps from 95 to 105
// sends none for 100. The method remembers nothing: call it for each level reached, and once per
// level, since a repeated call sends again. The analytics event has no milestone test and goes out
// for any level.
void TrackingManager::TrackEventHeroLevel(int32_t level) {
  static constexpr int32_t kMilestones[] = {10,  20,  30,  40,  50,  60,  70,  80,  90,   100,  120,
                                            140, 160, 180, 200, 220, 240, 260, 280, 300,  350,  400,
                                            450, 500, 600, 700, 800, 900, 1000, 1500, 2000};
  // The level is padded to four digits in the token name, so 90 looks up VantrelLV_0090 and 1500
  // looks up VantrelLV_1500. The milestones are distinct, so the loop sends one event at most
  // although it does not stop at a match.
  for (int32_t milestone : kMilestones)
    if (milestone == level) TrackEventAttribution(Token::ByName(fmt::format("VantrelLV_{:04}", level)), nullptr, ShopItemType::None);
  // TrackEventHeroLevelAnalytics
  if (!IsDebug) Analytics("level_up", {}, {{"level", level}});
}

// The stage name goes to analytics only. The attribution event takes its stage from temporary
// storage, so the stored stage id must be up to date before this call or the two services report
// different stages.
void TrackingManager::TrackEventClearStage(const std::string& stageName) {
  TrackEventAttribution(Token::StageClear(), nullptr, ShopItemType::None);
  // TrackEventClearStageAnalytics
  if (!IsDebug) Analytics(ClearStage, {{ClearStageName, stageName}}, {});
}

// Analytics receives the count twice, as text under the event's own name and as an integer under
// ReincarnationCount. The attribution event ignores the argument and reads the stored count, so
// storage has to be updated first.
void TrackingManager::TrackEventReincarnation(int32_t count) {
  TrackEventAttribution(Token::Action_Tensei(), nullptr, ShopItemType::None);
  // TrackEventReincarnationAnalytics
  if (!IsDebug) Analytics(Reincarnation, {{Reincarnation, std::to_string(count)}}, {{ReincarnationCount, count}});
}

// The two prologue events go to attribution alone and have no analytics counterpart.
void TrackingManager::TrackEventPrologueStart() {
  TrackEventAttribution(Token::PrologueStart(), nullptr, ShopItemType::None);
}
void TrackingManager::TrackEventPrologueEnd() { TrackEventAttribution(Token::PrologueEnd(), nullptr, ShopItemType::None); }

void TrackingManager::TrackEventLogin() {
  TrackEventAttribution(Token::Action_Login(), nullptr, ShopItemType::None);
  if (!IsDebug) Analytics("login", {}, {});
}

// Without a user manager the call does nothing, so it has to be repeated once the user is known.
void TrackingManager::SetAnalyticsUserId() {
  if (Utility::UserCommonManager* clock = AppRootUserCommon()) SetAnalyticsUserId(clock->UserId());
}

// An empty id is ignored and does not clear anything: the previous id stays in the member and in
// the SDK. In debug the member is not updated either.
void TrackingManager::SetAnalyticsUserId(const std::string& userId) {
  if (IsDebug || userId.empty()) return;
  analyticsUserId_ = userId;
  // In front of :: the language looks up only types and namespaces, so this names the SDK class
  // although the manager has a method called Analytics.
  Analytics::SetUserId(userId);
}

// Shortens the four texts to the analytics limit and passes the three numbers on unchanged. This
// is the one event that shortens its texts; other callers of Analytics send theirs as given.
void TrackingManager::TrackAndroidExitInfo(const std::string& reason, const std::string& desc, int64_t rss, int64_t pss,
                                           const std::string& importance, int64_t timestamp,
                                           const std::string& stateSummary) {
  if (IsDebug) return;
  Analytics(ExitInfoEventName,
            {{"reason", TruncateParameter(reason)},
             {"importance", TruncateParameter(importance)},
             {"description", TruncateParameter(desc)},
             {"statesummary", TruncateParameter(stateSummary)}},
            {{"rss", rss}, {"pss", pss}, {"timestamp", timestamp}});
}

// Cuts by UTF-8 characters and not by bytes, so that a multi-byte character is not split at the
// limit. With a limit of 1, "éa" has the bytes C3 A9 61: the first pass takes C3, the inner loop
// adds A9, and the result is "é". Text within the limit comes back whole, and empty text stays
// empty.
std::string TrackingManager::TruncateParameter(const std::string& value) {
  std::size_t end = 0;
  for (std::size_t characters = 0; end < value.size() && characters < AnalyticsParameterValueMax; ++characters) {
    // Takes the character's first byte without testing it, so each pass moves forward even on
    // malformed text. The inner loop then adds the continuation bytes, whose top two bits are 10.
    ++end;
    while (end < value.size() && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) ++end;
  }
  return value.substr(0, end);
}

// Builds the SDK parameters and the local record side by side, texts before integers. A key used
// in both lists appears twice in the SDK list but once in the record, where the integer replaces
// the text.
void TrackingManager::Analytics(const std::string& name, std::vector<std::pair<std::string, std::string>> text,
                                std::vector<std::pair<std::string, int64_t>> integers) {
  SentEvent sent{SentEvent::Service::Analytics, name, {}, std::nullopt, {}};
  std::vector<AnalyticsParameter> parameters;
  for (auto& [key, value] : text) {
    // The copy into the record must come before the next line, which moves the text out of value.
    sent.parameters[key] = value;
    parameters.emplace_back(key, std::move(value));
  }
  for (auto& [key, value] : integers) {
    // The record stores text only, so an integer such as 25 is kept as "25", while the SDK
    // receives it as a number.
    sent.parameters[key] = std::to_string(value);
    parameters.emplace_back(key, value);
  }
  // The SDK's own forms: no parameter, one integer, one text, or a list.
  if (parameters.empty()) {
    platform::sdk::Analytics::LogEvent(name);
  } else if (parameters.size() == 1 && std::holds_alternative<int64_t>(parameters[0].value)) {
    platform::sdk::Analytics::LogEvent(name, parameters[0].name, std::get<int64_t>(parameters[0].value));
  } else if (parameters.size() == 1) {
    // Reached when the single parameter is not an integer. The two loops above add just strings
    // and 64-bit integers, so std::get finds a string here; another parameter type would need its
    // own branch, or this would throw.
    platform::sdk::Analytics::LogEvent(name, parameters[0].name, std::get<std::string>(parameters[0].value));
  } else {
    platform::sdk::Analytics::LogEvent(name, parameters);
  }
  sentEvents_.push_back(std::move(sent));
}

// Adding a key again replaces the value in the local map. The SDK is told in each case, even when
// the value has not changed.
void TrackingManager::AddSessionCallbackParameter(const std::string& key, const std::string& value) {
  callbackParameters_[key] = value;
  Attribution::AddGlobalCallbackParameter(key, value);
}
// Erasing an absent key leaves the map as it is, and the SDK is still asked to remove it.
void TrackingManager::RemoveSessionCallbackParameter(const std::string& key) {
  callbackParameters_.erase(key);
  Attribution::RemoveGlobalCallbackParameter(key);
}
// Partner parameters have their own map and SDK calls, so the same key can hold different values
// here and among the callback parameters. Removing it from one leaves the other in place.
void TrackingManager::AddSessionPartnerParameter(const std::string& key, const std::string& value) {
  partnerParameters_[key] = value;
  Attribution::AddGlobalPartnerParameter(key, value);
}
void TrackingManager::RemoveSessionPartnerParameter(const std::string& key) {
  partnerParameters_.erase(key);
  Attribution::RemoveGlobalPartnerParameter(key);
}

}  // namespace Orvane
