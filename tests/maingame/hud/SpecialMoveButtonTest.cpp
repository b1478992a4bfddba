// The special-move buttons: the layout of moves, empty frames and locks with their
// notice, and each button following its move through cool time, charged and running.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "HudBed.h"
#include "maingame/hud/SpecialMoveButton.h"
#include "maingame/hud/SpecialMoveButtonController.h"
#include "shell/CommonButton.h"
#include "shell/NoticeDialog.h"
#include "shell/TextEx.h"
#include "state/player/IItemStatusData.h"
#include "ui/icons/ItemIcon.h"

namespace {

using namespace Orvane;
using namespace Orvane::MainGame;
using Condition = SpecialMoveButton::SpecialMoveCondition;

// Only its address matters: the icons are checked for pointing at this very item, so the values it
// returns are fillers.
class MoveItem : public IItemStatusData {
 public:
  int32_t Id() const override { return 400001; }
  std::string Name() const override { return "Move"; }
  std::string Description() const override { return {}; }
  RarityType Rarity() const override { return RarityType::Rare; }
  std::shared_ptr<platform::assets::SpriteAsset> IconSprite() const override { return nullptr; }
  bool Has() const override { return true; }
  bool OverCheck(const Utility::IReadOnlyNumeralEx&) const override { return false; }
};

// A move as the battle's controller shows it: the gauge, the running share, the starts.
struct FakeMove {
  // Ready from 1 upwards; it may go past 1, as the test with 1.2 does.
  float gauge = 0;
  float attack = 0;
  bool running = false;
  int starts = 0;
  MoveItem item;
};

// Holds a pointer and no state of its own, so a test changes the FakeMove and the button sees it
// at its next read. The move has to outlive the source.
class FakeSource final : public SpecialMoveButton::Source {
 public:
  explicit FakeSource(FakeMove& m) : m_(&m) {}
  bool IsAction() const override { return m_->running; }
  // A gauge of 0.9 is refused, 1.2 is accepted, and 1.2 while running is refused.
  bool IsPossibleAction() const override { return m_->gauge >= 1 && !m_->running; }
  float CoolTimeGaugeAmount() const override { return m_->gauge; }
  float AttackAmount() const override { return m_->attack; }
  // Counts only accepted starts. The gauge is left as it is, so a running move still reports a
  // full one until the test empties it.
  bool StartAction() override {
    if (!IsPossibleAction()) return false;
    ++m_->starts;
    m_->running = true;
    m_->attack = 1;
    return true;
  }
  const IItemStatusData* StatusData() const override { return &m_->item; }

 private:
  FakeMove* m_;
};

// Stands in for the equipment and the battle; the tests edit its fields and then call relayout
// themselves, as an equipment change would.
struct FakeSlots final : SpecialMoveButtonController::Slots {
  int32_t open = 1;
  std::map<int, FakeMove*> equipped;  // slot -> move; a null move has no battle controller
  std::function<void()> relayout;
  int32_t PossibleEquipCount() const override { return open; }
  bool IsEquipped(int slot) const override { return equipped.contains(slot); }
  // An unequipped slot makes at() throw, so IsEquipped has to be asked first. An equipped slot
  // with a null move returns no source, which is a separate case from an empty slot.
  std::unique_ptr<SpecialMoveButton::Source> MoveAt(int slot) override {
    FakeMove* m = equipped.at(slot);
    return m ? std::make_unique<FakeSource>(*m) : nullptr;
  }
  void Subscribe(std::function<void()> f) override { relayout = std::move(f); }
};

class SpecialMoveButtonTest : public orvane_test::HudBed {
 protected:
  void Build(int32_t open, std::map<int, FakeMove*> equipped) {
    notice = NoticeDialog::Create(&hud.Object());
    controller = SpecialMoveButtonController::Create(&hud.Object(), notice);
    auto s = std::make_unique<FakeSlots>();
    s->open = open;
    s->equipped = std::move(equipped);
    // The raw pointer is taken before ownership moves to the controller, and lets tests change the
    // slots afterwards.
    slots = s.get();
    controller->Initialize(std::move(s));
    // One frame, so the animator's state can be read straight after Build.
    Step();
  }
  SpecialMoveButton& Button(int k) { return *controller->SpecialMoveButtonList()[k]; }
  static bool Shown(const CommonButton* b) { return b->GetGameObject().ActiveSelf(); }
  static std::string State(const SpecialMoveButton& b) {
    return b.Refs().animator->GetCurrentAnimatorStateInfo(0).name;
  }
  // True only if every cool time image has the gray material; a single other one makes it false.
  static bool Grey(const SpecialMoveButton& b) {
    for (auto* image : b.Refs().coolTimeGaugeImage)
      if (image->Material() != SpecialMoveButton::GrayMaterial) return false;
    return true;
  }
  // Reads the first image as the sample for the whole gauge.
  static float CoolFill(const SpecialMoveButton& b) { return b.Refs().coolTimeGaugeImage.front()->FillAmount(); }

