#pragma once
// The flying icons of the battle's drops: the gold and matatabi icon controllers of the
// HUD, keyed by the drop's item kind, behind the hook the battle owns.
#include <string>

#include "battle/core/BattleDropIcons.h"
#include "platform/engine/Component.h"
#include "ui/rewards/MoveUIIconController.h"

namespace Orvane {

class BattleDropIconControllers : public platform::engine::Behaviour, public MainGame::IBattleDropIcons {
 public:
  using ItemType = MainGame::DropItemObject::ItemType;
  using IconManager = MoveUIIconControllerManager<ItemType>;

  // Scene references.
  MoveUIIconController* battleGoldIconController = nullptr;
  MoveUIIconController* battleMatatabiIconController = nullptr;

  void SetDropIcons(const std::string& goldIcon, const std::string& matatabiIcon) override;
  void FlyDrop(ItemType itemType, platform::engine::Vector2 screenPosition, const Utility::INumeralEx& quantity,
               int count, float delay, bool isPlaySe, AddValueCallback addValueCallback) override;
  IconManager& BattleIconManager() { return battleIconManager_; }

 private:
  IconManager battleIconManager_;
};

}  // namespace Orvane
