/*
 * Shows one special move either as a plain detail view or, raised and with buttons, as part of a
 * tab. Both public openings go through Open, which stores the move and calls SetData for the parts
 * that stay fixed while it is shown; SetData ends in SetStatus for those that change with level,
 * copies or equipping. StatusUpdate and LevelUp repeat only SetStatus. The move pointer is held
 * from Open until CloseDialog clears it, while the equipped list and the button callbacks outlast
 * an opening.
 */
#include "screens/hero/status/SpecialMoveStatusDialog.h"

#include <algorithm>
#include <charconv>

#include "core/ColorDefine.h"
#include "core/Localization.h"
#include "screens/hero/status/StatusDialogLooks.h"
#include "shell/GradationController.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/ItemIcon.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/icons/SpecialMoveCategoryIcon.h"
#include "ui/widgets/Counters.h"
#include "ui/widgets/GaugeAnimation.h"

namespace Orvane::MainGame::UI {

using platform::engine::GameObject;
using platform::engine::Handle;
namespace Common = ScriptLocalization::Common;

namespace {
constexpr platform::engine::Vector2 kDetailCloseButtonAt{33, -38};
constexpr platform::engine::Vector2 kTabCloseButtonAt{33, 5};

void MoveCloseButton(BaseDialog& dialog, platform::engine::Vector2 at) {
  if (CommonButton* close = dialog.CloseButton())
    if (auto* rt = close->GetGameObject().GetComponent<platform::ui::RectTransform>()) rt->SetAnchoredPosition(at);
}

void SetCloseScreen(BaseDialog& dialog, bool shown) {
  if (GameObject* screen = dialog.GetGameObject().FindChild("CloseScreen")) screen->SetActive(shown);
}
}  // namespace

// std::to_chars writes the shortest digits that read back as the same float and adds no
// terminating zero, so the string is built from the range up to result.ptr. 2.5f gives "2.5" and
// 10.0f gives "10", before the unit.
std::string CoolTimeText(float seconds) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds);
  return std::string(buffer, result.ptr) + Common::Second();
}

// Runs to the longer of the two lists, hiding surplus badges and creating missing ones. With one
// badge and three categories, i = 1 and i = 2 add badges named after the first plus the index,
// such as "CategoryIcon1"; a later move with one category hides both again. An empty badge list
// has no template to go by, so nothing happens.
void SetCategoryBadges(std::vector<Handle<SpecialMoveCategoryIcon>>& badges, const ISpecialMoveStatusData& move) {
  const std::vector<SpecialMoveCategory>& categories = move.CategoryList();
  if (badges.empty()) return;
  for (size_t i = 0; i < categories.size() || i < badges.size(); ++i) {
    if (i >= badges.size()) {
      SpecialMoveCategoryIcon* first = badges.front().Get();
      if (first == nullptr) return;
      GameObject* parent = first->GetGameObject().Parent();
      SpecialMoveCategoryIcon* copy =
          SpecialMoveCategoryIcon::Create(first->GetGameObject().Name() + std::to_string(i), parent);
      badges.emplace_back(copy);
    }
    SpecialMoveCategoryIcon* badge = badges[i].Get();
    // A badge whose handle is null is skipped, and the rest still match their categories by index.
    if (badge == nullptr) continue;
    const bool shown = i < categories.size();
    badge->GetGameObject().SetActive(shown);
    if (shown) badge->SetCategory(categories[i]);
  }
}

