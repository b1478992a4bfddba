/*
 * Holds the appearance rows of one wave together with its enemy type, grade and boss flags, and
 * passes each summoned enemy on to the handlers registered on the wave. Apart from the background
 * flag and the handler list, nothing changes after construction.
 */
#pragma once
// One enemy wave of a battle run, from its master appearance rows.
#include <utility>
#include <vector>

#include "state/player/Callbacks.h"
#include "state/progression/StageType.h"
#include "store/master/StageMasterData.h"

namespace Orvane {

class ISummonedEnemy;

class EnemyGroupData {
 public:
  // Derives the grade from the boss flag. A wave whose grade is neither Boss nor Normal, or
  // doesn't follow the flag, needs the constructor below.
  EnemyGroupData(std::vector<Data::EnemyAppearanceMasterData> enemyAppearanceDataList, Orvane::EnemyType enemyType,
                 bool isBoss)
      : EnemyGroupData(std::move(enemyAppearanceDataList), enemyType,
                       isBoss ? Orvane::EnemyGrade::Boss : Orvane::EnemyGrade::Normal, isBoss) {}
  EnemyGroupData(std::vector<Data::EnemyAppearanceMasterData> enemyAppearanceDataList, Orvane::EnemyType enemyType,
                 Orvane::EnemyGrade enemyGrade, bool isBoss)
      : enemyAppearanceDataList_(std::move(enemyAppearanceDataList)),
        enemyType_(enemyType),
        enemyGrade_(enemyGrade),
        isBoss_(isBoss),
        isBossField_(isBoss) {}

  const std::vector<Data::EnemyAppearanceMasterData>& EnemyAppearanceDataList() const {
    return enemyAppearanceDataList_;
  }
  // This accessor and the next one hide the enums of the same name inside the class, which is why
  // the types are written with Orvane:: throughout.
  Orvane::EnemyType EnemyType() const { return enemyType_; }
  Orvane::EnemyGrade EnemyGrade() const { return enemyGrade_; }
  bool IsBoss() const { return isBoss_; }
  bool IsBossField() const { return isBossField_; }
  // Some dungeon boss waves keep the normal background.
  void SetBossFieldFlag(bool isBossField) { isBossField_ = isBossField; }

  // Raised once for each enemy the wave summons.
  Callbacks<ISummonedEnemy&> OnSummonEnemyCallback;
  void OnSummonEnemy(ISummonedEnemy& enemyUnit) const { OnSummonEnemyCallback.Invoke(enemyUnit); }

 private:
  std::vector<Data::EnemyAppearanceMasterData> enemyAppearanceDataList_;
  Orvane::EnemyType enemyType_;
  Orvane::EnemyGrade enemyGrade_;
  bool isBoss_;
  // Starts equal to isBoss_ and can then be changed alone, so the background says nothing certain
  // about the wave being a boss wave.
  bool isBossField_;
};

}  // namespace Orvane
