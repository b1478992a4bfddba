#pragma once
// One comrade as the battle reads it: its finished attack and attacks per second.
#include <cstdint>

#include "core/NumeralEx.h"

namespace Orvane {

class ComradeStatusData {
 public:
  explicit ComradeStatusData(int32_t id = 0) : id_(id) {}
  int32_t Id() const { return id_; }
  const Utility::NumeralEx& Attack() const { return attack_; }
  float AttackSpeed() const { return attackSpeed_; }
  void SetAttack(const Utility::NumeralEx& attack) { attack_ = attack; }
  void SetAttackSpeed(float attackSpeed) { attackSpeed_ = attackSpeed; }

 private:
  int32_t id_;
  Utility::NumeralEx attack_;
  float attackSpeed_ = 0;
};

}  // namespace Orvane
