#pragma once
// A special status (timed boosts and passes), as the state's controllers receive it.
// Until the special statuses come, none is held.
#include <cstdint>

namespace Orvane {

enum class SpecialStatusType : int32_t {
  ResearchRateUp = 900004,
  ResearchFailureRisingSuccessRateUp = 900015,
  GachaCountUp1 = 900023,
  GachaCountUp2 = 900024,
  HiddenTreasureFragmentDiscount = 900025,
  PremiumPass = 900027,
  GachaLevelBoost = 900029,
};

class SpecialStatusData {
 public:
  explicit SpecialStatusData(SpecialStatusType type) : type_(type) {}
  SpecialStatusType Type() const { return type_; }
  bool IsActive() const { return false; }

 private:
  SpecialStatusType type_;
};

}  // namespace Orvane