SpecialMoveStatusDialog* SpecialMoveStatusDialog::Create(GameObject* parent) {
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "SpecialMoveStatusDialog", {960, 480});
  auto* d = frame.root.Object().AddComponent<SpecialMoveStatusDialog>();
  d->nameText_ = frame.titleText;
  d->body_ = &frame.window.Object();
  Kit::Node body = frame.body;

  Kit::Node picture = BuildMovePicture(body);
  d->levelUpEffect_ = LevelUpEffect::Create("LevelUpEffect", &picture.Object(), 130);
  Kit::Node(d->levelUpEffect_.Get()->GetGameObject()).Box({170, 170});
  const MoveHeader header = BuildMoveHeader(body, picture);
  d->itemIcon_ = header.icon;
  d->blackCoverImage_ = header.blackCover;
  d->equipText_ = header.equipText;
  d->rarityText_ = header.rarityText;
  d->statusText_ = header.statusText;
  d->levelText_ = header.levelText;
  const CopiesGaugeParts gauge = BuildCopiesGauge(body, {560, 36}, {180, -104});
  d->gaugeImage_ = gauge.gauge.gaugeImage;
  d->gaugeGradation_ = gauge.gauge.gradation;
  d->gaugeAnimation_ = gauge.animation;
  d->quantityText_ = gauge.gauge.quantityText;
  // The categories in a row; the first badge is the template of the others.
  Kit::Node categories = body.Child("Categories").Box({900, 40}, {20, -156}, {0, 1}).Pivot({0, 1}).Row(10);
  d->specialMoveCategoryIconList_.emplace_back(SpecialMoveCategoryIcon::Create("CategoryIcon", &categories.Object()));
  Kit::Label(body.Child("DiscriptionText"), {}, Kit::TextStyle::Body, Kit::TextAnchor::UpperLeft)
      .Box({900, 70}, {20, -200}, {0, 1})
      .Pivot({0, 1})
      .Into(d->discriptionText_);

  Kit::Node buttons = body.Child("ButtonParent").Box({860, 90}, {0, 6}, {0.5f, 0}).Pivot({0.5f, 0});
  d->buttonParent_ = &buttons.Object();
  SelectStatusButton* levelUp = CreateLevelUpButton(&buttons.Object());
  Kit::Node(levelUp->GetGameObject()).Box({360, 84}, {-200, 0});
  SelectStatusButton* equip = SelectStatusButton::Create("EquipButton", &buttons.Object());
  Kit::Node(equip->GetGameObject()).Box({360, 84}, {200, 0});
  // The order must match EquipSetLook, EquipRemoveLook and EquipNotOwnedLook (0, 1, 2), because
  // SetStatus picks a look by that index.
  equip->StatusDataList() = {{"Button/Possible", {1, 1, 1, 1}, ""},
                             {"Button/Remove", {1, 1, 1, 1}, ""},
                             {"Button/Impossible", {0.8f, 0.8f, 0.8f, 1}, "Grey"}};
  d->levelUpButton_ = levelUp;
  d->equipButton_ = equip;
  // The callback is read at the click rather than copied here, so SetCallback may come after
  // Create or replace it later; while unset, a click does nothing.
  levelUp->SetClick([d] {
    if (d->onLevelUp_) d->onLevelUp_();
  });
  equip->SetClick([d] {
    if (d->onEquip_) d->onEquip_();
  });

  frame.Bind(*d);
  frame.root.Object().SetActive(false);
  return d;
}

void SpecialMoveStatusDialog::OpenDialog(SpecialMoveStatusData* statusData, Action onCloseAction) {
  Open(statusData, false, std::move(onCloseAction));
}

void SpecialMoveStatusDialog::OpenEquipDialog(SpecialMoveStatusData* statusData, Action onCloseAction) {
  Open(statusData, true, std::move(onCloseAction));
}

// A null move leaves the dialog as it was and drops the close action. Otherwise statusData_ must
// be set before SetData, which dereferences it, and the content is filled before the opening
// starts.
void SpecialMoveStatusDialog::Open(SpecialMoveStatusData* statusData, bool isTabMode, Action onCloseAction) {
  if (statusData == nullptr) return;
  statusData_ = statusData;
  isTabMode_ = isTabMode;
  SetData();
  if (GameObject* body = body_.Get())
    if (auto* rt = body->GetComponent<platform::ui::RectTransform>())
      rt->SetAnchoredPosition({rt->AnchoredPosition().x, isTabMode ? EquipDialogParentPositionY : 0.0f});
  SetCloseScreen(*this, !isTabMode);
  if (GameObject* buttons = buttonParent_.Get()) buttons->SetActive(isTabMode);
  // An open dialog is only refilled: the opening is not started again and openCount_ stays.
  if (!GetGameObject().ActiveSelf() || !IsOpen()) {
    ++openCount_;
    TaskDialog::OpenDialog();
  }
  onCloseAction_ = std::move(onCloseAction);
  MoveCloseButton(*this, isTabMode ? kTabCloseButtonAt : kDetailCloseButtonAt);
}

void SpecialMoveStatusDialog::SetCallback(Action onLevelUp, Action onEquip) {
  onLevelUp_ = std::move(onLevelUp);
  onEquip_ = std::move(onEquip);
}

