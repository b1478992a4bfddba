#pragma once
// The sacred treasures and their boxes: after the first reincarnation every tenth stage
// beyond the highest cleared may carry boxes, drawn from the life's seed so that the same
// stage gives the same boxes; opened, each box is one copy of its treasure. Copies cap
// the level, and every open treasure counts in the skill totals.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/characters/ISkillParent.h"
#include "state/characters/SkillData.h"
#include "state/player/AddItemData.h"
#include "state/player/Callbacks.h"
#include "state/player/IItemStatusData.h"
#include "state/player/StateOrderLog.h"
#include "store/master/ILotteryData.h"
#include "store/master/StageMasterData.h"
#include "store/records/CharacterRecords.h"

namespace Orvane {
class ReincarnationController;
class SkillManager;
class SacredTreasureStatusData;

class SacredTreasureSkillData final : public SkillData {
 public:
  SacredTreasureSkillData(const Data::SacredTreasureSkillMasterData& master, const SacredTreasureStatusData& owner);

  Orvane::SkillType GetSkillType() const override { return master_->Skill(); }
  int32_t StatusId() const override { return master_->StatusId(); }
  SpecialMoveType SkillSpecialMove() const override { return master_->SkillSpecialMove(); }
  SpecialMoveCategory SkillSpecialMoveCategory() const override { return master_->SkillSpecialMoveCategory(); }
  KnowledgeType SkillKnowledge() const override { return master_->SkillKnowledge(); }
  float Value() const override;
  bool IsValidity() const override;

 private:
  const Data::SacredTreasureSkillMasterData* master_;
  const SacredTreasureStatusData* owner_;
};

class SacredTreasureStatusData final : public IItemStatusData, public ISkillParent {
 public:
  SacredTreasureStatusData(const Data::SacredTreasureStatusMasterData& master, Data::SacredTreasureStatusSaveData save,
                           std::shared_ptr<platform::assets::SpriteAsset> icon);
  // Its skill lines point back at it.
  SacredTreasureStatusData(const SacredTreasureStatusData&) = delete;
  SacredTreasureStatusData& operator=(const SacredTreasureStatusData&) = delete;

  // IItemStatusData and ISkillParent.
  int32_t Id() const override { return master_->Id(); }
  std::string Name() const override { return master_->Name(); }
  std::string Description() const override { return Name(); }
  RarityType Rarity() const override { return master_->RarityType(); }
  std::shared_ptr<platform::assets::SpriteAsset> IconSprite() const override { return icon_; }
  bool Has() const override { return Quantity() > 0; }
  // The grant would reach or pass the cap.
  bool OverCheck(const Utility::IReadOnlyNumeralEx& value) const override;
  std::vector<const SkillData*> SkillDataList() const override;
  const ContentList& SkillContentList() const override { return skillContentList_; }
  void SetSkillContent(ContentList skillContentList) override { skillContentList_ = std::move(skillContentList); }

  const Data::SacredTreasureStatusSaveData& SaveData() const { return save_; }
  int32_t Quantity() const { return save_.Quantity(); }
  int32_t Level() const { return save_.Level(); }
  int32_t MaxLevel() const { return master_->MaxLevel(); }
  bool IsMaxLevel() const { return Level() >= MaxLevel(); }
  bool IsOpen() const { return Level() > 0; }
  bool IsPossibleLevelUp() const { return Level() < Quantity(); }
  const std::vector<std::unique_ptr<SacredTreasureSkillData>>& SacredTreasureSkillDataList() const { return skills_; }
  // The texts of its skills without their conditions, joined by the pause term.
  const std::string& SkillText() const;

  // Copies up to the cap; the first copy ever opens it at level 1. A count below 1
  // changes nothing.
  void AddQuantity(int64_t count);
  void LevelUp();
  // Straight to the level the copies allow.
  void MaxLevelUp();

  Callbacks<> OnHas;
  Callbacks<> OnChangeQuantity;
  Callbacks<> OnLevelUp;

 private:
  const Data::SacredTreasureStatusMasterData* master_;
  Data::SacredTreasureStatusSaveData save_;
  std::shared_ptr<platform::assets::SpriteAsset> icon_;
  std::vector<std::unique_ptr<SacredTreasureSkillData>> skills_;
  mutable std::string skillText_;
  mutable bool hasSkillText_ = false;
  ContentList skillContentList_;
};

class SacredTreasureStatusController {
 public:
  // The box a drawn rarity comes in: 0 normal, 1 epic, 2 ultimate.
  static const std::map<RarityType, int32_t> TreasureBoxList;

