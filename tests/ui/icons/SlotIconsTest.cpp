// The equipment slot (lock, never-filled badge, equip and clear, the drag events, the
// opening and its interruption) and the guardian's limit-break slot.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Build.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TestDriver.h"
#include "shell/CommonButton.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"
#include "state/player/IItemStatusData.h"
#include "support/TestBed.h"
#include "ui/icons/GuardianSlotButton.h"
#include "ui/icons/SelectEquipItemIcon.h"
#include "ui/kit/DragGhost.h"

namespace {

using namespace Orvane;
using platform::engine::GameObject;

// A minimal owned item with a fixed id and no picture. The slot keeps a pointer to it, so the
// fixture holds it as a member beside the slot.
class Move : public IItemStatusData {
 public:
  int32_t Id() const override { return 400003; }
  std::string Name() const override { return "Move"; }
  std::string Description() const override { return {}; }
  RarityType Rarity() const override { return RarityType::Rare; }
  std::shared_ptr<platform::assets::SpriteAsset> IconSprite() const override { return nullptr; }
  bool Has() const override { return true; }
  bool OverCheck(const Utility::IReadOnlyNumeralEx&) const override { return false; }
};

class SlotIconsTest : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    platform::engine::Screen::SetSize(1080, 1920);
    screen = platform::ui::Node::Screen("Slots");
    slot = SelectEquipItemIcon::Create("Slot", &screen.Object());
    // The source for the drag tests. It stands below the slot at y = -500 and carries a DragGhost,
    // which makes it something the driver can pick up.
    screen.Child("Item").Box({120, 120}, {0, -500}).AddImage("Icon/Move").With<Kit::DragGhost>();
    slot->Drop().Connect([this] { ++drops; });
    Step();
  }
  // A missing object counts as not shown, so a check for hidden also passes when the object does
  // not exist.
  static bool Shown(GameObject* go) { return go != nullptr && go->ActiveSelf(); }
  bool Badge() const { return Shown(&slot->GetNoticeIcon()->GetGameObject()); }
  platform::ui::Node screen;
  SelectEquipItemIcon* slot = nullptr;
  Move move;
  int drops = 0;
  platform::ui::TestDriver driver{[this] { Step(); }};
};

TEST_F(SlotIconsTest, LockChangesEmptyTheSlotAndTheSameStateOnlyTheLooks) {
  slot->SetData(&move);
  ASSERT_TRUE(slot->IsEquip());
  EXPECT_EQ(slot->ItemStatusData(), &move);
  EXPECT_TRUE(Shown(slot->ItemIconObject()));

  // Going from open to locked is a change of state, and that is what empties the slot; repeating
  // the current state further down leaves the item in place.
  slot->SetLock(true, false);
  EXPECT_FALSE(slot->IsEquip());
  // The two getters differ after clearing: ItemStatusData is what the slot holds now, null when
  // empty, while StatusData still returns the last item shown.
  EXPECT_EQ(slot->ItemStatusData(), nullptr);
  EXPECT_EQ(slot->StatusData(), &move) << "clearing keeps the last item";
  EXPECT_TRUE(Shown(slot->LockObject()));
  EXPECT_FALSE(Shown(slot->PointerPanel()));
  EXPECT_FALSE(Shown(slot->FreeObject()));
  EXPECT_FALSE(Badge());

  // An item on a locked slot is ignored; none clears it.
  slot->SetData(&move);
  EXPECT_FALSE(slot->IsEquip());
  slot->SetData(nullptr);
  EXPECT_FALSE(Shown(slot->ItemIconObject()));

  slot->SetLock(false, true);
  EXPECT_FALSE(slot->IsLock());
  EXPECT_TRUE(Badge()) << "never filled";
  EXPECT_TRUE(Shown(slot->FreeObject()));
  slot->SetData(&move);
  EXPECT_FALSE(Badge());
  slot->SetLock(false, true);
  EXPECT_TRUE(slot->IsEquip()) << "the same state leaves the item";
  EXPECT_FALSE(Badge());
  // Hides just the picture. The slot remains equipped, so EnableIcon can bring it back without new
  // data.
  slot->DisableIcon();
  EXPECT_FALSE(Shown(slot->ItemIconObject()));
  EXPECT_TRUE(slot->IsEquip());
  slot->EnableIcon();
  EXPECT_TRUE(Shown(slot->ItemIconObject()));
}

