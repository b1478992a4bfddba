#pragma once
// One guardian as the battle reads it: its id and how it attacks.
#include <cstdint>

#include "state/characters/GuardianAttackType.h"

namespace Orvane {

class GuardianStatusData {
 public:
  GuardianStatusData(int32_t id = 0, Orvane::GuardianAttackType attackType = Orvane::GuardianAttackType::None)
      : id_(id), attackType_(attackType) {}
  int32_t Id() const { return id_; }
  Orvane::GuardianAttackType GuardianAttackType() const { return attackType_; }

 private:
  int32_t id_;
  Orvane::GuardianAttackType attackType_;
};

}  // namespace Orvane
