#pragma once
// One hit as the unit that receives it sees it.
#include <cstdint>

namespace Orvane::MainGame {

class AttackRelay {
 public:
  enum class AttackType : int32_t { Normal = 0, Buff = 1, SpecialMove = 2 };

  AttackRelay() = default;
  explicit AttackRelay(AttackType type) : type_(type) {}

  AttackType Type() const { return type_; }

 private:
  AttackType type_ = AttackType::Normal;
};

}  // namespace Orvane::MainGame
