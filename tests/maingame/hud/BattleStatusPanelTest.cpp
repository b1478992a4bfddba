// The battle status panels: the normal stage's boss timer, the special timers and
// their text, the leave button and timer outside the battle state, the dungeon kinds'
// blocks, the reward line and the bottom panel's tint.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HudBed.h"
#include "battle/core/AttackRelay.h"
#include "battle/core/EnemyUnit.h"
#include "battle/core/SoldierParameterBase.h"
#include "maingame/hud/BattleStatusPanel.h"
#include "shell/GradationController.h"
#include "shell/TextEx.h"
#include "state/characters/ComradeStatusController.h"
#include "state/progression/DungeonDataController.h"
#include "store/master/StageMasterData.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/SelectStatusButton.h"

namespace {

using namespace Orvane;
using namespace Orvane::MainGame;
using Utility::NumeralEx;

// Drives the panel by hand: tests give it a run, then advance frames and battle ticks separately
// through Battle().
class BattleStatusPanelTest : public orvane_test::HudBed {
 protected:
  void SetUp() override {
    HudBed::SetUp();
    panel = BattleStatusPanel::Create(&hud.Object());
    // The battle flag is passed as a getter, so a test changes the state by setting the member and
    // need not initialize the panel again.
    panel->Initialize(nullptr, nullptr, nullptr, Reference<bool>([this] { return battle; }));
    panel->SetTimeUpCallback([this] { ++timeUps; });
    Step();
  }
  // Builds a run with no enemy groups, so the tests look at the timer, blocks and reward line
  // without any enemy on the field.
  static std::unique_ptr<DungeonBattleStageData> Dungeon(DungeonType type, float time = 60) {
    return std::make_unique<DungeonBattleStageData>(type, std::vector<EnemyGroupData>{}, "Field", "Gold Cave", 7,
                                                    NumeralEx(1), NumeralEx(1), time, NumeralEx(1), NumeralEx(1));
  }
  // Frames of 1/60 s with `ticks` battle ticks each.
  void Battle(double seconds, int ticks = 1) {
    // Adding 0.5 rounds to the nearest frame, so a product that falls just under a whole number
    // does not lose one. For example, 7.5 s gives 450 frames.
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) {
      Step();
      // More ticks per frame stand for a faster battle: with two, the timer loses two sixtieths of
      // a second for each frame drawn.
      for (int t = 0; t < ticks; ++t) panel->TimerUpdate();
    }
  }
  // Looks at the whole hierarchy, so an object that is active under a hidden parent counts as
  // hidden. Null counts as hidden too.
  static bool Shown(platform::engine::GameObject* go) { return go && go->ActiveInHierarchy(); }
  BattleStatusPanel* panel = nullptr;
  bool battle = true;
  int timeUps = 0;
};

TEST_F(BattleStatusPanelTest, TheNormalPanelWaitsForTheBossWaveAndItsTimerRunsAtBattleSpeed) {
  auto run = NormalRun(3);
  panel->SetStatus(*run, {});
  auto* normal = panel->GetNormalBattleStatus();
  EXPECT_FALSE(normal->IsActive());
  EXPECT_FALSE(Shown(&normal->GetGameObject()));
  // Sixty ticks pass with no boss, and the full 30 s must still be there afterwards.
  Battle(1);
  EXPECT_FLOAT_EQ(normal->BattleTimer(), 30.0f) << "no timer before the boss";

  EnemyGroupData* group = nullptr;
  // The two advances bring the run to its boss group. The panel does not follow the run by itself,
  // so SetStatus is called again with the same run.
  run->GetNext(group);
  run->GetNext(group);
  panel->SetStatus(*run, {});
  EXPECT_TRUE(Shown(&normal->GetGameObject()));
  EXPECT_FLOAT_EQ(normal->TimeGauge()->FillAmount(), 1.0f);
  // 450 frames of two ticks are 900 ticks, or 15 s of battle time, which leaves half of the 30 s
  // gauge.
  Battle(7.5, 2);
  EXPECT_NEAR(normal->TimeGauge()->FillAmount(), 0.5f, 0.01f);
  // This brings the total to 14.9 s at double speed, 29.8 s of battle time, so the limit is not
  // reached yet. The next 0.2 s adds 0.4 s and crosses it.
  Battle(7.4, 2);
  EXPECT_EQ(timeUps, 0);
  Battle(0.2, 2);
  EXPECT_EQ(timeUps, 1);
  // The ticks go on for another 4 s of battle time after zero, and the callback must not fire a
  // second time.
  Battle(2, 2);
  EXPECT_EQ(timeUps, 1) << "once";
}

