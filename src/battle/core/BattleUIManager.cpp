/*
 * Passes the item icons and both sides' unit managers on to the on-screen parts, skipping parts
 * that are not set.
 */
#include "battle/core/BattleUIManager.h"

#include "platform/assets/Assets.h"
#include "state/player/PlayerDataManager.h"

namespace Orvane::MainGame {

namespace {
// A missing item or sprite yields an empty key instead of a failure.
std::string IconOf(const ItemStatusData* item) {
  if (item == nullptr || !item->IconSprite()) return {};
  return item->IconSprite()->Key();
}
}  // namespace

void BattleUIManager::Initialize(PlayerDataManager& playerDataManager) {
  ItemStatusController& items = playerDataManager.GetItemStatusController();
  Initialize(IconOf(items.GoldStatusData()), IconOf(items.MatatabiStatusData()));
}

void BattleUIManager::Initialize(const std::string& goldIcon, const std::string& matatabiIcon) {
  if (dropIcons != nullptr) dropIcons->SetDropIcons(goldIcon, matatabiIcon);
}

void BattleUIManager::InitializeUnits(ISoldierUnitManager* allyUnitManager, ISoldierUnitManager* enemyUnitManager) {
  if (unitsInitialized_) return;
  // Set even when a pool is null, so both pools must be assigned before the first call: later
  // calls return early, whatever managers they bring.
  unitsInitialized_ = true;
  ISoldierUnitManager* sides[] = {allyUnitManager, enemyUnitManager};
  if (damageUIManager != nullptr) damageUIManager->Initialize(sides);
  if (hitPointGaugeManager != nullptr) hitPointGaugeManager->Initialize(sides);
}

void BattleUIManager::Reflesh() {
  if (damageUIManager != nullptr) damageUIManager->Reflesh();
  if (hitPointGaugeManager != nullptr) hitPointGaugeManager->Reflesh();
}

}  // namespace Orvane::MainGame
