#pragma once
// The items-received dialog: a title, the granted items listed, and a button that
// closes it; the close action runs once it has closed.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "shell/TaskDialog.h"
#include "shell/TextEx.h"
#include "state/player/AddItemData.h"

namespace Orvane {

class CommonButton;

class ItemRewardDialog : public TaskDialog {
 public:
  using Action = std::function<void()>;
  static ItemRewardDialog* Create(platform::engine::GameObject* parent);

  void OpenDialog(const std::string& title, const AddItemData& addItemData, Action onCloseAction, bool isPlaySe);
  void OpenDialog(const std::string& title, const std::vector<AddItemData>& dataList, Action onCloseAction,
                  bool isPlaySe);
  using TaskDialog::OpenDialog;

  // One listed line: the item id and the amount.
  static std::string ItemLine(const AddItemData& data);
  const std::vector<AddItemData>& Items() const { return items_; }
  // Where flying icons of the listed items start.
  platform::engine::Vector2 IconPosition() const;
  TextEx* TitleText() const { return title_.Get(); }
  TextEx* BodyText() const { return body_.Get(); }
  CommonButton* Button() const { return button_.Get(); }

 protected:
  // The opener's action runs once, on this close only.
  void OnCloseAction() override;

 private:
  Action onCloseAction_;
  std::vector<AddItemData> items_;
  platform::engine::Handle<TextEx> title_;
  platform::engine::Handle<TextEx> body_;
  platform::engine::Handle<CommonButton> button_;
};

}  // namespace Orvane
