#pragma once
// The battle's on-screen parts: the two flying-icon controllers of dropped gold and
// matatabi, the icon manager the enemy drops fly through, and the pools of damage
// numbers and hit-point gauges that follow the units of both sides.
#include <string>

#include "battle/core/DamageUI.h"
#include "battle/core/HitPointGauge.h"
#include "battle/specialmoves/DropItemObject.h"
#include "platform/engine/Component.h"
#include "ui/rewards/MoveUIIconController.h"

namespace Orvane {
class PlayerDataManager;
}

namespace Orvane::MainGame {

class BattleUIManager : public platform::engine::Behaviour {
 public:
  using IconManager = MoveUIIconControllerManager<DropItemObject::ItemType>;

  // Scene references.
  MoveUIIconController* battleGoldIconController = nullptr;
  MoveUIIconController* battleMatatabiIconController = nullptr;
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
  IconManager& BattleIconManager() { return battleIconManager_; }

 private:
  IconManager battleIconManager_;
  bool unitsInitialized_ = false;
};

}  // namespace Orvane::MainGame
