// The power-saving overlay on the manual clock: the automatic start after three
// minutes without a touch, the hold-to-exit gauge, the battery and time texts, the
// muted sound and its return, the local saves and the battle mark's one loop.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/Timer.h"

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/os/LocalNotifications.h"
#include "platform/ui/Build.h"
#include "platform/ui/TestDriver.h"
#include "platform/engine/Scene.h"
#include "screens/menu/EnergyConservationController.h"
#include "services/WebView.h"
#include "services/WebViewManager.h"
#include "shell/DialogManager.h"
#include "shell/Director.h"
#include "shell/CommonButton.h"
#include "shell/SoundManager.h"
#include "shell/TextEx.h"
#include "state/player/StateFixture.h"
#include "terms/ScriptLocalization.h"

namespace {

using Orvane::MainGame::EnergyConservationController;
using Orvane::StageType;
using platform::engine::Application;
using platform::engine::BatteryStatus;
using platform::engine::Color;

class EnergyConservationTest : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    if (headless) {
      platform::engine::EngineOptions options;
      options.headless = true;
      StartEngine(options);
    }
    StartClock(1'700'000'000);
    Open();
    player->GetUserStatusManager().SetSoundVolume(0.6f, 0.8f, 0.5f);
    player->GetUserStatusManager().SetAutoEnergyConservationFlag(true);
    hud = &platform::ui::Node::Screen("Hud").Object();
    controller = EnergyConservationController::Create(hud);
    ClearLog();
    uploadsBeforeStart = Uploads();
    controller->Initialize(*player, player->GetStageDataController());
    Step();
  }

  int LocalSaves() const {
    int n = 0;
    for (const auto& line : logLines) n += line.text.find("セーブ完了") != std::string::npos;
    return n;
  }
  bool On() const { return controller->IsEnergyConservation() && controller->Parent()->ActiveInHierarchy(); }

  // The finger on the exit button, and off it.
  void Press() {
    platform::ui::TestDriver driver([this] { Step(); });
    ASSERT_TRUE(driver.ScreenPointOf("Hud/EnergyConservation/Parent/Exit/Button", at_)) << driver.WhyUnreachable("Button");
    platform::engine::Input::PointerPress(at_);
  }
  void Release() { platform::engine::Input::PointerRelease(at_); }

  bool headless = false;
  platform::engine::GameObject* hud = nullptr;
  EnergyConservationController* controller = nullptr;
  int uploadsBeforeStart = 0;

 private:
  platform::engine::Vector2 at_{};
};

TEST_F(EnergyConservationTest, ThreeMinutesWithoutATouchOnANormalStageOpenIt) {
  EXPECT_FALSE(On());
  Run(179.9);
  EXPECT_FALSE(On());
  Run(0.2);
  EXPECT_TRUE(On());
  EXPECT_EQ(controller->AutoEnergyConservationTimer(), 0);
}

TEST_F(EnergyConservationTest, ATouchAStageThatIsNotNormalOrTheSettingHoldTheCount) {
  // A touch anywhere starts the count again.
  Run(120);
  platform::engine::Input::PointerPress({10, 10});
  Run(1);
  EXPECT_EQ(controller->AutoEnergyConservationTimer(), 0);
  platform::engine::Input::PointerRelease({10, 10});
  Run(179);
  EXPECT_FALSE(On());
  Run(1.1);
  EXPECT_TRUE(On());
  controller->Close();

  for (StageType type : {StageType::Dungeon, StageType::Ranking, StageType::ComradeEvolution}) {
    Run(100);
    controller->SetStageType(type);
    EXPECT_EQ(controller->AutoEnergyConservationTimer(), 0);
    Run(200);
    EXPECT_FALSE(On()) << static_cast<int>(type);
    EXPECT_EQ(controller->AutoEnergyConservationTimer(), 0);
  }
  controller->SetStageType(StageType::Normal);
  Run(100);
  EXPECT_NEAR(controller->AutoEnergyConservationTimer(), 100, 0.05);

  // Switching the setting either way resets the count; switched off, nothing counts.
  player->GetUserStatusManager().SetAutoEnergyConservationFlag(false);
  EXPECT_EQ(controller->AutoEnergyConservationTimer(), 0);
  Run(300);
  EXPECT_FALSE(On());
  player->GetUserStatusManager().SetAutoEnergyConservationFlag(true);
  Run(100);
  player->GetUserStatusManager().SetAutoEnergyConservationFlag(false);
  player->GetUserStatusManager().SetAutoEnergyConservationFlag(true);
  EXPECT_EQ(controller->AutoEnergyConservationTimer(), 0);

  // A tutorial holds it too.
  player->GetTutorialDataController().StartTutorial(Orvane::TutorialType::HeroDeadTutorial);
  Run(200);
  EXPECT_FALSE(On());
}

