/*
 * Keeps a comrade's saved state together with the values derived from it. ComradeStatusData owns
 * the save row and the knowledge lines, while each KnowledgeStatusData points back at that row to
 * read the level. Master rows are only pointed to and must outlive both objects. Changes go
 * through the methods, which recompute the derived fields and raise callbacks; the getters return
 * the stored results.
 */
#pragma once
// One comrade: opened with gold, levelled with matatabi at a geometric cost, held at
// level limits until their condition and evolution count hold, evolved through its
// battles, and carrying knowledge lines in two slots.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/NumeralEx.h"
#include "core/types/ComradeType.h"
#include "state/characters/ISkillParent.h"
#include "core/types/KnowledgeType.h"
#include "state/characters/SkillData.h"
#include "state/player/Callbacks.h"
#include "store/master/CharacterMasterData.h"
#include "store/records/CharacterRecords.h"

namespace Orvane {

// One knowledge line; its value follows the owning comrade's saved level.
class KnowledgeStatusData final : public SkillData {
 public:
  // Both arguments are kept by address, so neither may move or be destroyed while the line exists.
  KnowledgeStatusData(const Data::KnowledgeStatusMasterData& master, const Data::ComradeStatusSaveData& owner);

  Orvane::SkillType GetSkillType() const override { return master_->Skill(); }
  int32_t StatusId() const override { return master_->StatusId(); }
  SpecialMoveType SkillSpecialMove() const override { return master_->SkillSpecialMove(); }
  SpecialMoveCategory SkillSpecialMoveCategory() const override { return master_->SkillSpecialMoveCategory(); }
  KnowledgeType SkillKnowledge() const override { return master_->SkillKnowledge(); }
  float Value() const override;
  // A line needs to be open and in a slot to work, except that an Innocence line needs no slot.
  bool IsValidity() const override { return isOpen_ && (isSelect_ || GetKnowledgeType() == Orvane::KnowledgeType::Innocence); }

  Orvane::KnowledgeType GetKnowledgeType() const { return master_->Knowledge(); }
  bool IsOepn() const { return isOpen_; }
  bool IsSelect() const { return isSelect_; }
  void SetOpen(bool open) { isOpen_ = open; }
  // Set from the saved slots by SetKnowledgeList; a value set elsewhere is overwritten on its next
  // run.
  void SetSelect(bool select) { isSelect_ = select; }

 private:
  const Data::KnowledgeStatusMasterData* master_;
  const Data::ComradeStatusSaveData* owner_;
  // Not stored in the save: the owner opens lines again from its evolution count when it is built.
  bool isOpen_ = false;
  bool isSelect_ = false;
};

// Exposes its knowledge lines as skills and keeps every derived value ready to read, so a getter
// costs no recomputation.
class ComradeStatusData final : public SkillParentBase {
 public:
  static constexpr int32_t NoneSelect = -1;
  // The largest int32_t, which is why sums near it are done in int64_t and clamped before they are
  // stored.
  static constexpr int32_t MaxLevel = 2147483647;
  static constexpr int32_t MaxSelectCount = 2;

  // attackStatus is the hero's Attack stat row; without one the comrade's attack base is 0.
  ComradeStatusData(const Data::ComradeStatusMasterData& master, Data::ComradeStatusSaveData save,
                    const Data::LevelUpStatusMasterData* attackStatus);
  // The lines point at this object's save_, and select_ and equip_ point at its lines, so a copy
  // would refer back to the source. Declaring this also leaves the class without a move
  // constructor.
  ComradeStatusData(const ComradeStatusData&) = delete;
  ComradeStatusData& operator=(const ComradeStatusData&) = delete;

  // Skill owner: the knowledge lines.
  int32_t Id() const override { return static_cast<int32_t>(master_->Type()); }
  // Includes closed and unselected lines; IsValidity on each tells whether it is in effect.
  std::vector<const SkillData*> SkillDataList() const override;

  ComradeType Type() const { return master_->Type(); }
  int32_t Level() const { return save_.Level(); }
  int32_t EvolutionCount() const { return save_.EvolutionCount(); }
  bool IsOpen() const { return save_.IsOpen(); }
  bool IsLevelMax() const { return Level() == MaxLevel; }
  bool IsEvolutionMax() const { return isEvolutionMax_; }
  bool IsPossibleLevelUp() const { return isPossibleLevelUp_; }
  bool IsPossibleEvolution() const { return isPossibleEvolution_; }
  bool IsLock() const { return isLock_; }
  bool IsClearLevelLimitRequest() const { return isClearLevelLimitRequest_; }
  bool IsKnowledgeNoticeFlag() const { return save_.IsKnowledgeNoticeFlag(); }
  ReleaseRequestType GetReleaseRequestType() const { return master_->ReleaseRequestType(); }
  float ReleaseValue() const { return master_->ReleaseValue(); }
  float ReleaseUseGold() const { return master_->ReleaseUseGold(); }
  const std::vector<Data::ComradeEvolutionMasterData>& EvolutionDataList() const { return master_->EvolutionDataList(); }
  const std::vector<Data::ComradeLevelMasterData>& LevelDataList() const { return master_->LevelDataList(); }
  int32_t ForteAdventureId() const { return master_->ForteAdventureId(); }
  int32_t WeakAdventureId() const { return master_->WeakAdventureId(); }
  // The current level-limit stage; none before the first computation.
  const Data::ComradeLevelMasterData* NowLevelData() const { return nowLevelData_ ? &*nowLevelData_ : nullptr; }
  // The hero attack level whose gold cost first reaches the matatabi cost.
  int32_t StatusLevel() const { return statusLevel_; }

