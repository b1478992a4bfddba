/*
 * Lets a collection act as a skill whose value comes from its level, and lets the controller act
 * as the single skill parent of all collections. Collections report through callbacks: the
 * controller forwards the news of a possible level and answers a finished level-up by marking
 * itself dirty and updating skills. Items and master rows are borrowed, while save rows are copies
 * owned by the collections.
 */
#pragma once
// The collections: sets of level-up items whose shared skill line rises one level at a
// time while every member is held above it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/types/CollectionType.h"
#include "state/characters/ISkillParent.h"
#include "state/characters/SkillData.h"
#include "state/player/Callbacks.h"
#include "state/player/StateOrderLog.h"
#include "store/records/CharacterRecords.h"

namespace Orvane {
class ArmorStatusController;
class LevelUpItemStatusData;
class SkillManager;
class SpecialMoveStatusController;
class TacticsStatusController;
class WeaponStatusController;

class CollectionData final : public SkillData {
 public:
  CollectionData(const Data::CollectionMasterData& master, Data::CollectionSaveData save,
                 WeaponStatusController& weapons, ArmorStatusController& armors,
                 SpecialMoveStatusController& specialMoves, TacticsStatusController& tactics);

  Orvane::SkillType GetSkillType() const override { return master_->Skill(); }
  int32_t StatusId() const override { return master_->StatusId(); }
  SpecialMoveType SkillSpecialMove() const override { return master_->SkillSpecialMove(); }
  SpecialMoveCategory SkillSpecialMoveCategory() const override { return master_->SkillSpecialMoveCategory(); }
  KnowledgeType SkillKnowledge() const override { return master_->SkillKnowledge(); }
  float Value() const override { return ValueAt(Level()); }
  // Holds at level 0 too, where Value() is simply 0.
  bool IsValidity() const override { return true; }

  int32_t Id() const { return master_->Id(); }
  Orvane::CollectionType CollectionType() const { return master_->CollectionType(); }
  std::string Name() const { return master_->Name(); }
  int32_t Level() const { return save_.Level(); }
  // Writes the save row and nothing else: no checks, no events and no dirty mark. LevelUp() is the
  // route that does all of these.
  void SetLevel(int32_t level) { save_.SetLevel(level); }
  const Data::CollectionSaveData& SaveData() const { return save_; }
  const std::vector<LevelUpItemStatusData*>& LevelUpItemStatusDataList() const { return members_; }
  bool IsPossibleLevelUp() const { return isPossibleLevelUp_; }
  bool IsMaxLevel() const { return isMaxLevel_; }

  void CheckMaxLevel();
  void CheckPossibleLevelUp();
  void LevelUp();
  // The value at the lowest member level.
  float GetLevelUpValue() const;

  // Can fire again while the same level is still waiting to be taken.
  Callbacks<> OnPossibleLevelUp;
  // Fires after the new level is stored and both flags are refreshed.
  Callbacks<> OnLevelUp;

 private:
  float ValueAt(int32_t level) const;

  const Data::CollectionMasterData* master_;
  Data::CollectionSaveData save_;
  // Not owned; sorted by rarity, then id. Ids that name no item are left out, so this can be
  // shorter than the master row's list.
  std::vector<LevelUpItemStatusData*> members_;
  // A member id that names no item: the collection can never level up.
  bool isBroken_ = false;
  // The result of the last check; reaching the maximum forces it to false.
  bool isPossibleLevelUp_ = false;
  // Never goes back to false, and from then on both checks return at once.
  bool isMaxLevel_ = false;
};

// Owns the collections and is the link between them, the skill manager and the save data.
class CollectionDataController final : public ISkillParent {
 public:
  CollectionDataController() { StateOrderLog::Record(StateOrderLog::Step::Create, "CollectionDataController"); }
  void Initialize(SkillManager& skillManager, WeaponStatusController& weaponStatusController,
                  ArmorStatusController& armorStatusController,
                  SpecialMoveStatusController& specialMoveStatusController,
                  TacticsStatusController& tacticsStatusController);
  void SaveCollectionData();
  void Dirty() { isDirty_ = true; }
  bool IsDirty() const { return isDirty_; }

  const std::vector<std::unique_ptr<CollectionData>>& CollectionDataList() const { return collections_; }
  // Null for an unknown id; the pointer is valid until Initialize rebuilds the list.
  CollectionData* GetCollectionData(int32_t id) const;
  SkillManager* GetSkillManager() const { return skillManager_; }

  // One id for all collections together, the one Initialize passes to AddSkillEquip.
  int32_t Id() const override { return 0; }
  std::vector<const SkillData*> SkillDataList() const override;
  const ContentList& SkillContentList() const override { return skillContentList_; }
  void SetSkillContent(ContentList skillContentList) override { skillContentList_ = std::move(skillContentList); }

  Callbacks<> OnPossibleLevelUp;

 private:
  // Held by unique_ptr so that a collection keeps its address when the vector grows; handlers on
  // its items point back to it.
  std::vector<std::unique_ptr<CollectionData>> collections_;
  // Borrowed, and null before Initialize.
  SkillManager* skillManager_ = nullptr;
  ContentList skillContentList_;
  // Set by a collection's level-up, so that SaveCollectionData skips the write when nothing
  // changed.
  bool isDirty_ = false;
};

}  // namespace Orvane
