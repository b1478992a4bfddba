/*
 * Builds and drives one reusable dialog that shows a single weapon or armour, either as a plain
 * detail view or as part of a tab with level-up and equip buttons. Create lays out the widgets
 * once and leaves the dialog hidden; both public openings go through Open, which picks the mode,
 * fills the fixed parts with SetData and the changing parts with SetStatus. The equipped weapon
 * and armour, the strongest item's id and the button actions are pushed in from outside and
 * outlive a closing, while the shown item is dropped. Later redraws go through StatusUpdate and do
 * nothing while the dialog is inactive.
 */
#include "screens/hero/status/WeaponArmorStatusDialog.h"

#include "core/ColorDefine.h"
#include "core/Define.h"
#include "core/Localization.h"
#include "core/NumberUnit.h"
#include "screens/hero/status/StatusDialogLooks.h"
#include "shell/GradationController.h"
#include "shell/NoticeIcon.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"
#include "state/characters/ArmorStatusController.h"
#include "state/characters/IWeaponArmorStatus.h"
#include "state/characters/WeaponStatusController.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/ItemIcon.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/widgets/Counters.h"
#include "ui/widgets/GaugeAnimation.h"

namespace Orvane::MainGame::UI {

using platform::engine::GameObject;
namespace Common = ScriptLocalization::Common;

namespace {

// Base value, bonus and difference all go through this one helper, so numbers shown side by side
// keep the same format.
std::string WeaponArmorValueText(float value) { return NumberUnit::ToReadableString(value, true, true); }

}  // namespace

WeaponArmorStatusDialog* WeaponArmorStatusDialog::Create(GameObject* parent) {
  Kit::DialogFrame::Options options;
  options.closeButtonAt = DetailCloseButtonPosition;
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "WeaponArmorStatusDialog", {880, 720}, {}, options);
  auto* d = frame.root.Object().AddComponent<WeaponArmorStatusDialog>();
  d->nameText_ = frame.titleText;
  // Kept because Open has to switch the tap-outside cover on or off for each mode.
  d->closeScreen_ = &frame.closeScreen.Object();
  Kit::Node body = frame.body;

  // The picture with its glow, cover, badge and equipped label.
  Kit::Node picture = body.Child("Picture").Box({200, 200}, {20, -10}, {0, 1}).Pivot({0, 1});
  d->levelUpEffect_ = LevelUpEffect::Create("LevelUpEffect", &picture.Object(), 180);
  Kit::Node(d->levelUpEffect_.Get()->GetGameObject()).Box({234, 234});
  d->itemIcon_ = ItemIcon::Create("ItemIcon", &picture.Object(), 180);
  Kit::Node(d->itemIcon_.Get()->GetGameObject()).Box({180, 180});
  d->blackCoverImage_ = &picture.Child("BlackCoverImage").Fill().AddImage({}, {0, 0, 0, 0.55f}).Object();
  Kit::Label(picture.Child("EquipText"), Common::EquipmentNow(), Kit::TextStyle::Small)
      .Box({200, 44}, {0, 0}, {0.5f, 0})
      .Pivot({0.5f, 0})
      .Into(d->equipText_);
  d->maxPowerNoticeIcon_ = NoticeIcon::Create("MaxPowerNoticeIcon", &picture.Object());
  Kit::Node(d->maxPowerNoticeIcon_.Get()->GetGameObject()).Box({48, 48}, {-4, -4}, {1, 1});

  Kit::Label(body.Child("RarityText"), {}, Kit::TextStyle::RowTitle, Kit::TextAnchor::MiddleLeft)
      .Box({440, 56}, {250, -10}, {0, 1})
      .Pivot({0, 1})
      .Into(d->rarityText_);
  body.Child("TypeIconImage").Box({64, 64}, {-20, -10}, {1, 1}).Pivot({1, 1}).AddImage(WeaponTypeSprite).Into(
      d->typeIconImage_);
  Kit::Label(body.Child("LevelText"), {}, Kit::TextStyle::RowTitle, Kit::TextAnchor::MiddleLeft)
      .Box({300, 56}, {250, -76}, {0, 1})
      .Pivot({0, 1})
      .Into(d->levelText_);

  // The copies gauge with its count.
  const CopiesGaugeParts gauge = BuildCopiesGauge(body, {520, 44}, {250, -150});
  d->gaugeImage_ = gauge.gauge.gaugeImage;
  d->gaugeGradation_ = gauge.gauge.gradation;
  d->gaugeAnimation_ = gauge.animation;
  d->quantityText_ = gauge.gauge.quantityText;

