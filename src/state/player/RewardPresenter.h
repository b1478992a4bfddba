#pragma once
// How the state's start-up checks show what they granted: the items-received dialog
// with its flying icons, and the login-bonus calendar. The state owns this hook; the
// shop's reward presenter (screens/shop/ShopRewardPresenter.h) implements it, and the
// composition root installs it through StateServices::SetRewardPresenter.
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "state/player/AddItemData.h"

namespace platform::engine {
class GameObject;
}

namespace Orvane {

class ITaskDialog;
class UserStatusManager;

class RewardPresenter {
 public:
  virtual ~RewardPresenter() = default;

  // The granted reward under its title, then its icons flying from the dialog; ends
  // once the dialog has closed and the icons are off.
  virtual platform::async::Task<void> ShowReward(const std::string& title, const AddItemData& reward) = 0;
  // Builds the login-bonus calendar under parent, the days received read from the user
  // status (which outlives it), for the dialog queue.
  virtual ITaskDialog* CreateLoginBonusDialog(platform::engine::GameObject* parent,
                                              const UserStatusManager& userStatusManager) = 0;
  // Opens a calendar it built; onClose runs once it has closed.
  virtual void OpenLoginBonusDialog(ITaskDialog& dialog, std::function<void()> onClose) = 0;
};

}  // namespace Orvane
