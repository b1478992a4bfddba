#pragma once
// One enemy wave of a battle run, from its master appearance rows.
#include <utility>
#include <vector>

#include "state/progression/StageType.h"
#include "store/master/StageMasterData.h"

namespace Orvane {

class EnemyGroupData {
 public:
  EnemyGroupData(std::vector<Data::EnemyAppearanceMasterData> enemyAppearanceDataList, Orvane::EnemyType enemyType,
                 bool isBoss)
      : enemyAppearanceDataList_(std::move(enemyAppearanceDataList)), enemyType_(enemyType), isBoss_(isBoss) {}

  const std::vector<Data::EnemyAppearanceMasterData>& EnemyAppearanceDataList() const {
    return enemyAppearanceDataList_;
  }
  Orvane::EnemyType GetEnemyType() const { return enemyType_; }
  bool IsBoss() const { return isBoss_; }

 private:
  std::vector<Data::EnemyAppearanceMasterData> enemyAppearanceDataList_;
  Orvane::EnemyType enemyType_;
  bool isBoss_;
};

}  // namespace Orvane
