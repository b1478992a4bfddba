// The tracking manager: which attribution and analytics events each milestone sends,
// with which parameters, and that each lands in the services' local event log.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/TemporaryDataStorage.h"
#include "store/master/MainGameDefine.h"
#include "platform/config/Settings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "screens/shop/UIShopManager.h"
#include "platform/sdk/Tracking.h"
#include "services/AttributionEventToken.h"
#include "services/TrackingManager.h"
#include "shell/Director.h"
#include "shell/FontManager.h"
#include "store/DataStore.h"
#include "store/groups/StatusGroups.h"
#include "core/UserCommonManager.h"
#include "net/UserRestClient.h"
#include "platform/engine/Object.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/StateServices.h"
#include "store/master/MasterDataManager.h"
#include "support/PackagedMaster.h"
#include "support/TestBed.h"

namespace {

using namespace Orvane;
using Sent = TrackingManager::SentEvent;
namespace Token = Orvane::AttributionEventToken;

// Boots the app root through the director, calls the tracking manager's milestone methods and
// compares what it records as sent. SetUp takes the length of the sent list after start-up; each
// Taken() call returns the events added since and moves that mark, so the order of Taken() calls
// decides which events a check sees. Attribution events are recorded under their token and
// analytics events under a plain name, in one shared list. The last case reads the same events
// back from the log file.
class Tracking : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    // The scene must be known before the director starts; its builder is empty, so loading it
    // creates no objects that could disturb a test.
    platform::engine::Scenes::Register("Splash", [](platform::engine::Scene&) {});
    Director::OnBeforeSceneLoadRuntimeMethod();
    tracking = Director::I()->Tracking();
    ASSERT_NE(tracking, nullptr);
    // Start-up has already sent events by now. Counting them as seen makes the first Taken() of a
    // test return just what the test itself caused.
    seen = tracking->SentEvents().size();
  }
  void TearDown() override {
    // The switch is static and outlives the fixture. A failed ASSERT leaves a test body early, so
    // the reset has to be here and not just at the end of the test that sets it.
    TrackingManager::IsDebug = false;
    TestBed::TearDown();
  }
  // The events sent since the last call.
  std::vector<Sent> Taken() {
    const auto& all = tracking->SentEvents();
    // Copies from the mark to the end: with a mark of 3 and five events stored, the events at 3
    // and 4 come back and the mark becomes 5. This relies on the sent list only growing; if it
    // were shorter than the mark, the start iterator would lie past the end.
    std::vector<Sent> out(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end());
    seen = all.size();
    return out;
  }
  // Reduces events to their names so that one comparison checks which events were sent, how many
  // and in which order, for both services at once.
  static std::vector<std::string> Names(const std::vector<Sent>& events) {
    std::vector<std::string> names;
    for (const Sent& e : events) names.push_back(e.name);
    return names;
  }
  // The product id stays the same whatever item type a test reports, so the expected token must
  // come from the type and sale index passed beside it. Price and currency are what the revenue
  // checks vary.
  static platform::sdk::Product Product(double price, const std::string& currency = "USD") {
    platform::sdk::Product p;
    p.definition.id = "gem600";
    p.metadata.localizedPrice = price;
    p.metadata.isoCurrencyCode = currency;
    return p;
  }
  TrackingManager* tracking = nullptr;
  std::size_t seen = 0;
};

