#pragma once
// The premium pass offer: the season's guardian reward with its rank, level, limit break,
// skill slots and boosts, the period the pass applies to, the time left and the price
// button, which buys the pass through the store. The shop's purchase completion grants
// it; this dialog follows the pass status.
#include <cstdint>
#include <vector>

#include "platform/async/Disposable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "shell/TaskDialog.h"

namespace Orvane {

class CommonButton;
class GuardianSlotButton;
class GuardianStatusData;
class IItemStatusDialogs;
class PassController;
class PassGuardianPreview;
class PlayerDataManager;
class SelectStatusButton;
class SpecialStatusData;
class TextEx;

class PremiumPassPurchaseDialog : public TaskDialog {
 public:
  static constexpr int SlotCount = 4;

  static PremiumPassPurchaseDialog* Create(platform::engine::GameObject* parent);
  void SetItemStatusDialogs(IItemStatusDialogs* itemStatusDialogs) { itemStatusDialogs_ = itemStatusDialogs; }
  // Once; nothing past the status while the season has ended.
  void Initialize(PlayerDataManager& playerDataManager);
  void OpenDialog() override;
  void SetStatus();

  TextEx* LimitTimeText() const { return limitTimeText_.Get(); }
  TextEx* GuardianGetRankText() const { return guardianGetRankText_.Get(); }
  TextEx* GuardianNameText() const { return guardianNameText_.Get(); }
  TextEx* GuardianRarityText() const { return guardianRarityText_.Get(); }
  TextEx* LevelText() const { return levelText_.Get(); }
  TextEx* LimitBreakText() const { return limitBreakText_.Get(); }
  TextEx* AttackValueText() const { return attackValueText_.Get(); }
  TextEx* HpValueText() const { return hpValueText_.Get(); }
  TextEx* ApplicablePeriodText() const { return applicablePeriodText_.Get(); }
  SelectStatusButton* PriceButton() const { return priceButton_.Get(); }
  CommonButton* InfoButton() const { return infoButton_.Get(); }
  PassGuardianPreview* GuardianPreview() const { return rigAnimation_.Get(); }
  const std::vector<platform::engine::Handle<GuardianSlotButton>>& GuardianSlotButtonList() const { return slots_; }

 protected:
  void OnDisable() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Unsubscribe();
  void Dispose();

  platform::engine::Handle<TextEx> limitTimeText_;
  platform::engine::Handle<TextEx> guardianGetRankText_;
  platform::engine::Handle<TextEx> guardianNameText_;
  platform::engine::Handle<TextEx> guardianRarityText_;
  platform::engine::Handle<TextEx> levelText_;
  platform::engine::Handle<TextEx> limitBreakText_;
  platform::engine::Handle<TextEx> attackValueText_;
  platform::engine::Handle<TextEx> hpValueText_;
  platform::engine::Handle<TextEx> applicablePeriodText_;
  std::vector<platform::engine::Handle<GuardianSlotButton>> slots_;
  platform::engine::Handle<CommonButton> infoButton_;
  platform::engine::Handle<PassGuardianPreview> rigAnimation_;
  platform::engine::Handle<SelectStatusButton> priceButton_;
  IItemStatusDialogs* itemStatusDialogs_ = nullptr;
  PlayerDataManager* playerDataManager_ = nullptr;
  SpecialStatusData* premiumPassData_ = nullptr;
  PassController* passController_ = nullptr;
  GuardianStatusData* guardianStatusData_ = nullptr;
  platform::async::DisposablePtr disposable_;
  int64_t activeId_ = 0;
  int64_t endId_ = 0;
};

}  // namespace Orvane
