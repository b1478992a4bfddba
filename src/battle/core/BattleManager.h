#pragma once
// The battle's composition root: wires the two sides, the camera, the UI and the
// battle-wide access point once per scene, empties the field between runs, starts each
// wave at the hero, and runs one battle tick: allies, enemies (newest first), battle
// objects (newest first), camera, clock. Special moves and sacred boxes join these
// steps with their managers.
#include <functional>
#include <string_view>

#include "battle/core/AllyUnitManager.h"
#include "battle/core/EnemyUnitManager.h"
#include "core/Reference.h"
#include "platform/engine/Component.h"

namespace Orvane {
class BattleStageData;
class EnemyGroupData;
class PlayerDataManager;
}  // namespace Orvane

namespace Orvane::MainGame {

class BattleSpecialMoveManager;
class BattleUIManager;
class BattleUtility;
class ISpeedUpStatus;
class MoveCamera;
class SacredTreasureBoxObjectManager;

class BattleManager : public platform::engine::Behaviour {
 public:
  // Scene references.
  MoveCamera* moveCamera = nullptr;
  AllyUnitManager* allyUnitManager = nullptr;
  EnemyUnitManager* enemyUnitManager = nullptr;
  BattleUIManager* battleUIManager = nullptr;
  SacredTreasureBoxObjectManager* sacredTreasureBoxObjectManager = nullptr;
  BattleSpecialMoveManager* battleSpecialMoveManager = nullptr;
  // Hears each part Initialize and Reflesh reach, in their binding order.
  std::function<void(std::string_view part)> onStep;

  // Once per scene, after the player data manager.
  void Initialize(PlayerDataManager& playerDataManager, ISpeedUpStatus& userStatus, Reference<bool> isShakeScreen,
                  Reference<bool> isBattle, Reference<bool> isHeroInvincible);
  // The same with the enemy side already initialised by the caller (tests and tools
  // without a player state).
  void InitializeWith(ISpeedUpStatus& userStatus, Reference<bool> isShakeScreen, Reference<bool> isBattle,
                      Reference<bool> isHeroInvincible);
  void Reflesh();
  // One battle tick.
  void ObjectUpdate();
  void SetEnemyGroup(const BattleStageData& battleStageData, const EnemyGroupData& enemyGroupData);

  AllyUnitManager* GetAllyUnitManager() const { return allyUnitManager; }
  EnemyUnitManager* GetEnemyUnitManager() const { return enemyUnitManager; }
  SacredTreasureBoxObjectManager* GetSacredTreasureBoxObjectManager() const { return sacredTreasureBoxObjectManager; }
  BattleSpecialMoveManager* GetBattleSpecialMoveManager() const { return battleSpecialMoveManager; }

 private:
  void Step(std::string_view part) const;
  // The access point (field, clock, object pool) once the camera has its view size.
  void InitializeUtility(ISpeedUpStatus& userStatus, Reference<bool> isBattle);
};

}  // namespace Orvane::MainGame