  // The value and the difference to the equipped one.
  Kit::Node status = body.Child("Status").Box({800, 80}, {0, -260}, {0.5f, 1}).Pivot({0.5f, 1});
  status.Child("StatusIconImage").Box({64, 64}, {20, 0}, {0, 0.5f}).Pivot({0, 0.5f}).AddImage(AttackSprite).Into(
      d->statusIconImage_);
  Kit::Label(status.Child("StatusNameText"), {}, Kit::TextStyle::RowTitle, Kit::TextAnchor::MiddleLeft)
      .Box({160, 64}, {100, 0}, {0, 0.5f})
      .Pivot({0, 0.5f})
      .Into(d->statusNameText_);
  Kit::Label(status.Child("StatusText"), {}, Kit::TextStyle::RowTitle, Kit::TextAnchor::MiddleLeft)
      .Box({300, 64}, {270, 0}, {0, 0.5f})
      .Pivot({0, 0.5f})
      .Into(d->statusText_);
  // Fits exactly beside the value text: that one runs from 270 to 570 in the 800 wide row, and
  // this block, 220 wide and 10 in from the right edge, starts at 570. Inside it the icon takes
  // 48, the number starts at 56 and is 164 wide, which again makes 220. Widening one of them makes
  // it overlap or overrun.
  Kit::Node parameter = status.Child("ParameterContent").Box({220, 64}, {-10, 0}, {1, 0.5f}).Pivot({1, 0.5f});
  d->parameterContent_ = &parameter.Object();
  parameter.Child("StatusChangeIcon").Box({48, 48}, {0, 0}, {0, 0.5f}).Pivot({0, 0.5f}).AddImage(StatusUpSprite).Into(
      d->statusChangeIcon_);
  Kit::Label(parameter.Child("ChangeParameter"), {}, Kit::TextStyle::RowTitle, Kit::TextAnchor::MiddleLeft)
      .Box({164, 64}, {56, 0}, {0, 0.5f})
      .Pivot({0, 0.5f})
      .Into(d->changeParameter_);

  // The tab's buttons.
  Kit::Node buttons = body.Child("ButtonParent").Box({800, 120}, {0, 20}, {0.5f, 0}).Pivot({0.5f, 0});
  d->buttonParent_ = &buttons.Object();
  SelectStatusButton* levelUp = CreateLevelUpButton(&buttons.Object());
  // The two buttons sit 380 apart and are 340 wide, which leaves a gap of 40.
  Kit::Node(levelUp->GetGameObject()).Box({340, 110}, {-190, 0});
  d->levelUpButton_ = levelUp;
  SelectStatusButton* equip = SelectStatusButton::Create("EquipButton", &buttons.Object());
  Kit::Node(equip->GetGameObject()).Box({340, 110}, {190, 0});
  equip->SetText(Common::Equipment());
  d->equipButton_ = equip;
  // Both click handlers look the action up at click time, so SetCallback may come after Create and
  // may replace the actions later. Until an action is set, a click does nothing.
  levelUp->SetClick([d] {
    if (d->onLevelUp_) d->onLevelUp_();
  });
  equip->SetClick([d] {
    if (d->onEquip_) d->onEquip_();
  });

  frame.Bind(*d);
  // Stays hidden until an opening has filled it with an item.
  frame.root.Object().SetActive(false);
  return d;
}

void WeaponArmorStatusDialog::OpenDialog(LevelUpItemStatusData* statusData) { Open(statusData, false); }

void WeaponArmorStatusDialog::OpenEquipDialog(LevelUpItemStatusData* statusData, Action onCloseAction) {
  onCloseAction_ = std::move(onCloseAction);
  Open(statusData, true);
}

// Shared by both modes. A null item leaves the dialog showing what it showed before. The kind and
// the interface pointer must be set before SetData, which chooses sprites, labels and the
// comparison by them.
void WeaponArmorStatusDialog::Open(LevelUpItemStatusData* statusData, bool isTabMode) {
  if (statusData == nullptr) return;
  statusData_ = statusData;
  // Null when the item has no attack or hit-point value; SetStatus then skips the value and the
  // difference.
  weaponArmorStatus_ = dynamic_cast<IWeaponArmorStatus*>(statusData);
  itemKind_ = Define::GetItemKind(statusData->Id());
  isTabMode_ = isTabMode;
  if (GameObject* window = Obj()) {
    if (auto* rect = window->GetComponent<platform::ui::RectTransform>()) {
      platform::engine::Vector2 at = rect->AnchoredPosition();
      // Only the height changes with the mode, 260 in a tab and 0 in detail; x keeps what the
      // layout gave it. Both cases are written because the same window may have been opened last
      // in the other mode.
      at.y = isTabMode ? EquipDialogParentPositionY : 0;
      rect->SetAnchoredPosition(at);
    }
  }
  if (GameObject* cover = closeScreen_.Get()) cover->SetActive(!isTabMode);
  if (GameObject* buttons = buttonParent_.Get()) buttons->SetActive(isTabMode);
  // Filled before the base opening runs, so the dialog doesn't come up with the previous item's
  // contents.
  SetData();
  // An opening while the dialog is already up just swaps the item and the mode, without running
  // the base opening a second time.
  if (!GetGameObject().ActiveInHierarchy() || !IsOpen()) TaskDialog::OpenDialog();
  if (CommonButton* close = CloseButton())
    if (auto* rect = close->GetGameObject().GetComponent<platform::ui::RectTransform>())
      rect->SetAnchoredPosition(isTabMode ? TabCloseButtonPosition : DetailCloseButtonPosition);
}