  NoticeDialog* notice = nullptr;
  SpecialMoveButtonController* controller = nullptr;
  FakeSlots* slots = nullptr;
  FakeMove move;
};

TEST_F(SpecialMoveButtonTest, TwoOpenSlotsWithOneMoveShowTheMoveAnEmptyFrameAndFourLocksNamingTheirLevels) {
  // Six buttons in all: index 0 has the move, index 1 is open but empty, and 2 to 5 are past the
  // open count and locked.
  Build(2, {{0, &move}});
  ASSERT_EQ(controller->SpecialMoveButtonList().size(), 6u);
  EXPECT_TRUE(Button(0).HasMove());
  EXPECT_TRUE(Shown(Button(0).Refs().button));
  EXPECT_FALSE(Shown(Button(0).Refs().lockButton));
  EXPECT_EQ(Button(0).Refs().forntItemIcon->StatusData(), &move.item);
  EXPECT_EQ(Button(0).Refs().backItemIcon->StatusData(), &move.item);

  EXPECT_FALSE(Button(1).HasMove());
  EXPECT_FALSE(Shown(Button(1).Refs().button));
  EXPECT_FALSE(Shown(Button(1).Refs().lockButton));
  for (int k = 2; k < 6; ++k) {
    EXPECT_FALSE(Button(k).HasMove()) << k;
    EXPECT_FALSE(Shown(Button(k).Refs().button)) << k;
    EXPECT_TRUE(Shown(Button(k).Refs().lockButton)) << k;
    EXPECT_EQ(State(Button(k)), SpecialMoveButton::StayAnimation) << k;
  }

  // The stored callback is fetched and called directly, so no pointer input is needed.
  Button(3).Refs().lockButton->ClickCallback()();
  Step();
  EXPECT_EQ(notice->ShownType(), NoticeDialog::NoticeDialogType::SpecialMoveButton);
  EXPECT_EQ(notice->Text()->Text(), SpecialMoveButtonController::LockText(3));
  // Indexes count from zero: index 2 names 12 and index 3 names 16.
  EXPECT_NE(notice->Text()->Text().find("16"), std::string::npos) << notice->Text()->Text();
  EXPECT_NE(SpecialMoveButtonController::LockText(2).find("12"), std::string::npos);
}

TEST_F(SpecialMoveButtonTest, AGaugeReachingOneUngreysAndEnablesInTheSameFrame) {
  move.gauge = 0.25f;
  Build(1, {{0, &move}});
  SpecialMoveButton& b = Button(0);
  EXPECT_EQ(b.Condition(), Condition::CoolTime);
  EXPECT_TRUE(Grey(b));
  EXPECT_FLOAT_EQ(CoolFill(b), 0.25f);
  EXPECT_FALSE(b.Refs().button->IsEnable());
  // Calling the callback goes around the disabled button, so this checks that the press itself
  // starts nothing.
  b.Refs().button->ClickCallback()();
  EXPECT_EQ(move.starts, 0) << "a press while recharging does nothing";

  move.gauge = 0.9f;
  Step();
  EXPECT_FLOAT_EQ(CoolFill(b), 0.9f);
  EXPECT_EQ(b.Condition(), Condition::CoolTime);

  move.gauge = 1.2f;
  Step();
  EXPECT_EQ(b.Condition(), Condition::Wait);
  EXPECT_FALSE(Grey(b));
  EXPECT_TRUE(b.Refs().button->IsEnable());
  // The gauge of 1.2 shows as a fill of 1.0.
  EXPECT_FLOAT_EQ(CoolFill(b), 1.0f);
  EXPECT_EQ(State(b), SpecialMoveButton::StayAnimation);
}

TEST_F(SpecialMoveButtonTest, ARunningMovesGaugeShrinksToZeroThenTheCoolTimeRestartsGrey) {
  move.gauge = 1;
  Build(1, {{0, &move}});
  SpecialMoveButton& b = Button(0);
  ASSERT_EQ(b.Condition(), Condition::Wait);
  b.Refs().button->ClickCallback()();
  EXPECT_EQ(move.starts, 1);
  EXPECT_EQ(b.Condition(), Condition::Wait) << "the button follows on the next frame";
  // One frame for the button to notice the running move, and one more before the animator's state
  // is read.
  Step();
  Step();
  EXPECT_EQ(b.Condition(), Condition::Action);
  EXPECT_EQ(State(b), SpecialMoveButton::StartAnimation);
  EXPECT_FALSE(b.Refs().button->IsEnable());
  EXPECT_FLOAT_EQ(b.Refs().attackGaugeImage->FillAmount(), 1.0f);
  for (float share : {0.6f, 0.2f}) {
    move.attack = share;
    Step();
    EXPECT_FLOAT_EQ(b.Refs().attackGaugeImage->FillAmount(), share);
    // The cool time gauge is still 1 during the run, so nothing turns grey while the attack gauge
    // shrinks.
    EXPECT_FALSE(Grey(b));
  }
  // The move ends: the controller empties the gauge.
  move.running = false;
  // The fake never ends a move by itself, so the test sets all three fields to what the battle
  // would show.
  move.attack = 0;
  move.gauge = 0;
  Step();
  EXPECT_EQ(b.Condition(), Condition::CoolTime);
  EXPECT_TRUE(Grey(b));
  EXPECT_FLOAT_EQ(CoolFill(b), 0.0f);
  EXPECT_FLOAT_EQ(b.Refs().attackGaugeImage->FillAmount(), 0.0f);
  Step();
  EXPECT_EQ(State(b), SpecialMoveButton::StayAnimation);
}

TEST_F(SpecialMoveButtonTest, AnEquipmentChangeRebuildsTheButtons) {
  FakeMove second;
  second.gauge = 1;
  Build(3, {{0, &move}});
  ASSERT_FALSE(Button(1).HasMove());
  // Initialize must have subscribed; calling an empty function below would throw.
  ASSERT_TRUE(slots->relayout);

  // Equipped in slot 1, and a third move the battle has no controller for in slot 2.
  slots->equipped[1] = &second;
  slots->equipped[2] = nullptr;
  // The checks follow without a frame between, so the layout has to change inside this call.
  slots->relayout();
  EXPECT_TRUE(Button(1).HasMove());
  EXPECT_EQ(Button(1).Condition(), Condition::Wait);
  EXPECT_FALSE(Button(2).HasMove());
  // Three slots are open, so index 2 shows an empty frame and no lock, even though its move has no
  // source.
  EXPECT_FALSE(Shown(Button(2).Refs().lockButton));

  // Unequipped from slot 0; a level that opens slot 3 takes its lock away.
  slots->equipped.erase(0);
  slots->open = 4;
  slots->relayout();
  EXPECT_FALSE(Button(0).HasMove());
  EXPECT_FALSE(Shown(Button(0).Refs().button));
  EXPECT_FALSE(Shown(Button(3).Refs().lockButton));
  // Four open slots cover indexes 0 to 3, so the first lock is now at index 4.
  EXPECT_TRUE(Shown(Button(4).Refs().lockButton));
  Step();  // an emptied button follows nothing
}

TEST_F(SpecialMoveButtonTest, AnEmptySlotRestsOutOfTheUpdateAndAMoveBoundLaterIsFollowedEveryFrame) {
  Build(2, {});
  SpecialMoveButton& b = Button(1);
  Step();
  // The bit is clear, so the button takes no update call while it has nothing to show.
  EXPECT_EQ(b.FrameHooks() & platform::engine::kUpdateHook, 0u) << "nothing to follow";

  move.gauge = 0.25f;
  // Bound on the button itself, without the controller, and the fill is right before any frame has
  // run.
  b.SetData(std::make_unique<FakeSource>(move));
  EXPECT_FLOAT_EQ(CoolFill(b), 0.25f);
  // Two frames, because a single one would not show that the button keeps following.
  for (float gauge : {0.5f, 0.75f}) {
    move.gauge = gauge;
    Step();
    EXPECT_FLOAT_EQ(CoolFill(b), gauge);
  }
  move.gauge = 1;
  Step();
  EXPECT_EQ(b.Condition(), Condition::Wait);

  // Emptying the button takes it out of the update again.
  b.NoneData(false, nullptr);
  Step();
  EXPECT_EQ(b.FrameHooks() & platform::engine::kUpdateHook, 0u);
}

}  // namespace