// The list is stored even while the dialog is inactive; StatusUpdate then skips the redraw and the
// next Open reads the stored list through IsEquipped.
void SpecialMoveStatusDialog::SetEquip(std::vector<SpecialMoveStatusData*> specialMoveStatusDatas) {
  specialMoveStatusDatas_ = std::move(specialMoveStatusDatas);
  StatusUpdate();
}

// Compares pointers, not ids, so the list must hold the same data objects that are passed to Open.
bool SpecialMoveStatusDialog::IsEquipped() const {
  return statusData_ != nullptr && std::find(specialMoveStatusDatas_.begin(), specialMoveStatusDatas_.end(),
                                             statusData_) != specialMoveStatusDatas_.end();
}

// Needs a non-null statusData_. The level-up effect and gauge animation are reset here and not in
// SetStatus, so a refresh of the shown move leaves them alone.
void SpecialMoveStatusDialog::SetData() {
  SpecialMoveStatusData& data = *statusData_;
  if (TextEx* name = nameText_.Get()) name->SetText(data.Name());
  if (TextEx* rarity = rarityText_.Get()) {
    rarity->SetText(Localization::GetText(LocalizeSheet::Define, "Rarity", static_cast<int32_t>(data.Rarity())));
    rarity->SetColor(ColorDefine::RarityColor(data.Rarity()));
  }
  if (ItemIcon* icon = itemIcon_.Get()) icon->SetData(&data);
  if (TextEx* status = statusText_.Get()) status->SetText(CoolTimeText(data.CoolTime()));
  if (LevelUpEffect* effect = levelUpEffect_.Get()) effect->Stay();
  if (GaugeAnimation* gauge = gaugeAnimation_.Get()) gauge->Clear();
  SetStatus();
}

void SpecialMoveStatusDialog::SetStatus() {
  if (statusData_ == nullptr) return;
  SpecialMoveStatusData& data = *statusData_;
  const bool equipped = IsEquipped();
  const bool has = data.Has();
  if (TextEx* description = discriptionText_.Get()) description->SetRichText(data.Description());
  if (TextEx* equip = equipText_.Get()) equip->GetGameObject().SetActive(equipped);
  if (TextEx* level = levelText_.Get()) level->SetRichText(ItemLevelText(data));
  SetOwnedLook(has, levelText_.Get(), blackCoverImage_.Get(), itemIcon_.Get());
  // One comparison serves both: the result that colours the gauge also decides the level-up
  // button's look.
  const bool affordable = SetCopiesGauge(data, {gaugeImage_.Get(), gaugeGradation_.Get(), quantityText_.Get()});
  SetLevelUpButton(levelUpButton_.Get(), data, affordable);
  if (SelectStatusButton* equip = equipButton_.Get()) {
    // Equipped is tested before owned. An owned move that is not equipped gets look 0 and the Set
    // text; one neither owned nor equipped gets look 2, the same text and false as the second
    // argument.
    equip->SetStatus(equipped ? EquipRemoveLook : (has ? EquipSetLook : EquipNotOwnedLook), has);
    equip->SetText(equipped ? Common::Remove() : Common::Set());
  }
  SetCategoryBadges(specialMoveCategoryIconList_, data);
}

void SpecialMoveStatusDialog::StatusUpdate() {
  if (!GetGameObject().ActiveInHierarchy()) return;
  SetStatus();
}

// The new level and counts are written before the effects start. The check is repeated here
// because StatusUpdate's own return would not keep the effects from starting on a hidden dialog.
void SpecialMoveStatusDialog::LevelUp() {
  if (!GetGameObject().ActiveInHierarchy()) return;
  StatusUpdate();
  if (LevelUpEffect* effect = levelUpEffect_.Get()) effect->StartEffect(0);
  if (GaugeAnimation* gauge = gaugeAnimation_.Get()) gauge->PlayAnimation();
}

// The data is dropped last, so statusData_ is still set while the base class closes.
void SpecialMoveStatusDialog::CloseDialog() {
  TaskDialog::CloseDialog();
  DataReset();
}

void SpecialMoveStatusDialog::DataReset() { statusData_ = nullptr; }

void SpecialMoveStatusDialog::OnCloseAction() {
  TaskDialog::OnCloseAction();
  // The member is emptied before the call, so an action that opens this dialog again can store its
  // successor without losing it.
  Action run = std::move(onCloseAction_);
  onCloseAction_ = nullptr;
  if (run) run();
}

}  // namespace Orvane::MainGame::UI