TEST_F(Tracking, PurchaseTokensByItemTypeAndSaleIndex) {
  using T = ShopItemType;
  // One purchase type with its expected tokens. A row with one token expects it for any sale
  // index; a row with three expects one for each of the indexes 0, 1 and 2, and none outside them.
  struct Row {
    T type;
    const char* token;  // sale index 0 (the plain packs ignore the index)
    // Null marks a pack without sale variants. The loop tests this field alone before it looks up
    // both names, so a row that sets second must set third too.
    const char* second = nullptr;
    const char* third = nullptr;
  };
  // The texts are the names of build settings, not token values; Token::ByName turns them into
  // values at run time, so the table holds no tokens itself.
  const std::vector<Row> rows = {
      {T::ShopGem600, "IAP_01_Gem00600"},
      {T::ShopGem2880, "IAP_02_Gem02880"},
      {T::ShopGem6720, "IAP_03_Gem06720"},
      {T::ShopGem15360, "IAP_04_Gem15360"},
      {T::ShopGem25200, "IAP_05_Gem25200"},
      {T::ShopGem48000, "IAP_06_Gem48000"},
      {T::PremiumPass, "IAP_07_PremiumPass"},
      {T::GourmetClub, "IAP_08_GourmetClub30th"},
      {T::BeginnerPack, "IAP_09_BeginnerPackWithPermanentVideoSkip"},
      {T::AdSkip24, "IAP_10_VideoSkip24hours"},
      {T::SeasoningPack, "IAP_11_AutomaticSeasoningPack"},
      {T::CharacterPack1, "IAP_12_VantrelCharacterPack"},
      {T::CharacterPack2, "IAP_13_VantrelCharacterPack2"},
      {T::SpecialDungeonPack, "IAP_14_SpecialDungeonPack"},
      {T::GachaBoostPack1, "IAP_15_GachaBootPack"},
      {T::GachaBoostPack2, "IAP_16_GachaBootPack2"},
      {T::HiddenTreasurePack, "IAP_17_HiddenTreasurePack"},
      {T::TrainingPack1, "IAP_18_SpecialTrainingPack"},
      {T::TrainingPack2, "IAP_19_SpecialTrainingPack2"},
      {T::RankingBattlePack, "IAP_20_RankingBattlePack"},
      {T::AdventurePack1, "IAP_21_AdventurePack"},
      {T::AdventurePack2, "IAP_22_AdventurePack2"},
      {T::KitchenReinforcePack, "IAP_23_KitchenEnhancementPack"},
      {T::GoldPack, "IAP_24_GoldPack"},
      {T::SpicePack, "IAP_25_SpicePack"},
      {T::RecipePack, "IAP_26_RecipePack"},
      {T::UltimatePack, "IAP_27_UltimatePack1", "IAP_28_UltimatePack2", "IAP_29_UltimatePack3"},
      {T::LegendPack, "IAP_30_LegendPack1", "IAP_31_LegendPack2", "IAP_32_LegendPack3"},
      {T::SpecialMovePack, "IAP_33_SpecialMovePack1", "IAP_34_SpecialMovePack2", "IAP_35_SpecialMovePack3"},
      {T::DungeonPack, "IAP_36_DungeonPack"},
      {T::UniqueDungeonPack, "IAP_37_SpecialDungeonPack"},
      {T::PremiumDungeonPack, "IAP_38_LimitedDungeonPack"},
      {T::LabItemPack, "IAP_39_KitchenItemPack"},
      {T::LuxuryKitchenItemPack, "IAP_40_LuxuryKitchenItemPack"},
      {T::DungeonJumpPack, "IAP_41_DungeonJumpPack"},
      {T::GachaLevelBoostPack, "IAP_42_GachaLevelBoostPack"},
      {T::GourmetClub_Discount, "IAP_44_GourmetClub30thDisCount"},
      {T::KeepAdGachaLotCountPack, "IAP_45_KeepAdGachaLotCountPack"},
      {T::LevelupSpeedPack1, "IAP_47_LevelUpEfficiencyPack1"},
      {T::LevelupSpeedPack2, "IAP_48_LevelUpEfficiencyPack2"},
      {T::LevelupSpeedPack3, "IAP_49_LevelUpEfficiencyPack3"},
      {T::LevelupSpeedPack4, "IAP_50_LevelUpEfficiencyPack4"},
      {T::TrainingSkipPack, "IAP_51_TrainingSkipPack"},
  };
  // Ties the table to the token count at the end: 40 rows with one token and 3 rows with three
  // give 40 + 9 = 49. A new pack changes both numbers.
  ASSERT_EQ(rows.size(), 43u);
  std::set<std::string> tokens;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.token);
    const std::string first = Token::ByName(r.token);
    // Has to stop the test: with a missing setting both sides of the comparisons below could be
    // empty strings and pass without proving anything.
    ASSERT_FALSE(first.empty()) << "no build setting for " << r.token;
    tokens.insert(first);
    if (r.second == nullptr) {
      // Includes -1 and 3, which give no token for the packs with variants, to show that a plain
      // pack does not look at the index.
      for (int index : {-1, 0, 1, 2, 3}) EXPECT_EQ(TrackingManager::PurchaseToken(r.type, index), first);
      continue;
    }
    EXPECT_EQ(TrackingManager::PurchaseToken(r.type, 0), first);
    EXPECT_EQ(TrackingManager::PurchaseToken(r.type, 1), Token::ByName(r.second));
    EXPECT_EQ(TrackingManager::PurchaseToken(r.type, 2), Token::ByName(r.third));
    tokens.insert(Token::ByName(r.second));
    tokens.insert(Token::ByName(r.third));
    // One below and one above the valid indexes. The result is an empty string, not the nearest
    // variant's token, so a wrong index cannot be booked as another sale.
    for (int index : {-1, 3}) EXPECT_EQ(TrackingManager::PurchaseToken(r.type, index), "");
  }
  // The set drops duplicates, so two packs sharing one value would leave fewer than 49 entries
  // even if each row had passed its own check.
  EXPECT_EQ(tokens.size(), 49u) << "each purchase has a token of its own";
  EXPECT_EQ(TrackingManager::PurchaseToken(T::None, 0), "");
  // A number outside the table's types, cast in to check that an unknown type falls through to the
  // empty string.
  EXPECT_EQ(TrackingManager::PurchaseToken(static_cast<T>(44), 0), "");
}

