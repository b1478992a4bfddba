/*
 * Ties the battle's managers together, resets them between runs and drives their shared tick. Each
 * manager pointer is tested before use, so a scene can leave some of them out. Both initialisers
 * end in InitializeUtility, which sets up the access point and then runs Reflesh, so a first
 * battle starts from the same reset as a later one. After that ObjectUpdate advances the managers
 * in a fixed order, and SetEnemyGroup starts a wave from the hero's position.
 */
#include "battle/core/BattleManager.h"

#include "battle/core/BattleObjectManager.h"
#include "battle/core/BattleUIManager.h"
#include "battle/core/BattleUtility.h"
#include "battle/core/EffectManager.h"
#include "battle/core/MoveCamera.h"
#include "battle/core/SacredTreasureBoxObjectManager.h"
#include "battle/specialmoves/BattleSpecialMoveManager.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/BattleStageData.h"

namespace Orvane::MainGame {

void BattleManager::Step(std::string_view part) const {
  // Calling an empty std::function throws, so a battle without a listener depends on this test.
  if (onStep) onStep(part);
}

void BattleManager::Initialize(PlayerDataManager& playerDataManager, ISpeedUpStatus& userStatus,
                               Reference<bool> isShakeScreen, Reference<bool> isBattle,
                               Reference<bool> isHeroInvincible) {
  // The UI is wired before the sides: a unit summoned before InitializeUnits gets no numbers or
  // gauges, and the enemy side below takes its drop icons from here.
  if (battleUIManager != nullptr) {
    Step("ui");
    battleUIManager->Initialize(playerDataManager);
    battleUIManager->InitializeUnits(allyUnitManager, enemyUnitManager);
  }
  if (allyUnitManager != nullptr) {
    Step("allies");
    allyUnitManager->Initialize(enemyUnitManager, playerDataManager, std::move(isHeroInvincible));
  }
  if (enemyUnitManager != nullptr) {
    Step("enemies");
    // The icons may be null, and so may the camera, whose own Initialize has not run yet at this
    // point.
    enemyUnitManager->Initialize(allyUnitManager, playerDataManager,
                                 battleUIManager != nullptr ? battleUIManager->DropIcons() : nullptr,
                                 moveCamera);
  }
  if (moveCamera != nullptr) {
    Step("camera");
    moveCamera->Initialize(std::move(isShakeScreen), playerDataManager.GetComradeStatusController(), allyUnitManager);
  }
  if (battleSpecialMoveManager != nullptr) {
    Step("special moves");
    battleSpecialMoveManager->Initialize(playerDataManager, allyUnitManager, enemyUnitManager);
  }
  if (sacredTreasureBoxObjectManager != nullptr) {
    Step("sacred boxes");
    sacredTreasureBoxObjectManager->Initialize(playerDataManager, allyUnitManager, enemyUnitManager, moveCamera);
  }
  // Comes last because it ends in Reflesh, which reaches every manager wired above.
  InitializeUtility(userStatus, std::move(isBattle));
}

void BattleManager::InitializeUtility(ISpeedUpStatus& userStatus, Reference<bool> isBattle) {
  if (BattleUtility* utility = BattleUtility::Current()) {
    // Set before Initialize, which needs the camera's view size for the field.
    if (moveCamera != nullptr) utility->SetCamera(moveCamera);
    utility->Initialize(userStatus, std::move(isBattle));
  }
  Reflesh();
}

void BattleManager::InitializeWith(ISpeedUpStatus& userStatus, Reference<bool> isShakeScreen, Reference<bool> isBattle,
                                   Reference<bool> isHeroInvincible) {
  // Units the sides summoned before this get no numbers or gauges.
  if (battleUIManager != nullptr) battleUIManager->InitializeUnits(allyUnitManager, enemyUnitManager);
  // Without a player state the ally side is wired here; with one, Initialize did it.
  if (allyUnitManager != nullptr && allyUnitManager->OpponentUnitManager() == nullptr)
    allyUnitManager->Initialize(enemyUnitManager, std::move(isHeroInvincible));
  // The camera sets its view size before the field reads it.
  if (moveCamera != nullptr) moveCamera->Initialize(std::move(isShakeScreen), allyUnitManager);
  // Special moves and sacred boxes are not initialised in this variant, yet the Reflesh inside
  // this call reaches them where their pointers are set.
  InitializeUtility(userStatus, std::move(isBattle));
}

// The order differs from Initialize: the UI is reset after the sides, special moves and boxes, and
// the camera is placed last. The clock, battle objects and effects are reset without a report to
// onStep.
void BattleManager::Reflesh() {
  if (allyUnitManager != nullptr) {
    Step("allies");
    allyUnitManager->Reflesh();
  }
  if (enemyUnitManager != nullptr) {
    Step("enemies");
    enemyUnitManager->Reflesh();
  }
  if (battleSpecialMoveManager != nullptr) {
    Step("special moves");
    battleSpecialMoveManager->Reflesh();
  }
  if (sacredTreasureBoxObjectManager != nullptr) {
    Step("sacred boxes");
    sacredTreasureBoxObjectManager->Reflesh();
  }
  if (battleUIManager != nullptr) {
    Step("ui");
    battleUIManager->Reflesh();
  }
  if (BattleUtility* utility = BattleUtility::Current()) {
    utility->Time().Reflesh();
    if (utility->BattleObject() != nullptr) utility->BattleObject()->Reflesh();
    if (utility->Effect() != nullptr) utility->Effect()->Reflesh();
  }
  if (moveCamera != nullptr) {
    Step("camera");
    moveCamera->SettingCameraPosition();
  }
}

void BattleManager::ObjectUpdate() {
  if (allyUnitManager != nullptr) allyUnitManager->ObjectUpdate();
  if (enemyUnitManager != nullptr) enemyUnitManager->ObjectUpdate();
  if (battleSpecialMoveManager != nullptr) battleSpecialMoveManager->ObjectUpdate();
  BattleUtility* utility = BattleUtility::Current();
  // An object taken from the pool while the sides were updating is already listed here, so it gets
  // its first update in the same tick.
  if (utility != nullptr && utility->BattleObject() != nullptr) utility->BattleObject()->ObjectUpdate();
  if (moveCamera != nullptr) moveCamera->ObjectUpdate();
  // The clock moves on last, so its new values are first seen by the next tick's updates.
  if (utility != nullptr) utility->Time().TimeUpdate();
}

void BattleManager::SetEnemyGroup(const BattleStageData& battleStageData, const EnemyGroupData& enemyGroupData) {
  if (enemyUnitManager == nullptr) return;
  HeroUnit* hero = allyUnitManager != nullptr ? allyUnitManager->GetHeroUnit() : nullptr;
  // A hero at x = 12.5 starts the wave from 12.5; without a hero it starts from 0.
  enemyUnitManager->StartSummonEnemy(battleStageData, enemyGroupData, hero != nullptr ? hero->Position().x : 0.0f);
  if (sacredTreasureBoxObjectManager != nullptr)
    sacredTreasureBoxObjectManager->SetSacredTreasureBox(battleStageData, enemyGroupData);
}

}  // namespace Orvane::MainGame
