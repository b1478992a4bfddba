#pragma once
// The battle's on-screen parts: the flying icons the enemy drops fly through (a hook the
// HUD fills) and the pools of damage numbers and hit-point gauges that follow the units
// of both sides.
#include <string>

#include "battle/core/BattleDropIcons.h"
#include "battle/core/DamageUI.h"
#include "battle/core/HitPointGauge.h"
#include "platform/engine/Component.h"

namespace Orvane {
class PlayerDataManager;
}

namespace Orvane::MainGame {

class BattleUIManager : public platform::engine::Behaviour {
 public:
  // Scene references; the drop icons are the HUD's.
  IBattleDropIcons* dropIcons = nullptr;
  DamageUIManager* damageUIManager = nullptr;
  HitPointGaugeManager* hitPointGaugeManager = nullptr;

  // The icons of the gold and matatabi items.
  void Initialize(PlayerDataManager& playerDataManager);
  // The same with the two icons' sprite keys.
  void Initialize(const std::string& goldIcon, const std::string& matatabiIcon);
  // Before either side summons anything: every unit they add gets its numbers and gauge.
  void InitializeUnits(ISoldierUnitManager* allyUnitManager, ISoldierUnitManager* enemyUnitManager);
  bool IsUnitsInitialized() const { return unitsInitialized_; }
  void Reflesh();
  IBattleDropIcons* DropIcons() const { return dropIcons; }

 private:
  bool unitsInitialized_ = false;
};

}  // namespace Orvane::MainGame
