/*
 * Joins each bond node's fixed master row with its saved level, and keeps all nodes with their
 * point totals in one controller. KizunaBoostData answers the SkillData queries out of the master
 * row, while the saved level and the active state decide whether the node counts as a skill. The
 * controller hands its nodes to the skill side as one owner with id 0. It works with the comrade
 * and skill managers through plain pointers that are null until set.
 */
#pragma once
// The bond board: nodes bought with bond points earned from the open comrades' levels.
// A node opens once every prerequisite is maxed; the whole board is one skill owner.
#include <cstdint>
#include <deque>
#include <vector>

#include "state/characters/ISkillParent.h"
#include "state/characters/SkillData.h"
#include "state/player/Callbacks.h"
#include "store/master/CharacterMasterData.h"
#include "store/records/CharacterRecords.h"

namespace Orvane {
class ComradeStatusController;
class ComradeStatusData;
class SkillManager;

class KizunaBoostData final : public SkillData {
 public:
  KizunaBoostData(const Data::KizunaBoostMasterData& master, Data::KizunaBoostSaveData save);

  Orvane::SkillType GetSkillType() const override { return master_->Skill(); }
  int32_t StatusId() const override { return master_->StatusId(); }
  SpecialMoveType SkillSpecialMove() const override { return master_->SkillSpecialMove(); }
  SpecialMoveCategory SkillSpecialMoveCategory() const override { return master_->SkillSpecialMoveCategory(); }
  KnowledgeType SkillKnowledge() const override { return master_->SkillKnowledge(); }
  float Value() const override;
  // A node at level 0 does not count as a skill even when it is active, so opening one changes no
  // value until a level is bought.
  bool IsValidity() const override { return IsActive() && Level() > 0; }

  int32_t Id() const { return master_->Id(); }
  int32_t SkillId() const { return master_->SkillId(); }
  float BaseValue() const { return master_->BaseValue(); }
  float RisingValue() const { return master_->RisingValue(); }
  int32_t MaxLevel() const { return master_->MaxLevel(); }
  int32_t ConsumPoint() const { return master_->ConsumPoint(); }
  int32_t XPosition() const { return master_->XPosition(); }
  int32_t YPosition() const { return master_->YPosition(); }
  const std::vector<int32_t>& ConnectIdList() const { return master_->ConnectIdList(); }
  bool IsRare() const { return master_->IsRare(); }
  // A maximum of -1 means no cap. Code that compares Level() with MaxLevel() has to ask this
  // first, since even level 0 is above -1 and would pass for maxed.
  bool IsInfinite() const { return master_->MaxLevel() == -1; }
  int32_t Level() const { return save_.Level(); }
  bool IsMaxLevel() const;
  bool IsActive() const;
  const Data::KizunaBoostSaveData& SaveData() const { return save_; }

  void LevelUp();
  float GetNextValue() const;
  void SetSourceBoost(const std::vector<KizunaBoostData*>& sources);
  const std::vector<KizunaBoostData*>& SourceBoostList() const { return sources_; }

  Callbacks<> OnOpen;
  Callbacks<> OnLevelUpCallback;

 private:
  const Data::KizunaBoostMasterData* master_;
  Data::KizunaBoostSaveData save_;
  // Plain pointers to other nodes, not owned; each target must stay at its address while this node
  // uses it.
  std::vector<KizunaBoostData*> sources_;
};

class KizunaBoostController final : public SkillParentBase {
 public:
  KizunaBoostController();
  ~KizunaBoostController() override;
  // Copied nodes would still point at the source nodes of the board they came from, so a board is
  // neither copied nor assigned.
  KizunaBoostController(const KizunaBoostController&) = delete;
  KizunaBoostController& operator=(const KizunaBoostController&) = delete;

  void Initialize(ComradeStatusController& comradeStatusController, SkillManager& skillManager);
  void SaveKizunaBoostData();
  void SetScrollScale(float scale);
  float ScrollScale() const { return scrollScale_; }
  void Dirty() { isDirty_ = true; }

  // Skill owner: the nodes.
  int32_t Id() const override { return 0; }
  std::vector<const SkillData*> SkillDataList() const override;

  void UpdateKizunaPoint();
  void UpdateUseKizunaPoint();
  void UpdateTotalLevel();

  // Bond points: earned, reserved by bought levels, and what is left.
  int64_t TotalKizunaPoint() const { return totalKizunaPoint_; }
  int64_t UseKizunaPoint() const { return useKizunaPoint_; }
  int64_t KizunaPoint() const { return kizunaPoint_; }
  // The sum of all node levels.
  int32_t TotalLevel() const { return totalLevel_; }
  std::deque<KizunaBoostData>& KizunaBoostDataList() { return nodes_; }
  const std::deque<KizunaBoostData>& KizunaBoostDataList() const { return nodes_; }
  KizunaBoostData* Get(int32_t id);

  Callbacks<> OnChangeKizunaPoint;
  Callbacks<> OnLevelUpCallback;

 private:
  void SetAvailable();

  int64_t totalKizunaPoint_ = 0;
  int64_t useKizunaPoint_ = 0;
  int64_t kizunaPoint_ = 0;
  int32_t totalLevel_ = 0;
  float scrollScale_ = 1.0f;
  bool isDirty_ = false;
  // Growing a deque at either end leaves its elements where they are, so pointers to nodes stay
  // valid; inserting or erasing in the middle would break them.
  std::deque<KizunaBoostData> nodes_;
  ComradeStatusController* comrades_ = nullptr;
  SkillManager* skillManager_ = nullptr;
};

}  // namespace Orvane
