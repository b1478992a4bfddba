// The weapon and armour dialog: its looks for the equipped, a weaker owned, an unowned
// and a boosted weapon, armour's plain value, the copies gauge, redraws when the
// equipment changes, and tab mode with the tab's level-up and equip refusing what the
// state refuses.
#include <gtest/gtest.h>

#include <optional>

#include "core/ColorDefine.h"
#include "core/Define.h"
#include "core/NumberUnit.h"
#include "platform/ui/TestDriver.h"
#include "screens/hero/status/StatusDialogFixture.h"
#include "screens/hero/status/StatusDialogLooks.h"
#include "shell/GradationController.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"
#include "state/player/PlayerDataManager.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/ItemIcon.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/widgets/GaugeAnimation.h"

namespace status_test {
namespace {

using namespace Orvane;
namespace Common = ScriptLocalization::Common;

// Expected numbers are formatted from the state's values instead of being typed out, so the tests
// follow the packaged data.
std::string Readable(float v) { return NumberUnit::ToReadableString(v, true, true); }

class WeaponArmorStatusDialogTest : public StatusDialogTest {
 protected:
  // Closes what is open first, so the item asked for is the one left on screen. The manager reuses
  // closed instances, so a reference from an earlier call may by now show the newer item; finish
  // with one before asking for the next.
  WeaponArmorStatusDialog& Shown(const IItemStatusData& item) {
    CloseAll();
    manager->OpenDialog(item);
    Settle();
    return *Active<WeaponArmorStatusDialog>().back();
  }
};

// The stages build on each other: the equipment set in one is what the next compares against, and
// the boost comes last because it changes the stronger weapon's value.
TEST_F(WeaponArmorStatusDialogTest, TheLooksOfTheEquippedAWeakerAnUnownedAndABoostedWeapon) {
  PlayerDataManager& p = Make();
  WeaponStatusController& controller = p.GetWeaponStatusController();
  auto& weapons = controller.WeaponStatusDataList();
  WeaponStatusData& a = *weapons[0];
  WeaponStatusData& b = *weapons[1];
  Own(a, 5);
  Own(b, 1);
  // A level of 5 against 1 does not settle which packaged weapon is worth more, so the roles go by
  // Value(). Comparing addresses then gives weak the other one, and the assertion below rules out
  // a tie.
  WeaponStatusData& strong = a.Value() > b.Value() ? a : b;
  WeaponStatusData& weak = &strong == &a ? b : a;
  ASSERT_GT(strong.Value(), weak.Value());
  ASSERT_TRUE(controller.SetEquipmentId(strong.Id()));

  WeaponArmorStatusDialog& equipped = Shown(strong);
  // The dialog is told which item is the strongest and does not work it out itself. The icon
  // follows at the next StatusUpdate.
  equipped.SetMaxStatusItemData(strong.Id());
  equipped.StatusUpdate();
  EXPECT_TRUE(equipped.EquipText()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(equipped.ParameterContent()->ActiveSelf()) << "no difference to itself";
  EXPECT_FALSE(equipped.EquipButton()->IsEnable());
  EXPECT_EQ(equipped.EquipButton()->StatusIndex(), SelectStatusButton::ImpossibleIndex);
  EXPECT_FALSE(equipped.MaxPowerNoticeIcon()->IsLit()) << "the strongest, but equipped";
  EXPECT_FALSE(equipped.ButtonParent()->ActiveSelf()) << "detail mode";
  EXPECT_TRUE(equipped.CloseScreen()->ActiveSelf());
  EXPECT_EQ(equipped.StatusNameText()->Text(), Common::Attack());
  EXPECT_EQ(equipped.StatusIconImage()->Sprite(), WeaponArmorStatusDialog::AttackSprite);
  EXPECT_EQ(equipped.TypeIconImage()->Sprite(), WeaponArmorStatusDialog::WeaponTypeSprite);

  WeaponArmorStatusDialog& weaker = Shown(weak);
  EXPECT_FALSE(weaker.EquipText()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(weaker.ParameterContent()->ActiveSelf());
  // The difference is the shown weapon minus the equipped one. With values of 100 and 150, say,
  // the text is that of -50, and the colour and the arrow are those of a loss.
  EXPECT_EQ(weaker.ChangeParameter()->Text(), Readable(weak.Value() - strong.Value()));
  EXPECT_EQ(weaker.ChangeParameter()->Color(), ColorDefine::LightBlue1);
  EXPECT_EQ(weaker.StatusChangeIcon()->Sprite(), WeaponArmorStatusDialog::StatusDownSprite);
  EXPECT_TRUE(weaker.EquipButton()->IsEnable());
  EXPECT_EQ(weaker.StatusText()->Text(), Readable(weak.Value()));
  EXPECT_EQ(weaker.StatusText()->Color(), (platform::engine::Color{1, 1, 1, 1}));
  EXPECT_FALSE(weaker.MaxPowerNoticeIcon()->IsLit());
  // weak is in truth the lesser weapon, yet the icon lights once its id is named: owned, not
  // equipped and matching the id are what count.
  weaker.SetMaxStatusItemData(weak.Id());
  weaker.StatusUpdate();
  EXPECT_TRUE(weaker.MaxPowerNoticeIcon()->IsLit()) << "owned, not equipped, the strongest";

  // Seen from the weaker one, the stronger shows a gain.
  ASSERT_TRUE(controller.SetEquipmentId(weak.Id()));
  // The same two weapons with the equipment swapped, so the difference changes sign and the gain's
  // colour and sprite must appear.
  WeaponArmorStatusDialog& stronger = Shown(strong);
  EXPECT_EQ(stronger.ChangeParameter()->Color(), ColorDefine::Yellow2);
  EXPECT_EQ(stronger.StatusChangeIcon()->Sprite(), WeaponArmorStatusDialog::StatusUpSprite);

  WeaponStatusData& unowned = *weapons[2];
  ASSERT_FALSE(unowned.Has());
  WeaponArmorStatusDialog& none = Shown(unowned);
  EXPECT_TRUE(none.BlackCoverImage()->ActiveSelf());
  // Opaque black as the tint turns the icon of an unowned item into a silhouette.
  EXPECT_EQ(none.GetItemIcon()->ItemIconImage()->GetColor(), (platform::engine::Color{0, 0, 0, 1}));
  EXPECT_FALSE(none.LevelText()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(none.EquipButton()->IsEnable());
  EXPECT_FALSE(none.LevelUpButton()->IsEnable());
  // Naming the unowned weapon as the strongest leaves ownership as the only reason for the icon to
  // stay dark.
  none.SetMaxStatusItemData(unowned.Id());
  none.StatusUpdate();
  EXPECT_FALSE(none.MaxPowerNoticeIcon()->IsLit()) << "not owned";

  // The skills' rate on the weapon: the base value with the bonus in brackets, smaller.
  strong.SetAttackRate(1.5f);
  WeaponArmorStatusDialog& boosted = Shown(strong);
  // The bracketed text is only due when the two values differ, so the rate must have had an effect
  // before the text is compared.
  ASSERT_NE(strong.Value(), strong.DefaultValue());
  const ColorDefine::Color y = ColorDefine::Yellow2;
  // The whole string is compared, so the nesting counts: the size tag of 70 percent sits inside
  // the colour tag, and the base value stays outside both. A value of 150 over a default of 100
  // formats 100 first and then 50 in the brackets.
  EXPECT_EQ(boosted.StatusText()->Text(),
            Readable(strong.DefaultValue()) + " " +
                Define::ColorHtmlText(Define::SizeHtmlTextPercent("(" + Readable(strong.Value() - strong.DefaultValue()) + ")", 70),
                                      Define::ColorToHex(y.r, y.g, y.b, y.a)));
  EXPECT_FALSE(boosted.BlackCoverImage()->ActiveSelf());
  EXPECT_EQ(boosted.LevelText()->Text(), Define::SizeHtmlText(Common::Lv(), 16) + std::to_string(strong.Level()));
}

TEST_F(WeaponArmorStatusDialogTest, ArmourShowsItsPlainValueAndAFullGaugeInTheAffordableColours) {
  PlayerDataManager& p = Make();
  ArmorStatusController& armors = p.GetArmorStatusController();
  ArmorStatusData& armor = *armors.ArmorStatusDataList()[0];
  Own(armor, 1);
  const int need = MainGame::UI::CopiesNeeded(armor);
  ASSERT_GT(need, 0);
  // Adds only what is missing, whatever Own left there. With need at 4 and one copy held it adds 4
  // + 2 - 1 = 5, which makes 6.
  armor.AddQuantity(need + 2 - armor.Quantity());
  ASSERT_EQ(armor.Quantity(), need + 2);

  WeaponArmorStatusDialog& d = Shown(armor);
  EXPECT_EQ(d.StatusNameText()->Text(), Common::HP());
  EXPECT_EQ(d.StatusIconImage()->Sprite(), WeaponArmorStatusDialog::HitPointSprite);
  EXPECT_EQ(d.TypeIconImage()->Sprite(), WeaponArmorStatusDialog::ArmorTypeSprite);
  EXPECT_EQ(d.StatusText()->Text(), Readable(armor.Value()));
  EXPECT_EQ(d.StatusText()->Color(), (platform::engine::Color{1, 1, 1, 1}));
  // The copies exceed the need, so the ratio is above 1; the check accepts a fill that is clamped
  // to 1 as well as one that is not.
  EXPECT_GE(d.GaugeImage()->FillAmount(), 1.0f);
  EXPECT_EQ(d.QuantityText()->Text(), std::to_string(need + 2) + Common::USlash() + std::to_string(need));
  EXPECT_EQ(d.GaugeGradation()->ColorTop(), ColorDefine::LevelUpItemGaugeMaxTopColor);
  EXPECT_EQ(d.GaugeGradation()->ColorBottom(), ColorDefine::LevelUpItemGaugeMaxBottomColor);
  EXPECT_EQ(d.LevelUpButton()->StatusIndex(), MainGame::UI::LevelUpPossibleLook);
  EXPECT_TRUE(d.LevelUpButton()->Badge()->IsLit());

  // At the highest level the button exchanges surplus copies.
  armor.SaveData().SetLevel(armor.MaxLevel());
  // The level was written straight into the save data, so the open dialog is redrawn by hand.
  d.StatusUpdate();
  EXPECT_EQ(d.LevelText()->Text(), Common::MAX());
  const int exchange = armor.ExchangeQuantity();
  EXPECT_EQ(d.QuantityText()->Text(), std::to_string(armor.Quantity()) + Common::USlash() + std::to_string(exchange));
  EXPECT_EQ(d.LevelUpButton()->ButtonText()->Text(), Common::Synthetic());
  // The exchange price comes from the packaged data and is not set by the test, so both outcomes
  // are allowed for. Holding exactly the price counts as affordable: 6 copies against a price of 6
  // can be exchanged, against 7 they cannot.
  const bool affordable = armor.Quantity() >= exchange;
  EXPECT_EQ(d.LevelUpButton()->StatusIndex(),
            affordable ? MainGame::UI::SyntheticPossibleLook : MainGame::UI::SyntheticImpossibleLook);
  EXPECT_EQ(d.GaugeGradation()->ColorTop(),
            affordable ? ColorDefine::LevelUpItemGaugeMaxTopColor : ColorDefine::LevelUpItemGaugeDefaultTopColor);
}

TEST_F(WeaponArmorStatusDialogTest, AnOpenDialogAndAClosedCopyFollowTheEquipment) {
  PlayerDataManager& p = Make();
  WeaponStatusController& controller = p.GetWeaponStatusController();
  auto& weapons = controller.WeaponStatusDataList();
  Own(*weapons[0], 3);
  Own(*weapons[1], 1);
  ASSERT_TRUE(controller.SetEquipmentId(weapons[0]->Id()));
  // Two openings with no closing between them put two instances on screen. Active sorts them by
  // sibling index, so the second weapon is at index 1, on top.
  manager->OpenDialog(*weapons[0]);
  manager->OpenDialog(*weapons[1]);
  Settle();
  std::vector<WeaponArmorStatusDialog*> open = Active<WeaponArmorStatusDialog>();
  ASSERT_EQ(open.size(), 2u);
  WeaponArmorStatusDialog& top = *open[1];
  EXPECT_FALSE(top.EquipText()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(top.EquipButton()->IsEnable());

  ASSERT_TRUE(controller.SetEquipmentId(weapons[1]->Id()));
  // Both open dialogs must change within the SetEquipmentId call, since no frame and no
  // StatusUpdate comes between.
  EXPECT_TRUE(top.EquipText()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(top.ParameterContent()->ActiveSelf());
  EXPECT_FALSE(top.EquipButton()->IsEnable());
  EXPECT_FALSE(open[0]->EquipText()->GetGameObject().ActiveSelf()) << "the first one is no longer equipped";
  EXPECT_TRUE(open[0]->EquipButton()->IsEnable());

  // The copy, now closed, compares against the new equipment when it opens again.
  CloseAll();
  manager->OpenDialog(*weapons[0]);
  manager->OpenDialog(*weapons[1]);
  Settle();
  EXPECT_TRUE(Active<WeaponArmorStatusDialog>()[1]->EquipText()->GetGameObject().ActiveSelf());
}

TEST_F(WeaponArmorStatusDialogTest, InTabModeTheTabsButtonsLevelAndEquipOnlyWhatTheStateAllows) {
  PlayerDataManager& p = Make();
  WeaponStatusController& controller = p.GetWeaponStatusController();
  auto& weapons = controller.WeaponStatusDataList();
  WeaponStatusData& equipped = *weapons[0];
  WeaponStatusData& other = *weapons[1];
  WeaponStatusData& unowned = *weapons[2];
  Own(equipped, 1);
  Own(other, 1);
  ASSERT_TRUE(controller.SetEquipmentId(equipped.Id()));

  // What the weapon tab wires: the controller's level-up with the dialog's feedback, and
  // the equip action.
  int levelUps = 0, equips = 0, closed = 0;
  WeaponArmorStatusDialog* dialog = nullptr;
  // Builds the actions for one item. The item is captured as a pointer, so each set stays tied to
  // its own item after this lambda returns. The counters, the controller and dialog are captured
  // by reference and must live as long as the dialog can call back.
  const auto actions = [&](LevelUpItemStatusData& item) {
    ItemStatusDialogManager::WeaponArmorTabActions a;
    a.onLevelUp = [&, item = &item] {
      ++levelUps;
      std::optional<LevelUpItemStatusController::LevelUpData> levelUp;
      std::optional<LevelUpItemStatusController::ExchangeData> exchange;
      // The feedback plays only when the controller accepted the level-up. dialog is null until
      // the manager has returned it, hence the check.
      if (controller.LevelUp(*item, levelUp, exchange) && dialog != nullptr) dialog->LevelUp();
    };
    a.onEquip = [&, item = &item] {
      ++equips;
      controller.SetEquipmentId(item->Id());
      if (dialog != nullptr) dialog->StatusUpdate();
    };
    a.onClose = [&] { ++closed; };
    // Each set names other as the strongest, also the one made for the unowned weapon.
    a.maxPowerItemId = other.Id();
    return a;
  };
  dialog = manager->OpenWeaponArmorDialog(other, actions(other));
  ASSERT_NE(dialog, nullptr);
  Settle();
  EXPECT_EQ(manager->WeaponArmorTabDialog(), dialog);
  EXPECT_TRUE(dialog->ButtonParent()->ActiveSelf());
  EXPECT_FALSE(dialog->CloseScreen()->ActiveSelf()) << "the tab's list stays usable";
  EXPECT_EQ(dialog->Obj()->GetComponent<platform::ui::RectTransform>()->AnchoredPosition().y,
            WeaponArmorStatusDialog::EquipDialogParentPositionY);
  EXPECT_EQ(dialog->CloseButton()->GetGameObject().GetComponent<platform::ui::RectTransform>()->AnchoredPosition(),
            WeaponArmorStatusDialog::TabCloseButtonPosition);
  EXPECT_TRUE(dialog->MaxPowerNoticeIcon()->IsLit());

  // Copies short: the level-up button refuses the tap.
  ASSERT_LT(other.Quantity(), MainGame::UI::CopiesNeeded(other));
  // Unlike a direct OnClick, the driver finds the button by its path and advances the fixture
  // through Step.
  platform::ui::TestDriver driver([this] { Step(); });
  // These are the object names in the hierarchy, starting with the screen and the manager the
  // fixture creates; renaming one of them breaks the taps.
  const std::string buttons = "Hud/ItemStatusDialogManager/WeaponArmorStatusDialog/Window/Body/ButtonParent/";
  // A successful Tap says only that the button was reached. That it refused shows in the counter
  // staying at 0 and the level at 1.
  ASSERT_TRUE(driver.Tap(buttons + "LevelUpButton")) << driver.WhyUnreachable(buttons + "LevelUpButton");
  Run(0.5);
  EXPECT_EQ(levelUps, 0);
  EXPECT_EQ(other.Level(), 1);

  // The full need is added on top of what is held, so the copies suffice in any case. The button
  // is drawn anew only by the StatusUpdate that follows.
  other.AddQuantity(MainGame::UI::CopiesNeeded(other));
  dialog->StatusUpdate();
  ASSERT_TRUE(dialog->LevelUpButton()->IsEnable());
  // Taken just before the tap, so that plays from earlier do not count.
  const int flashes = dialog->GetGaugeAnimation()->PlayCount();
  ASSERT_TRUE(driver.Tap(buttons + "LevelUpButton"));
  Run(0.5);
  EXPECT_EQ(levelUps, 1);
  EXPECT_GT(other.Level(), 1);
  EXPECT_EQ(dialog->GetGaugeAnimation()->PlayCount(), flashes + 1) << "the level-up feedback";
  EXPECT_EQ(dialog->LevelText()->Text(), MainGame::UI::ItemLevelText(other));

  ASSERT_TRUE(driver.Tap(buttons + "EquipButton"));
  Run(0.5);
  EXPECT_EQ(equips, 1);
  EXPECT_EQ(controller.EquipmentWeaponData(), &other);
  EXPECT_TRUE(dialog->EquipText()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(dialog->EquipButton()->IsEnable());
  // other is still the item named as the strongest; being equipped is what puts the icon out.
  EXPECT_FALSE(dialog->MaxPowerNoticeIcon()->IsLit()) << "equipped now";

  // Another item refills the same dialog; an unowned one cannot be equipped.
  WeaponArmorStatusDialog* again = manager->OpenWeaponArmorDialog(unowned, actions(unowned));
  EXPECT_EQ(again, dialog);
  EXPECT_EQ(dialog->StatusData(), &unowned);
  EXPECT_FALSE(dialog->EquipButton()->IsEnable());
  ASSERT_TRUE(driver.Tap(buttons + "EquipButton"));
  Run(0.5);
  // The count stays at 1 because the disabled button never ran the action. The controller is then
  // asked directly, to show that the refusal does not depend on the button.
  EXPECT_EQ(equips, 1);
  EXPECT_FALSE(controller.SetEquipmentId(unowned.Id())) << "the state refuses it too";
  EXPECT_EQ(controller.EquipmentWeaponData(), &other);

  // The same item asked for again closes the dialog; its close action runs once.
  EXPECT_EQ(manager->OpenWeaponArmorDialog(unowned, actions(unowned)), nullptr);
  Settle();
  EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
  // Both sets of actions count into closed, so 1 also shows that refilling the dialog with another
  // item did not run a close action.
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(manager->WeaponArmorTabDialog(), nullptr);
  EXPECT_EQ(closes, 1);

  // Opened from an icon, the same instance is in detail mode again.
  manager->OpenDialog(equipped);
  Settle();
  ASSERT_EQ(Active<WeaponArmorStatusDialog>().front(), dialog);
  EXPECT_FALSE(dialog->ButtonParent()->ActiveSelf());
  EXPECT_TRUE(dialog->CloseScreen()->ActiveSelf());
  EXPECT_EQ(dialog->Obj()->GetComponent<platform::ui::RectTransform>()->AnchoredPosition().y, 0);
  EXPECT_EQ(dialog->CloseButton()->GetGameObject().GetComponent<platform::ui::RectTransform>()->AnchoredPosition(),
            WeaponArmorStatusDialog::DetailCloseButtonPosition);
  dialog->CloseDialog();
  Settle();
  // Still 1: the tab's close action must not linger on the instance when it is used again in
  // detail mode.
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace status_test