  // One stage's rarity weights: the mean of its drop row and its reincarnation row.
  class TreasureBoxDropData final : public Data::ILotteryData {
   public:
    TreasureBoxDropData(const Data::SacredBoxDropMasterData& drop, const Data::SacredBoxAdjustMasterData& adjust)
        : drop_(&drop), adjust_(&adjust) {}
    float CommonRate() const override { return (drop_->CommonRate() + adjust_->CommonRate()) * 0.5f; }
    float UncommonRate() const override { return (drop_->UncommonRate() + adjust_->UncommonRate()) * 0.5f; }
    float RareRate() const override { return (drop_->RareRate() + adjust_->RareRate()) * 0.5f; }
    float EpicRate() const override { return (drop_->EpicRate() + adjust_->EpicRate()) * 0.5f; }
    float LegendRate() const override { return (drop_->LegendRate() + adjust_->LegendRate()) * 0.5f; }
    float UltimateRate() const override { return (drop_->UltimateRate() + adjust_->UltimateRate()) * 0.5f; }
    float GodRate() const override { return (drop_->GodRate() + adjust_->GodRate()) * 0.5f; }

   private:
    const Data::SacredBoxDropMasterData* drop_;
    const Data::SacredBoxAdjustMasterData* adjust_;
  };

  SacredTreasureStatusController() { StateOrderLog::Record(StateOrderLog::Step::Create, "SacredTreasureStatusController"); }
  virtual ~SacredTreasureStatusController() = default;
  SacredTreasureStatusController(const SacredTreasureStatusController&) = delete;
  SacredTreasureStatusController& operator=(const SacredTreasureStatusController&) = delete;

  void Initialize(ReincarnationController& reincarnationController, SkillManager& skillManager);
  void SaveSacredTreasureData();
  void Dirty() { isDirty_ = true; }

  const std::vector<std::unique_ptr<SacredTreasureStatusData>>& SacredTreasureStatusDataList() const {
    return treasures_;
  }
  SacredTreasureStatusData* GetData(int32_t id) const;
  // Copies are added in 64 bits and capped; a count below 1 changes nothing.
  std::optional<AddedItemData> AddItem(int32_t id, int64_t count);
  std::optional<AddedItemData> AddItem(int32_t id, int32_t count) { return AddItem(id, static_cast<int64_t>(count)); }
  std::vector<AddedItemData> AddItem(const std::vector<AddItemData>& list);

  void SetSacredBoxDropAddRate(float rate) { sacredBoxDropAddRate_ = rate; }
  float SacredBoxDropAddRate() const { return sacredBoxDropAddRate_; }
  int32_t SacredTreasureDropMaxStageId() const { return sacredTreasureDropMaxStageId_; }
  int32_t SacredBoxDropSeed() const { return sacredBoxDropSeed_; }
  // The treasures whose boxes a first clear of the stage yields. The app-wide
  // generator is left as it was found.
  virtual std::vector<int32_t> GetSacredBoxDrop(int32_t stageId, int32_t reincarnationCount) const;
  void AddSacredBox(const std::vector<int32_t>& idList);
  // Opens every box; the treasures newly owned, each once, in first-seen order.
  std::vector<int32_t> OpenSacredBox();
  const std::vector<int32_t>& SacredTreasureBoxList() const { return boxList_; }
  // Some treasure is owned.
  bool HasAnySacredTreasure() const;
  SkillManager* GetSkillManager() const { return skillManager_; }

  Callbacks<> OnHas;
  Callbacks<> OnLevelUp;
  Callbacks<> OnChangeQuantity;
  Callbacks<> OnAddSacredBox;

 private:
  std::vector<std::unique_ptr<SacredTreasureStatusData>> treasures_;
  std::vector<int32_t> boxList_;
  int32_t sacredBoxDropSeed_ = 0;
  float sacredBoxDropAddRate_ = 0;
  int32_t sacredTreasureDropMaxStageId_ = 0;
  SkillManager* skillManager_ = nullptr;
  bool isDirty_ = false;
};

}  // namespace Orvane
