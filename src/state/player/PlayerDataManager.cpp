#include "state/player/PlayerDataManager.h"

namespace Orvane {

bool PlayerDataManager::IsRelease(ReleaseRequestType releaseRequestType, float value) const {
  using T = ReleaseRequestType;
  switch (releaseRequestType) {
    case T::None:
      return true;
    case T::StageProgress:
      return static_cast<float>(stageData_.MaxStageId()) >= value;
    case T::MissionProgress:
      return static_cast<float>(missionData_.MissionNumber()) > value;
    case T::Comrade11Release:
    case T::Comrade12Release:
    case T::Comrade10Release:
    case T::OpenLag:
    case T::OpenTraining:
    case T::GetSacredTreasure:
    case T::OpenRankingBattle:
    case T::OpenCostume:
      return QueryValue(releaseRequestType) != 0.0f;
    default:
      break;
  }
  const auto raw = static_cast<int32_t>(releaseRequestType);
  if (raw >= static_cast<int32_t>(T::AttackLevel) && raw <= static_cast<int32_t>(T::OpenCostume)) {
    return QueryValue(releaseRequestType) >= value;
  }
  return true;
}

}  // namespace Orvane
