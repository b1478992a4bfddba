/*
 * Shows one tactics item with its chain of skills, as a detail view or, with level-up, set/remove
 * and page buttons, inside a tab. Both openings go through Open, which stores the data, shows the
 * controls of the mode and calls SetData; that fills the fixed parts and ends in SetStatus, which
 * later refreshes call alone. A skill counts as in effect only while it and those before it are
 * valid, so SetStatus walks the skills in order. The data pointer is dropped on closing, while the
 * equipped list and callbacks are kept for the next opening.
 */
#include "screens/hero/status/TacticsStatusDialog.h"

#include <algorithm>
#include <string>

#include "core/ColorDefine.h"
#include "core/Localization.h"
#include "screens/hero/status/StatusDialogLooks.h"
#include "shell/CommonButton.h"
#include "shell/GradationController.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"
#include "state/characters/TacticsStatusController.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/ItemIcon.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/icons/TacticsSkillPanel.h"
#include "ui/widgets/Counters.h"
#include "ui/widgets/GaugeAnimation.h"

namespace Orvane::MainGame::UI {

using platform::engine::GameObject;
namespace Common = ScriptLocalization::Common;

TacticsStatusDialog* TacticsStatusDialog::Create(GameObject* parent) {
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "TacticsStatusDialog", {960, 1280});
  auto* d = frame.root.Object().AddComponent<TacticsStatusDialog>();
  d->nameText_ = frame.titleText;
  Kit::Node body = frame.body;

  Kit::Node picture = body.Child("Picture").Box({180, 180}, {20, -10}, {0, 1}).Pivot({0, 1});
  // Created before the icon so that the larger effect, 208 against 160, lies behind it.
  d->levelUpEffect_ = LevelUpEffect::Create("LevelUpEffect", &picture.Object(), 160);
  Kit::Node(d->levelUpEffect_.Get()->GetGameObject()).Box({208, 208});
  d->itemIcon_ = ItemIcon::Create("ItemIcon", &picture.Object(), 160);
  Kit::Node(d->itemIcon_.Get()->GetGameObject()).Box({160, 160});
  d->blackCoverImage_ = &picture.Child("BlackCoverImage").Fill().AddImage({}, {0, 0, 0, 0.55f}).Object();
  Kit::Label(picture.Child("EquipText"), Common::SetNow(), Kit::TextStyle::Small)
      .Box({180, 40}, {0, 0}, {0.5f, 0})
      .Pivot({0.5f, 0})
      .Into(d->equipText_);
  Kit::Label(body.Child("RarityText"), {}, Kit::TextStyle::RowTitle, Kit::TextAnchor::MiddleLeft)
      .Box({440, 56}, {230, -10}, {0, 1})
      .Pivot({0, 1})
      .Into(d->rarityText_);
  Kit::Label(body.Child("LevelText"), {}, Kit::TextStyle::RowTitle, Kit::TextAnchor::MiddleLeft)
      .Box({300, 56}, {230, -70}, {0, 1})
      .Pivot({0, 1})
      .Into(d->levelText_);
  const CopiesGaugeParts gauge = BuildCopiesGauge(body, {560, 44}, {230, -140});
  d->gaugeImage_ = gauge.gauge.gaugeImage;
  d->gaugeGradation_ = gauge.gauge.gradation;
  d->gaugeAnimation_ = gauge.animation;
  d->quantityText_ = gauge.gauge.quantityText;

