/*
 * Declares skill lines that hold for one kind of battle and the controller that keeps them and the
 * damage rates. A line reports its own stage type and compares it with the one last handed to it,
 * so a change of battle has to reach the lines through SetNowStageType before their validity is
 * read. The ranking line is a view on a master row plus a class, both given through SetData.
 */
#pragma once
// The modifiers of each kind of battle: a damage rate per stage type and, in ranking
// battles, the two skills of the running league, whose strength follows the class.
#include <array>
#include <memory>
#include <vector>

#include "core/NumeralEx.h"
#include "state/characters/ISkillParent.h"
#include "state/characters/SkillData.h"
#include "state/player/Callbacks.h"
#include "core/types/RankingClass.h"
#include "state/progression/StageType.h"
#include "store/master/StageMasterData.h"

namespace Orvane {
class MainSkillManager;
class RankingBattleDataController;
class SkillManager;

// A skill line that counts only while a battle of its stage type runs.
class StageCharacteristicsData : public SkillData {
 public:
  // The method hides the enum of the same name inside this class and its children, which is why
  // the type is written as Orvane::StageType here.
  virtual Orvane::StageType StageType() const = 0;
  // A subclass that overrides this, as the ranking line does, has to repeat the comparison or call
  // this version to keep the stage type condition.
  bool IsValidity() const override { return StageType() == nowStageType_; }
  void SetNowStageType(Orvane::StageType type) { nowStageType_ = type; }
  Orvane::StageType NowStageType() const { return nowStageType_; }

 private:
  Orvane::StageType nowStageType_ = Orvane::StageType::Normal;
};

// One league skill; its value is picked from the row's list by the class above 12.
class RankingBattleCharacteristicsData final : public StageCharacteristicsData {
 public:
  // Until a row is set, this and the getters below return a zero value instead of reading through
  // a null pointer.
  Orvane::SkillType GetSkillType() const override { return row_ ? row_->Skill() : Orvane::SkillType{}; }
  int32_t StatusId() const override { return row_ ? row_->StatusId() : 0; }
  SpecialMoveType SkillSpecialMove() const override { return row_ ? row_->SkillSpecialMove() : SpecialMoveType{}; }
  SpecialMoveCategory SkillSpecialMoveCategory() const override {
    return row_ ? row_->SkillSpecialMoveCategory() : SpecialMoveCategory{};
  }
  KnowledgeType SkillKnowledge() const override { return row_ ? row_->SkillKnowledge() : KnowledgeType{}; }
  int32_t SkillRequestId() const override { return row_ ? row_->SkillRequestId() : 0; }
  float Value() const override;
  bool IsValidity() const override;
  Orvane::StageType StageType() const override { return Orvane::StageType::Ranking; }

  const Data::RankingSkillContentMasterData* RankingSkillContentMasterData() const { return row_; }
  Orvane::RankingClass RankingClass() const { return rankingClass_; }
  void SetData(const Data::RankingSkillContentMasterData& row, Orvane::RankingClass rankingClass);

 private:
  // A plain pointer that keeps nothing alive: the master row has to outlast this object or be
  // replaced before it goes.
  const Data::RankingSkillContentMasterData* row_ = nullptr;
  Orvane::RankingClass rankingClass_ = Orvane::RankingClass::None;
};

class StageCharacteristicsController : public SkillParentBase {
 public:
  StageCharacteristicsController();
  ~StageCharacteristicsController() override;
  StageCharacteristicsController(const StageCharacteristicsController&) = delete;
  StageCharacteristicsController& operator=(const StageCharacteristicsController&) = delete;

  void Initialize(MainSkillManager& mainSkillManager, SkillManager& skillManager,
                  RankingBattleDataController& rankingBattleDataController);
  int32_t Id() const override { return 0; }
  std::vector<const SkillData*> SkillDataList() const override;

  const Utility::IReadOnlyNumeralEx& GetDamageRate() const;
  void SetNowStageType(Orvane::StageType nowStageType);
  Orvane::StageType NowStageType() const { return nowStageType_; }
  bool IsRankingBattleDoping() const { return isRankingBattleDoping_; }
  const std::vector<std::unique_ptr<RankingBattleCharacteristicsData>>& RankingBattleCharacteristicsDataList() const {
    return rankingBattleCharacteristicsDataList_;
  }

  void UpdateDamageRate();
  void UpdateSkillContent();
  void UpdateRankingBattleCharacteristics();

  Callbacks<> OnDamageUpdate;

 private:
  MainSkillManager* mainSkillManager_ = nullptr;
  SkillManager* skillManager_ = nullptr;
  RankingBattleDataController* rankingBattleDataController_ = nullptr;
  bool isRankingBattleDoping_ = false;
  Orvane::StageType nowStageType_ = Orvane::StageType::Normal;
  // The slots start at 1, the neutral factor, so a rate read before the first update changes
  // nothing when multiplied in.
  std::array<Utility::NumeralExBox, 4> damageRate_{Utility::NumeralExBox{Utility::NumeralEx(1)},
                                                   Utility::NumeralExBox{Utility::NumeralEx(1)},
                                                   Utility::NumeralExBox{Utility::NumeralEx(1)},
                                                   Utility::NumeralExBox{Utility::NumeralEx(1)}};
  // These pointers own nothing. The ranking lines are owned by the list below, whose unique_ptr
  // elements keep a line's address fixed while the vector grows.
  std::vector<StageCharacteristicsData*> stageCharacteristicsDataList_;
  std::vector<std::unique_ptr<RankingBattleCharacteristicsData>> rankingBattleCharacteristicsDataList_;
  // A weak_ptr taken from this expires with the controller as long as no other shared_ptr copy is
  // held. Being declared last, it is the first member destroyed.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Orvane
