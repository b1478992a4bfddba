// The stat and brilliance rows: taps buying at the chosen speed against the shown gold,
// a spend the saved amount refuses, the hold ramp on the manual clock, the value texts
// and the cost colour that follows the shown gold.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/rig/AnimationState.h"
#include "platform/rig/Skeleton.h"
#include "screens/hero/levelup/LevelUpChannelFixture.h"
#include "screens/hero/levelup/LevelUpStatusPanels.h"
#include "shell/CommonButton.h"
#include "shell/TextEx.h"
#include "state/player/UserStatusManager.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/SelectStatusButton.h"

namespace levelup_test {
namespace {

// Gold whose saved amount refuses every spend after the first `allowed`.
class RefusingGold : public ItemStatusData {
 public:
  // Takes the master data of the given gold but a save record of its own, so spending here leaves
  // the player's gold alone.
  RefusingGold(const ItemStatusData& like, int allowed)
      : ItemStatusData(like.ItemStatusMasterData(),
                       std::make_shared<Data::ItemStatusSaveData>(like.ItemStatusSaveData())),
        allowed_(allowed) {}
  using ItemStatusData::Use;
  // Counts calls, not amounts: with 2 allowed, the first two calls reach the base class and the
  // third and later ones return false, however much gold is left. The using line keeps the base's
  // other Use overloads visible, which this override would otherwise hide.
  bool Use(const Utility::IReadOnlyNumeralEx& count) override {
    if (allowed_-- <= 0) return false;
    return ItemStatusData::Use(count);
  }

