#pragma once
// The reward reveal: a batch of new items turned over one after the other, the shake and
// the sound by rarity and by the copies owned before, the longer rare reveal that holds
// the next one until its shake is over, then the limit breaks and conversions, whose
// converted items fly to the HUD.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/async/Sequence.h"
#include "ui/lists/CommonInfinityScroll.h"
#include "ui/rewards/GetDirectionItemIcon.h"

namespace Orvane {

class IItemStatusDialogs;
class ItemStatusIconControllerManager;

class GetDirectionItemIconScroll : public Utility::CommonInfinityScroll<GetDirectionItemIcon> {
 public:
  using Base = Utility::CommonInfinityScroll<GetDirectionItemIcon>;
  using Base::Initialize;
  using Action = std::function<void()>;

  class VibrationData {
   public:
    VibrationData(int count, float range, float time) : count_(count), range_(range), time_(time) {}
    int Count() const { return count_; }
    float Range() const { return range_; }
    float Time() const { return time_; }
    void SetCount(int v) { count_ = v; }
    void SetRange(float v) { range_ = v; }
    void SetTime(float v) { time_ = v; }

   private:
    int count_;
    float range_;
    float time_;
  };
  // The shakes by copies owned before: the more copies, the weaker.
  static const std::vector<VibrationData>& VibrationList();

  class ItemIconData {
   public:
    // Chooses the shake row and whether the rare reveal plays, from the item's kind and
    // rarity and the copies owned before the grant.
    ItemIconData(const IItemStatusData* itemStatusData, std::shared_ptr<const Orvane::AddedItemData> addedItemData);

    const IItemStatusData* ItemStatusData() const { return itemStatusData_; }
    void SetItemStatusData(const IItemStatusData* v) { itemStatusData_ = v; }
    const std::shared_ptr<const Orvane::AddedItemData>& AddedItemData() const { return addedItemData_; }
    void SetAddedItemData(std::shared_ptr<const Orvane::AddedItemData> v) { addedItemData_ = std::move(v); }
    bool IsRareAnimation() const { return isRareAnimation_; }
    void SetIsRareAnimation(bool v) { isRareAnimation_ = v; }
    int VibrationRow() const { return row_; }
    float VibrationRange() const { return VibrationList()[static_cast<size_t>(row_)].Range(); }
    float VibrationTime() const { return VibrationList()[static_cast<size_t>(row_)].Time(); }

   private:
    const IItemStatusData* itemStatusData_;
    std::shared_ptr<const Orvane::AddedItemData> addedItemData_;
    bool isRareAnimation_ = false;
    int row_ = 4;
  };

  // The item status dialogs (set with the scene).
  IItemStatusDialogs* itemStatusDialogManager = nullptr;

  void Initialize(ItemStatusIconControllerManager* itemStatusIconControllerManager) {
    itemStatusIconControllerManager_ = itemStatusIconControllerManager;
  }
  void SetData(std::vector<ItemIconData> list, bool isCountText, bool isScroll);
  // Reveals from the first entry; endCallback when every entry has started (or after the
  // second step), endCompleteCallback when the last has ended. An empty list calls both
  // at once, so no caller waits for a reveal that never runs.
  void StartAnimation(float animationSpan, Action startVibration, Action endCallback, Action endCompleteCallback);
  void SkipAnimation();

  bool IsAdjunstPositionCenter() const { return isAdjunstPositionCenter_; }
  void SetIsAdjunstPositionCenter(bool v) { isAdjunstPositionCenter_ = v; }
  bool IsAnimation() const { return isAnimation_; }
  const std::vector<ItemIconData>& ItemIconDataList() const { return itemIconDataList_; }

 protected:
  void InitializeInfo(const std::vector<GetDirectionItemIcon*>& cells);
  void ChangeInfo(GetDirectionItemIcon* cell, int index);

 private:
  void PlaceContent(bool isScroll);
  void MoveIcon();
  GetDirectionItemIcon* CellFor(int index) const;
  platform::async::Sequence IconAnimation(float animationSpan, Action startVibration);

  ItemStatusIconControllerManager* itemStatusIconControllerManager_ = nullptr;
  bool isCountText_ = true;
  bool isAnimation_ = false;
  platform::async::SequenceHandle animationSequence_;
  std::vector<ItemIconData> itemIconDataList_;
  Action endCallback_;
  Action endCompleteCallback_;
  bool isAdjunstPositionCenter_ = true;
};

}  // namespace Orvane
