/*
 * Declares a three-level ownership chain. The controller owns each tactic, a tactic owns its skill
 * lines, and each line keeps a pointer back to its tactic. The slot row and the equipment lists
 * hand out plain pointers to those same tactics, so they hold only as long as the controller's
 * list does. Master rows are borrowed, while save rows are kept as copies inside each tactic.
 */
#pragma once
// The tactics: level-up items carrying skill lines by skill number, the slot row that
// opens with the strategy level, and their own skill source that counts only the
// equipped ones.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/NumeralEx.h"
#include "state/characters/EquipSlotRow.h"
#include "state/characters/ISkillParent.h"
#include "state/characters/LevelUpItemStatusController.h"
#include "state/characters/SkillData.h"
#include "state/player/Callbacks.h"
#include "state/player/StateOrderLog.h"

namespace Orvane {
class SkillManager;
class TacticsStatusData;

// One skill line of a tactic; it opens at its row's level and its value stops at the
// row's maximum level.
class TacticsSkillData final : public SkillData {
 public:
  // The line keeps the skill row by pointer and the request by value, so the skill row must
  // outlive the line. The owner must stay at one address, since the line holds a pointer to it.
  TacticsSkillData(const Data::TacticsSkillMasterData& skill, Data::TacticsSkillRequestMasterData request,
                   const TacticsStatusData& owner);

  int32_t SkillNumber() const override { return skill_->SkillNumber(); }
  Orvane::SkillType GetSkillType() const override { return skill_->Skill(); }
  int32_t StatusId() const override { return skill_->StatusId(); }
  SpecialMoveType SkillSpecialMove() const override { return skill_->SkillSpecialMove(); }
  SpecialMoveCategory SkillSpecialMoveCategory() const override { return skill_->SkillSpecialMoveCategory(); }
  KnowledgeType SkillKnowledge() const override { return skill_->SkillKnowledge(); }
  float Value() const override;
  bool IsValidity() const override;
  int32_t SkillRequestId() const override { return request_.SkillRequestId(); }

  int32_t Level() const;
  int32_t OpenLevel() const { return request_.OpenLevel(); }
  // The text with the value the line has once it opens.
  std::string GetOpenValueNoneRequestSkillText(bool isSkillOnly, bool isNewline) const;

 private:
  int32_t OwnerLevel() const;

  // Borrowed, and read by each of the forwarding getters above without a null test.
  const Data::TacticsSkillMasterData* skill_;
  Data::TacticsSkillRequestMasterData request_;
  const TacticsStatusData* owner_;
};

// Has two roles: an item that gains levels, and the parent that supplies skill lines to the skill
// system.
class TacticsStatusData final : public LevelUpItemStatusData, public ISkillParent {
 public:
  static constexpr int32_t TacticsSkillCount = 4;

  TacticsStatusData(const Data::TacticsStatusMasterData& master, Data::TacticsStatusSaveData save,
                    std::shared_ptr<platform::assets::SpriteAsset> icon);

  const Data::ILevelUpItemMasterData& MasterData() const override { return *master_; }
  // Gives write access to this object's own copy of the save row. A change made through it shows
  // at once in TacticsStatusSaveData().
  Data::ILevelUpItemSaveData& SaveData() override { return save_; }
  const Data::ILevelUpItemSaveData& SaveData() const override { return save_; }
  const Data::TacticsStatusSaveData& TacticsStatusSaveData() const { return save_; }

  // The qualified name matters: a plain Id() here would call this override again without end.
  int32_t Id() const override { return LevelUpItemStatusData::Id(); }
  std::vector<const SkillData*> SkillDataList() const override;
  const ContentList& SkillContentList() const override { return skillContentList_; }
  bool IsRequestConnection() const override { return true; }
  void SetSkillContent(ContentList skillContentList) override { skillContentList_ = std::move(skillContentList); }
  std::string Description() const override;

  const std::vector<std::unique_ptr<TacticsSkillData>>& TacticsSkillDataList() const { return lines_; }
  std::shared_ptr<SkillContent> GetSkillContent(int32_t number) const;
  bool IsValidity(int32_t number) const;
  int32_t GetTacticsRequestOpenLevel(int32_t number) const;
  std::string GetSkillText(int32_t number) const;

 private:
  const Data::TacticsStatusMasterData* master_;
  Data::TacticsStatusSaveData save_;
  // Boxed, so a line keeps its address when the vector grows and pointers to lines stay good.
  std::vector<std::unique_ptr<TacticsSkillData>> lines_;
  ContentList skillContentList_;
};

class TacticsStatusController final : public LevelUpItemStatusController {
 public:
  // The levels rise from left to right. There are four entries, the same number as
  // possibleEquipCount_ starts with, so the two should be changed together.
  static constexpr int32_t SlotOpenLevelList[] = {0, 10, 20, 28};
  static constexpr float AttackUpperRate = 1.175f;
  // Both markers are taken from the slot row itself, so callers of this class and the row cannot
  // disagree on their values.
  static constexpr int32_t EmptyId = EquipSlotRow<TacticsStatusData>::EmptyId;
  static constexpr int32_t NeverSetId = EquipSlotRow<TacticsStatusData>::NeverSetId;

  TacticsStatusController() { StateOrderLog::Record(StateOrderLog::Step::Create, "TacticsStatusController"); }
  void Initialize(SkillManager& skillManager);
  void SaveTacticsData();

  TacticsStatusData* GetTacticsStatusData(int32_t id) const;
  bool AddEquipmentId(int32_t equipmentId, int32_t index);
  void RemoveEquipmentId(int32_t equipmentId);
  void SwapIndexId(int32_t index1, int32_t index2);
  int32_t GetEquipIndex(int32_t id) const;

  const std::vector<std::unique_ptr<TacticsStatusData>>& TacticsStatusDataList() const { return tactics_; }
  const std::set<int32_t>& NeverSetIndexList() const { return slots_.NeverSet(); }
  // The map holds borrowed pointers into tactics_ and is returned by reference, so a caller that
  // keeps it sees later equipment changes.
  const std::map<int32_t, TacticsStatusData*>& EquipmentTacticsDataDictionary() const { return slots_.Slots(); }
  std::vector<TacticsStatusData*> EquipmentTacticsDataList() const;
  // The slot list as the next save writes it.
  std::vector<int32_t> SavedEquipmentIdList() const { return slots_.SavedIds(possibleEquipCount_); }
  int32_t PossibleEquipCount() const { return possibleEquipCount_; }
  const Utility::NumeralEx& TacticsRate() const { return tacticsRate_; }
  static int32_t OpenSlotCountOf(int32_t strategyLevel);
  SkillManager* GetSkillManager() const { return skillManager_; }

  Callbacks<> OnChangeEquipment;
  Callbacks<> OnPossibleEquipCount;

 private:
  void UpdatePossibleEquipCount();
  void SkillUpdate();

  // Declared before slots_, so it is destroyed after it: the row's pointers never outlive the
  // tactics they point to. Boxing keeps those pointers good when the vector grows.
  std::vector<std::unique_ptr<TacticsStatusData>> tactics_;
  EquipSlotRow<TacticsStatusData> slots_;
  // Null from construction, so code that calls GetSkillManager() before Initialize must allow for
  // null.
  SkillManager* skillManager_ = nullptr;
  Utility::NumeralEx tacticsRate_{1};
  int32_t possibleEquipCount_ = 4;
};

}  // namespace Orvane
