#pragma once
// The first form of a dialog or a button whose screen is still to be built. It shows its
// own name (a dialog also a line of what it was opened with), and a dialog closes on its
// one button, so the HUD and the task-dialog queue already open it, wait for it and
// close it as they will the finished screen.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "screens/shop/ListDialogParts.h"
#include "shell/TaskDialog.h"

namespace Orvane {

class CommonButton;
class ItemStatusIconControllerManager;
class PlayerDataManager;
class TextEx;

class PlaceholderDialog : public TaskDialog {
 public:
  using Action = std::function<void()>;

  // A dialog of type T under the parent, its object named and its title written `name`,
  // built hidden.
  template <class T = PlaceholderDialog>
  static T* Build(platform::engine::GameObject* parent, const std::string& name) {
    const ListDialogParts parts = BuildParts(parent, name);
    T* dialog = parts.root->AddComponent<T>();
    dialog->Attach(parts);
    return dialog;
  }

  // Opens with an empty line and no close action.
  void OpenDialog() override { OpenDialog(std::string(), nullptr); }
  // Opens showing the line; the action runs once, when this opening closes.
  void OpenDialog(const std::string& line, Action onCloseAction);

  const std::string& Line() const { return line_; }
  TextEx* TitleText() const { return title_.Get(); }
  TextEx* BodyText() const { return body_.Get(); }
  CommonButton* Button() const { return button_.Get(); }

 protected:
  void OnCloseAction() override;

 private:
  static ListDialogParts BuildParts(platform::engine::GameObject* parent, const std::string& name);
  void Attach(const ListDialogParts& parts);

  std::string line_;
  Action onCloseAction_;
  platform::engine::Handle<TextEx> title_;
  platform::engine::Handle<TextEx> body_;
  platform::engine::Handle<CommonButton> button_;
};

// A button of the HUD whose screen is still to be built: a common button labelled with
// its name; its owner sets what a click does.
class PlaceholderButton : public platform::engine::Behaviour {
 public:
  // A button of type T under the parent (which must exist), its object named and
  // labelled `name`.
  template <class T = PlaceholderButton>
  static T* Build(platform::engine::GameObject* parent, const std::string& name) {
    CommonButton* button = BuildButton(parent, name);
    T* made = button->GetGameObject().AddComponent<T>();
    made->Attach(button);
    return made;
  }

  CommonButton* Button() const { return button_.Get(); }

 private:
  static CommonButton* BuildButton(platform::engine::GameObject* parent, const std::string& name);
  void Attach(CommonButton* button);

  platform::engine::Handle<CommonButton> button_;
};

// What most of the HUD's dialogs and buttons are bound with: the player's state and the
// flying reward icons. Both must outlive the holder.
struct PlayerIconsBinding {
  void Bind(PlayerDataManager& player, ItemStatusIconControllerManager* icons) {
    playerDataManager = &player;
    itemStatusIconControllerManager = icons;
  }
  PlayerDataManager* playerDataManager = nullptr;
  ItemStatusIconControllerManager* itemStatusIconControllerManager = nullptr;
};

}  // namespace Orvane
