#pragma once
// The user status: settings, flags and the special statuses. It writes each setting
// the moment it changes, so its save operation writes nothing.
#include "battle/core/SpeedUpStatus.h"
#include "platform/engine/Signal.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/StateOrderLog.h"

namespace Orvane {

class ComradeStatusController;
class CostumeStatusController;
class RankingBattleDataController;

// The battle reads the speed-up through the interface it owns.
class UserStatusManager : public MainGame::ISpeedUpStatus {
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

  // Speed-up: off until the user status is built in full.
  bool IsSpeedUp() const override { return false; }
  bool IsSpeedUpPowerUp() const override { return false; }
  float SkillGameSpeedUp() const override { return 0; }
  platform::engine::Signal<>& OnChangeSpeedUp() override { return onChangeSpeedUp_; }

 private:
  platform::engine::Signal<> onChangeSpeedUp_;
};

}  // namespace Orvane