void WeaponArmorStatusDialog::SetCallback(Action onLevelUp, Action onEquip) {
  onLevelUp_ = std::move(onLevelUp);
  onEquip_ = std::move(onEquip);
}

// Stores the id without redrawing; the badge follows at the next SetStatus, for example through
// SetEquipParameter or StatusUpdate.
void WeaponArmorStatusDialog::SetMaxStatusItemData(int32_t maxPowerItemId) { maxPowerItemId_ = maxPowerItemId; }

// Keeps the pointer, not a copy, so the data must stay alive while it is set here. Null means no
// weapon is equipped; a bare nullptr would be ambiguous between the two overloads, so the caller
// has to pass a typed pointer.
void WeaponArmorStatusDialog::SetEquipParameter(WeaponStatusData* equipWeaponStatus) {
  equipWeaponStatus_ = equipWeaponStatus;
  StatusUpdate();
}

void WeaponArmorStatusDialog::SetEquipParameter(ArmorStatusData* equipArmorStatus) {
  equipArmorStatus_ = equipArmorStatus;
  StatusUpdate();
}

// Each branch converts to the shared interface, and a null pointer stays null, so callers must
// check the result. Every kind other than weapon gets the armour.
IWeaponArmorStatus* WeaponArmorStatusDialog::EequipStatus() const {
  if (itemKind_ == ItemKind::Weapon) return equipWeaponStatus_;
  return equipArmorStatus_;
}

// Compares object identity, not ids: the item passed to the opening must be the very object passed
// to SetEquipParameter. Kinds other than weapon and armour are never equipped.
bool WeaponArmorStatusDialog::IsEquipped() const {
  if (statusData_ == nullptr) return false;
  if (itemKind_ == ItemKind::Armor)
    return equipArmorStatus_ != nullptr && statusData_ == static_cast<LevelUpItemStatusData*>(equipArmorStatus_);
  if (itemKind_ == ItemKind::Weapon)
    return equipWeaponStatus_ != nullptr && statusData_ == static_cast<LevelUpItemStatusData*>(equipWeaponStatus_);
  return false;
}

// Needs a non-null statusData_, which Open guarantees. It calls SetStatus directly because
// StatusUpdate would return early while the dialog is still inactive.
void WeaponArmorStatusDialog::SetData() {
  LevelUpItemStatusData& data = *statusData_;
  const bool weapon = itemKind_ == ItemKind::Weapon;
  if (TextEx* name = nameText_.Get()) name->SetText(data.Name());
  if (TextEx* rarity = rarityText_.Get()) {
    rarity->SetText(Localization::GetText(LocalizeSheet::Define, "Rarity", static_cast<int32_t>(data.Rarity())));
    rarity->SetColor(ColorDefine::RarityColor(data.Rarity()));
  }
  if (ItemIcon* icon = itemIcon_.Get()) icon->SetData(&data);
  if (platform::ui::Image* image = statusIconImage_.Get()) image->SetSprite(weapon ? AttackSprite : HitPointSprite);
  if (TextEx* statusName = statusNameText_.Get()) statusName->SetText(weapon ? Common::Attack() : Common::HP());
  if (platform::ui::Image* image = typeIconImage_.Get()) image->SetSprite(weapon ? WeaponTypeSprite : ArmorTypeSprite);
  // LevelUp may have started the glow and the gauge flash for the item shown before, and the same
  // widgets now serve another one.
  if (LevelUpEffect* effect = levelUpEffect_.Get()) effect->Stay();
  if (GaugeAnimation* gauge = gaugeAnimation_.Get()) gauge->Clear();
  SetStatus();
}