TEST_F(BattleStatusPanelTest, ASpecialTimerShowsMinutesAndSecondsAndCallsTimeUpAtZero) {
  auto quest = std::make_unique<ComradeEvolutionBattleStageData>(
      ComradeType{}, 1, 65.0f, std::vector<EnemyGroupData>{}, "Field", "Evolution Quest", NumeralEx(1), NumeralEx(1),
      NumeralEx(1), NumeralEx(1));
  panel->SetStatus(*quest, {});
  auto* status = panel->GetComradeBattleStatus();
  ASSERT_TRUE(status->IsActive());
  EXPECT_EQ(status->Refs().timeText->Text(), "01:05");
  EXPECT_FALSE(Shown(status->Refs().enemyGaugeParent)) << "no enemies, no gauge";
  // About 0.1 s of the 65 s remains. The text still reads one second, so the display rounds up,
  // and 00:00 appears just when the time is really over.
  Battle(64.9);
  EXPECT_EQ(status->Refs().timeText->Text(), "00:01");
  EXPECT_EQ(timeUps, 0);
  Battle(0.2);
  EXPECT_EQ(status->Refs().timeText->Text(), "00:00");
  EXPECT_EQ(timeUps, 1);
  // Minutes do not roll over into hours.
  EXPECT_EQ(SpecialBattleStatus::MinuteFormat(3600), "60:00");
}

TEST_F(BattleStatusPanelTest, OutsideTheBattleStateTheTimerStandsAndTheLeaveButtonGreys) {
  auto run = Dungeon(DungeonType::GoldDungeon, 30);
  int leaves = 0;
  panel->SetStatus(*run, [&] { ++leaves; });
  auto* status = panel->GetDungeonBattleStatus();
  Battle(1);
  // Taken after one second of battle, so the later comparisons use a timer that is already
  // running.
  const float left = status->BattleTimer();
  EXPECT_TRUE(status->Refs().leaveButton->IsEnable());
  battle = false;
  // Battle() still calls TimerUpdate on each of these 120 frames. The timer standing still is
  // therefore the panel's own doing, through the getter it was given.
  Battle(2);
  EXPECT_FLOAT_EQ(status->BattleTimer(), left);
  EXPECT_FALSE(status->Refs().leaveButton->IsEnable());
  battle = true;
  Battle(1);
  EXPECT_LT(status->BattleTimer(), left);
  EXPECT_TRUE(status->Refs().leaveButton->IsEnable());
}

