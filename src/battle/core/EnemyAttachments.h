#pragma once
// The enemy attachments of the dungeon waves: enemies that cannot die, the gold
// dungeon's wall, and the dungeon enemies that shower coins or fragments as they are
// hit (for show: the dungeon counts the reward itself).
#include <cstdint>

#include "battle/core/EnemyAttachment.h"
#include "battle/specialmoves/DropItemObject.h"
#include "core/NumeralEx.h"

namespace Orvane {
class DungeonDataController;
}

namespace Orvane::MainGame {

class EnemyUnit;

class ImmortalEnemyAttachment final : public EnemyAttachment {
 public:
  bool IsImmortal() const override { return true; }
};

// Hit points from the selected level's armour; every hit counts one point, and the
// wall strikes for nothing.
class GoldDungeonWallEnemyAttachment final : public EnemyAttachment {
 public:
  GoldDungeonWallEnemyAttachment(EnemyUnit& enemyUnit, const DungeonDataController& dungeonDataController);
};

class ItemDropEnemyAttachment final : public EnemyAttachment {
 public:
  // The killing blow adds six tenths of the item count, rounded up, on top of the rest.

  ItemDropEnemyAttachment(EnemyUnit& enemyUnit, DropItemObject::ItemType itemType, int32_t itemCount);
  int32_t ItemCount() const { return itemCount_; }
  int32_t TotalItemCount() const { return totalItemCount_; }
  // The items the last hit showed.
  int32_t LastDropCount() const { return lastDropCount_; }

 private:
  void OnReceaveDamage(const Utility::NumeralEx& damage);

  EnemyUnit& enemyUnit_;
  DropItemObject::ItemType itemType_;
  int32_t itemCount_;
  int32_t totalItemCount_;
  int32_t lastDropCount_ = 0;
};

}  // namespace Orvane::MainGame
