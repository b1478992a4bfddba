#include "screens/shop/ItemRewardDialog.h"

#include <fmt/format.h>

#include "screens/shop/ListDialogParts.h"
#include "shell/CommonButton.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

ItemRewardDialog* ItemRewardDialog::Create(platform::engine::GameObject* parent) {
  ListDialogParts parts = BuildListDialog("ItemRewardDialog", parent, ScriptLocalization::Common::OK());
  auto* dialog = parts.root->AddComponent<ItemRewardDialog>();
  dialog->title_ = parts.title;
  dialog->body_ = parts.body;
  dialog->button_ = parts.button;
  parts.button->SetClick([dialog] { dialog->CloseDialog(); });
  dialog->SetParts(parts.animator, parts.closeScreen, nullptr, parts.window);
  parts.root->SetActive(false);
  return dialog;
}

std::string ItemRewardDialog::ItemLine(const AddItemData& data) {
  const std::string amount = data.Count() != nullptr ? data.Count()->ToNormalString() : std::string("0");
  return fmt::format("{} x {}", data.Id(), amount);
}

void ItemRewardDialog::OpenDialog(const std::string& title, const AddItemData& addItemData, Action onCloseAction,
                                  bool isPlaySe) {
  OpenDialog(title, std::vector<AddItemData>{addItemData}, std::move(onCloseAction), isPlaySe);
}

void ItemRewardDialog::OpenDialog(const std::string& title, const std::vector<AddItemData>& dataList,
                                  Action onCloseAction, bool isPlaySe) {
  items_ = dataList;
  std::string lines;
  for (const AddItemData& data : dataList) lines += (lines.empty() ? "" : "\n") + ItemLine(data);
  if (TextEx* t = title_.Get()) t->SetRichText(title);
  if (TextEx* b = body_.Get()) b->SetRichText(lines);
  SetIsSound(isPlaySe);
  onCloseAction_ = std::move(onCloseAction);
  TaskDialog::OpenDialog();
}

platform::engine::Vector2 ItemRewardDialog::IconPosition() const { return {0, 0}; }

void ItemRewardDialog::OnCloseAction() {
  TaskDialog::OnCloseAction();
  Action run = std::move(onCloseAction_);
  onCloseAction_ = nullptr;
  if (run) run();
}

}  // namespace Orvane
