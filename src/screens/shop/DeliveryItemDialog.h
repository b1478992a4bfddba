#pragma once
// The delivery dialog: the tapped box's content, given for a rewarded video (at once for
// a player who may skip videos, whose closing also gives it). Giving it adds to the saved
// amount, flies the icons, closes and lets the box start its next wait.
#include <functional>

#include "core/NumeralEx.h"
#include "core/SecureValue.h"
#include "platform/async/Sequence.h"
#include "platform/engine/GameObject.h"
#include "screens/shop/PlaceholderDialog.h"
#include "state/player/ItemType.h"

namespace Orvane {

class AdButton;
class CostumeStatusController;
class ItemStatusController;
class ItemStatusIconControllerManager;

class DeliveryItemDialog : public PlaceholderDialog {
 public:
  static constexpr float StartSunburstAnimTime = 0.5f;

  static DeliveryItemDialog* Create(platform::engine::GameObject* parent);
  // onGetItemCallback: runs once the content has been received.
  void Initialize(ItemStatusIconControllerManager* itemStatusIconControllerManager,
                  ItemStatusController& itemStatusController, CostumeStatusController& costumeStatusController,
                  std::function<void()> onGetItemCallback);
  // Shows the content ("<item id> x <count>") and opens at once.
  void OpenDialog(ItemType itemType, const Utility::NumeralEx& itemCount);
  using PlaceholderDialog::OpenDialog;
  void GetReward();
  // A player who may skip videos receives the content on any closing.
  void CloseDialog() override;

  bool IsReceave() const { return isReceave_; }
  AdButton* GetAdButton() const { return adButton_.Get(); }
  TextEx* ItemCountText() const { return itemCountText_.Get(); }
  platform::engine::GameObject* Sunburst() const { return sunburst_.Get(); }
  // The opening animation: "Gem2", "Coin2" or "Spices2".
  const std::string& AnimationName() const { return animationName_; }

 private:
  platform::async::Sequence SunburstSequence();
  static bool IsSkip();

  platform::engine::Handle<ItemStatusIconControllerManager> itemStatusIconControllerManager_;
  ItemStatusController* itemStatusController_ = nullptr;
  CostumeStatusController* costumeStatusController_ = nullptr;
  std::function<void()> onGetItemCallback_;
  platform::engine::Handle<AdButton> adButton_;
  platform::engine::Handle<TextEx> itemCountText_;
  platform::engine::Handle<platform::engine::GameObject> sunburst_;
  ItemType itemType_ = ItemType::Gem;
  // Masked in memory while the dialog holds it.
  Utility::SecureValues::SecureNumeralEx itemCount_{Utility::NumeralEx()};
  std::string animationName_;
  bool isReceave_ = true;
};

}  // namespace Orvane
