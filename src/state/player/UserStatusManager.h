#pragma once
// The user status: settings, flags and the special statuses. It writes each setting
// the moment it changes, so its save operation writes nothing.
#include "state/player/SpecialStatusData.h"
#include "state/player/StateOrderLog.h"

namespace Orvane {

class ComradeStatusController;
class CostumeStatusController;
class RankingBattleDataController;

class UserStatusManager {
 public:
  UserStatusManager() { StateOrderLog::Record(StateOrderLog::Step::Create, "UserStatusManager"); }
  void Initialize(ComradeStatusController& /*comradeStatusController*/,
                  CostumeStatusController& /*costumeStatusController*/,
                  RankingBattleDataController& /*rankingBattleDataController*/) {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "UserStatusManager");
  }
  void SaveUserData() { StateOrderLog::Record(StateOrderLog::Step::Save, "UserStatusManager"); }

  // The held special status of that kind, or none.
  SpecialStatusData* GetSpecialStatusData(SpecialStatusType /*type*/) { return nullptr; }
};

}  // namespace Orvane
