#include "screens/shop/PlaceholderDialog.h"

#include "shell/CommonButton.h"
#include "shell/TextEx.h"
#include "shell/kit/Presets.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

using platform::engine::GameObject;

ListDialogParts PlaceholderDialog::BuildParts(GameObject* parent, const std::string& name) {
  ListDialogParts parts = BuildListDialog(name.c_str(), parent, ScriptLocalization::Common::OK());
  if (parts.title != nullptr) parts.title->SetText(name);
  return parts;
}

void PlaceholderDialog::Attach(const ListDialogParts& parts) {
  title_ = parts.title;
  body_ = parts.body;
  button_ = parts.button;
  parts.button->SetClick([this] { CloseDialog(); });
  SetParts(parts.animator, parts.closeScreen, nullptr, parts.window);
  parts.root->SetActive(false);
}

void PlaceholderDialog::OpenDialog(const std::string& line, Action onCloseAction) {
  line_ = line;
  if (TextEx* b = body_.Get()) b->SetRichText(line);
  onCloseAction_ = std::move(onCloseAction);
  // Line and action are stored first, so they are already in place when the base opens the dialog.
  TaskDialog::OpenDialog();
}

void PlaceholderDialog::OnCloseAction() {
  TaskDialog::OnCloseAction();
  // Moved out and cleared before the call, so the action may reopen this dialog with a new action
  // without having it wiped afterwards, and a second close runs nothing.
  Action run = std::move(onCloseAction_);
  onCloseAction_ = nullptr;
  if (run) run();
}

CommonButton* PlaceholderButton::BuildButton(GameObject* parent, const std::string& name) {
  CommonButton* button = nullptr;
  Kit::Button(Kit::Node(*parent), name, name).Into(button);
  return button;
}

void PlaceholderButton::Attach(CommonButton* button) { button_ = button; }

}  // namespace Orvane
