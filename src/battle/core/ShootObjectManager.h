#pragma once
// Picks the look of unit shots once per shot template, by the number range of its key:
// comrade shots from 0, enemy shots from 1,000,000, guardian shots from 2,000,000.
#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleObjectManager.h"
#include "platform/engine/Component.h"
#include "platform/rig/RigDataAsset.h"

namespace Orvane::MainGame {

class ShootObject;
class SoldierParameterBase;
class ISoldierUnitManager;

// What a shot template answers to take its look.
class IShootAppearance {
 public:
  virtual ~IShootAppearance() = default;
  virtual void SetRig(std::shared_ptr<platform::rig::RigDataAsset> rig) = 0;
  virtual void SetSprite(const std::string& sprite) = 0;
  virtual void SetAllyAttack(bool isAllyAttack) = 0;
};

class ShootObjectManager : public platform::engine::Behaviour {
 public:
  static constexpr int ComradeShootObjectStartId = 0;
  static constexpr int EnemyShootObjectStartId = 1000000;
  static constexpr int GuardianShootObjectStartId = 2000000;

  // Sprite keys, indexed by comrade type (1 to 12) and by enemy attack type.
  std::vector<std::string> comradeSpriteList;
  std::vector<std::string> enemySpriteList;
  std::shared_ptr<platform::rig::RigDataAsset> guardianAttackAnimation;

  void Initialize(BattleObjectManager& battleObjectManager);
  BattleObjectManager* GetBattleObjectManager() const { return battleObjectManager_; }
  // The shots of a comrade type, of an enemy attack type and of a guardian id.
  ShootObject* GetComradeShootObject(const SoldierParameterBase& soldierParameter,
                                     ISoldierUnitManager* opponentUnitManager, int comradeType);
  ShootObject* GetEnemyShootObject(const SoldierParameterBase& soldierParameter,
                                   ISoldierUnitManager* opponentUnitManager, int enemyAttackType);
  ShootObject* GetGuardianShootObject(const SoldierParameterBase& soldierParameter,
                                      ISoldierUnitManager* opponentUnitManager, int id);

 private:
  void OnCreateOriginal(BattleObjectBase* original, const BattleObjectKey& key);
  BattleObjectManager* battleObjectManager_ = nullptr;
};

}  // namespace Orvane::MainGame
