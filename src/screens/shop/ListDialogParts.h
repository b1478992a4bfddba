#pragma once
// The look the reward dialogs share: a dim screen, a window with a title, a list of
// lines and one button that closes the dialog.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Widgets.h"
#include "shell/CommonButton.h"
#include "shell/TextEx.h"

namespace Orvane {

struct ListDialogParts {
  platform::engine::GameObject* root = nullptr;
  platform::ui::Animator* animator = nullptr;
  platform::ui::Button* closeScreen = nullptr;
  platform::engine::GameObject* window = nullptr;
  TextEx* title = nullptr;
  TextEx* body = nullptr;
  CommonButton* button = nullptr;
};

ListDialogParts BuildListDialog(const char* name, platform::engine::GameObject* parent, const std::string& buttonText);

}  // namespace Orvane
