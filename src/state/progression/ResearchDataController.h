#pragma once
// The research lab: chance attempts that raise a special move's research level, a
// failed one raising the next attempt's chance; the research levels gained add points
// that raise the lab's level, which multiplies the hero's attack and hit points.
#include <cstdint>
#include <memory>
#include <vector>

#include "state/player/Callbacks.h"
#include "state/player/ItemPointController.h"
#include "store/master/StageMasterData.h"

namespace Orvane {
class ItemStatusController;
class SpecialMoveStatusController;
class SpecialMoveStatusData;
class SpecialStatusData;

class ResearchData final : public IItemPointData {
 public:
  static constexpr int32_t ResearchMaxLevel = 3;
  static constexpr float SpecialStatusFailureRisingSuccessValueRate = 1.4f;

  // `master` is the row of the move's rarity; none when the table has no such row.
  ResearchData(Orvane::SpecialMoveStatusData& specialMove, const Data::ResearchMasterData* master);

  Orvane::SpecialMoveStatusData& SpecialMoveStatusData() const { return *specialMove_; }
  const Data::ResearchMasterData* ResearchMasterData() const { return master_; }

  // IItemPointData: the points are counted by the lab's own rule.
  bool Has() const override;
  int32_t Level() const override;
  int32_t MaxLevel() const override { return ResearchMaxLevel; }
  int32_t GetItemPoint() const override { return 0; }
  int32_t LevelUpItemPoint() const override { return 0; }
  int32_t LevelMaxBonusItemPoint() const override { return 0; }

  // The row of the current research level; a move past the last row reads the last.
  const Data::ResearchDetailData* GetResearchDetailData() const { return GetResearchDetailData(Level()); }
  const Data::ResearchDetailData* GetResearchDetailData(int32_t level) const;
  float GetSuccessRate() const;
  // The chance before the last failure raised it.
  float GetSuccessLastRate() const;
  void ResearchLevelUp();
  void ResearchFailure();
  void SetSuccessRate(float rate);
  void SetAddSuccessRate(float rate);
  void SetFailureRisingSuccessValueRate(float rate) { failureRisingSuccessValueRate_ = rate; }
  float FailureRisingSuccessValueRate() const { return failureRisingSuccessValueRate_; }

  Callbacks<> OnChangeSuccessRate;

 private:
  float Chance(float lessRising) const;

  Orvane::SpecialMoveStatusData* specialMove_;
  const Data::ResearchMasterData* master_;
  float failureRisingSuccessValueRate_ = 1.0f;
  float successRate_ = 1.0f;
  float addSuccessRate_ = 0.0f;
};

class ResearchPointController final : public ItemPointController {
 public:
  int64_t MaxPoint() const override { return maxPoint_; }
  void Initialize(const std::vector<const IItemPointData*>& itemPointDataList, int32_t level,
                  int32_t firstRequestPoint, int32_t addPoint) override;
  // The points of every owned move's research levels, not capped at the maximum.
  void UpdateLevelUpItemPoint() override;
  // The points of detail rows 0 .. level - 1.
  static int64_t GetPoint(const ResearchData& data, int32_t level);

 private:
  int64_t maxPoint_ = 0;
};

class ResearchDataController {
 public:
  static constexpr float AttackUpperRate = 1.06f;
  static constexpr float HpUpperRate = 1.05f;
  static constexpr int32_t FirstRequestPoint = 10;

  ResearchDataController();
  ~ResearchDataController();
  ResearchDataController(const ResearchDataController&) = delete;
  ResearchDataController& operator=(const ResearchDataController&) = delete;

  void Initialize(ItemStatusController& itemStatusController, SpecialMoveStatusController& specialMoveStatusController,
                  SpecialStatusData* researchRateUpStatus, SpecialStatusData* failureRisingSuccessRateUpData);

  void OpenLab();
  void SetSuccessRate();
  // The fraction the research skill adds to every chance.
  void SetAddSuccessRate(float rate);
  void RequestResearchTotalPoint(int64_t& lastRequestPoint, int64_t& requestPoint);
  bool ResearchPointLevelUp(int64_t& lastRequestPoint, int64_t& requestPoint);
  void SaveResearchData();
  void Dirty() { isDirty_ = true; }

  const std::vector<std::unique_ptr<ResearchData>>& ResearchDataList() const { return researchDataList_; }
  ResearchData* GetResearchData(int32_t specialMoveId) const;
  ResearchPointController& GetResearchPointController() { return researchPointController_; }
  const ResearchPointController& GetResearchPointController() const { return researchPointController_; }

  bool IsOpenLab() const { return isOpenLab_; }
  int32_t ResearchLevel() const { return researchPointController_.Level(); }
  int64_t ResearchTotalPoint() const { return researchPointController_.TotalPoint(); }
  bool IsPossibleResearchLevelUp() const { return researchPointController_.IsPossibleLevelUp(); }
  float ResearchRateAttackRate() const { return researchRateAttackRate_; }
  float ResearchRateHitPointRate() const { return researchRateHitPointRate_; }
  float AddSuccessRate() const { return addSuccessRate_; }

  // The rates of a lab level: exactly 1 at level 0.
  static float AttackRateOf(int32_t level);
  static float HitPointRateOf(int32_t level);

  Callbacks<> OnOpenLag;
  Callbacks<> OnAddResearchFailureCount;
  Callbacks<> OnResearchLevelUp;
  Callbacks<> OnResearchPointLevelUp;
  Callbacks<> OnChangeResearchPoint;

 private:
  void SetResearchRate();
  void SetFailureRisingSuccessValueRate();

  std::vector<std::unique_ptr<ResearchData>> researchDataList_;
  ResearchPointController researchPointController_;
  SpecialStatusData* researchRateUpStatus_ = nullptr;
  SpecialStatusData* failureRisingSuccessRateUpData_ = nullptr;
  bool isOpenLab_ = false;
  float researchRateAttackRate_ = 1.0f;
  float researchRateHitPointRate_ = 1.0f;
  float addSuccessRate_ = 0.0f;
  bool isDirty_ = false;
  // Handlers left in longer-lived objects check it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Orvane
