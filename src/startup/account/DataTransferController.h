#pragma once
// Device transfer as the title needs it so far: whether the title must open it at once
// (a locked device, or a choice carried over from the game scene), the reward note's
// status, and the locked device's notice with the ids the player needs on the new one.
#include <functional>

#include "platform/engine/Component.h"
#include "store/records/SaveEnums.h"

namespace Orvane {

class StandardCommonDialog;

class DataTransferController : public platform::engine::Behaviour {
 public:
  using Action = std::function<void()>;

  // Choices made in the game scene that the title carries out at its start; each is
  // cleared by the step it asks for.
  // The free gems of the first account link, granted at the game scene's start.
  static constexpr int32_t AccountLinkGemReward = 600;
  static bool IsOpenThisDataTransferDialog();
  static void SetIsOpenThisDataTransferDialog(bool value);
  static bool IsOpenOtherDataTransferDialog();
  static void SetIsOpenOtherDataTransferDialog(bool value);

  // True when the controller must be opened at once: a pending choice, else the saved
  // account lock.
  bool Initialize(bool isActiveAccountConnect, Action onAccountLock, Action onAccountLink);
  // A locked device shows its notice with the user id and the transfer id; the choice
  // dialogs are not built yet, so anything else does nothing.
  void OpenDialog();
  void SetAccountLinkRewardStatus(Orvane::AccountLinkRewardStatus status) { accountLinkRewardStatus_ = status; }
  Orvane::AccountLinkRewardStatus AccountLinkRewardStatus() const { return accountLinkRewardStatus_; }
  bool IsActiveAccountConnect() const { return isActiveAccountConnect_; }
  StandardCommonDialog* LockedDialog() const;

 private:
  Action onAccountLock_;
  Action onAccountLink_;
  bool isActiveAccountConnect_ = false;
  Orvane::AccountLinkRewardStatus accountLinkRewardStatus_ = Orvane::AccountLinkRewardStatus::None;
  platform::engine::Handle<StandardCommonDialog> lockedDialog_;
};

}  // namespace Orvane