TEST_F(SlotIconsTest, ADropReachesAnOpenSlotAndALockedOneRaisesNothing) {
  ASSERT_TRUE(driver.DragTo("Slots/Item", "Slots/Slot"));
  EXPECT_EQ(drops, 1);
  slot->SetLock(true, false);
  int entered = 0;
  slot->PointerEnter().Connect([&] { ++entered; });
  // The result is ignored on purpose, since a locked slot may not be reachable at all; what counts
  // is that no event is raised.
  driver.DragTo("Slots/Item", "Slots/Slot");
  platform::ui::PointerEventData e;
  // Calling the handlers directly goes past the hit test, so this checks that the slot itself
  // holds events back while locked and does not merely depend on its hidden pointer panel.
  slot->OnDrop(e);
  slot->OnPointerEnter(e);
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(entered, 0);
}

TEST_F(SlotIconsTest, AnOpeningIgnoresChangesAndEndsUnlockedAndEmptyEvenWhenCutShort) {
  // Both endings run on the same slot and must give the same result. The second round begins with
  // the slot left open by the first, so it is locked again before the opening starts.
  for (bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "cut short" : "played out");
    slot->SetLock(true, false);
    slot->StartOpenAnimation();
    ASSERT_TRUE(slot->IsAnimation());
    EXPECT_TRUE(slot->GetAnimator()->Enabled());
    // If this item were accepted, the slot would be equipped at the end, which the checks below
    // rule out.
    slot->SetData(&move);
    slot->SetLock(true, false);
    EXPECT_TRUE(slot->IsLock()) << "ignored while opening";
    if (cut) {
      // Stops well inside an opening that the other round gives 1.5 seconds to play out. Switching
      // the parent off and on interrupts it, and the final state has to be there with no further
      // frame run.
      Run(0.3);
      screen.Object().SetActive(false);
      screen.Object().SetActive(true);
    } else {
      Run(1.5);
    }
    EXPECT_FALSE(slot->IsAnimation());
    EXPECT_FALSE(slot->IsLock());
    EXPECT_FALSE(slot->IsEquip());
    EXPECT_TRUE(Badge());
    EXPECT_FALSE(slot->GetAnimator()->Enabled());
    EXPECT_FALSE(Shown(slot->AnimationEffectParent()));
    // The opening may be cut at any point of its scaling, so the button has to be put back to its
    // full size explicitly.
    EXPECT_FLOAT_EQ(slot->ButtonParent()->GetTransform().LocalScale().x, 1);
  }
}

TEST_F(SlotIconsTest, AGuardianSlotOpensAtItsLimitBreakCount) {
  GuardianSlotButton* g = GuardianSlotButton::Create("GuardianSlot", &screen.Object());
  int clicked = -1;
  g->Initialize([&](int i) { clicked = i; });
  struct Case {
    bool lock;
    int need, now;
    bool enabled;
  };
  // A locked slot can be pressed once the present count reaches the needed one: 2 of 3 is not
  // enough, while 3 and 5 are. The last case meets its need of 0 but is already open, so there is
  // nothing left to press.
  for (const Case c : {Case{true, 3, 2, false}, Case{true, 3, 3, true}, Case{true, 3, 5, true}, Case{false, 0, 0, false}}) {
    g->SetData(c.lock, 2, c.need, c.now);
    EXPECT_EQ(g->Button()->IsEnable(), c.enabled) << c.need << " at " << c.now;
    EXPECT_EQ(Shown(&g->GetNoticeIcon()->GetGameObject()), c.enabled);
    EXPECT_EQ(Shown(g->UnlockObjectList()[0].Get()), c.enabled);
    EXPECT_EQ(Shown(g->LockObjectList()[0].Get()), c.lock);
    // The tint follows the lock alone: a slot that is ready to be opened still has the inactive
    // colour until it is.
    const platform::engine::Color colour = c.lock ? GuardianSlotButton::InactiveSlotColor : platform::engine::Color{1, 1, 1, 1};
    EXPECT_EQ(g->Button()->GetGameObject().GetComponent<platform::ui::Image>()->GetColor(), colour);
    EXPECT_EQ(g->LimitBreakCountText()->Text(), std::to_string(c.need));
  }
  g->SetData(true, 4, 1, 1);
  // The callback receives the index given to SetData, 4 here, which replaces the -1 that stands
  // for no click.
  g->Button()->OnClick();
  Run(0.5);
  EXPECT_EQ(clicked, 4);
  g->StartOpenAnimation();
  // Sent during the opening, this data would leave the slot locked at 0 of 9. The slot still ends
  // unlocked, so the call must not undo the running animation.
  g->SetData(true, 4, 9, 0);
  EXPECT_TRUE(g->IsAnimation());
  Run(1.5);
  EXPECT_FALSE(g->IsAnimation());
  EXPECT_FALSE(g->Button()->IsEnable());
  EXPECT_FALSE(Shown(g->LockObjectList()[0].Get()));
  EXPECT_EQ(g->Index(), 4);
}

}  // namespace
