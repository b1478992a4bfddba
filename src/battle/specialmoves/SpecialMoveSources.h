#pragma once
// What the special moves read of the player state: the move state, the skill totals,
// the hero's two special-move stats, and the three values single kinds scale by. The
// game fills it from the player data manager; tests and tools fill it by hand.
#include <cstdint>
#include <functional>

#include "core/NumeralEx.h"

namespace Orvane {
class HeroNormalStatusData;
class MainSkillManager;
class PlayerDataManager;
class SpecialMoveStatusController;
}  // namespace Orvane

namespace Orvane::MainGame {

struct SpecialMoveSources {
  SpecialMoveStatusController* specialMoves = nullptr;
  MainSkillManager* skills = nullptr;
  // Hero stats; none reads as 1.
  const HeroNormalStatusData* specialMoveDamage = nullptr;
  const HeroNormalStatusData* specialMoveCoolTime = nullptr;
  std::function<int32_t()> heroLevel;
  std::function<int32_t()> openComradeCount;
  std::function<Utility::NumeralEx()> goldHeld;

  int32_t HeroLevel() const { return heroLevel ? heroLevel() : 1; }
  int32_t OpenComradeCount() const { return openComradeCount ? openComradeCount() : 0; }
  Utility::NumeralEx GoldHeld() const { return goldHeld ? goldHeld() : Utility::NumeralEx(0); }

  static SpecialMoveSources Of(PlayerDataManager& playerDataManager);
};

}  // namespace Orvane::MainGame
