#pragma once
// The hidden treasures: released one at a time for fragments at a cost that doubles
// with each one owned, levelled and limit-broken for fragments, one equipped per group
// counted in the skill totals, and all owned ones feeding the collector level, which
// raises the hero's attack and hit points.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/NumeralEx.h"
#include "core/SecureValue.h"
#include "state/characters/ISkillParent.h"
#include "state/characters/SkillData.h"
#include "state/player/Callbacks.h"
#include "state/player/ItemPointController.h"
#include "state/player/StateOrderLog.h"
#include "store/records/CharacterRecords.h"

namespace platform::assets {
class SpriteAsset;
}

namespace Orvane {
class SkillManager;
class SpecialStatusData;
class HiddenTreasureStatusData;

class HiddenTreasureSkillData final : public SkillData {
 public:
  HiddenTreasureSkillData(const Data::HiddenTreasureSkillMasterData& master, const HiddenTreasureStatusData& owner);

  Orvane::SkillType GetSkillType() const override { return master_->Skill(); }
  int32_t StatusId() const override { return master_->StatusId(); }
  SpecialMoveType SkillSpecialMove() const override { return master_->SkillSpecialMove(); }
  SpecialMoveCategory SkillSpecialMoveCategory() const override { return master_->SkillSpecialMoveCategory(); }
  KnowledgeType SkillKnowledge() const override { return master_->SkillKnowledge(); }
  float Value() const override;
  bool IsValidity() const override;
  int32_t SkillRequestId() const override;

  // The saved level plus the group's extra levels.
  int32_t SkillLevel() const;

 private:
  const Data::HiddenTreasureSkillMasterData* master_;
  const HiddenTreasureStatusData* owner_;
};

class HiddenTreasureStatusData final : public IItemPointData, public ISkillParent {
 public:
  static constexpr int32_t FirstLimitLevel = 100;
  static constexpr int32_t AddLimitLevel = 20;
  static constexpr int32_t MaxLimitBreakCount = 5;
  static constexpr int32_t MaxLimitLevel = FirstLimitLevel + MaxLimitBreakCount * AddLimitLevel;

  HiddenTreasureStatusData(const Data::HiddenTreasureStatusMasterData& master, Data::HiddenTreasureStatusSaveData save,
                           std::shared_ptr<platform::assets::SpriteAsset> icon);
  // Its skill lines point back at it.
  HiddenTreasureStatusData(const HiddenTreasureStatusData&) = delete;
  HiddenTreasureStatusData& operator=(const HiddenTreasureStatusData&) = delete;

  // IItemPointData.
  bool Has() const override { return save_.IsOpen(); }
  int32_t Level() const override { return save_.Level(); }
  int32_t MaxLevel() const override { return FirstLimitLevel + AddLimitLevel * LimitBreak(); }
  int32_t GetItemPoint() const override { return master_->GetCollectorPoint(); }
  int32_t LevelUpItemPoint() const override { return master_->LevelUpCollectorPoint(); }
  int32_t LevelMaxBonusItemPoint() const override { return 0; }

  // ISkillParent.
  int32_t Id() const override { return master_->Id(); }
  std::vector<const SkillData*> SkillDataList() const override;
  const ContentList& SkillContentList() const override { return skillContentList_; }
  void SetSkillContent(ContentList skillContentList) override { skillContentList_ = std::move(skillContentList); }

  const Data::HiddenTreasureStatusMasterData& MasterData() const { return *master_; }
  const Data::HiddenTreasureStatusSaveData& SaveData() const { return save_; }
  std::string Name() const { return master_->Name(); }
  int32_t LimitBreak() const { return save_.LimitBreak(); }
  int32_t Group() const { return master_->Group(); }
  float Rate() const { return master_->Rate(); }
  int32_t AddLevel() const { return addLevel_; }
  int32_t LimitBreakRisingPoint() const { return master_->LimitBreakRisingPoint(); }
  // The shown costs: the discount applied, rounded down.
  Utility::NumeralEx Fragment() const;
  Utility::NumeralEx LimitBreakFragment() const;
  const std::vector<std::unique_ptr<HiddenTreasureSkillData>>& HiddenTreasureSkillDataList() const { return skills_; }
  std::shared_ptr<platform::assets::SpriteAsset> IconSprite() const { return icon_; }
  // The texts of its skills, one a line.
  const std::string& SkillText() const;

  void Open();
  void LevelUp();
  // Only at the maximum level; the caller keeps it below the most breaks.
  void LimitBreakUp();
  // Reincarnation rewards: owned, with whole levels and breaks added, uncapped.
  void ReincarnationLevelUp(int32_t addLevel, int32_t addLimitBreak);
  static Utility::NumeralEx GetLimitBreakFragment(const Utility::NumeralEx& fragment, int32_t limitBreak);
  // The fragments from level 1 without breaks to the target, discount applied.
  Utility::NumeralEx GetUseHiddenTreasureFlagment(int32_t targetLevel, int32_t targetLimitBreak) const;
  void SetAddLevel(int32_t addLevel);
  void SetHiddenTreasureFragmentRate(float rate) { fragmentRate_ = rate; }

  Callbacks<> OnOpenCallback;
  Callbacks<> OnLevelUpCallback;
  Callbacks<> OnLimitBreakCallback;

 private:
  // Advances the costs from the level and break they were last made for to the saved
  // ones: every level step first, then every break step, each rounded up.
  void RefleshValue();