  // The four skills, each with its chain link in and out of effect and its lock.
  Kit::Node skills = body.Child("Skills").Box({900, 680}, {0, -220}, {0.5f, 1}).Pivot({0.5f, 1});
  for (int n = 0; n < SkillCount; ++n) {
    const std::string number = std::to_string(n);
    // Each panel is 160 high with a gap of 10, so the fourth (n = 3) starts at -510 and ends at
    // -670, inside the 680 of the skills box.
    const float y = -170.0f * static_cast<float>(n);
    TacticsSkillPanel* panel = TacticsSkillPanel::Create("TacticsSkillPanel" + number, &skills.Object());
    Kit::Node(panel->GetGameObject()).Box({860, 160}, {20, y}, {0.5f, 1}).Pivot({0.5f, 1});
    d->tacticsSkillPanelList_[static_cast<size_t>(n)] = panel;
    GameObject* active = nullptr;
    GameObject* inactive = nullptr;
    // The two links share one place, and SetStatus shows one of them at a time. Starting 5 below
    // the panel's top and 150 high, they leave 5 free at its bottom as well.
    skills.Child("Request" + number + "Active").Box({16, 150}, {4, y - 5}, {0, 1}).Pivot({0, 1})
        .AddImage({}, ColorDefine::Yellow2).Into(active);
    skills.Child("Request" + number + "Inactive").Box({16, 150}, {4, y - 5}, {0, 1}).Pivot({0, 1})
        .AddImage({}, {0.35f, 0.35f, 0.4f, 1}).Into(inactive);
    d->requestActiveObject_[static_cast<size_t>(n)].emplace_back(active);
    d->requestInactiveObject_[static_cast<size_t>(n)].emplace_back(inactive);
    platform::ui::Image* lock = nullptr;
    // 60 down plus half of its height of 40 puts the lock's centre at 80, the middle of the panel.
    skills.Child("RequestLockIcon" + number).Box({40, 40}, {24, y - 60}, {0, 1}).Pivot({0, 1})
        .AddImage("Icon/Lock").Into(lock);
    // Appended once per pass, so the position in this list is the skill number that SetStatus and
    // RequestLockIcon rely on.
    d->requestLockIcon_.emplace_back(lock);
  }

  // The tab's buttons: the page buttons at the sides, level-up and set/remove below.
  CommonButton* left = CommonButton::Create("LeftButton", &frame.root.Object());
  Kit::Node(left->GetGameObject()).Box({90, 140}, {40, 0}, {0, 0.5f}).Pivot({0, 0.5f});
  left->SetText("<");
  CommonButton* right = CommonButton::Create("RightButton", &frame.root.Object());
  Kit::Node(right->GetGameObject()).Box({90, 140}, {-40, 0}, {1, 0.5f}).Pivot({1, 0.5f});
  right->SetText(">");
  d->leftButton_ = left;
  d->rightButton_ = right;
  Kit::Node buttons = body.Child("ButtonParent").Box({860, 120}, {0, 20}, {0.5f, 0}).Pivot({0.5f, 0});
  d->buttonParent_ = &buttons.Object();
  SelectStatusButton* levelUp = CreateLevelUpButton(&buttons.Object());
  Kit::Node(levelUp->GetGameObject()).Box({360, 110}, {-200, 0});
  SelectStatusButton* equip = SelectStatusButton::Create("EquipButton", &buttons.Object());
  Kit::Node(equip->GetGameObject()).Box({360, 110}, {200, 0});
  d->levelUpButton_ = levelUp;
  d->equipButton_ = equip;
  // The four handlers look up their callback at the click, so SetCallback can be called after
  // Create or again later; an empty callback makes the click do nothing.
  levelUp->SetClick([d] {
    if (d->onLevelUp_) d->onLevelUp_();
  });
  equip->SetClick([d] {
    if (d->onEquip_) d->onEquip_();
  });
  left->SetClick([d] {
    if (d->onGotoLeft_) d->onGotoLeft_();
  });
  right->SetClick([d] {
    if (d->onGotoRight_) d->onGotoRight_();
  });

  frame.Bind(*d);
  frame.root.Object().SetActive(false);
  return d;
}

void TacticsStatusDialog::OpenDialog(TacticsStatusData* statusData, Action onCloseAction) {
  Open(statusData, false, false, false, std::move(onCloseAction));
}

// The two flags tell whether there is a page to go to on that side; each shows or hides its own
// button.
void TacticsStatusDialog::OpenEquipDialog(TacticsStatusData* statusData, bool isLeftButton, bool isRightButton,
                                          Action onCloseAction) {
  Open(statusData, true, isLeftButton, isRightButton, std::move(onCloseAction));
}

