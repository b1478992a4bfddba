// The manager: the dialog of each item kind, dialogs stacked over open ones with the
// queue told of the closing only after the last, a copy made for a dialog still
// closing, and the plain dialog's hour packs, silhouettes and rarity line.
#include <gtest/gtest.h>

#include "core/ColorDefine.h"
#include "core/Define.h"
#include "core/NumberUnit.h"
#include "platform/l10n/Format.h"
#include "shell/TextEx.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "screens/hero/status/SpecialMoveStatusDialog.h"
#include "screens/hero/status/StatusDialogFixture.h"
#include "screens/hero/substatus/SacredTreasureStatusDialog.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/ItemIcon.h"

namespace status_test {
namespace {

using namespace Orvane;

// An item no controller knows, of any id.
class LooseItem : public IItemStatusData {
 public:
  // Takes any id unchecked, so a test can pair an id of one kind with an object that is not that
  // kind's data class.
  explicit LooseItem(int32_t id) : id_(id) {}
  int32_t Id() const override { return id_; }
  std::string Name() const override { return "Loose"; }
  std::string Description() const override { return {}; }
  RarityType Rarity() const override { return RarityType::Rare; }
  // There is no icon, so the plain dialog has to open without one for the ids -1 and -2.
  std::shared_ptr<platform::assets::SpriteAsset> IconSprite() const override { return nullptr; }
  bool Has() const override { return true; }
  bool OverCheck(const Utility::IReadOnlyNumeralEx&) const override { return false; }

