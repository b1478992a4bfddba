#pragma once
// The special move tab: the smash level with its bonus, the list of moves and up to six
// slots that open as the smash level rises. A move that runs in the battle at that
// moment can't be taken out of its slot, neither removed nor replaced; it can move to
// another slot.
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "screens/hero/equipment/UIEquipSlotTab.h"

namespace Orvane {
class SpecialMoveStatusController;
class SpecialMoveStatusData;
namespace MainGame {
class BattleSpecialMoveManager;
}
namespace MainGame::UI {
class SpecialMoveStatusDialog;
}
}  // namespace Orvane

namespace Orvane::MainGame::UIHeroStatus {

class SelectEquipSpecialMoveItemIcon;

class UISpecialMoveContent : public UIEquipSlotTab<SpecialMoveStatusController, MainGame::UI::SpecialMoveStatusDialog, 6> {
 public:
  // Whether a move runs in the battle now.
  using EquipActionCheck = std::function<bool(const SpecialMoveStatusData*)>;

  // The content with its slots, list, buttons, gauge and status dialog, hidden; the
  // notices go to noticeDialog.
  static UISpecialMoveContent* Create(platform::engine::GameObject* parent, NoticeDialog* noticeDialog);

  void Initialize(SpecialMoveStatusController& controller, BattleSpecialMoveManager* battleSpecialMoveManager);
  // In place of the battle's own answer (tests and tools).
  void SetEquipActionCheck(EquipActionCheck check) { isEquipAction_ = std::move(check); }

  BattleSpecialMoveManager* SpecialMoves() const { return battleSpecialMoveManager_; }
  MainGame::UI::SpecialMoveStatusDialog* SpecialMoveStatusDialog() const { return dialog_.Get(); }
  SelectEquipSpecialMoveItemIcon* SpecialMoveIcon(int index) const;
  TextEx* SmashLevelStatusText() const { return smashLevelStatusText_.Get(); }
  const std::map<int32_t, SpecialMoveStatusData*>& EquipmentSpecialMoveDataDictionary() const;
  const std::vector<SpecialMoveStatusData*>& EquipmentSpecialMoveDataList() const;

  void SetGauge(bool isAnimation) override;
  void OnClickAllLevelUpButton() override;
  // The dialog's level-up button.
  void SpecialMoveLevelUp();

 protected:
  std::map<int32_t, LevelUpItemStatusData*> EquipmentMap() const override;
  std::vector<LevelUpItemStatusData*> ListItems() const override;
  bool IsRunning(const LevelUpItemStatusData* data) const override;
  void SetSlotData(SelectEquipLevelUpItemIcon& slot, LevelUpItemStatusData* data) override;
  void DialogOpen(LevelUpItemStatusData* data, std::function<void()> onClose) override;
  NoticeType ExchangeNotice() const override { return NoticeType::SelectExchangeSpecialMove; }
  NoticeType SlotNotice() const override { return NoticeType::SpecialMoveSlot; }
  ReleaseRequestType SlotRequest() const override;
  bool DragClosesDialog() const override { return true; }
  bool FrameClosesDialog() const override { return true; }

 private:
  BattleSpecialMoveManager* battleSpecialMoveManager_ = nullptr;
  EquipActionCheck isEquipAction_;
  platform::engine::Handle<TextEx> smashLevelStatusText_;
};

}  // namespace Orvane::MainGame::UIHeroStatus
