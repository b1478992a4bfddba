/*
 * Bridges the reward interface to the shop's dialogs, turning a dialog's callback into a task the
 * caller can await. ShowReward opens the received-items dialog and, when its callback runs, starts
 * the icons flying and then completes the task. Login bonuses take two calls, one that creates the
 * dialog and one that opens it.
 */
#include "screens/shop/ShopRewardPresenter.h"

#include <utility>
#include <vector>

#include "platform/async/CompletionSource.h"
#include "screens/shop/ItemRewardDialog.h"
#include "screens/shop/LoginBonusDialog.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace Orvane {

using platform::async::CompletionSource;
using platform::async::Task;

ShopRewardPresenter::ShopRewardPresenter(ItemRewardDialog* itemRewardDialog,
                                         ItemStatusIconControllerManager* itemStatusIconControllerManager)
    : itemRewardDialog_(itemRewardDialog), itemStatusIconControllerManager_(itemStatusIconControllerManager) {}

// With the dialog gone there is nothing to wait for, so the caller gets a task that is already
// complete. Otherwise the task stays pending until the dialog runs the callback.
Task<void> ShopRewardPresenter::ShowReward(const std::string& title, const AddItemData& reward) {
  ItemRewardDialog* dialog = itemRewardDialog_.Get();
  if (dialog == nullptr) return Task<void>::Completed();
  CompletionSource<void> done;
  dialog->OpenDialog(
      title, reward,
      [done, icons = itemStatusIconControllerManager_, dialogAlive = itemRewardDialog_, reward]() mutable {
        // The callback captures handles and a copy of the reward, not this, so it does not depend
        // on the presenter still existing. Each handle is resolved only now, because the scene may
        // have changed while the dialog was open.
        if (ItemStatusIconControllerManager* manager = icons.Get()) {
          const platform::engine::Vector2 from =
              dialogAlive.Get() ? dialogAlive.Get()->IconPosition() : platform::engine::Vector2{};
          manager->AddItemGame(std::vector<AddItemData>{reward}, from, true);
        }
        // Stands outside the manager check so that the awaiting caller continues even when no
        // icons can fly.
        done.TrySetResult();
      },
      true);
  return done.GetTask();
}

ITaskDialog* ShopRewardPresenter::CreateLoginBonusDialog(platform::engine::GameObject* parent,
                                                         const UserStatusManager& userStatusManager) {
  return LoginBonusDialog::Create(parent, &userStatusManager);
}

// A dialog of another type is not opened; onClose then runs at once, so a caller waiting for it is
// not left hanging.
void ShopRewardPresenter::OpenLoginBonusDialog(ITaskDialog& dialog, std::function<void()> onClose) {
  if (auto* calendar = dynamic_cast<LoginBonusDialog*>(&dialog)) {
    calendar->OpenDialog(true, std::move(onClose));
    return;
  }
  if (onClose) onClose();
}

}  // namespace Orvane
