#pragma once
// The expeditions.
#include "state/player/StateOrderLog.h"

namespace Orvane {
class UserStatusManager;

class AdventureDataController {
 public:
  AdventureDataController() { StateOrderLog::Record(StateOrderLog::Step::Create, "AdventureDataController"); }
  void Initialize(UserStatusManager& /*userStatusManager*/) {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "AdventureDataController");
  }
  void SaveAdventureData() { StateOrderLog::Record(StateOrderLog::Step::Save, "AdventureDataController"); }
};

}  // namespace Orvane
