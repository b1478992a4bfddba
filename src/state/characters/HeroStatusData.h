#pragma once
// One of the hero's finished stats as the battle reads it. Until the hero records come
// every stat is 0; the stat records set it.
#include "core/NumeralEx.h"
#include "state/player/Callbacks.h"

namespace Orvane {

class HeroStatusData {
 public:
  const Utility::NumeralEx& Value() const { return value_; }
  float FloatValue() const { return floatValue_; }
  void SetValue(const Utility::NumeralEx& value) {
    value_ = value;
    floatValue_ = static_cast<float>(value);
    OnChangeValue.Invoke();
  }
  Callbacks<> OnChangeValue;

 private:
  Utility::NumeralEx value_;
  float floatValue_ = 0;
};

// A stat raised with gold.
class HeroLevelUpStatusData final : public HeroStatusData {};
// A stat fixed by the hero's equipment and skills.
class HeroNormalStatusData final : public HeroStatusData {};

}  // namespace Orvane