TEST_F(Tracking, EveryTokenIsABuildSettingOfSixLowerCaseLettersOrDigits) {
  // regex_match has to match the whole text, so a longer token fails although six of its
  // characters would fit.
  const std::regex six("[a-z0-9]{6}");
  std::set<std::string> values;
// The check is a macro because the token list is itself a macro that applies its argument to each
// name. The name is used twice: called as a function for the value and turned into text for the
// failure message. A repeated value shows up afterwards as a set smaller than the list.
#define ORVANE_CHECK_TOKEN(name)                                              \
  EXPECT_TRUE(std::regex_match(Token::name(), six)) << #name << " = " << Token::name(); \
  values.insert(Token::name());
  ORVANE_ATTRIBUTION_EVENT_TOKENS(ORVANE_CHECK_TOKEN)
#undef ORVANE_CHECK_TOKEN
  EXPECT_EQ(values.size(), 135u);
  // The app token uses the same characters but has twelve of them, so an event token put in its
  // place would fail here.
  EXPECT_TRUE(std::regex_match(TrackingManager::AttributionAppToken(), std::regex("[a-z0-9]{12}")));
}

TEST_F(Tracking, StartUpStartsTheAttributionSdkAndSendsTheFirstStart) {
  // Nothing is triggered in this test: the configuration must already be there from the director's
  // start in SetUp.
  const auto config = platform::sdk::Attribution::Config();
  ASSERT_TRUE(config.has_value());
  EXPECT_EQ(config->appToken, TrackingManager::AttributionAppToken());
  EXPECT_EQ(config->environment, platform::sdk::AttributionEnvironment::Production);
  EXPECT_TRUE(config->allowSuppressLogLevel);
  EXPECT_TRUE(config->launchDeferredDeeplink);
  EXPECT_TRUE(config->linkMeEnabled);
  // Reads the whole list instead of Taken(), which would leave out the start-up events because
  // SetUp has marked them as seen. The check for an empty list comes first because front() on one
  // is undefined.
  ASSERT_FALSE(tracking->SentEvents().empty());
  EXPECT_EQ(tracking->SentEvents().front().name, Token::Action_FirstStartup());
}

