/*
 * Switches one reusable box between waiting and falling, with SetDelivery as the way into both
 * states. Update counts the wait down, moves the box while it falls and calls SetDelivery when
 * either phase runs out. The content is chosen when the box appears and stays fixed until the next
 * appearance. A tap just reports it, so the owner ends the appearance through ResetTime.
 */
#include "screens/shop/DeliveryItemBox.h"

#include "core/SoundDefine.h"
#include "platform/engine/Time.h"
#include "platform/random/Random.h"
#include "platform/ui/Build.h"
#include "platform/ui/Widgets.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/SoundManager.h"
#include "state/progression/StageDataController.h"

namespace Orvane {

namespace ui = platform::ui;

DeliveryItemBox* DeliveryItemBox::Create(platform::engine::GameObject* parent) {
  DeliveryItemBox* area = Build<DeliveryItemBox>(parent, "DeliveryItemBox");
  // The area's own button only stands for the slot; the falling box is the tap target.
  if (CommonButton* slot = area->Button()) {
    slot->SetText("");
    slot->SetIsEnable(false);
  }
  CommonButton* box = CommonButton::Create("Box", &area->GetGameObject());
  ui::Node(box->GetGameObject()).Box({120, 120}).IgnoreLayout();
  box->SetText("");
  area->box_ = box;
  box->GetGameObject().SetActive(false);
  return area;
}

void DeliveryItemBox::Initialize(StageDataController& stageDataController, OnClick onClick) {
  stageDataController_ = &stageDataController;
  onClick_ = std::move(onClick);
  if (CommonButton* box = box_.Get())
    box->SetClick([this] {
      // Checked at tap time, so a tap outside an appearance hands nothing over.
      if (isAppearance_ && onClick_) onClick_(itemType_, itemCount_);
    });
  SetDelivery(false);
}

float DeliveryItemBox::HorizontalFactor(float r) {
  return r < 0.5f ? -0.3f + 2 * r * 0.2f : 0.1f + 2 * (r - 0.5f) * 0.2f;
}

// For 10 per minute: 10 * 60 = 600, * 6 = 3600, / 10 = 360.
Utility::NumeralEx DeliveryItemBox::OfflineAmount(const Utility::NumeralEx& perMinute) {
  return perMinute * static_cast<int32_t>(60) * static_cast<int32_t>(6) / static_cast<int32_t>(10);
}

ui::RectTransform* DeliveryItemBox::Area() const { return GetGameObject().GetComponent<ui::RectTransform>(); }

platform::engine::Vector2 DeliveryItemBox::BoxPosition() const {
  const CommonButton* box = box_.Get();
  const auto* rect = box != nullptr ? box->GetGameObject().GetComponent<ui::RectTransform>() : nullptr;
  return rect != nullptr ? rect->AnchoredPosition() : platform::engine::Vector2{};
}

void DeliveryItemBox::SetAnimation() {
  animationName_ = itemType_ == ItemType::Gem ? "Gem" : itemType_ == ItemType::Gold ? "Coin" : "Spices";
}

void DeliveryItemBox::SetDelivery(bool value) {
  platform::random::Generator& random = platform::random::App();
  CommonButton* box = box_.Get();
  if (!value) {
    isAppearance_ = false;
    if (box != nullptr) box->GetGameObject().SetActive(false);
    appearanceSpanTimer_ = random.Range(AppearanceSpanMin, AppearanceSpanMax);
    return;
  }
  if (SoundManager* sound = AppRootSound()) sound->PlayUISe(SeDefine::AppearanceDelivery);
  itemType_ = ItemTypeList[static_cast<size_t>(random.Range(0, static_cast<int32_t>(ItemTypeList.size())))];
  // Gems have a fixed count. The same count serves when there is no stage data to work an amount
  // out from.
  if (itemType_ == ItemType::Gem || stageDataController_ == nullptr) {
    itemCount_ = Utility::NumeralEx(GemCount);
  } else {
    Utility::NumeralEx gold, matatabi;
    float itemCount = 0;
    const Data::ILotteryData* lottery = nullptr;
    stageDataController_->GetOfflineRewardData(gold, matatabi, itemCount, lottery);
    itemCount_ = OfflineAmount(itemType_ == ItemType::Gold ? gold : matatabi);
  }
  SetAnimation();
  const float factor = HorizontalFactor(random.Value());
  ui::RectTransform* area = Area();
  const platform::engine::Rect rect = area != nullptr ? area->GetRect() : platform::engine::Rect{};
  if (box != nullptr) {
    // The box starts 200 above the area's top edge and ends 100 below its bottom. In an area 1000
    // wide and 600 high with rect.y at -300, a factor of -0.2 puts it at {-200, 500}; the limit is
    // -400, so the fall of 900 takes 30 seconds.
    if (auto* boxRect = box->GetGameObject().GetComponent<ui::RectTransform>())
      boxRect->SetAnchoredPosition({rect.width * factor, rect.y + rect.height + 200});
    box->GetGameObject().SetActive(true);
  }
  underPosition_ = rect.y - 100;
  isAppearance_ = true;
  // Comes last so that listeners find the content, position and state already set.
  OnAppearance.Invoke();
}

void DeliveryItemBox::Update() {
  // Before Initialize there is no stage data, so the wait doesn't count down.
  if (stageDataController_ == nullptr) return;
  const float delta = platform::engine::Time::DeltaTime();
  if (!isAppearance_) {
    appearanceSpanTimer_ -= delta;
    if (appearanceSpanTimer_ <= 0) SetDelivery(true);
    return;
  }
  CommonButton* box = box_.Get();
  auto* rect = box != nullptr ? box->GetGameObject().GetComponent<ui::RectTransform>() : nullptr;
  if (rect == nullptr) return;
  platform::engine::Vector2 at = rect->AnchoredPosition();
  at.y += Speed * delta;
  rect->SetAnchoredPosition(at);
  if (at.y < underPosition_) SetDelivery(false);
}

}  // namespace Orvane
