#pragma once
// The delivery box over the battle view: every 120 to 160 s of game time (while its
// object is shown) a box with gems, gold or matatabi drops 30 units a second through its
// area; a tap hands its content to the owner, and one that falls out starts a new wait.
#include <array>
#include <functional>
#include <string>

#include "core/NumeralEx.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "screens/shop/PlaceholderDialog.h"
#include "state/player/Callbacks.h"
#include "state/player/ItemType.h"

namespace Orvane {

class CommonButton;
class StageDataController;

class DeliveryItemBox : public PlaceholderButton {
 public:
  using OnClick = std::function<void(ItemType, const Utility::NumeralEx&)>;
  static constexpr std::array<ItemType, 3> ItemTypeList = {ItemType::Gem, ItemType::Gold, ItemType::Matatabi};
  static constexpr float AppearanceSpanMin = 120.0f;
  static constexpr float AppearanceSpanMax = 160.0f;
  static constexpr float Speed = -30.0f;
  static constexpr int64_t GemCount = 180;

  static DeliveryItemBox* Create(platform::engine::GameObject* parent);
  // The tap calls onClick with the box's content; the box starts hidden with a wait.
  void Initialize(StageDataController& stageDataController, OnClick onClick);
  void SetDelivery(bool value);
  // A received content hides the box and starts the wait for the next one.
  void ResetTime() { SetDelivery(false); }
  void SetAnimation();

  // The place across the area for a draw r in [0, 1]: -0.3 to -0.1 or 0.1 to 0.3.
  static float HorizontalFactor(float r);
  // 36 minutes of the stage's offline gold or matatabi, in the order the game computes.
  static Utility::NumeralEx OfflineAmount(const Utility::NumeralEx& perMinute);

  ItemType GetItemType() const { return itemType_; }
  const Utility::NumeralEx& ItemCount() const { return itemCount_; }
  bool IsAppearance() const { return isAppearance_; }
  float AppearanceSpanTimer() const { return appearanceSpanTimer_; }
  float UnderPosition() const { return underPosition_; }
  // The falling box, the tap target.
  CommonButton* Box() const { return box_.Get(); }
  platform::engine::Vector2 BoxPosition() const;
  // The box's looping animation: "Gem", "Coin" or "Spices".
  const std::string& AnimationName() const { return animationName_; }
  Callbacks<> OnAppearance;

 protected:
  void Update() override;

 private:
  platform::ui::RectTransform* Area() const;

  StageDataController* stageDataController_ = nullptr;
  OnClick onClick_;
  platform::engine::Handle<CommonButton> box_;
  bool isAppearance_ = false;
  float appearanceSpanTimer_ = AppearanceSpanMax;
  float underPosition_ = 0;
  ItemType itemType_ = ItemType::Gem;
  Utility::NumeralEx itemCount_;
  std::string animationName_;
};

}  // namespace Orvane