  const Data::HiddenTreasureStatusMasterData* master_;
  Data::HiddenTreasureStatusSaveData save_;
  std::shared_ptr<platform::assets::SpriteAsset> icon_;
  int32_t level_ = 0;
  int32_t limitBreak_ = 0;
  Utility::SecureValues::SecureNumeralEx fragment_{Utility::NumeralEx(int32_t{0})};
  Utility::SecureValues::SecureNumeralEx limitBreakFragment_{Utility::NumeralEx(int32_t{0})};
  float fragmentRate_ = 1;
  int32_t addLevel_ = 0;
  mutable std::string skillText_;
  mutable bool hasSkillText_ = false;
  std::vector<std::unique_ptr<HiddenTreasureSkillData>> skills_;
  ContentList skillContentList_;
};

class CollectorPointController final : public ItemPointController {
 public:
  int64_t MaxPoint() const override { return maxPoint_; }
  void Initialize(const std::vector<const IItemPointData*>& itemPointDataList, int32_t level,
                  int32_t firstRequestPoint, int32_t addPoint) override;
  // Totals the owned treasures' points, uncapped.
  void UpdateLevelUpItemPoint() override;
  // One treasure's points at `level` (32-bit, as the treasures count them).
  static int32_t GetPoint(const IItemPointData& treasure, int32_t level);

 private:
  int64_t maxPoint_ = 0;
};

class HiddenTreasureStatusController {
  // First: the public event reference below binds to its list.
  CollectorPointController collector_;

 public:
  static constexpr double OpenFragmentBaseCount = 500.0;
  static constexpr float OpenFragmentCountRate = 2.0f;
  static constexpr float AttackUpperRate = 1.12f;
  static constexpr float HitPointUpperRate = 1.065f;
  static constexpr float HiddenTreasureFragmentDiscountRate = 0.8f;
  static constexpr int32_t CollectorFirstRequestPoint = 300;
  static constexpr int32_t CollectorAddPoint = 80;

  HiddenTreasureStatusController() { StateOrderLog::Record(StateOrderLog::Step::Create, "HiddenTreasureStatusController"); }
  HiddenTreasureStatusController(const HiddenTreasureStatusController&) = delete;
  HiddenTreasureStatusController& operator=(const HiddenTreasureStatusController&) = delete;

  void Initialize(SkillManager& skillManager, SpecialStatusData* hiddenTreasureFragmentDiscount);
  void SaveTreasureData();
  void Dirty() { isDirty_ = true; }
  bool IsDirty() const { return isDirty_; }

  const std::vector<std::unique_ptr<HiddenTreasureStatusData>>& HiddenTreasureStatusDataList() const {
    return treasures_;
  }
  HiddenTreasureStatusData* GetData(int32_t id) const;
  const std::vector<HiddenTreasureStatusData*>& EquipDataList() const { return equipped_; }
  const CollectorPointController& GetCollectorPointController() const { return collector_; }
  int32_t CollectorLevel() const { return collector_.Level(); }
  int64_t CollectorTotalPoint() const { return collector_.TotalPoint(); }
  bool IsPossibleCollectorLevelUp() const { return collector_.IsPossibleLevelUp(); }
  Utility::NumeralEx ReleaseUseFragmentCount() const { return releaseUseFragmentCount_.Value(); }
  float HiddenTreasureFragmentRate() const;
  float HiddenTreasureAttackRate() const { return attackRate_; }
  float HiddenTreasureHitPointRate() const { return hitPointRate_; }
  static float AttackRateOf(int32_t collectorLevel);
  static float HitPointRateOf(int32_t collectorLevel);
  SkillManager* GetSkillManager() const { return skillManager_; }

  // ⌊500 x 2^(count - 1) x rate⌋; 0 below 1.
  Utility::NumeralEx GetReleaseUseFragmentCount(int32_t count) const;
  void UpdateReleaseUseFragmentCount();
  void UpdateHiddenTreasureFragmentRate();
  void RequestLevelUpCollectorTotalPoint(int64_t& lastRequestPoint, int64_t& requestPoint) {
    collector_.RequestLevelUpTotalPoint(lastRequestPoint, requestPoint);
  }
  bool CollectorLevelUp(int64_t& lastRequestPoint, int64_t& requestPoint);
  bool SetEquipId(int32_t id);
  void RemoveEquipId(int32_t id);
  // Some treasure of the list can pay its next step with `fragments`.
  static bool IsPossibleLevelUp(const std::vector<HiddenTreasureStatusData*>& list,
                                const Utility::IReadOnlyNumeralEx& fragments);
  // Extra levels per group, group 1 first; empty until the first push.
  void SetHiddenTreasureAddLevel(const std::vector<int32_t>& levelList);
  const std::vector<int32_t>& HiddenTreasureAddLevel() const { return addLevelList_; }

  Callbacks<> OnOpen;
  Callbacks<> OnLevelUp;
  Callbacks<>& OnCollectorLevelUp = collector_.OnLevelUp;
  Callbacks<> OnChangeEquipment;
  Callbacks<> OnChangeHiddenTreasureFragmentRate;

 private:
  void HiddenTreasureLevelUp();
  void UpdateRates();

  std::vector<std::unique_ptr<HiddenTreasureStatusData>> treasures_;
  std::vector<HiddenTreasureStatusData*> equipped_;
  Utility::SecureValues::SecureNumeralEx releaseUseFragmentCount_{Utility::NumeralEx(int32_t{0})};
  SpecialStatusData* discountStatus_ = nullptr;
  std::vector<int32_t> addLevelList_;
  SkillManager* skillManager_ = nullptr;
  float attackRate_ = 1;
  float hitPointRate_ = 1;
  bool isDirty_ = false;
};

}  // namespace Orvane
