// The defeat screen over a real game state: the opening with its sound and advice, the
// stars started by the opening's event, and the taps (skip, close, nothing while closing).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "maingame/hud/HeroDeadAdvice.h"
#include "maingame/hud/HeroDeadAnimation.h"
#include "maingame/hud/HudSound.h"
#include "platform/rig/RigBuilder.h"
#include "platform/ui/Build.h"
#include "shell/TextEx.h"
#include "state/player/StateFixture.h"
#include "state/progression/BattleStageData.h"
#include "store/master/ReleaseContentDefine.h"

namespace {

using namespace Orvane;
using namespace Orvane::MainGame;
using Step = HeroDeadAnimation::AnimationType;

class HeroDeadAnimationTest : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    StartClock(1'767'225'600);
    ReleaseContentDefine::ResetDerivedConditions();
    ReleaseContentDefine::SetMasterData(master_);
    Open();
    platform::engine::Screen::SetSize(1080, 1920);
    platform::rig::InstallRigBuilder();
    hud = platform::ui::Node::Screen("Hud");
    HudSound::SetListener([this](SeDefine se, float, bool) { sounds.push_back(se); });
    screen = HeroDeadAnimation::Create(&hud.Object());
    screen->Initialize(*player);
    screen->SetTaskDialogOpenAction([this] { calls.push_back("taskOpen"); });
    screen->SetTaskDialogCloseAction([this] { calls.push_back("taskClose"); });
  }
  void TearDown() override {
    HudSound::SetListener(nullptr);
    ReleaseContentDefine::SetMasterData(nullptr);
    ReleaseContentDefine::ResetDerivedConditions();
    StateTest::TearDown();
  }
  void OpenOnNormalStage() {
    using Utility::NumeralEx;
    stage = std::make_unique<NormalBattleStageData>(std::vector<EnemyGroupData>{}, "Field_01", "Stage 1", 1,
                                                    NumeralEx(1), NumeralEx(1), NumeralEx(1), NumeralEx(1),
                                                    NumeralEx(1), NumeralEx(1),
                                                    NormalBattleStageData::StageDataType::Normal,
                                                    std::vector<int32_t>{}, 30.0f);
    screen->OpenDialog(*stage, [this] { calls.push_back("close"); });
  }
  std::string State() const { return screen->Refs().animator->GetCurrentAnimatorStateInfo(0).name; }
  bool StarShown() const { return screen->Refs().starAnimation->GetGameObject().ActiveSelf(); }

  platform::ui::Node hud;
  HeroDeadAnimation* screen = nullptr;
  std::unique_ptr<BattleStageData> stage;
  std::vector<SeDefine> sounds;
  std::vector<std::string> calls;
};

TEST_F(HeroDeadAnimationTest, TheOpeningShowsTheAdvicePlaysTheSoundAndStartsTheStarsByItsEvent) {
  EXPECT_FALSE(screen->GetGameObject().ActiveSelf());
  OpenOnNormalStage();
  EXPECT_TRUE(screen->GetGameObject().ActiveSelf());
  EXPECT_EQ(calls, std::vector<std::string>{"taskOpen"});
  EXPECT_EQ(screen->GetAnimationType(), Step::Start);
  EXPECT_EQ(screen->Refs().tipsText->Text(), HeroDeadAdvice::GetText(*player, *stage));
  EXPECT_EQ(sounds, std::vector<SeDefine>{SeDefine::Defeat});
  EXPECT_FALSE(StarShown());
  Run(0.2);
  EXPECT_EQ(State(), HeroDeadAnimation::AnimationNameStart);
  EXPECT_FALSE(StarShown());
  Run(0.2);
  EXPECT_TRUE(StarShown()) << "the opening's event starts the stars";
  EXPECT_EQ(screen->GetAnimationType(), Step::Start);
  Run(1.0);
  EXPECT_FALSE(StarShown());
  EXPECT_EQ(screen->GetAnimationType(), Step::Stay) << "the stars' end ends the opening";
}

TEST_F(HeroDeadAnimationTest, OneTapSkipsTheOpeningTheNextClosesAndATapWhileClosingDoesNothing) {
  OpenOnNormalStage();
  Run(0.4);
  ASSERT_TRUE(StarShown());
  screen->OnTap();
  EXPECT_EQ(screen->GetAnimationType(), Step::Stay);
  EXPECT_FALSE(StarShown());
  Step();
  EXPECT_EQ(State(), HeroDeadAnimation::AnimationNameStart);
  EXPECT_GE(screen->Refs().animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f) << "at the opening's end";

  screen->OnTap();
  EXPECT_EQ(screen->GetAnimationType(), Step::End);
  Step();
  EXPECT_EQ(State(), HeroDeadAnimation::AnimationNameEnd);
  screen->OnTap();
  EXPECT_EQ(screen->GetAnimationType(), Step::End) << "nothing while closing";
  Run(0.3);
  EXPECT_EQ(calls, std::vector<std::string>{"taskOpen"});
  Run(0.4);
  EXPECT_EQ(screen->GetAnimationType(), Step::None);
  EXPECT_FALSE(screen->GetGameObject().ActiveSelf());
  EXPECT_EQ(calls, (std::vector<std::string>{"taskOpen", "close", "taskClose"}));
  screen->OnTap();
  EXPECT_EQ(calls.size(), 3u);

  // Opening again starts over.
  OpenOnNormalStage();
  EXPECT_EQ(screen->GetAnimationType(), Step::Start);
  EXPECT_EQ(sounds.size(), 2u);
}

}  // namespace
