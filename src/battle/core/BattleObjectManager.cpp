/*
 * Keeps the list of objects in play in step with the pool: an object that ends itself is unlisted
 * and returned under its own key, and a reset empties the list before recalling everything.
 */
#include "battle/core/BattleObjectManager.h"

#include "battle/core/ShootObjectManager.h"

namespace Orvane::MainGame {

void BattleObjectManager::ObjectUpdate() {
  for (size_t i = battleObjectList_.size(); i-- > 0;) {
    // One update may remove several objects. If five are listed and the one at 4 removes three,
    // two remain, so indices 3 and 2 are skipped.
    if (i >= battleObjectList_.size()) continue;
    battleObjectList_[i]->ObjectUpdate();
  }
}

void BattleObjectManager::Initialize() {
  if (shootObjectManager) shootObjectManager->Initialize(*this);
}

void BattleObjectManager::Reflesh() {
  battleObjectList_.clear();
  AllReturn();
}

void BattleObjectManager::OnObjectDestroyed(BattleObjectBase& object) {
  std::erase(battleObjectList_, &object);
  ReturnObject(&object, object.PoolKey());
}

std::string BattleObjectManager::GetName(const BattleObjectKey& key) const {
  return std::string(key.className) + ", " + std::to_string(key.number);
}

void BattleObjectManager::CreateOriginalCallback(BattleObjectBase* original, const BattleObjectKey& key) {
  original->SetPoolKey(key);
  original->OriginalInitialize();
  OnCreateOriginal.Emit(original, key);
}

void BattleObjectManager::CreateObjectCallback(BattleObjectBase* instance, const BattleObjectKey& key) {
  instance->SetPoolKey(key);
  instance->Initialize();
}

}  // namespace Orvane::MainGame
