#pragma once
// The battle's on-screen parts so far: the two flying-icon controllers of dropped gold
// and matatabi, and the icon manager the enemy drops fly through. Hit-point gauges and
// damage numbers join it with their managers.
#include <string>

#include "battle/specialmoves/DropItemObject.h"
#include "platform/engine/Component.h"
#include "ui/MoveUIIconController.h"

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

  // The icons of the gold and matatabi items.
  void Initialize(PlayerDataManager& playerDataManager);
  // The same with the two icons' sprite keys.
  void Initialize(const std::string& goldIcon, const std::string& matatabiIcon);
  void Reflesh() {}
  IconManager& BattleIconManager() { return battleIconManager_; }

 private:
  IconManager battleIconManager_;
};

}  // namespace Orvane::MainGame