TEST_F(EnergyConservationTest, AWebPageShownHoldsTheCount) {
  platform::engine::Scenes::Register("Splash", [](platform::engine::Scene&) {});
  Orvane::Director::OnBeforeSceneLoadRuntimeMethod();
  Orvane::DialogManager* dialogs = Orvane::Director::I()->Dialog();
  auto* pages = dialogs->GetGameObject().GetComponent<Orvane::Utility::WebViewManager>();
  ASSERT_NE(pages, nullptr);
  pages->AddData("https://127.0.0.1:9/notice", false);
  pages->OpenWebViewList(nullptr);
  ASSERT_NE(dialogs->GetCurrentWebViewDailog(), nullptr);
  // The count stands still while the page is up.
  const float before = controller->AutoEnergyConservationTimer();
  Run(200);
  EXPECT_FALSE(On());
  EXPECT_EQ(controller->AutoEnergyConservationTimer(), before);

  dialogs->GetCurrentWebViewDailog()->OnClickCloseButton();
  ASSERT_TRUE(StepUntil([&] { return dialogs->GetCurrentWebViewDailog() == nullptr; }, 120));
  Run(180.1);
  EXPECT_TRUE(On());
}

TEST_F(EnergyConservationTest, AHoldFillsTheGaugeAfterItsDelayAndALetGoDrainsIt) {
  controller->Open();
  Step();
  Press();
  // 0.2 s of hold before the gauge moves.
  for (int i = 0; i < 11; ++i) Step();
  EXPECT_EQ(controller->Gauge(), 0);
  EXPECT_FALSE(controller->IsPress());
  ASSERT_TRUE(StepUntil([&] { return controller->IsPress(); }, 3));
  Step();
  EXPECT_GT(controller->Gauge(), 0);
  // A fresh hold shows one picture of the two.
  EXPECT_NE(controller->HeroMaskImage()->GetGameObject().ActiveSelf(),
            controller->HermitMaskImage()->GetGameObject().ActiveSelf());
  ASSERT_TRUE(StepUntil([&] { return controller->Gauge() >= 0.6f; }, 60));
  EXPECT_FLOAT_EQ(controller->GaugeImage()->FillAmount(), controller->Gauge());
  Release();
  // Five times as fast down: 0.6 is gone within 0.12 s of the let-go (and its frame).
  int frames = 0;
  while (controller->Gauge() > 0 && frames < 60) {
    Step();
    ++frames;
  }
  EXPECT_EQ(controller->Gauge(), 0);
  EXPECT_LE(frames, 9);
  EXPECT_TRUE(On());

  // A whole hold: 0.2 s, then one second of gauge, and it closes.
  Press();
  Run(1.0);
  EXPECT_TRUE(On());
  ASSERT_TRUE(StepUntil([&] { return !On(); }, 30));
  Release();
  Step();
  EXPECT_FALSE(controller->IsEnergyConservation());
}

TEST_F(EnergyConservationTest, TheRarePictureComesWithItsChance) {
  controller->Open();
  int hermit = 0;
  for (int i = 0; i < 400; ++i) {
    Press();
    for (int f = 0; f < 14; ++f) Step();
    hermit += controller->HermitMaskImage()->GetGameObject().ActiveSelf();
    EXPECT_NE(controller->HeroMaskImage()->GetGameObject().ActiveSelf(),
              controller->HermitMaskImage()->GetGameObject().ActiveSelf());
    Release();
    for (int f = 0; f < 6; ++f) Step();
  }
  // 5 % of 400 is 20; these bounds are 4.5 standard deviations out.
  EXPECT_GT(hermit, 1);
  EXPECT_LT(hermit, 40);
}