 private:
  int allowed_;
};

// Each level-up event adds one entry holding its level count, so a batch of three told once reads
// {3} and not {1, 1, 1}.
struct Events {
  std::vector<int32_t> levelUps;
  int lacking = 0;
};

class LevelUpRowsTest : public LevelUpChannelTest {
 protected:
  // Counts the stat's level-up events and the cell's lack events.
  Events& Watch(HeroLevelUpStatusData& stat, LevelUpStatusPanel& cell) {
    // The listeners are not removed here, so each stat and cell is watched once; a second call on
    // the same pair would record every event twice.
    stat.OnLevelUpCallback.Add([this](int32_t n) { events.levelUps.push_back(n); });
    cell.OnGoldLacking.Add([this] { ++events.lacking; });
    return events;
  }
  Events events;
};

// A tap buys the smallest of three numbers: the speed, the levels the shown gold covers and the
// levels left to the maximum. With speed 50, gold for 60 and two levels left it buys 2; with speed
// 10 and gold for three it buys 3.
TEST_F(LevelUpRowsTest, ATapBuysWhatTheSpeedAsksAndTheShownGoldCovers) {
  struct Case {
    const char* name;
    HeroStatusType stat;
    int speed;
    int levelsBelowMax;    // 0: far from it
    int goldLevels;        // the shown gold covers exactly this many
    int savedExtraLevels;  // saved gold above the shown one, in levels
    int bought;
  };
  for (const Case& c : {Case{"gold for three", HeroStatusType::Attack, 10, 0, 3, 0, 3},
                        Case{"gold for none", HeroStatusType::Attack, 10, 0, 0, 0, 0},
                        Case{"two below the maximum", HeroStatusType::AttackSpeed, 50, 2, 60, 0, 2},
                        Case{"gold still flying to the counter", HeroStatusType::Attack, 10, 0, 2, 5, 2}}) {
    SCOPED_TRACE(c.name);
    PlayerDataManager& p = Open();
    HeroLevelUpStatusData& stat = Stat(p, c.stat);
    stat.Open();
    if (c.levelsBelowMax > 0) {
      stat.SetLevel(stat.MaxLevel() - c.levelsBelowMax);
      stat.RefleshValue();
    }
    // Costs reads the first cost back, so it must be asked for at least one level even when the
    // case has gold for none. The flying gold case asks for 2 + 5 = 7.
    const std::vector<NumeralEx> costs = Costs(stat, std::max(c.goldLevels, 1) + c.savedExtraLevels);
    // Only the first goldLevels costs are summed, so the shown gold is exact to the last level;
    // with none the sum is 0.
    const NumeralEx shown = Sum(std::vector<NumeralEx>(costs.begin(), costs.begin() + c.goldLevels));
    SetGold(p, shown);
    // AddReal raises the saved gold and leaves the shown gold as it is. Here the saved gold covers
    // seven levels and the shown gold two, and the tap must stop at two.
    if (c.savedExtraLevels > 0) Gold(p).AddReal(Sum(costs) - shown, PaymentType::Free);
    SetSpeed(p, c.speed);
    MakeChannel(p);
    LevelUpStatusPanel* cell = Cell(c.stat);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->LevelUpSpeed(), c.speed);
    Watch(stat, *cell);
    const int32_t level = stat.Level();
    const NumeralEx saved = Gold(p).RealQuantity();

    cell->Button()->UpCallback()();

    EXPECT_EQ(stat.Level(), level + c.bought);
    if (c.bought > 0) {
      EXPECT_EQ(events.levelUps, std::vector<int32_t>{c.bought}) << "one event for the batch";
      EXPECT_EQ(cell->LastSound(), SeDefine::Reinforce1);
      // Checks the exact sum of the first costs, so a batch charged at one level's price for all
      // its levels would fail.
      EXPECT_EQ(saved - Gold(p).RealQuantity(), Sum(std::vector<NumeralEx>(costs.begin(), costs.begin() + c.bought)));
      EXPECT_EQ(events.lacking, 0);
    } else {
      EXPECT_TRUE(events.levelUps.empty());
      EXPECT_EQ(cell->LastSound(), SeDefine::CommonButtonBeep);
      EXPECT_EQ(events.lacking, 1);
      EXPECT_EQ(notice->ShownType(), NoticeDialog::NoticeDialogType::GoldLacking);
      EXPECT_EQ(Gold(p).RealQuantity(), saved) << "nothing spent";
    }
    if (c.levelsBelowMax > 0) {
      ASSERT_TRUE(stat.IsLevelMax());
      EXPECT_EQ(channel->HeroStatusPanelTypeList().back(), static_cast<RowType>(c.stat)) << "to the bottom group";
      LevelUpStatusPanel* maxed = Cell(c.stat);
      // The maxed row has moved to the end of the list, where it may lie outside the visible
      // cells; no cell is then bound to it and there is no button to check.
      if (maxed != nullptr) {
        EXPECT_TRUE(maxed->MaxButtonObject()->ActiveSelf());
        EXPECT_FALSE(maxed->Button()->IsEnable());
      }
    }
    // The next case needs empty events and a new engine. The channel and its cells go with the old
    // one, so the fixture's pointers are not used again until MakeChannel sets them.
    events = {};
    StopEngine();
    StartEngine();
  }
}

TEST_F(LevelUpRowsTest, ASpendTheSavedAmountRefusesEndsTheBatchWithWhatWasBought) {
  PlayerDataManager& p = Open();
  HeroLevelUpStatusData& stat = Stat(p, HeroStatusType::Attack);
  // The gold covers twenty levels and the speed asks for five, so neither limits the batch: only
  // the refused third spend can end it.
  SetGold(p, Sum(Costs(stat, 20)));
  RefusingGold gold(Gold(p), 2);
  gold.Add(Gold(p).RealQuantity(), PaymentType::Free);
  platform::ui::Node screen = platform::ui::Node::Screen("Rows");
  // A cell built without a channel, because a channel would hand it the player's own gold instead
  // of the refusing one.
  LevelUpStatusPanel* cell =
      LevelUpStatusPanel::BuildOn(*platform::engine::GameObject::Create("Cell", &screen.Object()));
  cell->Initialize(nullptr, &gold, MainGame::Reference<bool>([] { return false; }));
  cell->SetData(&stat);
  cell->SetLevelUpSpeed(5);
  Watch(stat, *cell);
  const int32_t level = stat.Level();
  // Two spends go through and the third is refused. The two paid levels are kept and announced,
  // and the tap counts as a success.
  cell->Button()->UpCallback()();
  EXPECT_EQ(stat.Level(), level + 2);
  EXPECT_EQ(events.levelUps, std::vector<int32_t>{2}) << "announced once with the count";
  EXPECT_EQ(cell->LastSound(), SeDefine::Reinforce1);
  // Now the very first spend is refused, so nothing is bought and the tap ends as a lack of gold,
  // although the shown gold would cover more.
  cell->Button()->UpCallback()();
  EXPECT_EQ(stat.Level(), level + 2);
  EXPECT_EQ(events.lacking, 1);
  EXPECT_EQ(cell->LastSound(), SeDefine::CommonButtonBeep);
  // The cell goes before the gold it listens to.
  StopEngine();
}

TEST_F(LevelUpRowsTest, TheHoldRampDoublesWithTheTimerOnlyWithTheHighSpeedOption) {
  PlayerDataManager& p = Open();
  HeroLevelUpStatusData& stat = Stat(p, HeroStatusType::Attack);
  SetGold(p, NumeralEx(1.0e300));
  SetSpeed(p, 10);
  MakeChannel(p);
  LevelUpStatusPanel* cell = Cell(HeroStatusType::Attack);
  ASSERT_NE(cell, nullptr);
  Watch(stat, *cell);
  // One frame of a hold: advances the clock, forgets earlier events, fires the press callback once
  // and returns the size of the batch, or 0 when no level was bought.
  auto step = [&](double dt) {
    Step(dt);
    events.levelUps.clear();
    cell->Button()->PressCallback()();
    return events.levelUps.empty() ? 0 : events.levelUps.front();
  };

  p.GetUserStatusManager().SetHighSpeedLevelUpFlag(false);
  for (int i = 0; i < 40; ++i) ASSERT_EQ(step(0.1), 10) << "step " << i << ": the speed, always";
  // Ends the first hold, so the ramp below starts from a timer of 0.
  cell->EndPress();

  p.GetUserStatusManager().SetHighSpeedLevelUpFlag(true);
  // The timer grows by twice the frame time: 0.1 s frames add 0.2 a step.
  std::vector<int32_t> asked;
  // After step i the timer is 0.2 x (i + 1), so index 1 is at 0.4 and index 6 at 1.4. The factor
  // on the speed is 1 at 0.4, 2 at 1.4 and 16 at 4.6, which is 2 to the whole part of the timer;
  // at about 6 the test expects 32, not 64.
  for (int i = 0; i < 30; ++i) asked.push_back(step(0.1));
  EXPECT_EQ(asked[1], 10) << "timer 0.4";
  EXPECT_EQ(asked[6], 20) << "timer 1.4";
  EXPECT_EQ(asked[22], 16 * 10) << "timer 4.6";
  EXPECT_EQ(asked[29], 32 * 10) << "timer 6";
  EXPECT_NEAR(cell->LevelUpButtonPressTime(), 6.0f, 1e-3f);

  // A failed step starts again at 1.
  SetGold(p, NumeralEx(0));
  EXPECT_EQ(step(0.1), 0);
  EXPECT_EQ(cell->LevelUpButtonPressTime(), 0);
  EXPECT_EQ(notice->ShownType(), NoticeDialog::NoticeDialogType::GoldLacking);
  SetGold(p, NumeralEx(1.0e300));
  EXPECT_EQ(step(0.1), 10);
  // Lifting the finger ends the ramp too.
  for (int i = 0; i < 10; ++i) step(0.1);
  cell->Button()->RapidEndCallback()();
  EXPECT_EQ(cell->LevelUpButtonPressTime(), 0);
}

TEST_F(LevelUpRowsTest, TheBrillianceRowBuysSingleLevelsWithTenMackerelEach) {
  PlayerDataManager& p = Open();
  HeroStatusController& hero = p.GetHeroStatusController();
  // Added before the channel exists, so the row has to be there from the build and not through the
  // mackerel listener. 25 pay for two levels and leave 5, short of a third.
  Mackerel(p).Add(25, PaymentType::Free);
  MakeChannel(p);
  ASSERT_TRUE(hero.IsBrillianceAttackOpen()) << "owned mackerel opens it at once";
  BrillianceAttackStatusPanel* row = channel->GetBrillianceAttackStatusPanel();
  ASSERT_TRUE(row->GetGameObject().ActiveSelf());
  int lacking = 0;
  row->OnMackerelLacking.Add([&] { ++lacking; });

  struct Look {
    const char* level;
    const char* value;
  };
  // The prefix comes from the localization, so the expected texts hold in whichever language the
  // test runs.
  const std::string lv = ScriptLocalization::Common::Lv();
  auto expect = [&](const Look& look) {
    EXPECT_EQ(row->LevelText()->Text(), lv + look.level);
    EXPECT_EQ(row->ValueText()->Text(), look.value);
  };
  // The row shows the stored level plus one: it reads 1 before any purchase and 3 after two, when
  // BrillianceAttackLevel is 2.
  expect({"1", "+0%"});
  EXPECT_EQ(row->MackerelText()->Text(), "25/10");
  row->Button()->UpCallback()();
  expect({"2", "+50%"});
  EXPECT_EQ(row->MackerelText()->Text(), "15/10");
  EXPECT_EQ(row->Button()->StatusIndex(), SelectStatusButton::PossibleIndex);

  // The hold: 1.5 x the frame time; with the timer at 2.25, k is 4: one level paid, three
  // refused, and the step still counts as bought.
  p.GetUserStatusManager().SetHighSpeedLevelUpFlag(true);
  Step(1.5);
  row->Button()->PressCallback()();
  EXPECT_NEAR(row->LevelUpButtonPressTime(), 2.25f, 1e-3f);
  expect({"3", "+125%"});
  EXPECT_EQ(row->LastSound(), SeDefine::Reinforce1);
  EXPECT_EQ(lacking, 0);
  EXPECT_EQ(row->MackerelText()->Text(), "5/10");
  // With 5 left of the 10 needed the row takes its lacking look at once, after a step that itself
  // succeeded. The button stays enabled so that the next press can still report the lack.
  EXPECT_EQ(row->MackerelText()->Color(), BrillianceAttackStatusPanel::MackerelLackColor);
  EXPECT_EQ(row->Button()->StatusIndex(), SelectStatusButton::ImpossibleIndex);
  EXPECT_TRUE(row->Button()->IsEnable()) << "enabled either way";

  Step(0.1);
  row->Button()->PressCallback()();
  EXPECT_EQ(row->LevelUpButtonPressTime(), 0) << "all refused: the ramp restarts";
  // The step asks for several levels and all are refused, yet the lack is reported once for the
  // step and not once for each level.
  EXPECT_EQ(lacking, 1);
  EXPECT_EQ(notice->ShownType(), NoticeDialog::NoticeDialogType::BoiledMackerelLackingLacking);
  EXPECT_EQ(hero.BrillianceAttackLevel(), 2);
}

TEST_F(LevelUpRowsTest, ValueTextsByStatAndTheCostColourFollowTheShownGold) {
  PlayerDataManager& p = Open();
  HeroLevelUpStatusData& critical = Stat(p, HeroStatusType::CriticalRate);
  critical.Open();
  critical.SetLevel(50);
  critical.RefleshValue();
  // A rate of 0.5 is shown as +50% in a text of its own beside the stat's value; at 0 that text is
  // hidden instead of reading +0%.
  critical.SetValueRate(NumeralEx(0.5));
  SetGold(p, NumeralEx(0));
  MakeChannel(p);
  LevelUpStatusPanel* cell = Cell(HeroStatusType::CriticalRate);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->ValueText()->Text(), "5%");
  EXPECT_TRUE(cell->AddValueText()->GetGameObject().ActiveSelf());
  EXPECT_EQ(cell->AddValueText()->Text(), "+50%");
  critical.SetValueRate(NumeralEx(0));
  EXPECT_FALSE(cell->AddValueText()->GetGameObject().ActiveSelf());

