#pragma once
// The game scene as far as the shell needs it until the main scene and its HUD are
// built: the scene's manager opens the game state, keeps the battle state the dialog
// queue's permission is read from, and saves locally (no upload) when the app quits;
// the HUD owns the task-dialog queue with its dialog layer and the short notice.
#include <memory>

#include "core/Reference.h"
#include "maingame/MainGameManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "shell/NoticeDialog.h"
#include "shell/TaskDialogManager.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/StageType.h"
#include "ui/channels/ChannelButtonManager.h"

namespace Orvane::MainGame {

class HudStandIn : public platform::engine::Behaviour {
 public:
  // Creates the queue over the bar, the tutorial and the permission, and registers the
  // scene's task dialog templates. The bar and the tutorial must outlive the HUD.
  void Initialize(ChannelButtonManager* channelButtonManager, TutorialDataController* tutorialDataController,
                  Reference<bool> isPossibleOpenDialog);
  TaskDialogManager* GetTaskDialogManager() const { return taskDialogManager_.get(); }
  NoticeDialog* GetNoticeDialog() const { return noticeDialog_.Get(); }
  platform::engine::GameObject* DialogParent() const { return dialogParent_.Get(); }
  // Drops the queue while the bar and the tutorial still exist.
  void ReleaseQueue() { taskDialogManager_.reset(); }

 protected:
  void OnDestroy() override { ReleaseQueue(); }

 private:
  std::unique_ptr<TaskDialogManager> taskDialogManager_;
  platform::engine::Handle<platform::engine::GameObject> dialogParent_;
  platform::engine::Handle<NoticeDialog> noticeDialog_;
};

class MainSceneStandIn : public platform::engine::Behaviour {
 public:
  // Task dialogs may open only during a normal stage in the states Direction, Battle
  // and NormalBattleClear.
  bool IsPossibleOpenDialog() const;
  Reference<bool> IsPossibleOpenDialogView() const {
    return Reference<bool>([this] { return IsPossibleOpenDialog(); });
  }
  StageType GetStageType() const { return stageType_; }
  void SetStageType(StageType type) { stageType_ = type; }

  PlayerDataManager* Player() const { return player_.get(); }
  MainGameManager* GameManager() const { return gameManager_.Get(); }
  ChannelButtonManager* ChannelBar() const { return channelBar_.Get(); }
  HudStandIn* Hud() const { return hud_.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<PlayerDataManager> player_;
  platform::engine::Handle<MainGameManager> gameManager_;
  platform::engine::Handle<ChannelButtonManager> channelBar_;
  platform::engine::Handle<HudStandIn> hud_;
  StageType stageType_ = StageType::Normal;
  uint64_t quitSubscription_ = 0;
};

// The scene GameScene: its manager and the HUD under one canvas.
void BuildGameScene(platform::engine::Scene& scene);

}  // namespace Orvane::MainGame
