#pragma once
// What the special move and the tactics tabs share: a row of equipment slots that open
// as the tab's item-point level rises, and the ways to fill them. A tap on a list item
// or a slot selects, moves or swaps; a long press on a list item or a drag from a slot
// carries a handle that drops onto a slot; the status dialog's equip button fills the
// lowest empty slot, or, when every open slot is full, lets the player pick the slot to
// replace over a dark panel. Each tab names where it differs through the hooks below.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/async/Sequence.h"
#include "platform/engine/Object.h"
#include "screens/hero/equipment/UILevelUpItemContent.h"
#include "shell/NoticeDialog.h"

namespace Orvane {
class ItemIcon;
class TextEx;
enum class ReleaseRequestType : int32_t;
}  // namespace Orvane

namespace Orvane::MainGame::UIHeroStatus {

class SelectEquipLevelUpItemIcon;

class UIEquipSlotContent : public UILevelUpItemContent {
 public:
  using NoticeType = NoticeDialog::NoticeDialogType;
  static constexpr float IconScale = 1.7f;
  // A released handle that changed nothing shrinks away over this time.
  static constexpr float ShrinkTime = 0.15f;
  static constexpr float HandleAlpha = 0.5f;

  struct SlotParts {
    std::vector<SelectEquipLevelUpItemIcon*> equipIconList;  // in slot order
    TextEx* levelStatusText = nullptr;
    platform::ui::Button* frameButton = nullptr;
    platform::ui::Button* blackPanel = nullptr;
    platform::engine::GameObject* equipPanel = nullptr;
    NoticeDialog* noticeDialog = nullptr;
  };
  void SetSlotParts(const SlotParts& parts);

  void Open(int value = -1) override;
  void Close() override;
  bool IsOpenDialog() override { return false; }

  void UpdateEquipmentIcon();
  // The status dialog's equip button.
  void SetEquipment(LevelUpItemStatusData* data);
  // The tab's dialog on one item, with the slots holding it covered.
  void OpenEquipDialog(LevelUpItemStatusData* data);
  // The held or waiting item goes into the slot of `slot`.
  void Swap(SelectEquipLevelUpItemIcon* slot);
  void OpenBlackPanel();
  void CloseBlackPanel();
  // False when the item runs in the battle: it stays in its slot.
  bool RemoveEquipment(LevelUpItemStatusData* data);
  void CreateHandleItemIcon(LevelUpItemStatusData* data);

  const std::vector<platform::engine::Handle<SelectEquipLevelUpItemIcon>>& EquipIconList() const { return slots_; }
  SelectEquipLevelUpItemIcon* EquipIcon(int index) const;
  SelectEquipLevelUpItemIcon* SelectEquipIcon() const { return selectEquipIcon_.Get(); }
  ItemIcon* HandleItemIcon() const { return handleItemIcon_.Get(); }
  bool IsHandleSelect() const { return isHandleSelect_; }
  bool IsSelectRemove() const { return isSelectRemove_; }
  LevelUpItemStatusData* HandleData() const { return handleData_; }
  platform::ui::Button* FrameButton() const { return parts_.frameButton; }
  platform::ui::Button* BlackPanel() const { return parts_.blackPanel; }
  platform::engine::GameObject* EquipPanel() const { return parts_.equipPanel; }
  NoticeDialog* GetNoticeDialog() const { return notice_.Get(); }

 protected:
  // ---- the tab's items and slots ----
  virtual int SlotOpenLevel(int index) const = 0;
  virtual int PossibleEquipCount() const = 0;
  virtual std::map<int32_t, LevelUpItemStatusData*> EquipmentMap() const = 0;
  virtual const std::set<int32_t>& NeverSetIndexList() const = 0;
  virtual bool AddEquipmentId(int32_t id, int32_t index) = 0;
  virtual void RemoveEquipmentId(int32_t id) = 0;
  virtual void SwapIndexId(int32_t index1, int32_t index2) = 0;
  virtual int32_t GetEquipIndex(int32_t id) const = 0;
  virtual std::vector<LevelUpItemStatusData*> ListItems() const = 0;
  // A move running in the battle can't leave its slot.
  virtual bool IsRunning(const LevelUpItemStatusData*) const { return false; }
  virtual void SetSlotData(SelectEquipLevelUpItemIcon& slot, LevelUpItemStatusData* data);
  // ---- the tab's dialog ----
  virtual bool DialogIsOpen() const = 0;
  virtual LevelUpItemStatusData* DialogStatusData() const = 0;
  virtual void DialogOpen(LevelUpItemStatusData* data, std::function<void()> onClose) = 0;
  virtual void DialogClose() = 0;
  virtual void DialogHide() = 0;
  virtual void DialogSetCloseAction(std::function<void()> onClose) = 0;
  // ---- where the tabs differ ----
  virtual NoticeType ExchangeNotice() const = 0;
  virtual NoticeType SlotNotice() const = 0;
  virtual ReleaseRequestType SlotRequest() const = 0;
  virtual bool DragClosesDialog() const = 0;
  virtual bool FrameClosesDialog() const = 0;

  using SlotMaker = std::function<SelectEquipLevelUpItemIcon*(const std::string& name, platform::engine::GameObject*)>;
  // The page's common layout on content's object: the frame button behind everything,
  // the slot panel, the level text, gauge and buttons, the list and the dark panel.
  static void BuildPage(UIEquipSlotContent& content, const std::string& gridTemplate, int slotCount,
                        const SlotMaker& makeSlot, NoticeDialog* noticeDialog);

  // Binds the list, the slots, the frame button and the openings; after Initialize().
  void InitializeSlots();
  void ClickItem(ReinforceLevelUpItemIcon* icon);
  void PressItem(ReinforceLevelUpItemIcon* icon);
  void OnPossibleEquipCount();
  void LateUpdate() override;
  void OnDestroy() override;
  std::vector<std::function<void()>> releases_;

 private:
  void ClickSlot(int index);
  void BeginDragSlot(int index);
  void DropSlot(int index);
  void PointerSlot(int index, bool entered);
  void Select(SelectEquipLevelUpItemIcon* slot);
  void Deselect();
  void CoverSlotsOf(const LevelUpItemStatusData* data);
  void EndDrag(bool destroyHandle);
  void SetListScroll(bool enabled);
  int IndexOf(const SelectEquipLevelUpItemIcon* slot) const;
  platform::async::Sequence Shrink(platform::engine::Handle<ItemIcon> handle);
  void ShowNotice(NoticeType type, const std::string& text = {});

  SlotParts parts_;
  std::vector<platform::engine::Handle<SelectEquipLevelUpItemIcon>> slots_;
  platform::engine::Handle<NoticeDialog> notice_;
  platform::engine::Handle<ItemIcon> handleItemIcon_;
  platform::engine::Handle<SelectEquipLevelUpItemIcon> selectEquipIcon_;
  platform::engine::Handle<SelectEquipLevelUpItemIcon> pointerIcon_;
  LevelUpItemStatusData* handleData_ = nullptr;
  bool isHandleSelect_ = false;
  bool isSelectRemove_ = false;
  bool listVertical_ = true;
};

}  // namespace Orvane::MainGame::UIHeroStatus
