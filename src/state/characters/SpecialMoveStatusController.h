#pragma once
// The special moves: the owned items with their research state, the moves fired by
// skills beside them, the slot row that opens with the smash level, and the
// categories of what is equipped.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/NumeralEx.h"
#include "state/characters/EquipSlotRow.h"
#include "state/characters/LevelUpItemStatusController.h"
#include "core/types/SpecialMoveCategory.h"
#include "state/player/Callbacks.h"
#include "state/player/StateOrderLog.h"

namespace Orvane {

// What the battle reads of a special move, owned item or skill-fired.
class ISpecialMoveStatusData : public virtual IItemStatusData {
 public:
  virtual int32_t ResearchLevel() const = 0;
  virtual float AttackRate() const = 0;
  virtual float AssistAttackRange() const = 0;
  virtual float Common1() const = 0;
  virtual float Common2() const = 0;
  virtual const std::vector<SpecialMoveCategory>& CategoryList() const = 0;
  virtual float CoolTime() const = 0;
};

class SpecialMoveStatusData final : public LevelUpItemStatusData, public ISpecialMoveStatusData {
 public:
  // The move whose research adds Fire past research level 2.
  static constexpr int32_t FireResearchMoveId = 400008;
  static constexpr int32_t FireResearchLevel = 2;

  SpecialMoveStatusData(const Data::SpecialMoveStatusMasterData& master, Data::SpecialMoveStatusSaveData save,
                        std::shared_ptr<platform::assets::SpriteAsset> icon);

  const Data::ILevelUpItemMasterData& MasterData() const override { return *master_; }
  const Data::SpecialMoveStatusMasterData& SpecialMoveMasterData() const { return *master_; }
  Data::ILevelUpItemSaveData& SaveData() override { return save_; }
  const Data::ILevelUpItemSaveData& SaveData() const override { return save_; }
  const Data::SpecialMoveStatusSaveData& SpecialMoveStatusSaveData() const { return save_; }

  int32_t ResearchLevel() const override { return save_.ResearchLevel(); }
  float AttackRate() const override;
  float AssistAttackRange() const override { return master_->AssistAttackRange(); }
  float Common1() const override;
  float Common2() const override;
  const std::vector<SpecialMoveCategory>& CategoryList() const override { return category_; }
  float CoolTime() const override { return master_->CoolTime(); }
  std::string Description() const override { return description_; }
  const std::vector<float>& AddSuccessRateList() const { return save_.AddSuccessRateList(); }

  // A failed research attempt adds to the current research level's bonus, kept to
  // four decimals.
  void AddAddSuccessRate(float rate);
  void ResearchLevelUp();
  void SetSpecialMoveCategoryGrantList(const std::vector<SpecialMoveCategory>& list);

  Callbacks<> OnAddResearchFailureCount;
  Callbacks<> OnResearchLevelUp;

 private:
  void CategoryUpdate();
  void UpdateDescription();

  const Data::SpecialMoveStatusMasterData* master_;
  Data::SpecialMoveStatusSaveData save_;
  std::vector<SpecialMoveCategory> addSpecialMoveCategoryList_;
  std::vector<SpecialMoveCategory> category_;
  std::string description_;
};

// A move that skills fire; the player never owns it.
class SkillSpecialMoveStatusData final : public ISpecialMoveStatusData {
 public:
  SkillSpecialMoveStatusData(const Data::SpecialMoveStatusMasterData& master,
                             std::shared_ptr<platform::assets::SpriteAsset> icon);

  int32_t ResearchLevel() const override { return 0; }
  float AttackRate() const override { return master_->AttackRate(); }
  float AssistAttackRange() const override { return master_->AssistAttackRange(); }
  float Common1() const override { return master_->Common1(); }
  float Common2() const override { return master_->Common2(); }
  const std::vector<SpecialMoveCategory>& CategoryList() const override { return master_->CategoryList(); }
  float CoolTime() const override { return master_->CoolTime(); }

  int32_t Id() const override { return master_->Id(); }
  std::string Name() const override { return master_->Name(); }
  std::string Description() const override { return description_; }
  RarityType Rarity() const override { return master_->Rarity(); }
  std::shared_ptr<platform::assets::SpriteAsset> IconSprite() const override { return icon_; }
  bool Has() const override { return false; }
  bool OverCheck(const Utility::IReadOnlyNumeralEx&) const override { return true; }

