/*
 * Shows one delivery and pays it out at most once per opening. OpenDialog stores the content and
 * clears isReceave_, which arms GetReward; the video button or a closing by a player who skips
 * videos then calls it. GetReward adds the content, closes the dialog and finally tells the owner.
 */
#include "screens/shop/DeliveryItemDialog.h"

#include <fmt/format.h>

#include "core/SoundDefine.h"
#include "core/UserCommonManager.h"
#include "platform/ui/Build.h"
#include "services/AdButton.h"
#include "shell/AppRootAccess.h"
#include "shell/SoundManager.h"
#include "shell/kit/Presets.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/StateServices.h"
#include "terms/ScriptLocalization.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace Orvane {

namespace ui = platform::ui;

namespace {
constexpr float kCollectSecondDelay = 0.8f;
}  // namespace

DeliveryItemDialog* DeliveryItemDialog::Create(platform::engine::GameObject* parent) {
  auto* dialog = Build<DeliveryItemDialog>(parent, "DeliveryItemDialog");
  // Its button is the close button: it goes through the close handling.
  if (CommonButton* close = dialog->Button()) close->SetClick([dialog] { dialog->OnClickCloseButton(); });
  ui::Node window(*dialog->Obj());
  ui::Node sunburst = window.Child("Sunburst").Box({420, 420}, {0, 120}).IgnoreLayout().AddImage("Effect/Sunburst", {1, 1, 0.8f, 0.6f});
  sunburst.Active(false);
  dialog->sunburst_ = &sunburst.Object();
  Kit::Label(window.Child("ItemCountText").Box({400, 60}, {0, -80}).IgnoreLayout(), {}, Kit::TextStyle::Title)
      .Into(dialog->itemCountText_);
  AdButton* ad = CommonButton::Create<AdButton>("AdButton", dialog->Obj());
  ui::Node(ad->GetGameObject()).Box({300, 96}, {0, -200}).IgnoreLayout();
  ad->SetText(ScriptLocalization::Common::Get());
  ad->SetClickReward(AdVideo::DeliveryItem, [dialog] { dialog->GetReward(); });
  dialog->adButton_ = ad;
  return dialog;
}

void DeliveryItemDialog::Initialize(ItemStatusIconControllerManager* itemStatusIconControllerManager,
                                    ItemStatusController& itemStatusController,
                                    CostumeStatusController& costumeStatusController,
                                    std::function<void()> onGetItemCallback) {
  itemStatusIconControllerManager_ = itemStatusIconControllerManager;
  itemStatusController_ = &itemStatusController;
  costumeStatusController_ = &costumeStatusController;
  onGetItemCallback_ = std::move(onGetItemCallback);
}

// With no clock to ask, the player counts as one who can't skip.
bool DeliveryItemDialog::IsSkip() {
  const Utility::UserCommonManager* clock = StateServices::UserCommon();
  return clock != nullptr && clock->IsAdSkip();
}

void DeliveryItemDialog::OpenDialog(ItemType itemType, const Utility::NumeralEx& itemCount) {
  itemType_ = itemType;
  itemCount_.SetValue(itemCount);
  // Arms the reward for this opening. The flag starts as true, so GetReward does nothing before
  // the first opening.
  isReceave_ = false;
  OpenDialog(fmt::format("{} x {}", static_cast<int32_t>(itemType), itemCount.ToString()), nullptr);
  if (TextEx* text = itemCountText_.Get()) text->SetText(itemCount.ToString());
  if (CommonButton* close = Button()) close->GetGameObject().SetActive(!IsSkip());
  animationName_ = itemType == ItemType::Gem ? "Gem2" : itemType == ItemType::Gold ? "Coin2" : "Spices2";
  if (platform::engine::GameObject* light = sunburst_.Get()) light->SetActive(false);
  // The light was hidden just above, so a reopened dialog also starts without it and shows it half
  // a second later. The sequence is started just when the dialog is active and enabled.
  if (IsActiveAndEnabled()) platform::async::StartCoroutine(*this, SunburstSequence());
}

platform::async::Sequence DeliveryItemDialog::SunburstSequence() {
  co_await platform::async::WaitForSeconds(StartSunburstAnimTime);
  if (platform::engine::GameObject* light = sunburst_.Get()) light->SetActive(true);
}

void DeliveryItemDialog::GetReward() {
  if (isReceave_) return;
  // Set before anything is paid, so a second call during or after this one returns at the check
  // above and the content isn't added twice.
  isReceave_ = true;
  if (SoundManager* sound = AppRootSound()) {
    sound->PlayUISe(SeDefine::CollectItem1);
    sound->PlayUISe(SeDefine::CollectItem2, kCollectSecondDelay);
  }
  const Utility::NumeralEx count = itemCount_.Value();
  // One path or the other adds the amount. With the icon manager the adding is left to it; without
  // it, the count goes straight into both the real and the game amount.
  if (ItemStatusIconControllerManager* icons = itemStatusIconControllerManager_.Get()) {
    icons->AddItemGameAndReal(static_cast<int32_t>(itemType_), count, {0, 120});
  } else if (itemStatusController_ != nullptr) {
    if (ItemStatusData* item = itemStatusController_->GetItemStatusData(itemType_)) {
      item->AddReal(count, PaymentType::Free);
      item->AddGame(count);
    }
  }
  // Closes through the base class, as the payout is already done; the owner's callback runs after
  // the dialog has closed.
  PlaceholderDialog::CloseDialog();
  if (onGetItemCallback_) onGetItemCallback_();
}

void DeliveryItemDialog::CloseDialog() {
  // GetReward closes the dialog itself, hence the return. Once the content is received, the check
  // fails and the closing is a plain one.
  if (!isReceave_ && IsSkip()) {
    GetReward();
    return;
  }
  PlaceholderDialog::CloseDialog();
}

}  // namespace Orvane
