#pragma once
// What the state follows of a running battle and asks of it. The state owns these
// hooks; the battle's side managers implement them, and the scene that builds both
// hands the managers to PlayerDataManager::Initialize. Without a battle (a tool, a
// test) they are null and nothing is counted.
#include <optional>

#include "state/player/Callbacks.h"

namespace Orvane {
namespace MainGame {
class SoldierUnitBase;
}  // namespace MainGame

// One hit an enemy took.
struct EnemyHit {
  bool bySpecialMove = false;
  // The enemy had no life left after it.
  bool defeated = false;
};

// The enemy side as quests, missions and the costume mission count from it.
class IEnemyBattleEvents {
 public:
  virtual ~IEnemyBattleEvents() = default;
  // An enemy left the living units.
  virtual Callbacks<MainGame::SoldierUnitBase&>& OnEnemyDefeated() = 0;
  // Every hit on an enemy from now on; the side only follows its units' hits once asked.
  virtual Callbacks<const EnemyHit&>& OnEnemyHit() = 0;
};

// The ally side as the hero's attack rate reads it.
class IAllyBattleSide {
 public:
  virtual ~IAllyBattleSide() = default;
  // The hero unit's condition factor on its attack; none before the hero unit is made.
  virtual std::optional<float> HeroConditionAttackRate() const = 0;
};

}  // namespace Orvane