TEST_F(EnergyConservationTest, TheBatteryShowsItsPercentAndColour) {
  const Color grey = EnergyConservationController::NormalColor;
  const Color green = EnergyConservationController::ChargingColor;
  const Color red = EnergyConservationController::LowColor;
  struct Case {
    float level;
    BatteryStatus status;
    int percent;
    Color color;
  } cases[] = {
      {0.5f, BatteryStatus::Discharging, 50, grey}, {0.5f, BatteryStatus::Charging, 50, green},
      {0.2f, BatteryStatus::Discharging, 20, red},  {0.2001f, BatteryStatus::Discharging, 21, grey},
      {0.05f, BatteryStatus::NotCharging, 5, red},  {0.05f, BatteryStatus::Charging, 5, green},
      {1.0f, BatteryStatus::Full, 100, grey},       {0.57f, BatteryStatus::Unknown, 57, grey},
      {0.0f, BatteryStatus::Discharging, 0, red},
  };
  controller->Open();
  for (const Case& c : cases) {
    Application::SetBattery(c.level, c.status);
    Step();
    EXPECT_EQ(controller->BatteryText()->Text(), std::to_string(c.percent) + Orvane::ScriptLocalization::Common::UPercent())
        << c.level;
    EXPECT_EQ(controller->BatteryImage()->GetColor(), c.color) << c.level;
    EXPECT_FLOAT_EQ(controller->BatteryImage()->FillAmount(), c.level);
  }
  // The text is written again only when its percent changes (each write refits it).
  int changes = 0;
  controller->BatteryText()->AddOnChangeText([&changes] { ++changes; });
  Run(0.5);
  EXPECT_EQ(changes, 0);
  Application::SetBattery(0.5f, BatteryStatus::Discharging);
  Step();
  EXPECT_EQ(controller->BatteryText()->Text(), "50" + Orvane::ScriptLocalization::Common::UPercent());
  EXPECT_EQ(changes, 1);
  // The texts are filled at the opening, before its first frame.
  controller->Close();
  Application::SetBattery(0.3f, BatteryStatus::Discharging);
  controller->Open();
  EXPECT_EQ(controller->BatteryText()->Text(), "30" + Orvane::ScriptLocalization::Common::UPercent());
}

TEST_F(EnergyConservationTest, TheLocalTimeIsWrittenWhenItsMinuteChanges) {
  int64_t ticks = platform::os::TicksFromCivil(2026, 12, 29, 9, 5, 30);
  platform::os::SetLocalTicksSource([&ticks] { return ticks; });
  controller->Open();
  EXPECT_EQ(controller->TimeText()->Text(), "09:05");
  int changes = 0;
  controller->TimeText()->AddOnChangeText([&changes] { ++changes; });
  ticks += 20 * platform::os::kTicksPerSecond;
  Run(0.5);
  EXPECT_EQ(changes, 0);
  ticks += 10 * platform::os::kTicksPerSecond;
  Step();
  EXPECT_EQ(controller->TimeText()->Text(), "09:06");
  EXPECT_EQ(changes, 1);
  ticks = platform::os::TicksFromCivil(2026, 12, 29, 23, 59, 59) + platform::os::kTicksPerSecond;
  Step();
  EXPECT_EQ(controller->TimeText()->Text(), "00:00");
  platform::os::SetLocalTicksSource({});
}