 private:
  const Data::SpecialMoveStatusMasterData* master_;
  std::shared_ptr<platform::assets::SpriteAsset> icon_;
  std::string description_;
};

class SpecialMoveStatusController final : public LevelUpItemStatusController {
 public:
  // The smash level at which each slot opens.
  static constexpr int32_t SlotOpenLevelList[] = {0, 6, 12, 16, 20, 24};
  static constexpr float AttackUpperRate = 1.175f;
  // The markers of the saved slot list.
  static constexpr int32_t EmptyId = EquipSlotRow<SpecialMoveStatusData>::EmptyId;
  static constexpr int32_t NeverSetId = EquipSlotRow<SpecialMoveStatusData>::NeverSetId;

  SpecialMoveStatusController() { StateOrderLog::Record(StateOrderLog::Step::Create, "SpecialMoveStatusController"); }

  void Initialize();
  void SaveSpecialMoveData();

  IItemStatusData* GetData(int32_t id) const override;
  ISpecialMoveStatusData* GetSpecialMoveStatusData(int32_t id) const;
  SpecialMoveStatusData* GetItem(int32_t id) const;

  // Into slot `index`, or the lowest empty slot when the index is no open slot.
  bool AddEquipmentId(int32_t equipmentId, int32_t index);
  void RemoveEquipmentId(int32_t equipmentId);
  void SwapIndexId(int32_t index1, int32_t index2);
  int32_t GetEquipIndex(int32_t id) const;
  void SetAuto(bool isAuto);
  bool IsAuto() const { return isAuto_; }
  void SetSpecialMoveCategoryGrantList(const std::vector<SpecialMoveCategory>& list);

  const std::vector<std::unique_ptr<SpecialMoveStatusData>>& SpecialMoveStatusDataList() const { return items_; }
  const std::vector<std::unique_ptr<SkillSpecialMoveStatusData>>& SkillSpecialMoveStatusDataList() const {
    return skillMoves_;
  }
  const std::set<int32_t>& NeverSetIndexList() const { return slots_.NeverSet(); }
  const std::map<int32_t, SpecialMoveStatusData*>& EquipmentSpecialMoveDataDictionary() const { return slots_.Slots(); }
  // In slot order.
  const std::vector<SpecialMoveStatusData*>& EquipmentSpecialMoveDataList() const { return equipmentList_; }
  const std::map<SpecialMoveCategory, int32_t>& CategoryCountList() const { return categoryCountList_; }
  // Sets one count until the next recount (tests and tools that need a count without
  // equipping).
  void SetCategoryCount(SpecialMoveCategory category, int32_t count) { categoryCountList_[category] = count; }
  // The slot list as the next save writes it.
  std::vector<int32_t> SavedEquipmentIdList() const { return slots_.SavedIds(possibleEquipCount_); }
  int32_t PossibleEquipCount() const { return possibleEquipCount_; }
  const Utility::NumeralEx& SmashRate() const { return smashRate_; }
  static Utility::NumeralEx SmashRateOf(int32_t level);
  static int32_t OpenSlotCountOf(int32_t smashLevel);

  Callbacks<> OnChangeEquipment;
  Callbacks<> OnResearchLevelUp;
  Callbacks<> OnChangeSpecialMoveCategory;
  Callbacks<> OnPossibleEquipCount;

 private:
  void UpdatePossibleEquipCount();
  void UpdateCategoryCount();
  void RebuildEquipmentList();

  std::vector<std::unique_ptr<SpecialMoveStatusData>> items_;
  std::vector<std::unique_ptr<SkillSpecialMoveStatusData>> skillMoves_;
  EquipSlotRow<SpecialMoveStatusData> slots_;
  std::vector<SpecialMoveStatusData*> equipmentList_;
  std::vector<SpecialMoveCategory> addSpecialMoveCategoryList_;
  std::map<SpecialMoveCategory, int32_t> categoryCountList_;
  Utility::NumeralEx smashRate_{1};
  bool isAuto_ = true;
  int32_t possibleEquipCount_ = 1;
};

}  // namespace Orvane
