#pragma once
// Dialogs the player did not ask for, queued by the game scene and opened one at a
// time. A queued dialog tells the queue when it opens and closes through two actions.
#include <functional>
#include <string_view>

#include "shell/Dialogs.h"

namespace Orvane {

enum class DialogType {
  GuardianGacha = 0,
  Canning = 1,
  Quest = 2,
  Delivery = 3,
  Offline = 4,
  OfflineAd = 5,
  Ranking = 6,
  Pass = 7,
  PremiumPassPurchase = 8,
  Message = 9,
  Menu = 10,
  Lot = 11,
  LoginBonus = 12,
  BeginnerQuest = 13,
  ItemReward = 14,
  Dungeon = 15,
  HeroDead = 16,
  SkillDetail = 17,
  ItemStatus = 18,
  Review = 19,
  Reincarnation = 20,
  CosBoutique = 21,
  BrambkitsClubDiscount = 22,
};

std::string_view DialogTypeName(DialogType type);

class ITaskDialog {
 public:
  virtual ~ITaskDialog() = default;
  virtual void SetTaskDialogOpenAction(std::function<void()> onOpen) = 0;
  virtual void SetTaskDialogCloseAction(std::function<void()> onClose) = 0;
};

// A dialog counts as open from the moment its object is activated until it is
// deactivated or destroyed.
class TaskDialog : public BaseDialog, public ITaskDialog {
 public:
  void SetTaskDialogOpenAction(std::function<void()> onOpen) override { onOpen_ = std::move(onOpen); }
  void SetTaskDialogCloseAction(std::function<void()> onClose) override { onClose_ = std::move(onClose); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::function<void()> onOpen_;
  std::function<void()> onClose_;
};

}  // namespace Orvane
