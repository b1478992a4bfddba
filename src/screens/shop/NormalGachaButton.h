/*
 * Declares a select-status button that keeps raw pointers to its gacha data and paying item, and
 * listens to both from SetButton until the next SetButton or its destruction. Those objects must
 * therefore outlive the binding.
 */
#pragma once
// A gem-priced draw button: its price in the paying item, the number of items it draws,
// possible (with its badge) exactly while the shown quantity pays it.
#include <cstdint>
#include <functional>

#include "platform/engine/GameObject.h"
#include "state/progression/GachaDataController.h"
#include "ui/icons/SelectStatusButton.h"

namespace Orvane {

class ItemStatusData;
class TextEx;

class NormalGachaButton : public SelectStatusButton {
 public:
  using LotAction = std::function<void(GachaLotType)>;

  static NormalGachaButton* Create(const std::string& name, platform::engine::GameObject* parent);

  // Can be called again to rebind the button; the price is derived from the lot type.
  void SetButton(NormalGachaData& gachaData, GachaLotType gachaLotType, ItemStatusData& itemStatusData,
                 LotAction onClickCallback, platform::ui::ScrollRect* scroll = nullptr);
  void SetClick(Action action) override;
  // Swaps only the lot action; the price, data and listeners stay as SetButton left them.
  void SetClick(LotAction onClickCallback) { onClickCallback_ = std::move(onClickCallback); }

  bool IsPossible() const;
  int32_t ConsumptionCount() const { return consumptionCount_; }
  TextEx* ConsumptionText() const { return consumptionText_.Get(); }
  TextEx* CountText() const { return countText_.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void Unsubscribe();
  void QuantityUpdate();
  void CountUpdate();
  void OnTap();

  platform::engine::Handle<TextEx> consumptionText_;
  platform::engine::Handle<TextEx> countText_;
  platform::engine::Handle<platform::ui::Image> itemImage_;
  NormalGachaData* gachaData_ = nullptr;
  ItemStatusData* itemStatusData_ = nullptr;
  GachaLotType gachaLotType_ = GachaLotType::LowGacha;
  // Price for the current lot type, set by SetButton.
  int32_t consumptionCount_ = 0;
  LotAction onClickCallback_;
  // Listener ids; zero means nothing is registered.
  int64_t itemListener_ = 0;
  int64_t lotListener_ = 0;
};

}  // namespace Orvane