 private:
  int32_t id_;
};

using ItemStatusDialogManagerTest = StatusDialogTest;

// Each case opens one item and then counts the active dialogs of six types, so a wrong dialog or
// an additional one fails as well as a missing one.
TEST_F(ItemStatusDialogManagerTest, EachKindOpensItsDialogAndAKindWithoutOneOpensNothing) {
  PlayerDataManager& p = Make();
  enum class Opens { WeaponArmor, Tactics, SpecialMove, Guardian, SacredTreasure, Item, Nothing };
  struct Case {
    int32_t id;
    bool loose;  // an object no controller made
    Opens opens;
  };
  const Case cases[] = {
      {100001, false, Opens::WeaponArmor}, {200001, false, Opens::WeaponArmor}, {500001, false, Opens::Tactics},
      {300001, false, Opens::Item},        {300002, false, Opens::Item},        {400001, false, Opens::SpecialMove},
      {600001, false, Opens::Guardian},    {700001, false, Opens::SacredTreasure},
      {900005, false, Opens::Item},        {-1, true, Opens::Item},
      {-2, true, Opens::Item},             {0, true, Opens::Nothing},           {99999, true, Opens::Nothing},
      // A special-move id on an object that is no special move's data.
      {400001, true, Opens::Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    LooseItem loose(c.id);
    const IItemStatusData* item = c.loose ? &loose : p.GetItemStatusData(c.id);
    ASSERT_NE(item, nullptr);
    // The counter runs on through the loop, so each case compares with its value just before the
    // opening.
    const int before = opens;
    manager->OpenDialog(*item);
    Settle();
    EXPECT_EQ(Active<WeaponArmorStatusDialog>().size(), c.opens == Opens::WeaponArmor ? 1u : 0u);
    EXPECT_EQ(Active<TacticsStatusDialog>().size(), c.opens == Opens::Tactics ? 1u : 0u);
    EXPECT_EQ(Active<MainGame::UI::SpecialMoveStatusDialog>().size(), c.opens == Opens::SpecialMove ? 1u : 0u);
    EXPECT_EQ(Active<GuardianStatusDialog>().size(), c.opens == Opens::Guardian ? 1u : 0u);
    EXPECT_EQ(Active<SacredTreasureStatusDialog>().size(), c.opens == Opens::SacredTreasure ? 1u : 0u);
    EXPECT_EQ(Active<ItemStatusDialog>().size(), c.opens == Opens::Item ? 1u : 0u);
    EXPECT_EQ(opens - before, c.opens == Opens::Nothing ? 0 : 1) << "one report an opening, none for nothing";
    EXPECT_EQ(manager->IsOpenDialog(), c.opens != Opens::Nothing);
    // `loose` is a local of this loop body and the dialog may still point to it, so the dialogs
    // must be closed before the next round.
    CloseAll();
  }
  // Eleven of the fourteen cases open a dialog, yet the list stays at 7. The tests below see 8 as
  // soon as two of one type are needed at once.
  EXPECT_EQ(manager->DialogList().size(), 7u) << "closed dialogs are reused";

  struct Enable {
    int32_t id;
    bool enabled;
  };
  // The button is judged by the id alone, with no item at hand: 100000 and 999999 pass, while
  // 99999, one below, does not. Of the negative ids -1 and -2 pass and -3 does not.
  for (const Enable& e : {Enable{-1, true}, Enable{-2, true}, Enable{300001, true}, Enable{0, false},
                          Enable{99999, false}, Enable{-3, false}, Enable{100000, true}, Enable{999999, true}})
    EXPECT_EQ(manager->IsButtonEnable(e.id), e.enabled) << e.id;
}

TEST_F(ItemStatusDialogManagerTest, ADialogOpensOverAnotherAndTheQueueHearsOfTheCloseAfterTheLast) {
  PlayerDataManager& p = Make();
  auto& weapons = p.GetWeaponStatusController().WeaponStatusDataList();
  WeaponStatusData& first = *weapons[0];
  WeaponStatusData& second = *weapons[1];
  manager->OpenDialog(first);
  Settle();
  manager->OpenDialog(second);
  Settle();
  // The checks rely on the order of this list: the lower dialog comes first, the one on top
  // second. The pointers stay usable after closing, because closed dialogs are kept for reuse.
  std::vector<WeaponArmorStatusDialog*> open = Active<WeaponArmorStatusDialog>();
  ASSERT_EQ(open.size(), 2u);
  EXPECT_EQ(open[0]->StatusData(), &first);
  EXPECT_EQ(open[1]->StatusData(), &second) << "the second is drawn on top";
  // The seven dialogs plus one copy, made because the weapon dialog was in use.
  EXPECT_EQ(manager->DialogList().size(), 8u);
  EXPECT_EQ(opens, 2);

  open[1]->CloseDialog();
  // Read before Settle: the item is released when the closing starts, not when its animation ends.
  EXPECT_EQ(open[1]->StatusData(), nullptr) << "a closing dialog lets go of its item";
  Settle();
  EXPECT_EQ(Active<WeaponArmorStatusDialog>(), std::vector<WeaponArmorStatusDialog*>{open[0]});
  EXPECT_EQ(closes, 0);
  // Over a weapon, a gem's plain dialog.
  manager->OpenDialog(*p.GetItemStatusData(300001));
  Settle();
  // Closes the lower dialog while the one above stays open. The report must depend on whether any
  // dialog is left, not on which one closes.
  open[0]->CloseDialog();
  Settle();
  EXPECT_EQ(closes, 0) << "the gem's dialog is still open";
  Active<ItemStatusDialog>().front()->CloseDialog();
  Settle();
  // Three dialogs were opened and closed, but the queue hears of one closing.
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(manager->IsOpenDialog());

  // Both weapon instances are free again: no third one is made.
  manager->OpenDialog(first);
  manager->OpenDialog(second);
  Settle();
  EXPECT_EQ(Active<WeaponArmorStatusDialog>().size(), 2u);
  // Still 8: the original and the copy serve the two weapons.
  EXPECT_EQ(manager->DialogList().size(), 8u);
}

TEST_F(ItemStatusDialogManagerTest, AReopenWhileTheCloseAnimationRunsMakesACopy) {
  PlayerDataManager& p = Make();
  WeaponStatusData& weapon = *p.GetWeaponStatusController().WeaponStatusDataList()[0];
  manager->OpenDialog(weapon);
  Settle();
  WeaponArmorStatusDialog* closing = Active<WeaponArmorStatusDialog>().front();
  closing->CloseDialog();
  // A single step and not Settle: the closing has begun, but the object is still active, which is
  // the state this test needs.
  Step();
  ASSERT_TRUE(closing->GetGameObject().ActiveSelf()) << "still animating";
  // The closing dialog cannot be reused yet. Taking it back would mix the new opening with the
  // running close animation, so a second instance shows the weapon.
  manager->OpenDialog(weapon);
  std::vector<WeaponArmorStatusDialog*> open = Active<WeaponArmorStatusDialog>();
  ASSERT_EQ(open.size(), 2u);
  // The closing dialog keeps its place below, so the copy is drawn over it.
  EXPECT_EQ(open[0], closing);
  EXPECT_EQ(open[1]->StatusData(), &weapon);
  EXPECT_EQ(manager->DialogList().size(), 8u);
  Settle();
  EXPECT_EQ(Active<WeaponArmorStatusDialog>(), std::vector<WeaponArmorStatusDialog*>{open[1]});
  // The first dialog has finished closing by now, but as the copy was open at that moment nothing
  // is reported.
  EXPECT_EQ(closes, 0) << "the copy is still open";
  EXPECT_TRUE(open[1]->IsOpen());
}

TEST_F(ItemStatusDialogManagerTest, ThePlainDialogsHourPacksSilhouettesAndRarityLine) {
  PlayerDataManager& p = Make();
  namespace Common = ScriptLocalization::Common;
  // Closes whatever is open first, so the front plain dialog is the one just asked for. Dialogs
  // are reused, so a returned reference may show another item after the next call; check each one
  // before calling again.
  const auto shown = [&](int32_t id) -> ItemStatusDialog& {
    CloseAll();
    manager->OpenDialog(*p.GetItemStatusData(id));
    Settle();
    return *Active<ItemStatusDialog>().front();
  };

  ItemStatusDialog& hourPack = shown(310006);
  const auto* pack = dynamic_cast<const PackItemStatusData*>(p.GetItemStatusData(310006));
  ASSERT_NE(pack, nullptr);
  // The hour pack's text is its description, an empty line, then the label for one hour, a colon
  // and the amount for that hour.
  EXPECT_EQ(hourPack.DescriptionTextLabel()->Text(), pack->Description() + "\n\n" +
                                                         platform::l10n::Format(Common::HourCount(), 1) + ":" +
                                                         pack->GetCount(1)->ToString());
  // The counterpart: a pack whose text is the bare description, so the hour line must not be added
  // to every pack.
  ItemStatusDialog& plainPack = shown(310004);
  EXPECT_EQ(plainPack.DescriptionTextLabel()->Text(), p.GetItemStatusData(310004)->Description());

  struct Tint {
    int32_t id;
    platform::engine::Color color;
  };
  // None of the three is owned, yet 900005 keeps its plain colours. Being unowned is therefore not
  // enough to turn an icon black.
  for (const Tint& t : {Tint{900007, {0, 0, 0, 1}}, Tint{900006, {0, 0, 0, 1}}, Tint{900005, {1, 1, 1, 1}}}) {
    ASSERT_FALSE(p.GetItemStatusData(t.id)->Has());
    EXPECT_EQ(shown(t.id).GetItemIcon()->ItemIconImage()->GetColor(), t.color) << t.id;
  }

  // Gems and gold carry a rarity; special statuses never show theirs.
  for (int32_t id : {300001, 300002, 900005, 310006}) {
    const IItemStatusData& item = *p.GetItemStatusData(id);
    ItemStatusDialog& d = shown(id);
    // The expectation is worked out from the item's own data, so a changed rarity in the master
    // does not break the test. The kind overrides the rarity for special statuses.
    const bool expected = item.Rarity() != RarityType::None && Define::GetItemKind(id) != ItemKind::SpecialStatus;
    EXPECT_EQ(d.RarityText()->GetGameObject().ActiveSelf(), expected) << id;
    EXPECT_EQ(d.NameText()->Text(), item.Name());
    if (expected) {
      EXPECT_EQ(d.RarityText()->Color(), ColorDefine::RarityColor(item.Rarity()));
    }
  }
  class Plain : public LooseItem {
   public:
    using LooseItem::LooseItem;
    // Changes nothing but the rarity, so the first two checks below use the same id and differ in
    // rarity alone.
    RarityType Rarity() const override { return RarityType::None; }
  };
  EXPECT_FALSE(ItemStatusDialog::ShowsRarity(Plain(300001))) << "rarity 0";
  EXPECT_TRUE(ItemStatusDialog::ShowsRarity(LooseItem(300001)));
  // LooseItem is Rare, so for this id and the next it is the id that hides the line, not a missing
  // rarity.
  EXPECT_FALSE(ItemStatusDialog::ShowsRarity(LooseItem(-2))) << "season points";
  EXPECT_FALSE(ItemStatusDialog::ShowsRarity(LooseItem(-1))) << "boost time";
}

}  // namespace
}  // namespace status_test