TEST_F(Tracking, APurchaseSendsItsTokenTheRevenueAndTheFirstOfTheDay) {
  // The flag lives in the data store and says whether the day's first purchase was already
  // reported. Clearing it gives the test a known start.
  Data::DataStore::Other::SaveDayUniquePurchaseFlag(false);
  tracking->TrackEventShopItemType(ShopItemType::ShopGem600, 0, Product(1.99));
  auto events = Taken();
  ASSERT_EQ(Names(events), (std::vector<std::string>{Token::IAP_01_Gem00600(), Token::Purchase(), Token::DayUniquePurchase()}));
  // The item's own event carries neither revenue nor item type; both belong to the general
  // purchase event that follows it, so the amount appears once for each purchase.
  EXPECT_FALSE(events[0].revenue.has_value());
  EXPECT_EQ(events[0].parameters.count("shopitemtype"), 0u);
  ASSERT_TRUE(events[1].revenue.has_value());
  // 1.99 has no exact binary form. Rounded to a float and widened again it becomes
  // 1.9900000095367432, so a comparison with the double 1.99 would fail.
  EXPECT_EQ(*events[1].revenue, 1.9900000095367432) << "the price as a 32-bit float, widened";
  EXPECT_EQ(events[1].currency, "USD");
  EXPECT_EQ(events[1].parameters.at("shopitemtype"), "ShopGem600");
  // Reporting the first purchase also sets the flag, which is what keeps the next purchase from
  // counting as the first again.
  EXPECT_TRUE(Data::DataStore::Other::LoadDayUniquePurchaseFlag());

  // The second purchase of the day is no first of the day; the daily reset makes the next one so.
  tracking->TrackEventShopItemType(ShopItemType::LegendPack, 2, Product(4.99, "JPY"));
  // Sale index 2 selects the third token of the pack. With the flag set, two events remain instead
  // of three.
  EXPECT_EQ(Names(Taken()), (std::vector<std::string>{Token::IAP_32_LegendPack3(), Token::Purchase()}));
  Data::DataStore::Other::SaveDayUniquePurchaseFlag(false);
  tracking->TrackEventShopItemType(ShopItemType::ShopGem2880, 0, Product(9.99));
  EXPECT_EQ(Names(Taken()).back(), Token::DayUniquePurchase());

  // A sale index without a token: nothing at all, the day's flag untouched.
  Data::DataStore::Other::SaveDayUniquePurchaseFlag(false);
  tracking->TrackEventShopItemType(ShopItemType::UltimatePack, 3, Product(1.99));
  EXPECT_TRUE(Taken().empty());
  // If the flag were set here, the next valid purchase of the day would lose its first-of-the-day
  // event.
  EXPECT_FALSE(Data::DataStore::Other::LoadDayUniquePurchaseFlag());
}

TEST_F(Tracking, TheShopReportsThePurchaseBeforeItGrants) {
  // A state whose gem group is on sale: an order it cannot grant is not reported.
  Utility::MasterDataManager master;
  ASSERT_TRUE(orvane_test::LoadPackagedMaster(master));
  // Stores a pointer to the local master data in a static, so it has to be cleared again before
  // this function returns.
  PlayerDataManager::SetMasterData(&master);
  auto* clock = platform::engine::GameObject::Create("Clock")->AddComponent<Utility::UserCommonManager>();
  // A fixed time keeps the sale period independent of the day on which the test runs.
  clock->Synchronize(1'767'225'600);
  StateServices::SetUserCommon(clock);
  // Calls deliver inside the send itself, so requests are answered without a network and without
  // waiting for a later frame.
  Network::UserRestClient::SetTransport(
      [](const Network::UserRestClient::Request&, Network::UserRestClient::Deliver deliver) { deliver(true, 0); });
  PlayerDataManager player;
  player.Initialize(nullptr, nullptr);
  // Throws away anything the preparation sent, so that the list read in the grant callback holds
  // the purchase alone.
  Taken();
  auto* shop = platform::engine::GameObject::Create("Shop")->AddComponent<UIShopManager>();
  shop->SetPlayerDataManager(&player);
  std::vector<std::string> sentAtGrant;
  // Takes the sent events at the moment of the grant. If the shop granted first and reported
  // afterwards, this list would be empty although the same events were sent in the end.
  shop->onGranted = [&](ShopItemType, const std::vector<AddItemData>&) { sentAtGrant = Names(Taken()); };
  auto run = shop->OnPurchaseAsync(ShopItemType::ShopGem600, Product(1.99));
  Step();
  EXPECT_EQ(sentAtGrant, (std::vector<std::string>{Token::IAP_01_Gem00600(), Token::Purchase(), Token::DayUniquePurchase()}));
  // The shop holds a pointer to the local player and its callback refers to local variables, so it
  // is destroyed, with a frame to finish, while those still exist.
  platform::engine::Destroy(&shop->GetGameObject());
  Step();
  // Both statics point at objects that do not outlive the test; left set, they would dangle in the
  // next one.
  StateServices::SetUserCommon(nullptr);
  PlayerDataManager::SetMasterData(nullptr);
}

TEST_F(Tracking, CallbackParametersFollowTheTemporaryStorage) {
  // The same storage the tracker reads its extra parameters from; the test changes it directly and
  // never passes these values to the tracking call.
  Utility::TemporaryDataStorage& storage = *Director::I()->Storage();
  // The expected text is built by the game's own naming function for stage 12 in English, so a
  // change of the stage names does not break the test.
  const std::string stageName =
      MainGame::MainGameDefine::GetStageNameAndNumber(12, false, FontManager::Localize(LocalizeType::English));
  struct Case {
    bool clearStage;
    bool reincarnation;
  };
  // All four combinations, to show that each parameter depends on its own key and not on the
  // other.
  for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(std::to_string(c.clearStage) + std::to_string(c.reincarnation));
    // Values stay in the storage from one round to the next. Without the removal, the third round
    // would still find the stage id added in the second.
    storage.Remove(TempKey::ClearStageId);
    storage.Remove(TempKey::ReincarnationCount);
    if (c.clearStage) storage.Add(TempKey::ClearStageId, int32_t{12});
    if (c.reincarnation) storage.Add(TempKey::ReincarnationCount, int32_t{4});
    // This milestone sends a single event and takes no arguments, so the parameters checked below
    // cannot come from the call.
    tracking->TrackEventPrologueStart();
    const auto events = Taken();
    ASSERT_EQ(events.size(), 1u);
    const auto& p = events[0].parameters;
    EXPECT_EQ(p.count("event_time"), 1u);
    EXPECT_EQ(p.count("shopitemtype"), 0u);
    EXPECT_EQ(p.count("clearstage"), c.clearStage ? 1u : 0u);
    if (c.clearStage) {
      EXPECT_EQ(p.at("clearstage"), stageName);
    }
    EXPECT_EQ(p.count("reincarnation_count"), c.reincarnation ? 1u : 0u);
    if (c.reincarnation) {
      // Stored as the integer 4 and sent as text, since callback parameters are strings.
      EXPECT_EQ(p.at("reincarnation_count"), "4");
    }
  }
}

