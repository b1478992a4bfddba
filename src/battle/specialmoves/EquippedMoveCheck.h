#pragma once
// Whether another move is equipped or transformed, for kinds that grow stronger beside it.
#include <cstdint>

#include "battle/specialmoves/SpecialMoveSources.h"
#include "core/GameTypes.h"
#include "state/characters/MainSkillManager.h"
#include "state/characters/SpecialMoveStatusController.h"

namespace Orvane::MainGame {

inline bool IsSpecialMoveEquipped(const SpecialMoveSources& sources, SpecialMoveType type) {
  if (sources.specialMoves == nullptr) return false;
  for (const SpecialMoveStatusData* data : sources.specialMoves->EquipmentSpecialMoveDataList())
    if (data != nullptr && data->Id() == static_cast<int32_t>(type)) return true;
  return false;
}

inline bool IsSpecialMoveTransformed(const SpecialMoveSources& sources, SpecialMoveType type) {
  return sources.skills != nullptr && sources.skills->IsSpecialMoveTransform(type);
}

}  // namespace Orvane::MainGame
