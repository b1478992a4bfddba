#pragma once
// The hero sub-status channel (collections, sacred treasures, stat sheet), as far as the
// game scene wires it: the state it is given. The hero screens grow it.
#include "platform/engine/Component.h"

namespace Orvane {

class PlayerDataManager;

class UIHeroSubStatusManager : public platform::engine::Behaviour {
 public:
  void Initialize(PlayerDataManager* playerDataManager) { playerDataManager_ = playerDataManager; }
  PlayerDataManager* Player() const { return playerDataManager_; }

 private:
  PlayerDataManager* playerDataManager_ = nullptr;
};

}  // namespace Orvane
