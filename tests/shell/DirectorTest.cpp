// The app root's start-up: its steps in order, the fallback font when the user
// settings fail, the log filter, and its seventeen managers across scene loads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Define.h"
#include "core/SceneManager.h"
#include "core/SingletonBehaviour.h"
#include "core/TemporaryDataStorage.h"
#include "core/UserCommonManager.h"
#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "services/AdManager.h"
#include "services/NotificationManager.h"
#include "services/PurchaseManager.h"
#include "services/SchemeManager.h"
#include "services/TrackingManager.h"
#include "shell/BackKeyManager.h"
#include "shell/DialogManager.h"
#include "shell/Director.h"
#include "shell/FadeManager.h"
#include "shell/FontManager.h"
#include "shell/OverlayManager.h"
#include "shell/ResourceManager.h"
#include "shell/RigDataAssetManager.h"
#include "shell/SoundManager.h"
#include "store/DataStore.h"
#include "store/groups/AccountGroups.h"
#include "store/master/MasterDataManager.h"
#include "support/TestBed.h"

namespace {

using namespace Orvane;
namespace fs = std::filesystem;
namespace DS = Orvane::Data::DataStore;
using platform::engine::LogLevel;

// Boots the app root on a prepared data folder and checks the state start-up leaves: font, frame
// rate, touch setting, log filter and managers. A test writes its saved language and system
// language first, then calls Boot, which runs the start-up hook and hands back the one Director.
// These inputs live in static state that start-up reads, so anything prepared after Boot comes too
// late for it. SetUp and TearDown bracket that shared state so that one test's values do not reach
// the next.
class AppRoot : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    platform::engine::Scenes::Register("Splash", [](platform::engine::Scene&) {});
    platform::engine::Scenes::Register("GameScene", [](platform::engine::Scene&) {});
    // 30 frames and multi-touch on are the opposite of what start-up is expected to leave (60 and
    // off), so those checks cannot pass on values that were there before.
    platform::engine::Time::SetTargetFrameRate(30);
    platform::engine::Input::SetMultiTouchEnabled(true);
  }
  void TearDown() override {
    // The source is static and may hold a lambda from the test that just ran; an empty function
    // takes it out again.
    Define::SetSystemLanguageSource({});
    TestBed::TearDown();
  }

  // The saved user settings: a language (None leaves it unset).
  void SaveLanguage(LocalizeType language) {
    DS::UserSetting::SaveLocalizeType(language);
    // Written out first, and only then is the cache dropped, so the next load has to come from the
    // file and not from memory.
    DS::Sync();
    DS::ClearCache();
  }
  Director* Boot() {
    // The whole start-up happens inside this call. No frame has to be stepped before its results
    // can be checked.
    Director::OnBeforeSceneLoadRuntimeMethod();
    return Director::I();
  }
};

TEST_F(AppRoot, StartsUpInItsOrder) {
  // A cloud copy whose restore was committed but not finished: its user settings name
  // English. The repair (step 2) must finish it before the settings are read (step 7),
  // and the notifications it clears are the app root's (hooks before step 2).
  SaveLanguage(LocalizeType::English);
  // A real save supplies the bytes, so the staged copy has the format the store reads. With the
  // live file deleted next, English can only come back through the repair.
  const auto bytes = DS::LoadByteData(DS::SaveFileKind::UserSetting);
  DS::DeleteFile(DS::SaveFileKind::UserSetting);
  {
    std::ofstream staged(dataDir / (DS::GetSaveFileName(DS::SaveFileKind::UserSetting) + ".restore"), std::ios::binary);
    staged.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // This unnamed stream closes at the end of its statement and `staged` at the end of the block,
    // so both files are complete on disk before Boot looks for them.
    std::ofstream(dataDir / "restore.pending") << R"({"staged": [5]})";
  }

  Director* director = Boot();
  ASSERT_NE(director, nullptr);
  EXPECT_FALSE(fs::exists(dataDir / "restore.pending"));
  EXPECT_TRUE(director->Notification()->NeedSave()) << "the finished restore reached the notifications";
  // The font and the user manager both name English, which neither could know if the settings had
  // been read before the repair put the file back.
  EXPECT_EQ(director->Font()->CurrentLocalizeType(), LocalizeType::English);
  EXPECT_EQ(director->UserCommon()->Localize(), LocalizeType::English);
  EXPECT_EQ(platform::engine::Time::TargetFrameRate(), 60);
  EXPECT_FALSE(platform::engine::Input::MultiTouchEnabled());
  EXPECT_EQ(platform::engine::Log::MinimumLevel(), LogLevel::Error) << "the filter comes last";
}

