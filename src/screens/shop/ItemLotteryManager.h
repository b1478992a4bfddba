#pragma once
// The opener of lottery items. Until the draw screen exists it opens nothing: every
// check answers that nothing was opened and leaves the held items as they are.
#include <functional>

#include "platform/engine/Component.h"
#include "screens/shop/PlaceholderDialog.h"
#include "shell/TaskDialog.h"

namespace Orvane {


class ItemLotteryManager : public platform::engine::Behaviour, public ITaskDialog {
 public:
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* itemStatusIconControllerManager) {
    bound_.Bind(playerDataManager, itemStatusIconControllerManager);
  }
  // True when the draw screen was opened for a held lottery item (endCallback then runs
  // when it closes); false, with nothing done, otherwise.
  bool CheckLotItem(std::function<void()> endCallback);

  // The draw screen's open and close actions, kept for the screen to come.
  void SetTaskDialogOpenAction(std::function<void()> onOpen) override { onOpen_ = std::move(onOpen); }
  void SetTaskDialogCloseAction(std::function<void()> onClose) override { onClose_ = std::move(onClose); }

 private:
  PlayerIconsBinding bound_;
  std::function<void()> onOpen_;
  std::function<void()> onClose_;
};

}  // namespace Orvane
