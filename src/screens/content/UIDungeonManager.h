#pragma once
// The dungeon and adventure channel, as far as the game scene wires it: what its
// Initialize is given (the dungeon start and the jumps to the lab and the ad-skip
// shop). The dungeon screens grow it.
#include <functional>

#include "platform/engine/Component.h"
#include "screens/content/UIDungeonContent.h"

namespace Orvane {

class DungeonData;
class PlayerDataManager;

class UIDungeonManager : public platform::engine::Behaviour {
 public:
  using StartDungeon = std::function<void(DungeonData&)>;
  void Initialize(PlayerDataManager* playerDataManager, StartDungeon onStartDungeon, std::function<void()> gotoLab,
                  std::function<void()> gotoAdSkip) {
    playerDataManager_ = playerDataManager;
    onStartDungeon_ = std::move(onStartDungeon);
    gotoLab_ = std::move(gotoLab);
    gotoAdSkip_ = std::move(gotoAdSkip);
  }
  // Closes the channel; nothing to close until the screen exists.
  void Close() {}
  PlayerDataManager* Player() const { return playerDataManager_; }
  const StartDungeon& OnStartDungeon() const { return onStartDungeon_; }
  const std::function<void()>& GotoLab() const { return gotoLab_; }
  const std::function<void()>& GotoAdSkip() const { return gotoAdSkip_; }
  // The dungeon list.
  UIDungeonContent& Content() { return content_; }

 private:
  PlayerDataManager* playerDataManager_ = nullptr;
  StartDungeon onStartDungeon_;
  std::function<void()> gotoLab_;
  std::function<void()> gotoAdSkip_;
  UIDungeonContent content_;
};

}  // namespace Orvane