// The same panel is reused for one run after another, so each SetStatus must also hide what the
// previous kind had shown.
TEST_F(BattleStatusPanelTest, EachDungeonKindShowsItsBlocksAndTheRewardLineFollowsTheRun) {
  auto gold = Dungeon(DungeonType::GoldDungeon);
  panel->SetStatus(*gold, {});
  const auto& d = panel->GetDungeonBattleStatus()->DungeonRefs();
  EXPECT_TRUE(Shown(d.dungeonObject));
  EXPECT_FALSE(Shown(d.challengeDungeonObject));
  EXPECT_TRUE(Shown(d.dungeonRewardParent));
  EXPECT_EQ(d.dungeonRewardValueText->Text(), "0");
  EXPECT_EQ(d.dungeonNameText->Text(), "Gold Cave");
  EXPECT_EQ(d.dungeonImage->Sprite(), "UI/Dungeon_Gold");
  Battle(1);
  EXPECT_EQ(d.dungeonRewardValueText->Text(), "0");
  gold->SetRewardValue(NumeralEx(1500));
  // Read without a frame in between: the reward text is updated by the change of value itself,
  // unlike the total damage below, which gets a few frames first.
  EXPECT_EQ(d.dungeonRewardValueText->Text(), NumeralEx(1500).ToString());
  EXPECT_FALSE(panel->BottomPanelGradation()->Enabled());

  auto challenge = Dungeon(DungeonType::ChallengeDungeon);
  panel->SetStatus(*challenge, {});
  EXPECT_TRUE(Shown(d.challengeDungeonObject));
  EXPECT_FALSE(Shown(d.dungeonObject));
  EXPECT_FALSE(Shown(d.dungeonRewardParent));
  EXPECT_FALSE(Shown(panel->GetDungeonBattleStatus()->Refs().enemyGaugeParent));
  // The challenge dungeon hides its enemy gauge, and its time gauge is expected at this height.
  EXPECT_FLOAT_EQ(panel->GetDungeonBattleStatus()->Refs().timeGaugeParent->GetTransform().LocalPosition().y, -49.0f);
  challenge->AddDamage(NumeralEx(4200));
  Battle(0.1);
  EXPECT_EQ(d.challengeDungeonTotalDamageText->Text(), NumeralEx(4200).ToString());
  // The gold run is still alive, so changing its reward would bring the reward line back if the
  // panel were still listening to it.
  gold->SetRewardValue(NumeralEx(9));  // an old run's handler is gone
  EXPECT_FALSE(Shown(d.dungeonRewardParent));

  auto previous = Dungeon(DungeonType::PreviousLifeDungeon);
  panel->SetStatus(*previous, {});
  EXPECT_TRUE(Shown(d.previousLifeDungeonObject));
  // The tint belongs to the previous-life dungeon. The gold run above had none, and the run after
  // this one must take it away again.
  EXPECT_TRUE(panel->BottomPanelGradation()->Enabled());
  EXPECT_TRUE(Shown(&panel->BottomPanelBackground()->GetGameObject()));
  EXPECT_NEAR(panel->BottomPanelBackground()->ColorBottom().g, 106 / 255.0f, 1e-5);

  auto again = Dungeon(DungeonType::MatatabiDungeon);
  panel->SetStatus(*again, {});
  EXPECT_FALSE(panel->BottomPanelGradation()->Enabled());
  EXPECT_FALSE(Shown(&panel->BottomPanelBackground()->GetGameObject()));

  panel->ClosePanel();
  EXPECT_FALSE(Shown(&panel->GetGameObject()));
  // Closing must deactivate every status in the list, not just the one shown last.
  for (auto* status : panel->BattleStatuseList()) EXPECT_FALSE(status->IsActive());
}

