#pragma once
// The owner of the item status dialogs in its first form. Until those dialogs exist no
// item's button is enabled and opening one shows nothing.
#include <cstdint>
#include <functional>

#include "platform/engine/Component.h"
#include "shell/TaskDialog.h"
#include "ui/icons/IItemStatusDialogs.h"

namespace Orvane {

class PlayerDataManager;

class ItemStatusDialogManager : public platform::engine::Behaviour, public ITaskDialog, public IItemStatusDialogs {
 public:
  void Initialize(PlayerDataManager& playerDataManager) { playerDataManager_ = &playerDataManager; }

  void OpenDialog(const IItemStatusData& item) override;
  bool IsButtonEnable(int32_t id) const override;

  // The queue's open and close actions, which each status dialog will report through.
  void SetTaskDialogOpenAction(std::function<void()> onOpen) override { onOpen_ = std::move(onOpen); }
  void SetTaskDialogCloseAction(std::function<void()> onClose) override { onClose_ = std::move(onClose); }

 private:
  PlayerDataManager* playerDataManager_ = nullptr;
  std::function<void()> onOpen_;
  std::function<void()> onClose_;
};

}  // namespace Orvane
