#pragma once
// The pool of shots, special-move objects and drops, updated every battle tick. Keys
// are (class, number): each is its own sub-pool.
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "battle/core/ObjectBase.h"
#include "battle/core/ObjectManager.h"

namespace Orvane::MainGame {

class ShootObjectManager;
class SoldierParameterBase;
class ISoldierUnitManager;

class BattleObjectManager : public ObjectManager<BattleObjectBase, BattleObjectKey> {
 public:
  ShootObjectManager* shootObjectManager = nullptr;

  template <typename T>
  static BattleObjectKey KeyOf(int number) {
    return {typeid(T).name(), number};
  }

  template <typename T>
  T* GetBattleObject(int number) {
    const BattleObjectKey key = KeyOf<T>(number);
    T* object = GetObject<T>(key);
    battleObjectList_.push_back(object);
    object->SetReturnAction([this](BattleObjectBase& o) { OnObjectDestroyed(o); });
    return object;
  }

  // An object that hits units, with its attacker's values and the side it hits.
  template <typename T>
  T* GetAttackObject(const SoldierParameterBase& soldierParameter, ISoldierUnitManager* opponentUnitManager,
                     int number) {
    T* object = GetBattleObject<T>(number);
    object->SetOpponentUnitManager(soldierParameter, opponentUnitManager);
    return object;
  }

  // Step 4 of the battle tick: last to first, so one that ends itself skips nobody and
  // one taken during the walk is first updated next tick.
  void ObjectUpdate();
  void Initialize();
  void Reflesh();
  const std::vector<BattleObjectBase*>& BattleObjectList() const { return battleObjectList_; }
  template <typename F>
  std::vector<BattleObjectBase*> GetTermsObjects(F&& predicate) const {
    std::vector<BattleObjectBase*> out;
    for (BattleObjectBase* o : battleObjectList_)
      if (predicate(o)) out.push_back(o);
    return out;
  }

 protected:
  std::string GetName(const BattleObjectKey& key) const override;
  void CreateOriginalCallback(BattleObjectBase* original, const BattleObjectKey& key) override;
  void CreateObjectCallback(BattleObjectBase* instance, const BattleObjectKey& key) override;

 private:
  void OnObjectDestroyed(BattleObjectBase& object);
  std::vector<BattleObjectBase*> battleObjectList_;
};

}  // namespace Orvane::MainGame