  LevelUpStatusPanel* attack = Cell(HeroStatusType::Attack);
  ASSERT_NE(attack, nullptr);
  EXPECT_FALSE(attack->AddValueText()->GetGameObject().ActiveSelf());
  EXPECT_EQ(attack->GoldText()->Color(), LevelUpStatusPanel::GoldLackColor);
  EXPECT_EQ(attack->Button()->ButtonBackImage()->Material(), LevelUpStatusPanel::HsvS0Material);
  EXPECT_TRUE(attack->Button()->IsEnable()) << "a short row stays tappable, to beep";
  // Adds exactly the cost of one level to an empty purse, so gold equal to the cost must count as
  // enough. Spending 1 of it below then turns the colour back.
  Gold(p).Add(Stat(p, HeroStatusType::Attack).Gold(), PaymentType::Free);
  EXPECT_EQ(attack->GoldText()->Color(), LevelUpStatusPanel::GoldDefaultColor);
  EXPECT_EQ(attack->Button()->ButtonBackImage()->Material(), "");
  Gold(p).Use(NumeralEx(1));
  EXPECT_EQ(attack->GoldText()->Color(), LevelUpStatusPanel::GoldLackColor);
}

// Steps the clock by hand through the effect's three parts: "Start" plays once, "Roop" runs while
// level-ups keep coming within a tenth of a second of each other, and "End" plays out before the
// effect hides.
TEST_F(LevelUpRowsTest, LevelUpsWithinATenthOfASecondKeepOneEffectLooping) {
  PlayerDataManager& p = Open();
  SetGold(p, NumeralEx(1.0e300));
  MakeChannel(p);
  LevelUpStatusPanel* cell = Cell(HeroStatusType::Attack);
  ASSERT_NE(cell, nullptr);
  platform::rig::SkeletonGraphic* effect = cell->LevelUpEffect();
  ASSERT_NE(effect, nullptr);
  ASSERT_NE(effect->GetAnimationState(), nullptr) << "the placeholder rig loads";
  // Reads the animation on track 0, or an empty string when nothing plays there.
  auto playing = [effect] {
    platform::rig::TrackEntry* entry = effect->GetAnimationState()->GetCurrent(0);
    return entry != nullptr ? entry->AnimationName() : std::string();
  };
  EXPECT_FALSE(effect->GetGameObject().ActiveSelf()) << "hidden at rest";
  Run(1.0);
  cell->Button()->UpCallback()();
  EXPECT_TRUE(effect->GetGameObject().ActiveSelf());
  EXPECT_EQ(playing(), "Start");
  // Only 0.05 s after the first level-up, so the second must extend the running effect and not
  // start it over.
  Step(0.05);
  cell->Button()->UpCallback()();
  EXPECT_EQ(playing(), "Start") << "the second keeps the running effect";
  Step(0.06);  // "Start" (0.1 s) has ended
  // 0.07 s after the second level-up, still inside the tenth of a second, so the loop has to be
  // playing and not the end.
  Step(0.01);
  EXPECT_EQ(playing(), "Roop");
  Step(0.05);  // 0.12 s after the second level-up
  Step(0.01);
  EXPECT_EQ(playing(), "End");
  Run(0.5);
  EXPECT_FALSE(effect->GetGameObject().ActiveSelf()) << "hidden once \"End\" has played";
  // Rebinding hides a running effect at once.
  cell->Button()->UpCallback()();
  EXPECT_TRUE(effect->GetGameObject().ActiveSelf());
  // Binding the same stat again is enough: hiding the effect depends on SetData being called and
  // not on the stat being a different one. A recycled cell would otherwise carry the effect of its
  // old row to the new one.
  cell->SetData(cell->StatusData());
  EXPECT_FALSE(effect->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace levelup_test