  Utility::NumeralEx Attack() const { return attack_; }
  float AttackSpeed() const { return attackSpeed_; }
  // Speed times the hits per attack: 1.3 with an AttackCount of 2 shows 2.6.
  float UIAttackSpeed() const { return attackSpeed_ * static_cast<float>(master_->AttackCount()); }
  Utility::NumeralEx Matatabi() const { return matatabi_; }
  // Returns the outside multiplier valueRate_, not the member attackRate_, which holds the attack
  // before that multiplier.
  const Utility::NumeralEx& AttackRate() const { return valueRate_; }
  float AttackSpeedRate() const { return attackSpeedRate_; }
  const Data::ComradeStatusSaveData& SaveData() const { return save_; }

  void Open();
  void LevelUp();
  void Evolution(int32_t evolutionCount);
  void Unlock();
  // Raises no callback, unlike Unlock. Open does not test the lock, so callers have to.
  void Lock() { isLock_ = true; }
  void SetClearLevelLimitRequest(bool clear);
  void SetAttackRate(const Utility::NumeralEx& valueRate);
  void SetAttackSpeedRate(const Utility::NumeralEx& valueRate);
  void SetMatatabiRate(float rate);
  // Recomputes the payable cost without raising OnChangeMatatabi; only SetMatatabiRate raises it.
  void SetMatatabi();
  void RefleshValue();
  void UpdateLevelData();
  void UpdatePossibleLevelUp();
  // The attack and shown speed at another evolution count, for the evolution preview.
  Utility::NumeralEx GetAttack(int32_t evolution) const;
  float GetUiSpeed(int32_t evolution) const;

  // Knowledge slots.
  const std::vector<std::unique_ptr<KnowledgeStatusData>>& KnowledgeStatusDataList() const { return knowledge_; }
  // Lines sitting in a slot, whether or not they are open. The equip list below holds the lines in
  // effect, including open Innocence lines that have no slot.
  const std::vector<const KnowledgeStatusData*>& SelectKnowledgeStatusDataList() const { return select_; }
  const std::vector<const SkillData*>& EquipKnowledgeStatusDataList() const { return equip_; }
  const std::vector<int32_t>& EquipKnowledgeIndexList() const { return save_.EquipKnowledgeIndexList(); }
  bool AddKnowledgeIndex(int32_t index);
  void RemoveKnowledgeIndex(int32_t index);
  // Entries that do not fit, repeat or are out of range are skipped. Do not pass this comrade's
  // own EquipKnowledgeIndexList, because the slots are cleared before the list is read.
  void SetKnowledgeIndex(const std::vector<int32_t>& list);
  void SortKnowledgeIndex();
  void SetKnowledgeList();
  bool IsMaxSelectKnowledge() const;

  Callbacks<> OnUnlockCallback;
  Callbacks<> OnOpenCallback;
  Callbacks<> OnEvolutionCallback;
  Callbacks<> OnChangeMatatabi;
  Callbacks<> OnChangeKnowledgeCallback;
  Callbacks<> OnLevelUpCallback;
  Callbacks<> OnChangeLevelLimitCallback;
  Callbacks<> OnChangeAttackCallback;
  Callbacks<> OnChangeAttackSpeedCallback;

 private:
  Utility::NumeralEx AttackBase(int32_t evolution) const;
  float LevelFactor() const;
  void OpenKnowledgeUpTo(int32_t index);
  bool IsKnowledgeIndex(int32_t index) const;

  const Data::ComradeStatusMasterData* master_;
  // The knowledge lines hold its address, so it must stay a direct member for as long as they
  // live.
  Data::ComradeStatusSaveData save_;
  const Data::LevelUpStatusMasterData* attackStatus_;
  Utility::NumeralEx valueRate_{1.0};
  // Attack for the current level and evolution before valueRate_; attack_ is the floored product
  // of the two.
  Utility::NumeralEx attackRate_{1.0};
  Utility::NumeralEx attack_{0.0};
  float attackSpeedRate_ = 1.0f;
  float attackSpeed_ = 0.0f;
  // Cost before matatabiRate_. It is carried from level to level, so it must stay in step with
  // level_.
  Utility::NumeralEx baseMatatabi_{0.0};
  Utility::NumeralEx matatabi_{0.0};
  float matatabiRate_ = 1.0f;
  // The level baseMatatabi_ has been stepped to, including adjustLevel_; 0 means not computed yet.
  // It never goes down, as the stepping cannot be undone.
  int32_t level_ = 0;
  // Extra cost steps summed from the stages already passed: two passed stages of 3 each price
  // level 20 like level 26.
  int32_t adjustLevel_ = 0;
  int32_t evolutionCount_ = 0;
  int32_t statusLevel_ = 0;
  Utility::NumeralEx statusGold_{0.0};
  // Held by value because stages past the last explicit row are built on the fly and have no
  // master row to point to.
  std::optional<Data::ComradeLevelMasterData> nowLevelData_;
  bool isEvolutionMax_ = false;
  bool isPossibleLevelUp_ = false;
  bool isPossibleEvolution_ = false;
  bool isLock_ = false;
  bool isClearLevelLimitRequest_ = false;
  // Held through unique_ptr so that the raw pointers in select_ and equip_ survive growth of the
  // vector.
  std::vector<std::unique_ptr<KnowledgeStatusData>> knowledge_;
  std::vector<const KnowledgeStatusData*> select_;
  std::vector<const SkillData*> equip_;
};

}  // namespace Orvane
