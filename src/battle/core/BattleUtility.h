#pragma once
// The battle-wide access point: the field, the battle clock, the battle-object and
// effect pools, and whether a battle runs now.
#include <memory>

#include "battle/core/BattleTimeManager.h"
#include "core/Reference.h"
#include "core/SingletonBehaviour.h"

namespace Orvane::MainGame {

class FieldManager;
class BattleObjectManager;
class EffectManager;
class MoveCamera;

class BattleUtility : public Orvane::Utility::SingletonBehaviour<BattleUtility> {
 public:
  BattleUtility();
  ~BattleUtility() override;

  // Keeps the live view of the battle state, then initialises the clock and the
  // battle-object pool.
  void Initialize(ISpeedUpStatus& userStatus, Reference<bool> isBattle);

  FieldManager* Field() const { return field_; }
  MoveCamera* Camera() const { return camera_; }
  BattleTimeManager& Time() const { return *timeManager_; }
  BattleObjectManager* BattleObject() const { return battleObject_; }
  EffectManager* Effect() const { return effect_; }
  bool IsBattle() const { return isBattle_.Value(); }

  // Scene references.
  void SetField(FieldManager* field) { field_ = field; }
  void SetCamera(MoveCamera* camera) { camera_ = camera; }
  void SetBattleObject(BattleObjectManager* manager) { battleObject_ = manager; }
  void SetEffect(EffectManager* manager) { effect_ = manager; }

  // The live instance without a search or an error when there is none (a rig outside
  // any battle scene asks this every frame).
  static BattleUtility* Current() { return Live(); }
  static bool IsBattleNow() {
    BattleUtility* u = Current();
    return u != nullptr && u->IsBattle();
  }

 private:
  FieldManager* field_ = nullptr;
  FieldManager* initializedField_ = nullptr;
  BattleObjectManager* initializedBattleObject_ = nullptr;
  MoveCamera* camera_ = nullptr;
  BattleObjectManager* battleObject_ = nullptr;
  EffectManager* effect_ = nullptr;
  std::unique_ptr<BattleTimeManager> timeManager_;
  Reference<bool> isBattle_{[] { return false; }};
  bool initialized_ = false;
};

}  // namespace Orvane::MainGame
