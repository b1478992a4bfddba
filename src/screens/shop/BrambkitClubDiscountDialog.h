#pragma once
// The club discount offer: one pack at a discount while its possible-buy status runs,
// with the store price and a countdown; it closes itself once the offer may no longer
// be bought. Buying goes through the player state and the shop's purchase completion.
// The HUD makes it from its template on the first press of its button.
#include "platform/async/Disposable.h"
#include "platform/engine/GameObject.h"
#include "screens/shop/PlaceholderDialog.h"

namespace Orvane {

class ItemStatusDialogManager;
class PlayerDataManager;
class ShopData;
class SpecialItemPackPanel;
class SpecialStatusData;

class BrambkitClubDiscountDialog : public PlaceholderDialog {
 public:
  static BrambkitClubDiscountDialog* Create(platform::engine::GameObject* parent);
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusDialogManager* itemStatusDialogManager);
  // Each opening checks the offer again.
  void OpenDialog() override;
  using PlaceholderDialog::OpenDialog;
  // Closes when the offer ended; otherwise keeps the countdown running.
  void UpdateActive();

  SpecialItemPackPanel* PackPanel() const { return specialItemPackPanel_.Get(); }
  TextEx* DiscountTimeText() const { return discountTimeText_.Get(); }
  TextEx* DescriptionText() const { return brambkitsClubDescriptionText_.Get(); }
  TextEx* DiscountText() const { return brambkitsClubDiscountText_.Get(); }

 protected:
  void OnDisable() override;

 private:
  bool IsPossibleBuy() const;
  void Dispose();

  PlayerDataManager* playerDataManager_ = nullptr;
  ItemStatusDialogManager* itemStatusDialogManager_ = nullptr;
  platform::engine::Handle<SpecialItemPackPanel> specialItemPackPanel_;
  platform::engine::Handle<TextEx> discountTimeText_;
  platform::engine::Handle<TextEx> brambkitsClubDescriptionText_;
  platform::engine::Handle<TextEx> brambkitsClubDiscountText_;
  const ShopData* shopData_ = nullptr;
  const SpecialStatusData* possibleBuyFlagData_ = nullptr;
  const SpecialStatusData* impossibleBuyFlagData_ = nullptr;
  platform::async::DisposablePtr disposable_;
};

}  // namespace Orvane
