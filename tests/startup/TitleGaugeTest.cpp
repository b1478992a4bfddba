// The title's weighted gauge: the weights, clamping, where the asset loader's progress
// counts, the BGM choice, the logo by language; and the app-data replies that keep the
// gauge from completing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/UrlDefine.h"
#include "gameserver/AppArea.h"
#include "platform/os/SystemOpener.h"
#include "shell/CommonButton.h"
#include "startup/TitleFixture.h"
#include "terms/ScriptLocalization.h"

namespace {

using namespace Orvane;
using ProgressType = GameLoadingManager::ProgressType;
using ProgressMap = GameLoadingManager::ProgressMap;

// Checks the title's loading gauge, first through GameLoadingManager's static functions with
// tables of inputs, then through a running title. AllAt takes its keys from ProgressList, so a map
// it builds has an entry for each weighted part, and a test then overwrites the parts it is about.
// The TitleAppData test seeds the server's app-data reply before it opens the title, waits for the
// matching dialog, and reads the gauge, the opened URLs and the loaded scenes to see that the
// visit stays incomplete.
ProgressMap AllAt(float value) {
  ProgressMap m;
  for (const auto& [type, weight] : GameLoadingManager::ProgressList()) m[type] = value;
  return m;
}

TEST(TitleGauge, WeightsSumToAHundredWithTheAssetsHalfOfIt) {
  float sum = 0;
  for (const auto& [type, weight] : GameLoadingManager::ProgressList()) sum += weight;
  EXPECT_FLOAT_EQ(sum, 100);
  EXPECT_EQ(GameLoadingManager::ProgressList().size(), 7u);
  // The assets hold 50 of the 100 points, so the gauge cannot pass one half until they start to
  // load.
  EXPECT_FLOAT_EQ(GameLoadingManager::ProgressList().at(ProgressType::Resource), 50);
  EXPECT_FLOAT_EQ(GameLoadingManager::ProgressList().at(ProgressType::AppData), 5);
}

TEST(TitleGauge, FractionClampsEachPartAndReachesOneOnlyWhenAllAreDone) {
  struct Case {
    const char* what;
    ProgressMap progress;
    float fraction;
  };
  ProgressMap almost = AllAt(1);
  // The assets give 50 x 0.99 = 49.5 and the other parts 50, so the fraction is 99.5 / 100 =
  // 0.995.
  almost[ProgressType::Resource] = 0.99f;
  ProgressMap overfull = AllAt(0);
  // Clamped to 1, this part adds its own weight of 10 and no more, hence 0.10. Unclamped it would
  // add 50 points.
  overfull[ProgressType::MasterData] = 5;
  ProgressMap negative = AllAt(1);
  negative[ProgressType::ServerTime] = -3;
  ProgressMap noAccount = AllAt(0);
  // Without an account no login is made and both server parts count as done from the start, which
  // is worth 20 points together.
  noAccount[ProgressType::OtherServer] = 1;
  noAccount[ProgressType::Cooperation] = 1;
  const Case cases[] = {
      {"nothing done", AllAt(0), 0},
      {"all done", AllAt(1), 1},
      {"all above one", AllAt(2), 1},
      {"assets just short", almost, 0.995f},
      {"a part above one counts as one", overfull, 0.10f},
      {"a negative part counts as none", negative, 0.95f},
      {"no account: the two server parts at once", noAccount, 0.20f},
      {"an empty map", {}, 0},
  };
  // The fraction is a sum of float products, so it is compared with a small tolerance.
  for (const Case& c : cases) EXPECT_NEAR(GameLoadingManager::Fraction(c.progress), c.fraction, 1e-5f) << c.what;
  EXPECT_LT(GameLoadingManager::Fraction(almost), 1.0f);
}

TEST(TitleGauge, TheLoaderCountsTowardTheTablesUntilTheyAreInThenTowardTheAssets) {
  ProgressMap m = AllAt(0);
  GameLoadingManager::RouteLoaderProgress(m, 0.4f);
  EXPECT_FLOAT_EQ(m[ProgressType::MasterData], 0.4f);
  EXPECT_FLOAT_EQ(m[ProgressType::Resource], 0);
  m[ProgressType::MasterData] = 1;  // the tables' completion
  // The table part's value is the switch: below 1 the loader's figure goes there, at 1 it goes to
  // the assets. Otherwise the loader's next 0.25 would pull the finished tables back from 1.
  GameLoadingManager::RouteLoaderProgress(m, 0.25f);
  EXPECT_FLOAT_EQ(m[ProgressType::MasterData], 1) << "the tables stay done";
  EXPECT_FLOAT_EQ(m[ProgressType::Resource], 0.25f);
}

TEST(TitleGauge, SavedBgmOutsideTheListTakesItsNearestEnd) {
  // The saved number is a zero-based index, so 2 means Bgm3 and the list ends at 5. The values -1
  // and 6 test the first step past either end.
  const struct {
    int32_t saved;
    BgmDefine bgm;
  } cases[] = {{-5, BgmDefine::Bgm1}, {-1, BgmDefine::Bgm1}, {0, BgmDefine::Bgm1}, {2, BgmDefine::Bgm3},
               {5, BgmDefine::Bgm6}, {6, BgmDefine::Bgm6}, {1000, BgmDefine::Bgm6}};
  for (const auto& c : cases) EXPECT_EQ(GameLoadingManager::SelectedBgm(c.saved), c.bgm) << c.saved;
}

TEST(TitleGauge, LogoByLanguageWithEnglishForNone) {
  const struct {
    LocalizeType language;
    const char* sprite;
  } cases[] = {{LocalizeType::None, "Title/titleLogoEN"},      {LocalizeType::English, "Title/titleLogoEN"},
               {LocalizeType::Japanese, "Title/titleLogoJP"},  {LocalizeType::Korean, "Title/titleLogoKR"},
               {LocalizeType::TraditionalChinese, "Title/titleLogoTW"},
               {LocalizeType::SimplifiedChinese, "Title/titleLogoCN"}};
  for (const auto& c : cases)
    EXPECT_STREQ(GameLoadingManager::LogoSprite(c.language), c.sprite) << static_cast<int>(c.language);
}

class TitleAppData : public orvane_test::TitleFixture {};

TEST_F(TitleAppData, MaintenanceAndANewerStoreVersionKeepTheGaugeBelowFullForTheVisit) {
  struct Case {
    const char* what;
    nlohmann::json appdata;
    // An empty title marks the store-version case, and the branch after the button click relies on
    // that.
    std::string title;
    std::string body;
  };
  const nlohmann::json normal = {{"adreward", 1},
                                 {"ver", {{"android", "1.0.0"}, {"ios", "1.0.0"}}},
                                 {"maintenance", {{"android", false}, {"ios", false}}},
                                 {"maintDesc", {{"android", {{"en", "Back soon"}}}, {"ios", {{"en", "Back soon"}}}}}};
  nlohmann::json maintenance = normal;
  maintenance["maintenance"]["android"] = true;
  nlohmann::json newer = normal;
  newer["ver"]["android"] = "9.0.0";
  const Case cases[] = {
      {"store version", newer, "", ScriptLocalization::Common::AppUpdateToStore()},
      {"maintenance", maintenance, ScriptLocalization::ErrorMessageList::MaintenanceNow(), "Back soon"},
  };
  std::vector<std::string> opened;
  // Records the URL in place of opening it, so the test can tell which button reached the store.
  platform::os::SetOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gameserver::SetSeed(Server(), "appdata", c.appdata);
    // Loads counts from this record, so it starts empty for each visit.
    scenes.clear();
    GameLoadingManager* title = OpenTitle();
    ASSERT_NE(title, nullptr);
    StandardCommonDialog* dialog = nullptr;
    ASSERT_TRUE(RunUntil([&] {
      // The expected text may sit in either of the dialog's two text fields, so both are compared.
      for (BaseDialog* d : director->Dialog()->DialogList())
        if (auto* s = dynamic_cast<StandardCommonDialog*>(d); s && s->ContentText())
          if (s->ContentText()->Text() == c.body || (s->LegacyContentText() && s->LegacyContentText()->GetText() == c.body))
            dialog = s;
      return dialog != nullptr;
    }));
    // Gives the remaining parts time to finish, so a gauge still short of full is due to the app
    // data alone. With that part at 0 it can reach 0.95 at most.
    RunFor(5);
    EXPECT_FALSE(title->IsLoadComplete());
    EXPECT_FALSE(title->IsError()) << "no error: " << title->ErrorCode();
    EXPECT_FLOAT_EQ(title->Progress(ProgressType::AppData), 0);
    EXPECT_LT(GameLoadingManager::Fraction(title->ProgressTypeList()), 1.0f);
    EXPECT_FLOAT_EQ(title->Progress(ProgressType::ServerTime), 1) << "the other parts go on";
    ASSERT_EQ(dialog->ButtonCount(), 1);
    // Forgets anything opened before the click, so the list below holds the button's own effect.
    opened.clear();
    dialog->GetButton(0)->ClickCallback()();
    RunFor(0.1);
    EXPECT_TRUE(dialog->IsOpen()) << "the button does not close the dialog";
    if (c.title.empty()) {
      EXPECT_EQ(opened, std::vector<std::string>{UrlDefine::GoogleStore()});
      EXPECT_EQ(Loads("Splash"), 0);
    } else {
      EXPECT_TRUE(opened.empty());
      EXPECT_TRUE(RunUntil([this] { return Loads("Splash") == 1; })) << "maintenance leads back to the top";
    }
  }
}

}  // namespace
