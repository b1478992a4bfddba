#pragma once
// The channel of training and research: the training tree and the lab, each tab locked
// until its content is released. The game scene hands it the jumps to the challenge
// dungeon and to the expedition; the screens never switch channels themselves.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "shell/ChangeDialogButton.h"
#include "shell/NoticeDialog.h"
#include "ui/channels/ChannelManagerBase.h"

namespace Orvane {

class ItemStatusIconControllerManager;
class PlayerDataManager;

namespace MainGame::UIOther {
enum class OtherDialogType { Training = 0, Lab = 1 };
namespace UITraining {
class UITrainingContent;
}
namespace UILab {
class UILabContent;
}
}  // namespace MainGame::UIOther

// Named in the game scene's wiring and the tutorial's by this name.
class UIOtherManager : public ChannelManagerBase<MainGame::UIOther::OtherDialogType> {
 public:
  using DialogType = MainGame::UIOther::OtherDialogType;

  void Initialize(PlayerDataManager* playerDataManager, ItemStatusIconControllerManager* itemStatusIconControllerManager,
                  std::function<void()> onClickDungeonButton, std::function<void()> gotoAdventure);
  ChannelType GetChannelType() const override { return ChannelType::Other; }
  std::string GetTitleText(DialogType type) override;

  MainGame::UIOther::UITraining::UITrainingContent* UITrainingContent() const { return uITrainingContent_.Get(); }
  MainGame::UIOther::UILab::UILabContent* UILabContent() const { return uILabContent_.Get(); }
  ChangeDialogButton* TrainingButton() const { return trainingButton_.Get(); }
  ChangeDialogButton* LabButton() const { return labButton_.Get(); }
  PlayerDataManager* Player() const { return playerDataManager_; }
  ItemStatusIconControllerManager* IconManager() const { return itemStatusIconControllerManager_; }
  const std::function<void()>& OnClickDungeonButton() const { return onClickDungeonButton_; }
  const std::function<void()>& GotoAdventure() const { return gotoAdventure_; }

 protected:
  void Awake() override;

 private:
  PlayerDataManager* playerDataManager_ = nullptr;
  ItemStatusIconControllerManager* itemStatusIconControllerManager_ = nullptr;
  std::function<void()> onClickDungeonButton_;
  std::function<void()> gotoAdventure_;
  platform::engine::Handle<MainGame::UIOther::UITraining::UITrainingContent> uITrainingContent_;
  platform::engine::Handle<MainGame::UIOther::UILab::UILabContent> uILabContent_;
  platform::engine::Handle<ChangeDialogButton> trainingButton_, labButton_;
  platform::engine::Handle<NoticeDialog> noticeDialog_;
};

}  // namespace Orvane