TEST_F(Tracking, MilestonesAndTheDebugSwitch) {
  // Hero levels: a token at the listed levels only; the analytics event at every level.
  tracking->TrackEventHeroLevel(100);
  auto events = Taken();
  // The attribution event comes first and the analytics event second; the index 1 below relies on
  // that order.
  ASSERT_EQ(Names(events), (std::vector<std::string>{Token::VantrelLV_0100(), "level_up"}));
  EXPECT_EQ(events[1].parameters.at("level"), "100");
  tracking->TrackEventHeroLevel(110);
  // Level 110 has no token, so the attribution half is left out and the analytics half still goes.
  EXPECT_EQ(Names(Taken()), (std::vector<std::string>{"level_up"}));
  tracking->TrackEventHeroLevel(2000);
  EXPECT_EQ(Names(Taken()).front(), Token::VantrelLV_2000());

  tracking->TrackEventRankingClass(RankingClass::CompetGod);
  tracking->TrackEventRankingClass(RankingClass::None);
  tracking->TrackEventAdVideo(AdVideo::WeaponArmorGacha);
  tracking->TrackEventAdVideo(static_cast<AdVideo>(23));
  tracking->TrackEventReincarnation(3);
  events = Taken();
  // Five calls leave four events: the class None and the video number 23 have no token and send
  // nothing, while the reincarnation sends one event to each service.
  ASSERT_EQ(Names(events), (std::vector<std::string>{Token::Arena_24_G_God(), Token::AdsVideo_01_WeaponGacha(),
                                                      Token::Action_Tensei(), "reincarnation"}));
  EXPECT_EQ(events[3].parameters.at("reincarnation"), "3");
  EXPECT_EQ(events[3].parameters.at("reincarnationcount"), "3");

  // Debug builds keep analytics quiet and attribution going.
  TrackingManager::IsDebug = true;
  tracking->TrackEventLogin();
  tracking->TrackEventClearStage("Area 1-2");
  tracking->SetAnalyticsUserId("123456789");
  tracking->TrackAndroidExitInfo("Crash", "", 1, 1, "Foreground", 1, "");
  // Of the four calls above, two leave an attribution event. The user id and the exit report
  // belong to analytics alone and leave nothing.
  EXPECT_EQ(Names(Taken()), (std::vector<std::string>{Token::Action_Login(), Token::StageClear()}));
  // In debug mode the id is not even kept, so it cannot turn up later once the switch is off.
  EXPECT_EQ(tracking->AnalyticsUserId(), "");
  TrackingManager::IsDebug = false;
  tracking->TrackEventLogin();
  EXPECT_EQ(Names(Taken()), (std::vector<std::string>{Token::Action_Login(), "login"}));

  // An empty token sends nothing of the attribution; the analytics half still goes.
  platform::config::Settings::Instance().Set("secrets.attribution.stageclear", "");
  // The token is looked up when the event is sent, so the changed setting takes effect without a
  // new start.
  tracking->TrackEventClearStage("Area 1-2");
  events = Taken();
  ASSERT_EQ(Names(events), (std::vector<std::string>{"clearstage"}));
  EXPECT_EQ(events[0].parameters.at("clearstagename"), "Area 1-2");
}

