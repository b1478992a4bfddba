#pragma once
// The hidden treasure tab in its first form: it keeps what its Initialize is given
// and shows an empty page. Its own screen fills it.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "ui/channels/IChannelManager.h"

namespace Orvane {
class PlayerDataManager;
}  // namespace Orvane

namespace Orvane::MainGame::UIHeroStatus {

class LeastContent : public platform::engine::Behaviour, public IChannelContent {
 public:
  void Open(int value = -1) override {
    lastValue_ = value;
    GetGameObject().SetActive(true);
  }
  void Close() override { GetGameObject().SetActive(false); }
  int LastValue() const { return lastValue_; }

  // An empty page under parent, hidden.
  template <class T>
  static T* Create(const std::string& name, platform::engine::GameObject* parent);

 private:
  int lastValue_ = -1;
};

class UIHiddenTreasureContent : public LeastContent {
 public:
  void Initialize(PlayerDataManager* playerDataManager, std::function<void()> onClickDungeonButton) {
    playerDataManager_ = playerDataManager;
    onClickDungeonButton_ = std::move(onClickDungeonButton);
  }
  PlayerDataManager* Player() const { return playerDataManager_; }
  // The jump to the treasure dungeon.
  const std::function<void()>& OnClickDungeonButton() const { return onClickDungeonButton_; }

 private:
  PlayerDataManager* playerDataManager_ = nullptr;
  std::function<void()> onClickDungeonButton_;
};

}  // namespace Orvane::MainGame::UIHeroStatus