TEST_F(EnergyConservationTest, SoundIsMutedWhileOnAndThePlayersVolumesReturn) {
  ASSERT_NE(sound, nullptr);
  EXPECT_FLOAT_EQ(sound->BgmVolume(), 0.6f);
  controller->Open();
  EXPECT_EQ(sound->BgmVolume(), 0);
  EXPECT_EQ(sound->BattleSeVolume(), 0);
  EXPECT_EQ(sound->OtherSeVolume(), 0);
  Run(2);
  EXPECT_EQ(sound->BgmVolume(), 0);

  Press();
  ASSERT_TRUE(StepUntil([&] { return !On(); }, 120));
  Release();
  EXPECT_FLOAT_EQ(sound->BgmVolume(), 0.6f);
  EXPECT_FLOAT_EQ(sound->BattleSeVolume(), 0.8f);
  EXPECT_FLOAT_EQ(sound->OtherSeVolume(), 0.5f);

  // With a dialog or channel screen open the battle effects come back reduced.
  player->GetUserStatusManager().SetBattleSeReduce(true);
  controller->Open();
  EXPECT_EQ(sound->BattleSeVolume(), 0);
  controller->Close();
  EXPECT_FLOAT_EQ(sound->BattleSeVolume(), 0.8f * 0.3f);
  EXPECT_FLOAT_EQ(sound->BgmVolume(), 0.6f);
}

TEST_F(EnergyConservationTest, TheStartAndEachCloseMakeOneLocalSave) {
  EXPECT_EQ(LocalSaves(), 1);
  EXPECT_EQ(Uploads(), uploadsBeforeStart);
  EXPECT_FALSE(On());
  ClearLog();
  const int uploads = Uploads();
  controller->Open();
  Run(1);
  EXPECT_EQ(LocalSaves(), 0);
  controller->Close();
  EXPECT_EQ(LocalSaves(), 1);
  EXPECT_EQ(Uploads(), uploads);
}

TEST_F(EnergyConservationTest, TheStageNameAndTheMarksOneLoop) {
  controller->Open();
  EXPECT_EQ(controller->StageNameText()->Text(), player->GetStageDataController().GetStageName());
  EXPECT_FALSE(controller->StageNameText()->Text().empty());
  EXPECT_TRUE(controller->IsBattleNowAnimation());
  auto markTime = [&] {
    auto info = controller->BattleNowAnimator()->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.name, EnergyConservationController::BattleNowStateName);
    return info.normalizedTime * info.length;
  };
  Run(2);
  EXPECT_NEAR(markTime(), 2, 0.05);
  // A second opening, and a close and open, start no second loop: the mark is not
  // played again before its five seconds.
  controller->Open();
  controller->Close();
  controller->Open();
  Step();
  EXPECT_NEAR(markTime(), 2 + 1.0 / 60, 0.05);
  Run(3.1);
  EXPECT_LT(markTime(), 0.2);
  EXPECT_EQ(Orvane::Utility::Timer::BoundCount(), 1u);
}

// Headless the overlay shows no battery or clock: while on with an empty gauge and no
// hold it rests out of the update pass, and a hold still fills the gauge and closes it.
class HeadlessEnergyConservationTest : public EnergyConservationTest {
 protected:
  HeadlessEnergyConservationTest() { headless = true; }
};

TEST_F(HeadlessEnergyConservationTest, TheIdleOverlayRestsAndAHoldStillClosesIt) {
  using platform::engine::kUpdateHook;
  controller->Open();
  Step();
  EXPECT_EQ(controller->FrameHooks() & kUpdateHook, 0u);
  Press();
  ASSERT_TRUE(StepUntil([&] { return controller->IsPress(); }, 20));
  Step();
  EXPECT_GT(controller->Gauge(), 0);
  Release();
  ASSERT_TRUE(StepUntil([&] { return controller->Gauge() == 0; }, 60));
  Step();
  EXPECT_EQ(controller->FrameHooks() & kUpdateHook, 0u) << "drained: resting again";
  EXPECT_TRUE(On());

  Press();
  Run(1.0);
  ASSERT_TRUE(StepUntil([&] { return !On(); }, 30));
  Release();
  Step();
  EXPECT_FALSE(controller->IsEnergyConservation());
  EXPECT_NE(controller->FrameHooks() & kUpdateHook, 0u) << "off: counting towards the automatic start";
}

// In a window the open overlay is called every frame (its battery and clock).
TEST_F(EnergyConservationTest, InAWindowTheOpenOverlayStaysInTheUpdate) {
  controller->Open();
  Run(0.5);
  EXPECT_NE(controller->FrameHooks() & platform::engine::kUpdateHook, 0u);
}

}  // namespace