TEST_F(AppRoot, SettingsThatFailGiveTheSystemLanguagesFontUnlessOneWasSetBeforeTheFailure) {
  struct Case {
    LocalizeType saved;
    const char* system;
    LocalizeType font;
  };
  // With nothing saved, the system language picks the font: Korean gives Korean, and French, which
  // has no entry here, gives English. With Japanese saved and a French system the font stays
  // Japanese, because the language was already set when the failure came.
  const std::vector<Case> cases = {
      {LocalizeType::None, "French", LocalizeType::English},
      {LocalizeType::None, "Korean", LocalizeType::Korean},
      {LocalizeType::None, "ChineseSimplified", LocalizeType::SimplifiedChinese},
      {LocalizeType::Japanese, "French", LocalizeType::Japanese},
      {LocalizeType::Korean, "English", LocalizeType::Korean},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.saved));
    // The first case uses the bed the framework set up; later ones rebuild it by hand. Comparing
    // addresses works because the loop variable is a reference into `cases`. TearDown also drops
    // the language source, so each case sets its own afterwards.
    if (&c != &cases.front()) {
      TearDown();
      SetUp();
    }
    SaveLanguage(c.saved);
    Define::SetSystemLanguageSource([system = std::string(c.system)] { return system; });
    // The language is read from the open settings file, then the next save file cannot
    // be opened: its password is no longer configured.
    (void)DS::UserSetting::LoadLocalizeType();
    platform::config::Settings::Instance().Set("secrets.save_data_password", "");
    // The failure does not leave Boot as an exception: it is logged, the remaining steps run and
    // the director is still returned.
    Director* director = Boot();
    ASSERT_NE(director, nullptr);
    EXPECT_EQ(director->Font()->CurrentLocalizeType(), c.font);
    EXPECT_EQ(platform::engine::Log::MinimumLevel(), LogLevel::Error) << "start-up went on to step 8";
    EXPECT_TRUE(LoggedAt(LogLevel::Error, "secrets.save_data_password is not configured")) << "the failure is logged";
  }
}

// The counterpart of the test above: the system says Korean, yet the font keeps None. The fallback
// belongs to the failure path and is not a general default for an unset language.
TEST_F(AppRoot, WithoutAFailureAnUnsetLanguageStaysUnset) {
  SaveLanguage(LocalizeType::None);
  Define::SetSystemLanguageSource([] { return std::string("Korean"); });
  Director* director = Boot();
  EXPECT_EQ(director->Font()->CurrentLocalizeType(), LocalizeType::None);
}

TEST_F(AppRoot, AfterStartUpOnlyErrorsAssertionsAndExceptionsAreLogged) {
  Boot();
  std::vector<LogLevel> written;
  // Installed after Boot, so messages from start-up itself are not collected and the list holds
  // only what the six calls below let through.
  platform::engine::Log::SetSink([&](LogLevel level, std::string_view) { written.push_back(level); });
  platform::engine::Log::Debug("d");
  platform::engine::Log::Info("i");
  platform::engine::Log::Warning("w");
  platform::engine::Log::Error("e");
  platform::engine::Log::Assert("a");
  platform::engine::Log::Exception("x");
  EXPECT_EQ(written, (std::vector<LogLevel>{LogLevel::Error, LogLevel::Assert, LogLevel::Exception}));
}

TEST_F(AppRoot, TheSeventeenManagersAreTheSameObjectsInEveryScene) {
  Director* director = Boot();
  ASSERT_NE(director, nullptr);
  // Asks every accessor afresh on each call. Comparing the addresses with `first` then shows a
  // manager that was rebuilt or swapped during a scene load, even one of the same type.
  auto managers = [&] {
    return std::vector<const void*>{
        director->Overlay(),      director->Backkey(),      director->UserCommon(), director->Scene(),
        director->Fade(),         director->Dialog(),       director->Font(),       director->Sound(),
        director->Ad(),           director->Notification(), director->Purchase(),   director->Scheme(),
        director->Tracking(),     director->Resource(),     director->RigDataAsset(), director->MasterData(),
        director->Storage()};
  };
  const auto first = managers();
  for (const void* m : first) EXPECT_NE(m, nullptr);
  const std::vector<std::string> names = director->ManagerNames();
  // Stops the test on a wrong count, since names[12] and back() below would read outside a list
  // that is too short.
  ASSERT_EQ(names.size(), 17u);
  EXPECT_EQ(names.front(), "overlayManager: OverlayManager");
  EXPECT_EQ(names[12], "trackingManager: TrackingManager");
  EXPECT_EQ(names.back(), "Storage: TemporaryDataStorage");

  // Splash comes twice so that going back to an earlier scene is covered too.
  for (const char* scene : {"Splash", "GameScene", "Splash"}) {
    auto op = platform::engine::Scenes::LoadSceneAsync(scene);
    // The load moves on with the frames. Five steps are the limit, so a load that never ends fails
    // the assertion below and does not hang the test.
    for (int i = 0; i < 5 && !op->IsDone(); ++i) Step();
    ASSERT_TRUE(op->IsDone()) << scene;
    EXPECT_EQ(Director::I(), director);
    EXPECT_EQ(managers(), first) << scene;
  }
}

}  // namespace
