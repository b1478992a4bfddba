#pragma once
// The challenge dungeon's enemy: it never dies. Each time its hit points run out it
// climbs one level, full again at that level's strength; its level list grows ten at a
// time as the run climbs.
#include <cstdint>
#include <vector>

#include "battle/core/EnemyAttachment.h"
#include "core/NumeralEx.h"
#include "state/player/Callbacks.h"

namespace Orvane {
class DungeonData;
class StageDataController;
}  // namespace Orvane

namespace Orvane::MainGame {

class EnemyUnit;

class ChallengeEnemyAttachment final : public EnemyAttachment {
 public:
  struct Parameter {
    Utility::NumeralEx HitPointRate;
    Utility::NumeralEx AttackRate;
  };
  static constexpr int32_t AddCount = 10;

  ChallengeEnemyAttachment(EnemyUnit& enemyUnit, const StageDataController& stageDataController,
                           const DungeonData& dungeonStatusData);
  bool IsImmortal() const override { return true; }

  int32_t Level() const { return level_; }
  const std::vector<Parameter>& ParameterList() const { return parameterList_; }
  // Appends count levels, each from its dungeon level's stage.
  void AddData(int32_t count);
  Callbacks<> OnChangeLevel;

 private:
  void OnReceaveDamage();

  EnemyUnit& enemyUnit_;
  const StageDataController& stageDataController_;
  const DungeonData& dungeonStatusData_;
  std::vector<Parameter> parameterList_;
  int32_t level_ = 0;
};

}  // namespace Orvane::MainGame
