/*
 * Declares a guardian draw button that is bound by SetButton, follows its data through two
 * listeners and reports taps with its lot type.
 */
#pragma once
// A draw paid with an earned guardian draw: "{left}/1", possible while one is left.
#include <cstdint>
#include <functional>

#include "platform/engine/GameObject.h"
#include "state/progression/GachaDataController.h"
#include "ui/icons/SelectStatusButton.h"

namespace Orvane {

class TextEx;

class GuardianGachaButton : public SelectStatusButton {
 public:
  using LotAction = std::function<void(GachaLotType)>;

  static GuardianGachaButton* Create(const std::string& name, platform::engine::GameObject* parent);

  void SetButton(GuardianGachaData& gachaData, GachaLotType gachaLotType, LotAction onClickCallback,
                 platform::ui::ScrollRect* scroll = nullptr);
  void SetClick(Action action) override;

  // False until SetButton has bound the data, and at a count of 0.
  bool IsPossible() const { return gachaData_ != nullptr && gachaData_->RemainingCount() > 0; }
  TextEx* ConsumptionText() const { return consumptionText_.Get(); }
  TextEx* CountText() const { return countText_.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void Unsubscribe();
  void RemainingUpdate();
  void OnTap();

  platform::engine::Handle<TextEx> consumptionText_;
  platform::engine::Handle<TextEx> countText_;
  GuardianGachaData* gachaData_ = nullptr;
  // Selects the draw count shown and is the value handed to the callback.
  GachaLotType gachaLotType_ = GachaLotType::LowGacha;
  LotAction onClickCallback_;
  // 0 means not subscribed, for both ids; Unsubscribe then skips the removal.
  int64_t lotListener_ = 0;
  int64_t statusListener_ = 0;
};

}  // namespace Orvane
