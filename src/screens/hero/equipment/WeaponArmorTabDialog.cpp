/*
 * Shows one weapon or armour item in a panel, with its level, its value, the difference to the
 * equipped item, and buttons for level-up and equipping. OpenEquipDialog stores the item and its
 * controller, and StatusUpdate redraws everything from those two, so it has to be called after
 * each change to either. The buttons change nothing themselves: they call the functions given to
 * SetCallback, whose owner does the work and then calls LevelUp or StatusUpdate. CloseDialog
 * reports the closing to the owner, while DataReset closes silently.
 */
#include "screens/hero/equipment/WeaponArmorTabDialog.h"

#include "core/Define.h"
#include "core/NumberUnit.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Build.h"
#include "shell/TextEx.h"
#include "state/characters/IWeaponArmorStatus.h"
#include "state/characters/LevelUpItemStatusData.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/SelectStatusButton.h"

namespace Orvane::MainGame::UIHeroStatus {

using platform::engine::GameObject;
using platform::ui::Node;

namespace {

TextEx* Line(Node& parent, const std::string& name, float y, float fontSize) {
  TextEx* text = nullptr;
  parent.Child(name).Box({700, 60}, {0, y}).With<TextEx>().Into(text);
  text->SetFontSize(fontSize);
  text->GetTextLabelEx().SetRaycastTarget(false);
  return text;
}

}  // namespace

WeaponArmorTabDialog* WeaponArmorTabDialog::Create(const std::string& name, GameObject* parent) {
  Node root = Node::Under(parent, name).Box({760, 460}, {0, 260}).AddImage("Dialog/Window", {0.16f, 0.15f, 0.22f, 0.97f});
  auto* dialog = root.Object().AddComponent<WeaponArmorTabDialog>();
  dialog->nameText_ = Line(root, "NameText", 170, 40);
  dialog->levelText_ = Line(root, "LevelText", 110, 32);
  dialog->valueText_ = Line(root, "ValueText", 50, 36);
  dialog->differenceText_ = Line(root, "DifferenceText", -5, 30);
  GameObject* mark = nullptr;
  root.Child("MaxStatusMark").Box({64, 64}, {320, 170}).AddImage("Badge/MaxPower", {1, 0.8f, 0.2f, 1}).Into(mark);
  dialog->maxStatusMark_ = mark;
  platform::engine::Handle<WeaponArmorTabDialog> self(dialog);
  SelectStatusButton* levelUp = SelectStatusButton::Create("LevelUpButton", &root.Object());
  levelUp->GetGameObject().GetComponent<platform::ui::RectTransform>()->SetAnchoredPosition({-180, -160});
  levelUp->SetText(ScriptLocalization::Common::LevelUp());
  // The function is looked up at the tap, not copied here, so SetCallback can come after Create or
  // replace the callbacks later. Until then a tap does nothing.
  levelUp->SetClick([self] {
    if (WeaponArmorTabDialog* d = self.Get(); d != nullptr && d->onLevelUp_) d->onLevelUp_();
  });
  SelectStatusButton* equip = SelectStatusButton::Create("EquipButton", &root.Object());
  equip->GetGameObject().GetComponent<platform::ui::RectTransform>()->SetAnchoredPosition({180, -160});
  equip->SetText(ScriptLocalization::Common::Equipment());
  equip->SetClick([self] {
    if (WeaponArmorTabDialog* d = self.Get(); d != nullptr && d->onEquip_) d->onEquip_();
  });
  dialog->levelUpButton_ = levelUp;
  dialog->equipButton_ = equip;
  root.Object().SetActive(false);
  return dialog;
}

void WeaponArmorTabDialog::SetCallback(std::function<void()> onLevelUp, std::function<void()> onEquip) {
  onLevelUp_ = std::move(onLevelUp);
  onEquip_ = std::move(onEquip);
}

void WeaponArmorTabDialog::OpenEquipDialog(LevelUpItemStatusData& item, IWeaponArmorStatusController& controller,
                                           std::function<void()> onClose) {
  // Item and controller are kept as plain pointers and must outlive the time the panel is open.
  // When it is already open on another item, the earlier close callback is replaced without being
  // run.
  item_ = &item;
  controller_ = &controller;
  onClose_ = std::move(onClose);
  GetGameObject().SetActive(true);
  StatusUpdate();
}

void WeaponArmorTabDialog::CloseDialog() {
  if (!GetGameObject().ActiveSelf()) return;
  GetGameObject().SetActive(false);
  item_ = nullptr;
  // The callback is moved out and the field emptied before the call, so a callback that opens the
  // panel again does not have its new close callback wiped. By then the panel already counts as
  // closed, and a second CloseDialog returns early.
  std::function<void()> closed = std::move(onClose_);
  onClose_ = nullptr;
  if (closed) closed();
}

// Both conditions are needed, since the object can be active without an item having been given to
// it.
bool WeaponArmorTabDialog::IsOpen() const { return GetGameObject().ActiveSelf() && item_ != nullptr; }

void WeaponArmorTabDialog::LevelUp() {
  ++levelUpCount_;
  StatusUpdate();
}

void WeaponArmorTabDialog::StatusUpdate() {
  // Without an item there is nothing to draw, so LevelUp and SetMaxStatusItemData may be called on
  // a closed panel.
  if (item_ == nullptr || controller_ == nullptr) return;
  const auto* status = dynamic_cast<const IWeaponArmorStatus*>(item_);
  if (TextEx* t = nameText_.Get()) t->SetText(item_->Name());
  if (TextEx* t = levelText_.Get())
    t->SetRichText(item_->IsMaxLevel() ? ScriptLocalization::Common::MAX()
                                       : Define::SizeHtmlText(ScriptLocalization::Common::Lv(), 24) +
                                             std::to_string(item_->Level()));
  if (TextEx* t = valueText_.Get())
    t->SetText(status != nullptr ? NumberUnit::ToReadableString(status->Value(), true, true) : std::string());
  // Beside the equipped one the difference says nothing; nothing equipped hides it too.
  const IWeaponArmorStatus* equipped = controller_->EquipmentData();
  if (TextEx* t = differenceText_.Get()) {
    const bool shown = status != nullptr && equipped != nullptr && equipped->Id() != item_->Id();
    t->GetGameObject().SetActive(shown);
    // The difference is this item's value minus the equipped one's: 150 against 120 gives 30, and
    // 100 against 120 gives -20, so a weaker item is shown as well.
    if (shown) t->SetText("(" + NumberUnit::ToReadableString(status->Value() - equipped->Value(), true, true) + ")");
  }
  if (GameObject* mark = maxStatusMark_.Get()) mark->SetActive(maxStatusItemId_ != 0 && maxStatusItemId_ == item_->Id());
  // One button stands for both actions, so either a possible level-up or a possible exchange
  // enables it.
  if (SelectStatusButton* b = levelUpButton_.Get()) b->SetPossible(item_->IsPossibleLevelUp() || item_->IsPossibleExchange());
  // Only an owned item can be equipped, and not the one already in use. With nothing equipped,
  // owning it is enough.
  if (SelectStatusButton* b = equipButton_.Get())
    b->SetPossible(item_->Has() && (equipped == nullptr || equipped->Id() != item_->Id()), false);
}

void WeaponArmorTabDialog::SetMaxStatusItemData(int id) {
  // The id is kept while the panel is closed and applies to the next item opened; 0 means that no
  // item gets the mark.
  maxStatusItemId_ = id;
  StatusUpdate();
}

// Drops the close callback without running it, so the caller must clear its own selection. The
// button callbacks, the controller and the strongest id stay for the next opening.
void WeaponArmorTabDialog::DataReset() {
  GetGameObject().SetActive(false);
  item_ = nullptr;
  onClose_ = nullptr;
}

}  // namespace Orvane::MainGame::UIHeroStatus
