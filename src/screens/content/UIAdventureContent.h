#pragma once
// The expedition tab of the dungeon channel.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "ui/channels/IChannelManager.h"

namespace Orvane {
class PlayerDataManager;
}

namespace Orvane::MainGame::UIDungeon {

class UIAdventureContent : public platform::engine::Behaviour, public IChannelContent {
 public:
  static UIAdventureContent* Create(platform::engine::GameObject* parent);
  void Initialize(PlayerDataManager& playerDataManager, std::function<void()> gotoLab);
  void Open(int value = -1) override;
  void Close() override;
  bool IsOpenDialog() override { return false; }
  const std::function<void()>& GotoLab() const { return gotoLab_; }

 private:
  PlayerDataManager* playerDataManager_ = nullptr;
  std::function<void()> gotoLab_;
};

}  // namespace Orvane::MainGame::UIDungeon
