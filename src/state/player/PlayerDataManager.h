#pragma once
// Root of the game state. So far it answers content-unlock questions from the
// mission chain and the stage progression; the other kinds read their player values
// through a query until their controllers live here.
#include <functional>

#include "core/ReleaseContentDefine.h"
#include "state/player/MissionDataController.h"
#include "state/player/ReleaseRequestType.h"
#include "state/progression/StageDataController.h"

namespace Orvane {

class PlayerDataManager {
 public:
  // The player's value of a level, count or flag kind (flags: non-zero is set).
  using ReleaseValueQuery = std::function<float(ReleaseRequestType)>;

  MissionDataController& MissionData() { return missionData_; }
  const MissionDataController& MissionData() const { return missionData_; }
  StageDataController& StageData() { return stageData_; }
  const StageDataController& StageData() const { return stageData_; }

  // Levels, counts and ids hold at value >= v; MissionProgress holds when the
  // mission number is greater than v; flag kinds ignore v; None and values that
  // are no kind always hold.
  bool IsRelease(ReleaseRequestType releaseRequestType, float value) const;
  bool IsRelease(const ReleaseCondition& condition) const { return IsRelease(condition.Type, condition.Value); }

  void SetReleaseValueQuery(ReleaseValueQuery query) { releaseValueQuery_ = std::move(query); }

 private:
  float QueryValue(ReleaseRequestType type) const { return releaseValueQuery_ ? releaseValueQuery_(type) : 0.0f; }

  MissionDataController missionData_;
  StageDataController stageData_;
  ReleaseValueQuery releaseValueQuery_;
};

}  // namespace Orvane
