#pragma once
// The shop's way of showing the state's start-up rewards: its items-received dialog,
// then the flying icons from it; and its login-bonus calendar. The dialog and the icon
// manager are scene objects; a reward shown after either is gone completes without it.
#include "platform/engine/GameObject.h"
#include "state/player/RewardPresenter.h"

namespace Orvane {

class ItemRewardDialog;
class ItemStatusIconControllerManager;

class ShopRewardPresenter final : public RewardPresenter {
 public:
  ShopRewardPresenter(ItemRewardDialog* itemRewardDialog, ItemStatusIconControllerManager* itemStatusIconControllerManager);

  platform::async::Task<void> ShowReward(const std::string& title, const AddItemData& reward) override;
  ITaskDialog* CreateLoginBonusDialog(platform::engine::GameObject* parent,
                                      const UserStatusManager& userStatusManager) override;
  void OpenLoginBonusDialog(ITaskDialog& dialog, std::function<void()> onClose) override;

 private:
  platform::engine::Handle<ItemRewardDialog> itemRewardDialog_;
  platform::engine::Handle<ItemStatusIconControllerManager> itemStatusIconControllerManager_;
};

}  // namespace Orvane
