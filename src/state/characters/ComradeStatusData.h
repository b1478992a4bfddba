#pragma once
// One comrade as the battle reads it: its finished attack and attacks per second.
#include <cstdint>

#include "core/NumeralEx.h"
#include "state/characters/ComradeType.h"

namespace Orvane {

class ComradeStatusData {
 public:
  explicit ComradeStatusData(int32_t id = 0) : id_(id) {}
  int32_t Id() const { return id_; }
  const Utility::NumeralEx& Attack() const { return attack_; }
  float AttackSpeed() const { return attackSpeed_; }
  // The style of its shots in battle.
  Orvane::ComradeType Type() const { return type_; }
  void SetType(Orvane::ComradeType type) { type_ = type; }
  void SetAttack(const Utility::NumeralEx& attack) { attack_ = attack; }
  void SetAttackSpeed(float attackSpeed) { attackSpeed_ = attackSpeed; }

 private:
  int32_t id_;
  Utility::NumeralEx attack_;
  float attackSpeed_ = 0;
  Orvane::ComradeType type_ = Orvane::ComradeType::None;
};

}  // namespace Orvane
