/*
 * Builds a display-only dialog for a special move fired by a skill. Create lays out the children
 * once, keeps handles to them and leaves the dialog inactive; OpenDialog fills them from the
 * status data and starts the base opening if needed. The data pointer is not owned and is held
 * until CloseDialog clears it. The caller's close action is stored beside it and run from
 * OnCloseAction.
 */
#include "screens/hero/status/SkillSpecialMoveStatusDialog.h"

#include "core/ColorDefine.h"
#include "core/Localization.h"
#include "screens/hero/status/SpecialMoveStatusDialog.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "ui/icons/ItemIcon.h"
#include "ui/icons/SpecialMoveCategoryIcon.h"

namespace Orvane::MainGame::UI {

using platform::engine::GameObject;

SkillSpecialMoveStatusDialog* SkillSpecialMoveStatusDialog::Create(GameObject* parent) {
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "SkillSpecialMoveStatusDialog", {960, 520});
  auto* d = frame.root.Object().AddComponent<SkillSpecialMoveStatusDialog>();
  d->nameText_ = frame.titleText;
  Kit::Node body = frame.body;
  Kit::Node picture = body.Child("Picture").Box({180, 180}, {20, -10}, {0, 1}).Pivot({0, 1});
  d->itemIcon_ = ItemIcon::Create("ItemIcon", &picture.Object(), 160);
  Kit::Node(d->itemIcon_.Get()->GetGameObject()).Box({160, 160});
  Kit::Label(body.Child("RarityText"), {}, Kit::TextStyle::RowTitle, Kit::TextAnchor::MiddleLeft)
      .Box({440, 56}, {230, -10}, {0, 1})
      .Pivot({0, 1})
      .Into(d->rarityText_);
  Kit::Node categories = body.Child("Categories").Box({660, 44}, {230, -80}, {0, 1}).Pivot({0, 1}).Row(10);
  // One badge is enough: SetCategoryBadges adds more beside it when a move needs them, but does
  // nothing on an empty list.
  d->specialMoveCategoryIconList_.emplace_back(SpecialMoveCategoryIcon::Create("CategoryIcon", &categories.Object()));
  // Anchored at the bottom of the picture row: the height moves it below the categories.
  Kit::Label(body.Child("DiscriptionText"), {}, Kit::TextStyle::Body, Kit::TextAnchor::UpperLeft)
      .Box({900, 200}, {20, DescriptionWithCategoriesY}, {0, 0})
      .Pivot({0, 0})
      .Into(d->discriptionText_);
  frame.Bind(*d);
  frame.root.Object().SetActive(false);
  return d;
}

// A null status changes nothing and drops onCloseAction unrun. On an open dialog this is a refill:
// the opening does not restart, and the new close action replaces the earlier one without running
// it.
void SkillSpecialMoveStatusDialog::OpenDialog(const SkillSpecialMoveStatusData* statusData, Action onCloseAction) {
  if (statusData == nullptr) return;
  statusData_ = statusData;
  if (TextEx* name = nameText_.Get()) name->SetText(statusData->Name());
  if (TextEx* rarity = rarityText_.Get()) {
    rarity->SetText(
        Localization::GetText(LocalizeSheet::Define, "Rarity", static_cast<int32_t>(statusData->Rarity())));
    rarity->SetColor(ColorDefine::RarityColor(statusData->Rarity()));
  }
  if (ItemIcon* icon = itemIcon_.Get()) icon->SetData(statusData);
  if (GameObject* screen = GetGameObject().FindChild("CloseScreen")) screen->SetActive(true);
  if (!GetGameObject().ActiveSelf() || !IsOpen()) TaskDialog::OpenDialog();
  onCloseAction_ = std::move(onCloseAction);
  if (TextEx* description = discriptionText_.Get()) {
    description->SetRichText(statusData->Description());
    // Only y depends on the categories: 8 with a badge row, 19 without; x stays as laid out.
    if (auto* rt = description->GetGameObject().GetComponent<platform::ui::RectTransform>())
      rt->SetAnchoredPosition({rt->AnchoredPosition().x, statusData->CategoryList().empty()
                                                              ? DescriptionWithoutCategoriesY
                                                              : DescriptionWithCategoriesY});
  }
  SetCategoryBadges(specialMoveCategoryIconList_, *statusData);
}

void SkillSpecialMoveStatusDialog::CloseDialog() {
  TaskDialog::CloseDialog();
  DataReset();
}

void SkillSpecialMoveStatusDialog::OnCloseAction() {
  TaskDialog::OnCloseAction();
  // Moved out and cleared before the call, so it runs at most once and may reopen this dialog with
  // a new action that is not wiped afterwards.
  Action run = std::move(onCloseAction_);
  onCloseAction_ = nullptr;
  if (run) run();
}

}  // namespace Orvane::MainGame::UI
