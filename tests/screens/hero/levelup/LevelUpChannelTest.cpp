// The level-up channel: the row order for each state, the rows the change events add and
// move, recycled cells taking their listeners along, the speed selector, SetPosition, the
// finger hint and the brilliance opening that listens only once.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Signal.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Widgets.h"
#include "screens/hero/levelup/LevelUpChannelFixture.h"
#include "screens/hero/levelup/ReincarnationDialog.h"
#include "shell/CommonButton.h"
#include "shell/TaskDialogManager.h"
#include "shell/TextEx.h"
#include "state/characters/GuardianStatusController.h"
#include "state/characters/GuardianStatusData.h"
#include "state/progression/ReincarnationController.h"
#include "ui/channels/ChannelType.h"
#include "ui/icons/SelectStatusButton.h"

namespace levelup_test {
namespace {

using R = RowType;

// The channel bar as the dialog queue asks it: home always.
class HomeBar : public platform::engine::Behaviour {
 public:
  ChannelType CurrentChannelType() const { return ChannelType::LevelUpStatus; }
  // No code here fires this signal, so for the queue the channel never changes while a dialog is
  // open.
  platform::engine::Signal<>& OnChangeChannel() { return changed_; }

 private:
  platform::engine::Signal<> changed_;
};

// An empty subclass: the tests run under a suite name of their own and share the fixture's
// helpers.
class LevelUpChannel : public LevelUpChannelTest {};

// Calls the static SortedRows directly with the player's stats and three flags. No channel is
// built, so the order is checked apart from cells, listeners and scrolling.
TEST_F(LevelUpChannel, TheRowsOfEachStateInOrder) {
  PlayerDataManager& p = Open();
  HeroStatusController& hero = p.GetHeroStatusController();
  // The order of this list is the order inside each group of rows. GuardianAttack is handed in for
  // every case, open and at level 1, so it is the guardian flag and not the list that decides
  // whether its row appears.
  std::vector<HeroLevelUpStatusData*> stats;
  for (HeroStatusType t :
       {HeroStatusType::Attack, HeroStatusType::HitPoint, HeroStatusType::HitPointRecovery, HeroStatusType::AttackSpeed,
        HeroStatusType::CriticalRate, HeroStatusType::CriticalAttack, HeroStatusType::SuperCriticalRate,
        HeroStatusType::SuperCriticalAttack, HeroStatusType::GuardianAttack})
    stats.push_back(hero.GetLevelUpData(t));
  // A case names only the stats that differ: one in neither list is open at level 1.
  struct Case {
    const char* name;
    std::vector<HeroStatusType> locked;
    std::vector<HeroStatusType> maxed;
    bool guardian, reincarnation, brilliance;
    std::vector<R> rows;
  };
  using H = HeroStatusType;
  // The groups come in this order: open stats below their maximum, brilliance, locked stats,
  // reincarnation, maxed stats. In the fourth case Attack, HitPointRecovery, CriticalRate and
  // SuperCriticalAttack are open, brilliance follows, then the locked CriticalAttack and
  // SuperCriticalRate, then reincarnation, and the maxed HitPoint and AttackSpeed close the list.
  const std::vector<Case> cases = {
      {"all open, nothing else",
       {},
       {},
       false,
       false,
       false,
       {R::Attack, R::HitPoint, R::HitPointRecovery, R::AttackSpeed, R::CriticalRate, R::CriticalAttack,
        R::SuperCriticalRate, R::SuperCriticalAttack}},
      {"a guardian owned",
       {},
       {},
       true,
       false,
       false,
       {R::Attack, R::HitPoint, R::HitPointRecovery, R::AttackSpeed, R::CriticalRate, R::CriticalAttack,
        R::SuperCriticalRate, R::SuperCriticalAttack, R::GuardianAttack}},
      {"brilliance open, every stat open below its maximum",
       {},
       {},
       false,
       false,
       true,
       {R::Attack, R::HitPoint, R::HitPointRecovery, R::AttackSpeed, R::CriticalRate, R::CriticalAttack,
        R::SuperCriticalRate, R::SuperCriticalAttack, R::BrillianceAttack}},
      {"locked and maxed stats with both rows",
       {H::CriticalAttack, H::SuperCriticalRate},
       {H::HitPoint, H::AttackSpeed},
       false,
       true,
       true,
       {R::Attack, R::HitPointRecovery, R::CriticalRate, R::SuperCriticalAttack, R::BrillianceAttack, R::CriticalAttack,
        R::SuperCriticalRate, R::Reincarnation, R::HitPoint, R::AttackSpeed}},
      {"reincarnation with nothing maxed goes last",
       {H::SuperCriticalAttack},
       {},
       false,
       true,
       false,
       {R::Attack, R::HitPoint, R::HitPointRecovery, R::AttackSpeed, R::CriticalRate, R::CriticalAttack,
        R::SuperCriticalRate, R::SuperCriticalAttack, R::Reincarnation}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (HeroLevelUpStatusData* s : stats) {
      // The cases share one player, so each stat is first put back to open at level 1. Without
      // this the locks and maximum levels of the fourth case would leak into the fifth.
      s->Open();
      s->SetLevel(1);
      for (H t : c.locked)
        if (s->StatusType() == t) s->Lock();
      for (H t : c.maxed)
        if (s->StatusType() == t) s->SetLevel(s->MaxLevel());
    }
    EXPECT_EQ(HeroStatusPanelManager::SortedRows(stats, c.guardian, c.reincarnation, c.brilliance), c.rows);
  }
}

// Builds the channel while AttackSpeed is locked and no guardian or mackerel is owned, then
// changes the state alone. The channel is never told to refresh: each row has to come or move
// through the events it listens to.
TEST_F(LevelUpChannel, ChangeEventsAddAndMoveRows) {
  PlayerDataManager& p = Open();
  HeroStatusController& hero = p.GetHeroStatusController();
  HeroLevelUpStatusData& speed = Stat(p, HeroStatusType::AttackSpeed);
  ASSERT_FALSE(speed.IsOpen()) << "locked at the start";
  MakeChannel(p);
  // Both helpers fetch the list again on each call, because the events between the calls change
  // it.
  auto has = [this](R row) {
    const auto& rows = channel->HeroStatusPanelTypeList();
    return std::find(rows.begin(), rows.end(), row) != rows.end();
  };
  // A missing row gives the size of the list and not -1, so the index means something only for a
  // row that is present. That is why the brilliance row is asserted before its index is used.
  auto at = [this](R row) {
    const auto& rows = channel->HeroStatusPanelTypeList();
    return static_cast<int>(std::find(rows.begin(), rows.end(), row) - rows.begin());
  };
  EXPECT_FALSE(has(R::GuardianAttack));
  EXPECT_FALSE(has(R::BrillianceAttack));
  EXPECT_FALSE(has(R::Reincarnation));
  // The two fixed panels exist from the start and are only inactive while their rows are absent,
  // so they can be asked for at any time.
  EXPECT_FALSE(channel->GetBrillianceAttackStatusPanel()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(channel->GetReincarnationStatusPanel()->GetGameObject().ActiveSelf());
  const int lockedAt = at(R::AttackSpeed);

  // A locked stat opening moves up among the open ones.
  speed.Open();
  // A strictly lower index needs a row that stood before AttackSpeed and now follows it: an open
  // stat later in the stat order, or a locked one earlier in it.
  EXPECT_LT(at(R::AttackSpeed), lockedAt);
  // The scroll list works from a count of its own, which has to follow the row list after every
  // change or the last row could not be reached.
  EXPECT_EQ(channel->MaxItemCount(), static_cast<int>(channel->HeroStatusPanelTypeList().size()));

  // The first guardian owned adds its row at once.
  GuardianStatusData& guardian = *p.GetGuardianStatusController().GuardianStatusDataList().front();
  int64_t over = 0;
  guardian.AddQuantity(1, over);
  EXPECT_TRUE(has(R::GuardianAttack));

  // The first mackerel opens the brilliance row, after the open stats below their maximum.
  Mackerel(p).Add(10, PaymentType::Free);
  ASSERT_TRUE(hero.IsBrillianceAttackOpen());
  ASSERT_TRUE(has(R::BrillianceAttack));
  BrillianceAttackStatusPanel* brilliance = channel->GetBrillianceAttackStatusPanel();
  EXPECT_TRUE(brilliance->GetGameObject().ActiveSelf());
  const auto& rows = channel->HeroStatusPanelTypeList();
  const int b = at(R::BrillianceAttack);
  // Every row above brilliance must be a stat that can still be levelled. The cast works because a
  // stat's row type has the same value as its HeroStatusType; the rows that are no stats have to
  // stay out of this range.
  for (int i = 0; i < b; ++i) {
    HeroLevelUpStatusData* s = hero.GetLevelUpData(static_cast<HeroStatusType>(rows[static_cast<size_t>(i)]));
    EXPECT_TRUE(s->IsOpen() && !s->IsLevelMax());
  }
  // The fixed row sits at its index; the pooled cell for it hides.
  EXPECT_EQ(channel->GetIrregularItemList().at(b), brilliance);
  EXPECT_EQ(brilliance->GetRectTransform()->AnchoredPosition(), channel->GridPosition(b));
}

// Follows the listener through its whole life: there while the attack is closed, gone after the
// first mackerel, and not back when levels are bought, which changes the mackerel amount again.
TEST_F(LevelUpChannel, TheMackerelListenerOpensTheBrillianceAttackOnlyOnce) {
  PlayerDataManager& p = Open();
  HeroStatusController& hero = p.GetHeroStatusController();
  MakeChannel(p);
  EXPECT_EQ(channel->MackerelOpenListeners(), 1);
  int openings = 0;
  hero.OnOpenBrillianceAttack.Add([&] { ++openings; });
  const int count = channel->MaxItemCount();
  // At ten mackerel a level, 40 pay for the three taps below and leave 10, so no tap fails for
  // want of mackerel.
  Mackerel(p).Add(40, PaymentType::Free);
  EXPECT_EQ(openings, 1);
  EXPECT_EQ(channel->MackerelOpenListeners(), 0) << "the listener left";
  EXPECT_EQ(channel->MaxItemCount(), count + 1);
  BrillianceAttackStatusPanel* row = channel->GetBrillianceAttackStatusPanel();
  for (int i = 0; i < 3; ++i) row->Button()->UpCallback()();
  EXPECT_EQ(hero.BrillianceAttackLevel(), 3);
  EXPECT_EQ(openings, 1) << "buying levels opens nothing again";
  EXPECT_EQ(channel->MaxItemCount(), count + 1);
}

// Scrolls from the first row to the last so that a cell has to change its stat, and compares
// listener counts before and after. A listener left on the old stat would let it redraw a cell
// that now shows another one.
TEST_F(LevelUpChannel, RecycledCellsMoveTheirListenersWithThem) {
  PlayerDataManager& p = Open();
  // With every stat open and a guardian owned before the channel is built, Attack is the first row
  // and GuardianAttack the last, as far apart as the list allows.
  for (auto& [type, data] : p.GetHeroStatusController().LevelUpStatusDataList()) data->Open();
  int64_t over = 0;
  p.GetGuardianStatusController().GuardianStatusDataList().front()->AddQuantity(1, over);
  MakeChannel(p);
  const int rows = channel->MaxItemCount();
  const int cells = static_cast<int>(channel->ItemList().size());
  // The test needs this: with a cell for every row nothing would be recycled, and GuardianAttack
  // would be bound from the start.
  ASSERT_LT(cells, rows) << "fewer cells than rows";
  LevelUpStatusPanel* first = channel->GetItem(0);
  HeroLevelUpStatusData* attack = first->StatusData();
  ASSERT_EQ(attack->StatusType(), HeroStatusType::Attack);
  HeroLevelUpStatusData& last = Stat(p, HeroStatusType::GuardianAttack);
  // The counts are compared with these starting values and not with fixed numbers, since the state
  // and the channel listen to the same callback as the cells.
  const size_t attackListeners = attack->OnLevelUpCallback.Count();
  const size_t lastListeners = last.OnLevelUpCallback.Count();
  ASSERT_EQ(Cell(HeroStatusType::GuardianAttack), nullptr) << "not bound before the scroll";

  // With false the list jumps at once, so the cells are bound again before the call returns and no
  // frame has to run.
  channel->SetPosition(RowType::GuardianAttack, false, nullptr);
  LevelUpStatusPanel* moved = Cell(HeroStatusType::GuardianAttack);
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(attack->OnLevelUpCallback.Count(), attackListeners - 1) << "the old stat lost the cell's listener";
  EXPECT_EQ(last.OnLevelUpCallback.Count(), lastListeners + 1);
  // Of these listeners only a bound cell adds one to the cost event. Attack has lost its cell and
  // GuardianAttack has gained one, so together they hold one.
  EXPECT_EQ(attack->OnChangeGold.Count() + last.OnChangeGold.Count(), 1u);
  // A change of the stat the cell left does not reach it.
  const std::string shown = moved->LevelText()->Text();
  // The two calls together make one level-up without a tap or any gold spent.
  attack->LevelUpGoldCalculationOnly();
  attack->LevelStatusUpdate(1);
  EXPECT_EQ(moved->LevelText()->Text(), shown);
  last.LevelUpGoldCalculationOnly();
  last.LevelStatusUpdate(1);
  EXPECT_NE(moved->LevelText()->Text(), shown);

  // The cells and the channel leave nothing behind when destroyed: only the state's own
  // listener stays.
  StopEngine();
  // One less than at the start, because the channel's own listener goes as well as the cell's.
  // With one listener from the state and one from the channel the count runs 2, then 3 with the
  // cell bound, then 1.
  EXPECT_EQ(last.OnLevelUpCallback.Count(), lastListeners - 1);
  EXPECT_EQ(last.OnChangeGold.Count(), 0u);
}

TEST_F(LevelUpChannel, TheSpeedSelectorAndTheListsTopSpace) {
  PlayerDataManager& p = Open();
  HeroStatusController& hero = p.GetHeroStatusController();
  MakeChannel(p);
  EXPECT_FLOAT_EQ(channel->top, HeroStatusPanelManager::DefaultTopSpace);
  EXPECT_FLOAT_EQ(channel->topIrregular, 0);
  EXPECT_FALSE(channel->LevelupSpeedParent()->ActiveSelf()) << "one speed: no selector";
  EXPECT_EQ(channel->LevelupSpeedText()->Text(), "\u00D71");

  // The speeds are unlocked after the channel is built, so the selector and both offsets must
  // follow the change by themselves.
  UnlockSpeeds(p, 1);
  EXPECT_FLOAT_EQ(channel->top, HeroStatusPanelManager::SpeedButtonSpace);
  // The fixed rows are placed with an offset apart from that of the pooled cells. Both have to
  // move when the selector appears, or the two kinds of row would no longer line up.
  EXPECT_FLOAT_EQ(channel->topIrregular, 53.5f);
  EXPECT_TRUE(channel->LevelupSpeedParent()->ActiveSelf());

  UnlockSpeeds(p, 4);
  std::vector<std::string> shown;
  // Unlocking leaves the last unlocked speed chosen, so the round is started from 1 explicitly.
  hero.SetLevelUpSpeed(1);
  // The text is taken before each click and once more after the last, so five clicks give six
  // texts: 1, 5, 10, 20, 50, and 1 again where the selector wraps.
  for (int i = 0; i < 5; ++i) {
    shown.push_back(channel->LevelupSpeedText()->Text());
    channel->LevelupSpeedButton()->ClickCallback()();
  }
  shown.push_back(channel->LevelupSpeedText()->Text());
  EXPECT_EQ(shown, (std::vector<std::string>{"\u00D71", "\u00D75", "\u00D710", "\u00D720", "\u00D750", "\u00D71"}));
  hero.SetLevelUpSpeed(20);
  // A speed set on the controller, not through the button, has to reach every pooled cell, since
  // each buys with its own copy of the speed.
  for (LevelUpStatusPanel* cell : channel->ItemList()) EXPECT_EQ(cell->LevelUpSpeed(), 20);
}

TEST_F(LevelUpChannel, SetPositionIgnoresAMissingRowAndCallsBackOtherwise) {
  PlayerDataManager& p = Open();
  MakeChannel(p);
  int called = 0;
  // A fresh state has no reincarnation row. Both the animated and the immediate request must then
  // drop the callback instead of calling it without a move.
  channel->SetPosition(RowType::Reincarnation, true, [&] { ++called; });
  channel->SetPosition(RowType::Reincarnation, false, [&] { ++called; });
  // A second of running time would bring out a callback that was only delayed.
  Run(1.0);
  EXPECT_EQ(called, 0);
  channel->SetPosition(RowType::Attack, false, [&] { ++called; });
  EXPECT_EQ(called, 1);
  // Animated, so the count is still 1 right after the call and becomes 2 only once the clock has
  // run.
  channel->SetPosition(RowType::SuperCriticalAttack, true, [&] { ++called; });
  EXPECT_EQ(called, 1) << "called when the move ends";
  Run(1.0);
  EXPECT_EQ(called, 2);
}

TEST_F(LevelUpChannel, TheFingerPointsAfterTwentyTapsAndLeavesOnAHold) {
  PlayerDataManager& p = Open();
  // Enough gold that no tap in this test fails, so only the number of taps decides when the finger
  // appears.
  SetGold(p, NumeralEx(1.0e300));
  MakeChannel(p);
  LevelUpStatusPanel* cell = Cell(HeroStatusType::Attack);
  ASSERT_NE(cell, nullptr);
  platform::engine::GameObject* finger = channel->FingerObject();
  auto tap = [&](int n) {
    for (int i = 0; i < n; ++i) cell->Button()->UpCallback()();
  };
  // 25 taps would be more than enough for the finger, so the count of 0 shows that they were not
  // counted at all, not merely that the finger was held back.
  tap(25);
  EXPECT_EQ(channel->ClickCount(), 0) << "before the start tutorial nothing counts";
  EXPECT_FALSE(finger->ActiveSelf());

  CompleteStartTutorial(p);
  tap(19);
  EXPECT_FALSE(finger->ActiveSelf());
  tap(1);
  ASSERT_TRUE(finger->ActiveSelf());
  EXPECT_EQ(channel->FingerHeroStatusType(), HeroStatusType::Attack);
  platform::ui::PositionConstraint* constraint = channel->FingerConstraint();
  ASSERT_EQ(constraint->SourceCount(), 1u);
  // The constraint follows the button's own object and not a fixed point, so the finger moves with
  // the row when the list scrolls.
  EXPECT_EQ(constraint->GetSource(0).source.Get(), &cell->Button()->GetGameObject());
  EXPECT_FLOAT_EQ(constraint->GetSource(0).weight, 1);
  EXPECT_FLOAT_EQ(constraint->TranslationOffset().y, 30) << "a centred pivot: 30 above the middle";
  EXPECT_FLOAT_EQ(finger->GetTransform().LocalEulerAngles().z, 180);
  EXPECT_TRUE(channel->FingerAnimator()->GetCurrentAnimatorStateInfo(0).IsName("PressAnimation"));

  // A row scrolled partly out hides it; back in, it shows again.
  channel->SetPosition(platform::engine::Vector2{0, 80});
  // The finger is only hidden here: once the row is fully in view it returns without another
  // twenty taps.
  EXPECT_FALSE(finger->ActiveSelf());
  channel->SetPosition(RowType::Attack, false, nullptr);
  EXPECT_TRUE(finger->ActiveSelf());

  // A hold hides it and starts the count again.
  cell->Button()->PressCallback()();
  EXPECT_FALSE(finger->ActiveSelf());
  EXPECT_EQ(channel->ClickCount(), 0);
  // Nineteen taps after the hold stay one short of twenty. Had the hold kept the earlier count,
  // the finger would be back.
  tap(19);
  EXPECT_FALSE(finger->ActiveSelf());
}

TEST_F(LevelUpChannel, TheReincarnationRowComesAtItsLevelAndOpensItsDialogThroughTheQueue) {
  PlayerDataManager& p = Open();
  HeroStatusController& hero = p.GetHeroStatusController();
  const int32_t needed = p.GetReincarnationController().PossibleReincarnationHeroLevel();
  platform::ui::Node layer = platform::ui::Node::Screen("Dialogs");
  auto* bar = layer.Object().AddComponent<HomeBar>();
  TaskDialogManager queue;
  queue.Initialize(bar, nullptr, &layer.Object(), MainGame::Reference<bool>([] { return true; }));
  platform::ui::Node screen = platform::ui::Node::Screen("Hud");
  // Built by hand because MakeChannel passes no dialog queue, and the row's click goes through
  // one.
  channel =
      platform::engine::GameObject::Create("LevelUpStatus", &screen.Object())->AddComponent<HeroStatusPanelManager>();
  channel->Initialize(&p, &queue);
  // A reference to the channel's own list, so the count after the level change sees the new row
  // without asking for the list again.
  const auto& rows = channel->HeroStatusPanelTypeList();
  ASSERT_EQ(std::count(rows.begin(), rows.end(), R::Reincarnation), 0);

  // The hero level reaching the condition adds the row, clickable, above the first maxed
  // stat or last.
  HeroLevelUpStatusData& attack = Stat(p, HeroStatusType::Attack);
  // Set far above the condition, so the test need not know how the hero level follows from the
  // stat levels: a needed level of 10, say, gives 101 here. The ASSERT_GE below confirms that it
  // was enough.
  attack.SetLevel(needed * needed + 1);
  attack.LevelStatusUpdate(1);
  ASSERT_GE(hero.HeroLevel(), needed);
  ASSERT_EQ(std::count(rows.begin(), rows.end(), R::Reincarnation), 1);
  ReincarnationStatusPanel* row = channel->GetReincarnationStatusPanel();
  EXPECT_TRUE(row->GetGameObject().ActiveSelf());
  EXPECT_FALSE(row->LockCover()->ActiveSelf());
  EXPECT_TRUE(row->Button()->IsEnable());
  EXPECT_FALSE(row->StageText()->GetGameObject().ActiveSelf()) << "not reincarnated yet";

  row->Button()->ClickCallback()();
  ReincarnationDialog* dialog = channel->GetReincarnationDialog();
  ASSERT_NE(dialog, nullptr) << "made by the queue on the first request";
  EXPECT_TRUE(queue.IsOpen(DialogType::Reincarnation));
  EXPECT_TRUE(channel->IsOpenDialog());
  EXPECT_EQ(dialog->Page(), 1);
  EXPECT_EQ(dialog->AnimationPage(), 1) << "the first page types itself";

  // Opening the channel closes the dialog.
  channel->Open(-1, -1);
  Run(1.0);
  EXPECT_FALSE(queue.IsOpen(DialogType::Reincarnation));
  EXPECT_FALSE(channel->IsOpenDialog());

  // Asked again, the same instance opens.
  row->Button()->ClickCallback()();
  // The channel keeps the dialog after closing it. A second instance here would mean that each
  // request builds another.
  EXPECT_EQ(channel->GetReincarnationDialog(), dialog);
  EXPECT_TRUE(queue.IsOpen(DialogType::Reincarnation));

  // Below the level again the row stays, locked.
  row->SetClickPossible(false);
  EXPECT_TRUE(row->LockCover()->ActiveSelf());
  EXPECT_FALSE(row->Button()->IsEnable());
  // The channel holds a pointer to the queue, a local of this test. Stopping the engine here
  // destroys the channel while the queue still exists; the fixture's teardown would run only after
  // the queue is gone.
  StopEngine();
}

}  // namespace
}  // namespace levelup_test
