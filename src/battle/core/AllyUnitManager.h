#pragma once
// The battle's hero, comrades and guardian. The hero unit exists only once the battle
// made it.
#include "battle/core/HeroUnit.h"

namespace Orvane::MainGame {

class AllyUnitManager {
 public:
  HeroUnit* GetHeroUnit() const { return heroUnit_; }
  void SetHeroUnit(HeroUnit* heroUnit) { heroUnit_ = heroUnit; }

 private:
  HeroUnit* heroUnit_ = nullptr;
};

}  // namespace Orvane::MainGame
