#pragma once
// The stage progression (the part the unlock test reads).
#include <cstdint>

namespace Orvane {

class StageDataController {
 public:
  // The highest stage id the player has reached.
  int32_t MaxStageId() const { return maxStageId_; }
  void SetMaxStageId(int32_t value) { maxStageId_ = value; }

 private:
  int32_t maxStageId_ = 0;
};

}  // namespace Orvane
