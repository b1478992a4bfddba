#pragma once
// The player's place in the main mission chain (the part the unlock test reads).
#include <cstdint>

namespace Orvane {

class MissionDataController {
 public:
  // The number of the current main mission, from 1.
  int32_t MissionNumber() const { return missionNumber_; }
  void SetMissionNumber(int32_t value) { missionNumber_ = value; }

 private:
  int32_t missionNumber_ = 1;
};

}  // namespace Orvane