TEST_F(Tracking, TheExitReportCutsItsTextsAt100Characters) {
  EXPECT_EQ(TrackingManager::TruncateParameter(""), "");
  // Exactly 100 characters is the longest text that passes unchanged.
  EXPECT_EQ(TrackingManager::TruncateParameter(std::string(100, 'r')), std::string(100, 'r'));
  EXPECT_EQ(TrackingManager::TruncateParameter(std::string(150, 'r')), std::string(100, 'r'));
  std::string wide;
  // Each of these characters takes three bytes in UTF-8, so the text is 303 bytes long and its
  // first 100 characters are 300 bytes. A cut at 100 bytes would keep 33 characters and one stray
  // byte.
  for (int i = 0; i < 101; ++i) wide += "あ";
  EXPECT_EQ(TrackingManager::TruncateParameter(wide), wide.substr(0, 300)) << "characters, not bytes";

  tracking->TrackAndroidExitInfo(std::string(150, 'r'), "desc", 1234, 1200, "Foreground", 1700000000000, "Scene: GameScene");
  const auto events = Taken();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "androidexitinfo");
  EXPECT_EQ(events[0].parameters.at("reason"), std::string(100, 'r'));
  // The sent-event record holds numbers as text; the log file keeps them as numbers, which the
  // next test checks.
  EXPECT_EQ(events[0].parameters.at("rss"), "1234");
}

TEST_F(Tracking, EveryEventLandsInTheEventLog) {
  // Set once, then added by the attribution service to the events that follow. The first start was
  // sent earlier, so the checks below look at later lines.
  tracking->AddSessionCallbackParameter("user_id", "123456789");
  tracking->SetAnalyticsUserId("123456789");
  tracking->TrackEventShopItemType(ShopItemType::ShopGem600, 0, Product(1.99));
  tracking->TrackEventReincarnation(4);
  tracking->TrackAndroidExitInfo("Crash", "SIGSEGV", 1234, 1200, "Foreground", 1700000000000, "quit");

  std::ifstream in(platform::sdk::TrackingEventLog::Path());
  // The ordered variant keeps the keys as they stand in the file. The plain json type sorts them
  // by name, and the key order could not be checked.
  std::vector<nlohmann::ordered_json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
  const std::size_t sent = tracking->SentEvents().size();
  // Also protects the indexes below, which count back from the number of sent events and must
  // exist as lines.
  ASSERT_EQ(lines.size(), sent) << "one line per event, the first start included";
  for (const auto& line : lines) {
    EXPECT_TRUE(line.contains("time"));
    EXPECT_TRUE(line.contains("service"));
  }
  // Counted from the end, the calls above leave six lines: the item's token at 6, the purchase at
  // 5, the first of the day at 4, the reincarnation token at 3, its analytics event at 2 and the
  // exit report at 1.
  const auto& purchase = lines[sent - 5];
  EXPECT_EQ(purchase["service"], "attribution");
  EXPECT_EQ(purchase["token"], Token::Purchase());
  EXPECT_EQ(purchase["revenue"]["amount"].get<double>(), 1.9900000095367432);
  EXPECT_EQ(purchase["revenue"]["currency"], "USD");
  EXPECT_EQ(purchase["parameters"]["shopitemtype"], "ShopGem600");
  EXPECT_EQ(purchase["parameters"]["user_id"], "123456789") << "the global callback parameter";
  const auto& reincarnation = lines[sent - 2];
  EXPECT_EQ(reincarnation["service"], "analytics");
  EXPECT_EQ(reincarnation["user_id"], "123456789");
  // The same count is written twice, once as text and once as a number, so the types matter here
  // as well as the order.
  EXPECT_EQ(reincarnation["parameters"].dump(), R"({"reincarnation":"4","reincarnationcount":4})");
  const auto& exit = lines[sent - 1];
  EXPECT_EQ(exit["name"], "androidexitinfo");
  std::vector<std::string> keys;
  // Collects the keys in file order; the expected list therefore fails on a reordered report and
  // not just on a missing field.
  for (auto it = exit["parameters"].begin(); it != exit["parameters"].end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"reason", "importance", "description", "statesummary", "rss", "pss",
                                            "timestamp"}));
  EXPECT_EQ(exit["parameters"]["rss"], 1234);
}

}  // namespace
