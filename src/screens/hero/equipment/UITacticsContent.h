#pragma once
// The tactics tab: the strategy level with its bonus, the list of tactics and four slots
// that open as the strategy level rises. It works as the special move tab does, except
// that a tactics can always leave its slot, a drag leaves the status dialog open, the
// background only deselects, and the dialog pages to the previous and next tactics.
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "screens/hero/equipment/UIEquipSlotTab.h"

namespace Orvane {
class TacticsStatusController;
class TacticsStatusData;
namespace MainGame::UI {
class TacticsStatusDialog;
}
}  // namespace Orvane

namespace Orvane::MainGame::UIHeroStatus {

class UITacticsContent : public UIEquipSlotTab<TacticsStatusController, MainGame::UI::TacticsStatusDialog, 4> {
 public:
  // The tab's dialog drawn smaller, above the slots and the list.
  static constexpr float DialogScale = 0.36f;
  static constexpr float DialogPositionY = 300.0f;

  static UITacticsContent* Create(platform::engine::GameObject* parent, NoticeDialog* noticeDialog);

  void Initialize(TacticsStatusController& controller);

  MainGame::UI::TacticsStatusDialog* TacticsStatusDialog() const { return dialog_.Get(); }
  TextEx* StrategyLevelStatusText() const { return strategyLevelStatusText_.Get(); }
  const std::map<int32_t, TacticsStatusData*>& EquipmentTacticsDataDictionary() const;
  std::vector<TacticsStatusData*> EquipmentTacticsDataList() const;

  void SetGauge(bool isAnimation) override;
  void OnClickAllLevelUpButton() override;
  void TacticsLevelUp();
  // The nearest tactics by id below or above the one shown, or none.
  TacticsStatusData* NeighbourTactics(const TacticsStatusData& from, bool larger) const;
  void GotoNeighbour(bool larger);

 protected:
  std::map<int32_t, LevelUpItemStatusData*> EquipmentMap() const override;
  std::vector<LevelUpItemStatusData*> ListItems() const override;
  void DialogOpen(LevelUpItemStatusData* data, std::function<void()> onClose) override;
  NoticeType ExchangeNotice() const override { return NoticeType::SelectExchangeTactics; }
  NoticeType SlotNotice() const override { return NoticeType::TacticsSlot; }
  ReleaseRequestType SlotRequest() const override;
  bool DragClosesDialog() const override { return false; }
  bool FrameClosesDialog() const override { return false; }

 private:
  platform::engine::Handle<TextEx> strategyLevelStatusText_;
};

}  // namespace Orvane::MainGame::UIHeroStatus
