#pragma once
// The can boosts dialog in its first form: it shows its name and closes on its button.
#include "platform/engine/GameObject.h"
#include "screens/shop/PlaceholderDialog.h"

namespace Orvane {

class BastetBenefitsController;
class CanningController;
class UserStatusManager;

class CanningDialog : public PlaceholderDialog {
 public:
  static CanningDialog* Create(platform::engine::GameObject* parent) { return Build<CanningDialog>(parent, "CanningDialog"); }
  void Initialize(CanningController& canningController, BastetBenefitsController& bastetBenefitsController,
                  UserStatusManager& userStatusManager) {
    canningController_ = &canningController;
    bastetBenefitsController_ = &bastetBenefitsController;
    userStatusManager_ = &userStatusManager;
  }

 private:
  CanningController* canningController_ = nullptr;
  BastetBenefitsController* bastetBenefitsController_ = nullptr;
  UserStatusManager* userStatusManager_ = nullptr;
};

}  // namespace Orvane
