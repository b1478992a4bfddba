#pragma once
// The game scene's battle components, set up as the battle expects to find them: the
// access point, the camera, the field with its four layers and boss backdrop, the
// battle-object pool with its shot looks, the effect pool with its six rigs, the hero's sparkle, both
// sides' pools, the battle UI and the battle manager wired to them. Used wherever a
// battle runs without the game scene's own set-up.
#include <map>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/rig/RigDataAsset.h"

namespace Orvane::MainGame {

class AllyUnitManager;
class BattleManager;
class BattleRigAnimation;
class BattleObjectManager;
class BattleUIManager;
class BattleUtility;
class EffectManager;
class EnemyUnitManager;
class FieldManager;
class MoveCamera;
class BattleSpecialMoveManager;
class SacredTreasureBoxObjectManager;
class SpecialMoveSummonUnitManager;
class ShootObjectManager;

struct BattleSceneLooks {
  // Every one-shot effect plays this rig unless its own is given.
  std::shared_ptr<platform::rig::RigDataAsset> effectRig;
  std::shared_ptr<platform::rig::RigDataAsset> slashEffect, hitEffect, unitDeadEffect, reviveEffect,
      avoidanceeEffect, withstandEffect;
  // The hero's level-up sparkle ("Start", "Roop", "End").
  std::shared_ptr<platform::rig::RigDataAsset> reinforceEffect;
  // The special-move objects' rigs; none keeps what was set before.
  std::shared_ptr<platform::rig::RigDataAsset> catPunchRig, brambletRig, kobanRig;
  // The other special-move rigs by name (SpecialMoveRigs::Names()); none kept as before.
  std::map<std::string, std::shared_ptr<platform::rig::RigDataAsset>> specialMoveRigs;
  std::string comradeShotSprite = "ComradeShot";
  std::string enemyShotSprite = "EnemyShot";
};

struct BattleScene {
  platform::engine::GameObject* root = nullptr;
  BattleManager* battleManager = nullptr;
  BattleUtility* utility = nullptr;
  MoveCamera* camera = nullptr;
  FieldManager* field = nullptr;
  BattleObjectManager* battleObjects = nullptr;
  ShootObjectManager* shots = nullptr;
  EffectManager* effects = nullptr;
  AllyUnitManager* allies = nullptr;
  EnemyUnitManager* enemies = nullptr;
  BattleUIManager* ui = nullptr;
  SacredTreasureBoxObjectManager* sacredBoxes = nullptr;
  BattleRigAnimation* reinforceEffect = nullptr;
  BattleSpecialMoveManager* specialMoves = nullptr;
  // Its summoned units and the three screen effects (under the battle UI).
  SpecialMoveSummonUnitManager* summonUnits = nullptr;

  // Under `parent` (the scene's top when none). The access point is the scene's
  // existing one when there is one, else a new one.
  static BattleScene Build(const BattleSceneLooks& looks, platform::engine::GameObject* parent = nullptr);
};

}  // namespace Orvane::MainGame
