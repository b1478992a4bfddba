#pragma once
// The level-up grid: every item of a kind in id order, the equipped and strongest ids and
// the selection applied to each cell it fills, the times of level-ups and exchanges so a
// refilled cell resumes its effects, and a scroll that brings changed items into view.
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "state/characters/LevelUpItemStatusController.h"
#include "ui/icons/ReinforceLevelUpItemIcon.h"
#include "ui/lists/CommonInfinityScroll.h"

namespace Orvane {

class ReinforceLevelUpItemIconScroll : public Utility::CommonInfinityScroll<ReinforceLevelUpItemIcon> {
 public:
  using Base = Utility::CommonInfinityScroll<ReinforceLevelUpItemIcon>;
  using Base::Initialize;
  using CellAction = std::function<void(ReinforceLevelUpItemIcon*)>;
  using LevelUpData = LevelUpItemStatusController::LevelUpData;
  using ExchangeData = LevelUpItemStatusController::ExchangeData;

  static constexpr float InsideAnimationTime = 0.2f;

  // Before Initialize, which gives the cells the hold action only when press is set.
  void SetClickItem(CellAction click, CellAction press);
  virtual void Initialize(std::vector<LevelUpItemStatusData*> list);

  void SetEquipmentId(int id);
  void SetEquipmentIdList(std::vector<int> ids);
  void SetMaxStatusItemData(int id);
  void SetSelectData(const LevelUpItemStatusData* item);
  void OnLevelUp(const LevelUpData* levelUp, const ExchangeData* exchange);
  void OnLevelUp(const std::vector<LevelUpData>& levelUps, const std::vector<ExchangeData>& exchanges);
  // Scrolls, when needed, so that the most of these items are in view.
  void SetLevelUpItemInside(std::vector<int> ids);

  int MaxPowerItemId() const { return maxPowerItemId_; }
  int ScreenLineCount() const { return screenLineCount_; }
  const std::vector<LevelUpItemStatusData*>& LevelUpItemStatusDataList() const { return list_; }
  const std::vector<int>& EquipmentIdList() const { return equipmentIdList_; }

 protected:
  void IconInitialize(const std::vector<ReinforceLevelUpItemIcon*>& cells);
  virtual void ChangeInfo(ReinforceLevelUpItemIcon* cell, int index);

 private:
  void ClickItemIcon(ReinforceLevelUpItemIcon* cell);
  void PressItemIcon(ReinforceLevelUpItemIcon* cell);
  int IndexOf(int id) const;

  int screenLineCount_ = 1;
  std::vector<int> equipmentIdList_;
  int maxPowerItemId_ = 0;
  CellAction clickCallback_, pressCallback_;
  const LevelUpItemStatusData* selectData_ = nullptr;
  std::map<int, float> levelUpTimeList_;
  std::map<int, std::pair<float, int>> exchangeTimeList_;
  std::vector<LevelUpItemStatusData*> list_;
};

}  // namespace Orvane
