#pragma once
// The guardian tab: every guardian in a recycled list, the slot row (the main guardian
// and the sub slots its limit breaks open), the main guardian's panel and the spirit
// level. Guardians are placed by the dialog's equip button (all slots full: the exchange
// mode waits for a slot), by two taps (slot and slot, or slot and guardian) or by
// dragging from the list or a slot; a drag let go outside every slot unequips.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/SoundDefine.h"
#include "platform/engine/Component.h"
#include "screens/comrade/GuardianStatusIcon.h"
#include "screens/comrade/SelectEquipGuardianItemIcon.h"
#include "shell/CommonButton.h"
#include "shell/NoticeDialog.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"
#include "ui/channels/IChannelManager.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/lists/CommonInfinityScroll.h"

namespace Orvane {
class GuardianStatusController;
class GuardianStatusData;
class ItemStatusData;
class PlayerDataManager;
class PointControllerLevelGauge;
namespace MainGame::UI {
class GuardianStatusDialog;
}
}  // namespace Orvane

namespace Orvane::MainGame::UIComradeStatus {

class UIGuardianContent : public Utility::CommonInfinityScroll<GuardianStatusIcon>, public IChannelContent {
 public:
  static constexpr float IconScale = 1.7f;
  static constexpr float ReductionTime = 0.15f;
  static constexpr int MainGuardianIndex = 0;

  static UIGuardianContent* Create(platform::engine::GameObject* parent, NoticeDialog* noticeDialog);
  using CommonInfinityScroll::Initialize;
  void Initialize(PlayerDataManager& playerDataManager);
  void Open(int value = -1) override;
  void Close() override;

  void SetNoticeIcon();
  void SetGauge(bool isAnimation);
  void UpdateEquipmentIcon();
  bool RemoveEquipment(GuardianStatusData* data);
  void CreateHandleItemIcon(GuardianStatusData* data);
  void SetSelectData(GuardianStatusData* data);
  void OnLevelUp(GuardianStatusData* data);
  void OpenBlackPanel();
  void CloseBlackPanel();
  void OpenEquipDialog(GuardianStatusData* data);
  void SetEquipment(GuardianStatusData* data);
  void Swap(SelectEquipGuardianItemIcon* slot);
  void ItemPointLevelUp();
  void OnClickCell(GuardianStatusIcon* cell);
  void OnPressCell(GuardianStatusIcon* cell);
  void OnClickSlot(SelectEquipGuardianItemIcon* slot);
  void OnBeginDragSlot(SelectEquipGuardianItemIcon* slot);
  // The neighbour of `id` in a page direction: the nearest existing id that way.
  GuardianStatusData* Neighbour(int32_t id, int step) const;
  // The sounds, for a test to follow; by default the app's sound.
  void SetSePlayer(std::function<void(SeDefine)> play) { playSe_ = std::move(play); }
  void SetTabNoticeIcon(NoticeIcon* icon) { noticeIcon_ = icon; }

  const std::map<int32_t, GuardianStatusData*>& EquipmentGuardianDataDictionary() const;
  std::vector<GuardianStatusData*> EquipmentGuardianDataList() const;
  MainGame::UI::GuardianStatusDialog* GuardianStatusDialog() const { return guardianStatusDialog_.Get(); }
  SelectEquipGuardianItemIcon* Slot(int key) const;
  int SlotCount() const { return static_cast<int>(equipGuardianIconList_.size()); }
  GuardianStatusIcon* CellOf(int32_t id) const;
  SelectEquipGuardianItemIcon* SelectEquipIcon() const { return selectEquipIcon_.Get(); }
  GuardianStatusData* SelectData() const { return selectData_; }
  GuardianStatusData* HandleData() const { return handleData_; }
  bool IsHandleSelectGuardian() const { return isHandleSelectGuardian_; }
  bool IsSelectRemoveGuardian() const { return isSelectRemoveGuardian_; }
  ItemIcon* HandleItemIcon() const { return handleItemIcon_.Get(); }
  platform::engine::GameObject* StatusPanel() const { return statusPanel_.Get(); }
  platform::engine::GameObject* BlackPanel() const { return blackPanel_.Get(); }
  TextEx* GuardianNameText() const { return guardianNameText_.Get(); }
  TextEx* GuardianAttackText() const { return guardianAttackText_.Get(); }
  TextEx* SpiritLevelAttackStatusText() const { return spiritLevelAttackStatusText_.Get(); }
  SelectStatusButton* SpiritPointLevelUpButton() const { return spiritPointLevelUpButton_.Get(); }
  CommonButton* FrameButton() const { return frameButton_.Get(); }
  bool IsTabBadge() const { return isTabBadge_; }
  bool IsLevelUpMarker() const { return isLevelUpMarker_; }

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void ChangeInfo(GuardianStatusIcon* icon, int index);
  void GuardianStatusIconInitialize(const std::vector<GuardianStatusIcon*>& icons);
  void RefreshCells();
  void FollowPointer();
  void Deselect();
  void AllSlotCoversOff();
  void DestroyHandleIcon(bool shrink);
  void PlaySe(SeDefine se);
  bool Shown() const { return GetGameObject().ActiveInHierarchy(); }
  int32_t KeyOf(const GuardianStatusData* data) const;
  void Listen(void* event, int64_t id) { listeners_.emplace_back(event, id); }

  PlayerDataManager* player_ = nullptr;
  GuardianStatusController* guardianStatusController_ = nullptr;
  ItemStatusData* guardianOrbItemData_ = nullptr;
  GuardianStatusData* handleData_ = nullptr;
  GuardianStatusData* selectData_ = nullptr;
  bool isHandleSelectGuardian_ = false;
  bool isSelectRemoveGuardian_ = false;
  bool isTabBadge_ = false;
  bool isLevelUpMarker_ = false;
  bool isBuilt_ = false;
  // The slot under the finger during a drag, -1 for none.
  int overSlot_ = -1;
  std::vector<std::pair<void*, int64_t>> listeners_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::function<void(SeDefine)> playSe_;

  std::vector<platform::engine::Handle<SelectEquipGuardianItemIcon>> equipGuardianIconList_;
  platform::engine::Handle<SelectEquipGuardianItemIcon> selectEquipIcon_;
  platform::engine::Handle<ItemIcon> handleItemIcon_;
  platform::engine::Handle<MainGame::UI::GuardianStatusDialog> guardianStatusDialog_;
  platform::engine::Handle<PointControllerLevelGauge> spiritPointLevelGauge_;
  platform::engine::Handle<SelectStatusButton> spiritPointLevelUpButton_;
  platform::engine::Handle<TextEx> spiritLevelAttackStatusText_, spiritLevelHitPointStatusText_, guardianNameText_,
      guardianAttackText_, performanceText_;
  platform::engine::Handle<platform::engine::GameObject> statusPanel_, blackPanel_, equipPanel_;
  platform::engine::Handle<CommonButton> frameButton_;
  platform::engine::Handle<NoticeIcon> noticeIcon_, levelupNoticeIcon_;
  platform::engine::Handle<NoticeDialog> noticeDialog_;
};

}  // namespace Orvane::MainGame::UIComradeStatus
