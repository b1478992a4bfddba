/*
 * Shows one discounted pack and keeps its countdown in step with the game clock. Create() builds
 * the hidden layout, Initialize() looks up the pack and its two status records, and UpdateActive()
 * either closes the dialog or subscribes to the clock. That subscription lives in disposable_, and
 * is dropped on disable and before a new one is made.
 */
#include "screens/shop/BrambkitClubDiscountDialog.h"

#include "core/ColorDefine.h"
#include "core/UserCommonManager.h"
#include "platform/engine/Log.h"
#include "platform/ui/Build.h"
#include "screens/shop/ShopText.h"
#include "screens/shop/UIShopContent.h"
#include "screens/shop/ShopPanelFrame.h"
#include "screens/shop/SpecialItemPackPanel.h"
#include "shell/kit/Presets.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/ShopDataController.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/StateServices.h"
#include "state/player/UserStatusManager.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

namespace ui = platform::ui;

BrambkitClubDiscountDialog* BrambkitClubDiscountDialog::Create(platform::engine::GameObject* parent) {
  auto* dialog = Build<BrambkitClubDiscountDialog>(parent, "BrambkitClubDiscountDialog");
  ui::Node root(dialog->GetGameObject());
  ui::Node offer = root.Child("Offer").Box({660, 640}, {0, 40});
  Kit::Label(offer.Child("DescriptionText").Box({640, 60}, {0, 0}, {0.5f, 1}).Pivot({0.5f, 1}), "")
      .Into(dialog->brambkitsClubDescriptionText_);
  Kit::Label(offer.Child("DiscountText").Box({640, 60}, {0, -60}, {0.5f, 1}).Pivot({0.5f, 1}), "")
      .Into(dialog->brambkitsClubDiscountText_);
  Kit::Label(offer.Child("DiscountTimeText").Box({640, 50}, {0, -120}, {0.5f, 1}).Pivot({0.5f, 1}), "")
      .Into(dialog->discountTimeText_);
  // The pack panel depends on a frame template. If there is none, the handle stays empty and
  // Initialize() skips the panel but still fills the texts.
  if (const ShopPanelFrame* frame = ShopPanelFrames::Current().Find(ShopItemFrame::BrambletClub)) {
    SpecialItemPackPanel* panel = SpecialItemPackPanel::Create(&offer.Object(), *frame);
    ui::Node(panel->GetGameObject()).At({0, -180});
    dialog->specialItemPackPanel_ = panel;
  } else {
    platform::engine::Log::Error("the club offer: the frame BrambletClub has no panel template, the pack is not shown");
  }
  dialog->GetGameObject().SetActive(false);
  return dialog;
}

void BrambkitClubDiscountDialog::Initialize(PlayerDataManager& playerDataManager,
                                            ItemStatusDialogManager* itemStatusDialogManager) {
  playerDataManager_ = &playerDataManager;
  itemStatusDialogManager_ = itemStatusDialogManager;
  constexpr ShopItemType type = ShopItemType::GourmetClub_Discount;
  shopData_ = playerDataManager.GetShopDataController().GetShopData(type);
  if (shopData_ != nullptr)
    if (SpecialItemPackPanel* panel = specialItemPackPanel_.Get()) {
      const Data::ShopMasterData* row = shopData_->ShopMasterData();
      // A decoration name is passed on only if the master row exists and the frames know that
      // name.
      const std::string decoration = row != nullptr && ShopPanelFrames::Current().HasDecoration(row->AnimationName())
                                         ? row->AnimationName()
                                         : std::string();
      // The purchase callback captures the player data pointer and not the dialog, so that manager
      // must outlive the panel. The type needs no capture because it is constexpr.
      panel->Initialize(nullptr, [player = playerDataManager_] { player->OnPurchase(type); }, itemStatusDialogManager,
                        SpecialItemPackPanel::ItemsOf(playerDataManager, *shopData_), *shopData_, decoration);
    }
  if (shopData_ != nullptr) {
    const UserStatusManager& user = playerDataManager.GetUserStatusManager();
    // The records are kept as pointers, so each later check reads their current state instead of a
    // copy taken here.
    possibleBuyFlagData_ = user.GetData(shopData_->PossibleBuyFlagItemId());
    impossibleBuyFlagData_ = user.GetData(shopData_->ImpossibleBuyFlagItemId());
  }
  if (TextEx* text = brambkitsClubDescriptionText_.Get())
    text->SetRichText(ShopText::Format(ScriptLocalization::Common::BrambkitsClubDescription(),
                                       ScriptLocalization::Shop::ItemPackTitle_7()));
  // The price is coloured first, then sized, then put into the sentence. This happens only here,
  // so reopening the dialog does not renew the price text.
  if (TextEx* text = brambkitsClubDiscountText_.Get())
    text->SetRichText(ShopText::Format(
        ScriptLocalization::Common::BrambkitsClubDiscount(),
        ShopText::Sized(ShopText::Colored(" " + ShopPriceText(type) + " ", ColorDefine::Yellow2), 32)));
  UpdateActive();
}

bool BrambkitClubDiscountDialog::IsPossibleBuy() const {
  // The null test must stay first, as the other two checks go through shopData_.
  return shopData_ != nullptr && !shopData_->IsNoneData() &&
         shopData_->IsPossibleBuy(possibleBuyFlagData_, impossibleBuyFlagData_);
}

void BrambkitClubDiscountDialog::Dispose() {
  if (disposable_) disposable_->Dispose();
  // Clearing the pointer makes a repeated call do nothing, which matters because both
  // UpdateActive() and OnDisable() come through here.
  disposable_.reset();
}

void BrambkitClubDiscountDialog::UpdateActive() {
  // Dropping the old subscription first means that repeated calls leave at most one countdown
  // running.
  Dispose();
  if (!IsActiveAndEnabled() || shopData_ == nullptr) return;
  if (!IsPossibleBuy()) {
    CloseDialog();
    return;
  }
  Utility::UserCommonManager* clock = StateServices::UserCommon();
  // With no clock the dialog stays open, but the countdown text is not updated and nothing closes
  // it when the offer ends.
  if (clock == nullptr) return;
  // The callback holds a handle instead of this, so a tick that arrives after the dialog is
  // destroyed finds null and returns.
  platform::engine::Handle<BrambkitClubDiscountDialog> self(this);
  disposable_ = clock->NowTime().Subscribe([self](const int64_t&) {
    BrambkitClubDiscountDialog* d = self.Get();
    if (d == nullptr) return;
    // The tick's own time value is ignored; the status record supplies the time left, and a
    // missing record counts as 0.
    const int64_t left = d->possibleBuyFlagData_ != nullptr ? d->possibleBuyFlagData_->RemainingTime() : 0;
    if (TextEx* text = d->discountTimeText_.Get())
      text->SetText(ShopText::Format(ScriptLocalization::Common::ActiveLimitMore(),
                                     Utility::UserCommonManager::GetTimeText(left, 0)));
    // Ticks can go on until OnDisable() ends the subscription, so the open test keeps them from
    // closing a dialog that is no longer open.
    if (!d->IsPossibleBuy() && d->IsOpen()) d->CloseDialog();
  });
}

void BrambkitClubDiscountDialog::OpenDialog() {
  // The base opens first because UpdateActive() returns early on an inactive dialog and would
  // start no countdown.
  PlaceholderDialog::OpenDialog();
  UpdateActive();
}

void BrambkitClubDiscountDialog::OnDisable() {
  PlaceholderDialog::OnDisable();
  // A hidden dialog needs no ticks; the next OpenDialog() subscribes again.
  Dispose();
}

}  // namespace Orvane
