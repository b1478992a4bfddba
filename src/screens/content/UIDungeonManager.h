#pragma once
// The dungeon channel: the dungeon list and the expedition, each tab locked until its
// content is released. The game scene hands it the dungeon start and the jumps to the lab
// and the ad-skip shop; the screens never switch channels or start battles themselves.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "screens/content/UIDungeonContent.h"
#include "shell/ChangeDialogButton.h"
#include "shell/NoticeDialog.h"
#include "ui/channels/ChannelManagerBase.h"

namespace Orvane {

class DungeonData;
class PlayerDataManager;

namespace MainGame::UIDungeon {
enum class DungeonDialogType { Dungeon = 0, Adventure = 1 };
class UIAdventureContent;
}  // namespace MainGame::UIDungeon

class UIDungeonManager : public ChannelManagerBase<MainGame::UIDungeon::DungeonDialogType> {
 public:
  using DialogType = MainGame::UIDungeon::DungeonDialogType;
  using StartDungeon = std::function<void(DungeonData&)>;

  void Initialize(PlayerDataManager* playerDataManager, StartDungeon onStartDungeon, std::function<void()> gotoLab,
                  std::function<void()> gotoAdSkip);
  ChannelType GetChannelType() const override { return ChannelType::Dungeon; }
  std::string GetTitleText(DialogType type) override;

  PlayerDataManager* Player() const { return playerDataManager_; }
  const StartDungeon& OnStartDungeon() const { return onStartDungeon_; }
  const std::function<void()>& GotoLab() const { return gotoLab_; }
  const std::function<void()>& GotoAdSkip() const { return gotoAdSkip_; }
  // The dungeon list.
  MainGame::UIDungeon::UIDungeonContent& Content() const { return *dungeonContent_.Get(); }
  MainGame::UIDungeon::UIDungeonContent* DungeonContent() const { return dungeonContent_.Get(); }
  MainGame::UIDungeon::UIAdventureContent* AdventureContent() const { return adventureContent_.Get(); }
  ChangeDialogButton* DungeonButton() const { return dungeonButton_.Get(); }
  ChangeDialogButton* AdventureButton() const { return adventureButton_.Get(); }

 protected:
  void Awake() override;

 private:
  PlayerDataManager* playerDataManager_ = nullptr;
  StartDungeon onStartDungeon_;
  std::function<void()> gotoLab_;
  std::function<void()> gotoAdSkip_;
  platform::engine::Handle<MainGame::UIDungeon::UIDungeonContent> dungeonContent_;
  platform::engine::Handle<MainGame::UIDungeon::UIAdventureContent> adventureContent_;
  platform::engine::Handle<ChangeDialogButton> dungeonButton_, adventureButton_;
  platform::engine::Handle<NoticeDialog> noticeDialog_;
};

}  // namespace Orvane
