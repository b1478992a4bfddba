#pragma once
// A unit of the battle, ally or enemy: alive until it is defeated; each hit it receives
// is announced to the watchers of its damage list.
#include "battle/core/AttackRelay.h"
#include "state/player/Callbacks.h"

namespace Orvane::MainGame {

class SoldierUnitBase {
 public:
  virtual ~SoldierUnitBase() = default;

  Callbacks<const AttackRelay&> OnReceaveDamageCallback;

  bool IsAlive() const { return isAlive_; }

  // A hit: the watchers hear of it while the unit lives.
  void ReceaveDamage(const AttackRelay& attackRelay) {
    if (isAlive_) OnReceaveDamageCallback.Invoke(attackRelay);
  }
  void Defeat() { isAlive_ = false; }
  // Made ready for reuse: alive again, and the old watchers are gone.
  void Clear() {
    OnReceaveDamageCallback.Clear();
    isAlive_ = true;
  }

 private:
  bool isAlive_ = true;
};

}  // namespace Orvane::MainGame