// A null item returns before anything changes, and its close action is dropped. On a dialog that
// is already open this only swaps the content, as when paging: the opening is not repeated, and
// the earlier close action is replaced without being run.
void TacticsStatusDialog::Open(TacticsStatusData* statusData, bool isTabMode, bool isLeftButton, bool isRightButton,
                               Action onCloseAction) {
  if (statusData == nullptr) return;
  statusData_ = statusData;
  if (CommonButton* left = leftButton_.Get()) left->GetGameObject().SetActive(isTabMode && isLeftButton);
  if (CommonButton* right = rightButton_.Get()) right->GetGameObject().SetActive(isTabMode && isRightButton);
  if (GameObject* buttons = buttonParent_.Get()) buttons->SetActive(isTabMode);
  // Has to follow the assignment of statusData_, which it dereferences, and comes before the
  // opening so that the dialog appears already filled.
  SetData();
  if (!GetGameObject().ActiveInHierarchy() || !IsOpen()) TaskDialog::OpenDialog();
  onCloseAction_ = std::move(onCloseAction);
}

void TacticsStatusDialog::SetCallback(Action onLevelUp, Action onEquip, Action onGotoLeft, Action onGotoRight) {
  onLevelUp_ = std::move(onLevelUp);
  onEquip_ = std::move(onEquip);
  onGotoLeft_ = std::move(onGotoLeft);
  onGotoRight_ = std::move(onGotoRight);
}

// Keeps the list in any case, but redraws only while the dialog is visible; otherwise the next
// Open picks it up.
void TacticsStatusDialog::SetEquip(std::vector<TacticsStatusData*> tacticsStatusDatas) {
  tacticsStatusDatas_ = std::move(tacticsStatusDatas);
  StatusUpdate();
}

// Looks for the same object by address, so the list has to contain the very pointers given to
// Open.
bool TacticsStatusDialog::IsEquipped() const {
  return statusData_ != nullptr &&
         std::find(tacticsStatusDatas_.begin(), tacticsStatusDatas_.end(), statusData_) != tacticsStatusDatas_.end();
}

// True when every skill from 0 to number is valid: with skills 0 and 1 valid and 2 not, it gives
// true for 1 and false for 2 and 3. A negative number checks nothing and gives true. SetStatus
// gets the same answer step by step through front.
bool TacticsStatusDialog::InEffect(const TacticsStatusData& data, int number) {
  for (int n = 0; n <= number; ++n)
    if (!data.IsValidity(n)) return false;
  return true;
}

// Expects statusData_ to be set. Effect and gauge animation are reset only here, so StatusUpdate
// does not disturb them while the same item stays shown.
void TacticsStatusDialog::SetData() {
  TacticsStatusData& data = *statusData_;
  if (TextEx* name = nameText_.Get()) name->SetText(data.Name());
  if (TextEx* rarity = rarityText_.Get()) {
    rarity->SetText(Localization::GetText(LocalizeSheet::Define, "Rarity", static_cast<int32_t>(data.Rarity())));
    rarity->SetColor(ColorDefine::RarityColor(data.Rarity()));
  }
  if (ItemIcon* icon = itemIcon_.Get()) icon->SetData(&data);
  if (LevelUpEffect* effect = levelUpEffect_.Get()) effect->Stay();
  if (GaugeAnimation* gauge = gaugeAnimation_.Get()) gauge->Clear();
  SetStatus();
}

