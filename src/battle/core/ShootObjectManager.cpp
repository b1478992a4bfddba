/*
 * Hands out the shots of comrades, enemies and guardians through one BattleObjectManager, adding a
 * start id per kind to the type so that a single number tells who fires and which look applies.
 * When that manager announces a new template, OnCreateOriginal reads the number back and sets the
 * sprite or rig. Initialize must run before a shot is requested, because the getters go straight
 * to the stored manager.
 */
#include "battle/core/ShootObjectManager.h"

#include "battle/specialmoves/ShootObject.h"

namespace Orvane::MainGame {

void ShootObjectManager::Initialize(BattleObjectManager& battleObjectManager) {
  // The looks are applied once per pool.
  if (battleObjectManager_ == &battleObjectManager) return;
  battleObjectManager_ = &battleObjectManager;
  // The handler captures this, so this object must stay alive as long as the event can fire.
  battleObjectManager.OnCreateOriginal.Connect(
      [this](BattleObjectBase* original, const BattleObjectKey& key) { OnCreateOriginal(original, key); });
}

ShootObject* ShootObjectManager::GetComradeShootObject(const SoldierParameterBase& soldierParameter,
                                                       ISoldierUnitManager* opponentUnitManager, int comradeType) {
  return battleObjectManager_->GetAttackObject<ShootObject>(soldierParameter, opponentUnitManager,
                                                            ComradeShootObjectStartId + comradeType);
}

ShootObject* ShootObjectManager::GetEnemyShootObject(const SoldierParameterBase& soldierParameter,
                                                     ISoldierUnitManager* opponentUnitManager, int enemyAttackType) {
  return battleObjectManager_->GetAttackObject<ShootObject>(soldierParameter, opponentUnitManager,
                                                            EnemyShootObjectStartId + enemyAttackType);
}

ShootObject* ShootObjectManager::GetGuardianShootObject(const SoldierParameterBase& soldierParameter,
                                                        ISoldierUnitManager* opponentUnitManager, int id) {
  return battleObjectManager_->GetAttackObject<ShootObject>(soldierParameter, opponentUnitManager,
                                                            GuardianShootObjectStartId + id);
}

void ShootObjectManager::OnCreateOriginal(BattleObjectBase* original, const BattleObjectKey& key) {
  auto* shot = dynamic_cast<IShootAppearance*>(original);
  if (!shot) return;
  const int n = key.number;
  // The ranges are tested from the highest down, because a larger number also passes the lower
  // tests. Enemy attack type 3 arrives as 1000003, misses the guardian range and takes
  // enemySpriteList[3].
  if (n >= GuardianShootObjectStartId) {
    shot->SetRig(guardianAttackAnimation);
    shot->SetAllyAttack(true);
  } else if (n >= EnemyShootObjectStartId) {
    const size_t i = static_cast<size_t>(n - EnemyShootObjectStartId);
    if (i < enemySpriteList.size()) shot->SetSprite(enemySpriteList[i]);
  } else if (n >= ComradeShootObjectStartId) {
    const size_t i = static_cast<size_t>(n);
    // Comrade numbers start at 0, so the number is the type itself and slot 0 of the list is never
    // read.
    if (n >= 1 && n <= 12 && i < comradeSpriteList.size()) shot->SetSprite(comradeSpriteList[i]);
    shot->SetAllyAttack(true);
  }
}

}  // namespace Orvane::MainGame