// Redraws what a level-up, a change of equipment or new copies can alter; name, rarity and type
// icons are left to SetData. With no item it returns, so a setter called after DataReset is
// harmless.
void WeaponArmorStatusDialog::SetStatus() {
  if (statusData_ == nullptr) return;
  LevelUpItemStatusData& data = *statusData_;
  const bool equipped = IsEquipped();
  const bool has = data.Has();
  if (TextEx* equip = equipText_.Get()) equip->GetGameObject().SetActive(equipped);
  if (TextEx* level = levelText_.Get()) level->SetRichText(ItemLevelText(data));
  SetOwnedLook(has, levelText_.Get(), blackCoverImage_.Get(), itemIcon_.Get());
  // The gauge comes first because its result tells the level-up button whether the copies suffice.
  const bool affordable = SetCopiesGauge(data, {gaugeImage_.Get(), gaugeGradation_.Get(), quantityText_.Get()});
  SetLevelUpButton(levelUpButton_.Get(), data, affordable);

  if (weaponArmorStatus_ != nullptr) {
    const float value = weaponArmorStatus_->Value();
    const float base = weaponArmorStatus_->DefaultValue();
    if (TextEx* text = statusText_.Get()) {
      text->SetColor({1, 1, 1, 1});
      // Example: base 100 and value 120 give the base 100, then the bonus 20 in brackets at 70
      // percent size in Yellow2. When the two are equal only the plain value is written.
      if (value != base) {
        const std::string bonus =
            Define::ColorHtmlText(Define::SizeHtmlTextPercent("(" + WeaponArmorValueText(value - base) + ")", 70),
                                  Define::ColorToHex(ColorDefine::Yellow2.r, ColorDefine::Yellow2.g,
                                                     ColorDefine::Yellow2.b, ColorDefine::Yellow2.a));
        text->SetRichText(WeaponArmorValueText(base) + " " + bonus);
      } else {
        text->SetRichText(WeaponArmorValueText(value));
      }
    }
    // Nothing of the kind equipped: no difference to show.
    const IWeaponArmorStatus* equippedStatus = EequipStatus();
    // Example: value 120 against an equipped 150 gives -30, shown with the down icon in
    // LightBlue1. Equal values also take the down icon and colour, but the block is hidden at 0,
    // as it is for the equipped item itself.
    const float diff = equippedStatus != nullptr ? value - equippedStatus->Value() : 0.0f;
    if (TextEx* change = changeParameter_.Get()) {
      change->SetText(WeaponArmorValueText(diff));
      change->SetColor(diff > 0 ? ColorDefine::Yellow2 : ColorDefine::LightBlue1);
    }
    if (platform::ui::Image* icon = statusChangeIcon_.Get()) icon->SetSprite(diff > 0 ? StatusUpSprite : StatusDownSprite);
    if (GameObject* content = parameterContent_.Get())
      content->SetActive(equippedStatus != nullptr && !equipped && diff != 0);
  }
  // An item can be equipped only if it is owned and not already on; the badge adds the condition
  // that its id is the strongest one.
  if (SelectStatusButton* equip = equipButton_.Get()) equip->SetPossible(!equipped && has);
  if (NoticeIcon* badge = maxPowerNoticeIcon_.Get()) badge->SetActive(!equipped && has && data.Id() == maxPowerItemId_);
}

void WeaponArmorStatusDialog::StatusUpdate() {
  if (!GetGameObject().ActiveInHierarchy()) return;
  SetStatus();
}

// The levelling itself has already been done by the caller. The redraw comes first, so the effects
// play over the new level and count.
void WeaponArmorStatusDialog::LevelUp() {
  if (!GetGameObject().ActiveInHierarchy()) return;
  StatusUpdate();
  if (LevelUpEffect* effect = levelUpEffect_.Get()) effect->StartEffect(0);
  if (GaugeAnimation* gauge = gaugeAnimation_.Get()) gauge->PlayAnimation();
}

// The item is dropped only after the base closing has run, so code running inside that closing can
// still read it.
void WeaponArmorStatusDialog::CloseDialog() {
  TaskDialog::CloseDialog();
  DataReset();
}

// The equipped pointers, the strongest id and the button actions stay set for the next opening.
void WeaponArmorStatusDialog::DataReset() {
  statusData_ = nullptr;
  weaponArmorStatus_ = nullptr;
}

void WeaponArmorStatusDialog::OnCloseAction() {
  TaskDialog::OnCloseAction();
  // Taken out and cleared before it runs, so it fires once, and an action that opens the dialog
  // again can store a new one without losing it. The explicit nullptr matters because a moved-from
  // std::function isn't guaranteed to be empty.
  Action run = std::move(onCloseAction_);
  onCloseAction_ = nullptr;
  if (run) run();
}

}  // namespace Orvane::MainGame::UI