// Returns quietly without data, since a refresh may arrive after DataReset. Everything that
// depends on ownership, level, copies or the equipped list is redrawn from scratch, so it can be
// repeated freely.
void TacticsStatusDialog::SetStatus() {
  if (statusData_ == nullptr) return;
  TacticsStatusData& data = *statusData_;
  const bool equipped = IsEquipped();
  const bool has = data.Has();
  if (TextEx* equip = equipText_.Get()) equip->GetGameObject().SetActive(equipped);
  if (SelectStatusButton* equip = equipButton_.Get()) {
    // Equipped wins over owned when the look is chosen, while the second argument follows
    // ownership alone.
    equip->SetStatus(equipped ? EquipRemoveLook : (has ? EquipSetLook : EquipNotOwnedLook), has);
    equip->SetText(equipped ? Common::Remove() : Common::Set());
  }
  if (TextEx* level = levelText_.Get()) level->SetRichText(ItemLevelText(data));
  SetOwnedLook(has, levelText_.Get(), blackCoverImage_.Get(), itemIcon_.Get());
  const bool affordable = SetCopiesGauge(data, {gaugeImage_.Get(), gaugeGradation_.Get(), quantityText_.Get()});
  SetLevelUpButton(levelUpButton_.Get(), data, affordable);

  // An unowned item counts as level 0 whatever its data says, so skills with an open level of 1 or
  // more show their lock.
  const int level = has ? data.Level() : 0;
  bool front = true;
  for (int n = 0; n < SkillCount; ++n) {
    // front carries whether all earlier skills are in effect. With validity yes, yes, no, yes the
    // effects are on, on, off, off: the last is valid by itself but stays off because the chain
    // broke before it.
    const bool effect = front && data.IsValidity(n);
    for (auto& object : requestActiveObject_[static_cast<size_t>(n)])
      if (GameObject* o = object.Get()) o->SetActive(effect);
    for (auto& object : requestInactiveObject_[static_cast<size_t>(n)])
      if (GameObject* o = object.Get()) o->SetActive(!effect);
    // The panel gets both values, so it can tell a skill that fails by itself (front true, effect
    // false) from one stopped by an earlier skill (both false).
    if (TacticsSkillPanel* panel = tacticsSkillPanelList_[static_cast<size_t>(n)].Get())
      panel->SetData(level, data, n, front, effect);
    front = effect;
  }
  // Locks go by level alone, not by the chain: with an open level of 5 the lock shows at level 4
  // and is gone at 5.
  for (size_t i = 0; i < requestLockIcon_.size(); ++i)
    if (platform::ui::Image* lock = requestLockIcon_[i].Get())
      lock->GetGameObject().SetActive(level < data.GetTacticsRequestOpenLevel(static_cast<int32_t>(i)));
}

void TacticsStatusDialog::StatusUpdate() {
  if (!GetGameObject().ActiveInHierarchy()) return;
  SetStatus();
}

// Writes the new status first, then starts the effects over it. A dialog that is not visible gets
// neither.
void TacticsStatusDialog::LevelUp() {
  if (!GetGameObject().ActiveInHierarchy()) return;
  StatusUpdate();
  if (LevelUpEffect* effect = levelUpEffect_.Get()) effect->StartEffect(0);
  if (GaugeAnimation* gauge = gaugeAnimation_.Get()) gauge->PlayAnimation();
}

// The base closing comes first, while the data is still there; afterwards StatusData is null and
// SetStatus does nothing until the next Open.
void TacticsStatusDialog::CloseDialog() {
  TaskDialog::CloseDialog();
  DataReset();
}

void TacticsStatusDialog::DataReset() { statusData_ = nullptr; }

void TacticsStatusDialog::OnCloseAction() {
  TaskDialog::OnCloseAction();
  // Taking the action out first keeps it from running twice and lets it open the dialog again with
  // another action.
  Action run = std::move(onCloseAction_);
  onCloseAction_ = nullptr;
  if (run) run();
}

// Gives the first link object of a skill, or null for a number out of range or a skill without
// one.
platform::engine::GameObject* TacticsStatusDialog::RequestActiveObject(int number) const {
  if (number < 0 || number >= SkillCount || requestActiveObject_[static_cast<size_t>(number)].empty()) return nullptr;
  return requestActiveObject_[static_cast<size_t>(number)].front().Get();
}

platform::engine::GameObject* TacticsStatusDialog::RequestInactiveObject(int number) const {
  if (number < 0 || number >= SkillCount || requestInactiveObject_[static_cast<size_t>(number)].empty())
    return nullptr;
  return requestInactiveObject_[static_cast<size_t>(number)].front().Get();
}

// Checked against the list's size instead of SkillCount, because the list grows in Create and is
// empty before it.
platform::ui::Image* TacticsStatusDialog::RequestLockIcon(int number) const {
  if (number < 0 || static_cast<size_t>(number) >= requestLockIcon_.size()) return nullptr;
  return requestLockIcon_[static_cast<size_t>(number)].Get();
}

// Null can also come back for a valid number, when the panel's handle is empty.
TacticsSkillPanel* TacticsStatusDialog::SkillPanel(int number) const {
  if (number < 0 || number >= SkillCount) return nullptr;
  return tacticsSkillPanelList_[static_cast<size_t>(number)].Get();
}

}  // namespace Orvane::MainGame::UI
