#pragma once
// What the special move and tactics tabs share on top of the slot page: the controller's
// slot calls and the tab's own status dialog, each typed to the tab. The members are
// defined in UIEquipSlotTabImpl.h, instantiated once by each tab's source.
#include <cstdint>
#include <functional>
#include <set>

#include "platform/engine/Object.h"
#include "screens/hero/equipment/UIEquipSlotContent.h"

namespace Orvane::MainGame::UIHeroStatus {

template <class TController, class TDialog, int Slots>
class UIEquipSlotTab : public UIEquipSlotContent {
 public:
  static constexpr int SlotCount = Slots;

  LevelUpItemStatusController* GetLevelUpItemStatusController() const override;
  TController* Controller() const { return controller_; }

 protected:
  int SlotOpenLevel(int index) const override;
  int PossibleEquipCount() const override;
  const std::set<int32_t>& NeverSetIndexList() const override;
  bool AddEquipmentId(int32_t id, int32_t index) override;
  void RemoveEquipmentId(int32_t id) override;
  void SwapIndexId(int32_t index1, int32_t index2) override;
  int32_t GetEquipIndex(int32_t id) const override;
  bool DialogIsOpen() const override;
  LevelUpItemStatusData* DialogStatusData() const override;
  void DialogClose() override;
  void DialogHide() override;
  void DialogSetCloseAction(std::function<void()> onClose) override;

  TController* controller_ = nullptr;
  platform::engine::Handle<TDialog> dialog_;
};

}  // namespace Orvane::MainGame::UIHeroStatus