// Three entries of one id wait for their enemies. Units then arrive, take damage, die and come
// back from the pool, and the gauge must stay right through all of it.
TEST_F(BattleStatusPanelTest, EnemiesOfOneIdBindInTurnAndTheGaugeCountsTheUnsummonedAsFull) {
  Data::EnemyStatusMasterData row, other;
  row.a = 7001;
  row.c = 1000;
  other.a = 7002;
  other.c = 1000;
  // Each unit gets its own parameter object, so damage to one does not change another made from
  // the same row.
  auto make = [&](const Data::EnemyStatusMasterData& r) {
    auto* unit = platform::engine::GameObject::Create("Enemy", &hud.Object())->AddComponent<EnemyUnit>();
    auto parameter = std::make_unique<EnemyParameter>(r);
    parameter->Initialize(NumeralEx(1), NumeralEx(1), EnemyGrade::Normal, EnemyType::Normal);
    unit->SetParameter(std::move(parameter));
    return unit;
  };
  auto quest = std::make_unique<ComradeEvolutionBattleStageData>(ComradeType{}, 1, 60.0f, std::vector<EnemyGroupData>{},
                                                                 "Field", "Quest", NumeralEx(1), NumeralEx(1),
                                                                 NumeralEx(1), NumeralEx(1));
  panel->SetStatus(*quest, {});
  auto* status = panel->GetComradeBattleStatus();
  std::vector<std::unique_ptr<SpecialBattleStatus::UnitGaugeStatusData>> list;
  // Three entries of 1000 each make the gauge's full value 3000, before a single enemy exists.
  for (int i = 0; i < 3; ++i) list.push_back(std::make_unique<SpecialBattleStatus::UnitGaugeStatusData>(7001, NumeralEx(1000)));
  status->SetEnemyActive(std::move(list));
  // The separator comes from the localized terms, so the expected text does not depend on how it
  // is written.
  const std::string slash = ScriptLocalization::Common::USlash();
  EXPECT_EQ(status->Refs().enemyText->Text(), "3" + slash + "3");

  EnemyUnit* a = make(row);
  EnemyUnit* b = make(row);
  // This unit is added first on purpose: if ids were ignored, it would take the first entry and
  // push the other two along.
  status->AddEnemyUnit(*make(other));  // no entry of its id
  status->AddEnemyUnit(*a);
  status->AddEnemyUnit(*b);
  const auto& entries = status->UnitGaugeStatusDataList();
  EXPECT_EQ(entries[0]->Unit(), a);
  EXPECT_EQ(entries[1]->Unit(), b);
  EXPECT_TRUE(entries[2]->IsNoneData()) << "the third waits for its enemy";

  const AttackRelay relay(a->SoldierParameter());
  // One unit drops to 500, the other stands at 1000 and the unsummoned entry counts 1000, which
  // gives 2500 of 3000.
  a->SoldierParameter().Damage(NumeralEx(500));
  // Five hits are reported before a single UIUpdate. The callbacks may mark the gauge as out of
  // date, but the sum must be made just once, in the update.
  for (int i = 0; i < 5; ++i) a->ReceaveDamageCallback(relay);
  const int64_t aggregations = status->Aggregations();
  status->UIUpdate();
  EXPECT_EQ(status->Aggregations(), aggregations + 1) << "once a frame, however many hits";
  EXPECT_NEAR(status->Refs().enemyGauge->FillAmount(), 2500.0f / 3000.0f, 1e-3f);
  EXPECT_EQ(status->Refs().enemyText->Text(), "3" + slash + "3");

  b->SoldierParameter().SetNowHitPoint(NumeralEx(0));
  // The hit points are zeroed before the death is announced. The sum is then 500 + 0 + 1000 =
  // 1500, and the count falls to two while the total stays three.
  b->OnSoldierDeadCallback.Invoke(*b);
  status->UIUpdate();
  EXPECT_EQ(status->Refs().enemyText->Text(), "2" + slash + "3");
  EXPECT_NEAR(status->Refs().enemyGauge->FillAmount(), 1500.0f / 3000.0f, 1e-3f);
  // The pool hands the dead unit out again: its old entry stays dead and hears nothing.
  b->SoldierParameter().SetNowHitPoint(NumeralEx(1000));
  b->ReceaveDamageCallback(relay);
  status->UIUpdate();
  EXPECT_FALSE(entries[1]->IsAlive);
  // The dead entry has let go of its unit, which is why the unit's restored 1000 hit points do not
  // come back into the gauge.
  EXPECT_EQ(entries[1]->Unit(), nullptr);
  EXPECT_EQ(status->Refs().enemyText->Text(), "2" + slash + "3");
  panel->ClosePanel();
  EXPECT_TRUE(status->UnitGaugeStatusDataList().empty()) << "closing lets every unit go";
  // The enemy outlives the panel's entries. A hit on it now must not reach an entry that has been
  // removed, and the test passes if nothing breaks.
  a->ReceaveDamageCallback(relay);
}

}  // namespace
