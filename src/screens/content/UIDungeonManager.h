#pragma once
// The dungeon and adventure channel in its first form: what its Initialize is given (the
// dungeon start and the jumps to the lab and the ad-skip shop), and, while the channel is
// open, a list of the dungeons with a start button each ("Start<type>"), so a run can be
// started in the window before the dungeon screens exist. The dungeon screens grow it.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "screens/content/UIDungeonContent.h"
#include "ui/channels/IChannelManager.h"

namespace Orvane {

class DungeonData;
class PlayerDataManager;

class UIDungeonManager : public platform::engine::Behaviour, public IChannelManager {
 public:
  using StartDungeon = std::function<void(DungeonData&)>;
  void Initialize(PlayerDataManager* playerDataManager, StartDungeon onStartDungeon, std::function<void()> gotoLab,
                  std::function<void()> gotoAdSkip) {
    playerDataManager_ = playerDataManager;
    onStartDungeon_ = std::move(onStartDungeon);
    gotoLab_ = std::move(gotoLab);
    gotoAdSkip_ = std::move(gotoAdSkip);
  }
  ChannelType GetChannelType() const override { return ChannelType::Dungeon; }
  // Shows the list, made on the first opening.
  void Open(int value1 = -1, int value2 = -1) override;
  void Close() override;
  // The list while it exists (made on the first opening).
  platform::engine::GameObject* List() const { return list_.Get(); }
  PlayerDataManager* Player() const { return playerDataManager_; }
  const StartDungeon& OnStartDungeon() const { return onStartDungeon_; }
  const std::function<void()>& GotoLab() const { return gotoLab_; }
  const std::function<void()>& GotoAdSkip() const { return gotoAdSkip_; }
  // The dungeon list.
  UIDungeonContent& Content() { return content_; }

 private:
  void BuildList();

  PlayerDataManager* playerDataManager_ = nullptr;
  StartDungeon onStartDungeon_;
  std::function<void()> gotoLab_;
  std::function<void()> gotoAdSkip_;
  UIDungeonContent content_;
  platform::engine::Handle<platform::engine::GameObject> list_;
};

}  // namespace Orvane
