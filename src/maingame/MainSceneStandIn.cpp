#include "maingame/MainSceneStandIn.h"

#include "platform/engine/Log.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Stretch.h"
#include "shell/BackKeyManager.h"
#include "shell/Director.h"
#include "shell/ReviewDialog.h"

namespace Orvane::MainGame {

using platform::engine::GameObject;

using platform::ui::Stretch;

void HudStandIn::Initialize(ChannelButtonManager* channelButtonManager, TutorialDataController* tutorialDataController,
                            Reference<bool> isPossibleOpenDialog) {
  GameObject* layer = GameObject::Create("DialogLayer", &GetGameObject());
  Stretch(*layer->AddComponent<platform::ui::RectTransform>());
  dialogParent_ = layer;
  noticeDialog_ = NoticeDialog::Create(&GetGameObject());
  taskDialogManager_ = std::make_unique<TaskDialogManager>();
  taskDialogManager_->Initialize(channelButtonManager, tutorialDataController, layer, std::move(isPossibleOpenDialog));
  taskDialogManager_->AddPrefabDialog(DialogType::Review,
                                      [](GameObject* parent) -> ITaskDialog* { return ReviewDialog::Create(parent); });
}

bool MainSceneStandIn::IsPossibleOpenDialog() const {
  if (stageType_ != StageType::Normal) return false;
  const MainGameManager* manager = gameManager_.Get();
  if (manager == nullptr) return false;
  using B = MainGameManager::BattleType;
  const B state = manager->GetBattleType();
  return state == B::Direction || state == B::Battle || state == B::NormalBattleClear;
}

void MainSceneStandIn::Awake() {
  GameObject& go = GetGameObject();
  gameManager_ = go.AddComponent<MainGameManager>();
  channelBar_ = go.AddComponent<ChannelButtonManager>();
  player_ = std::make_unique<PlayerDataManager>();
  player_->Initialize(nullptr, nullptr);
  gameManager_.Get()->SetCooperation(&player_->GetCooperationDataController());
  gameManager_.Get()->SetReincarnation(&player_->GetReincarnationController());

  GameObject* hudObject = GameObject::Create("UIManager", &go);
  Stretch(*hudObject->AddComponent<platform::ui::RectTransform>());
  hudObject->AddComponent<platform::ui::Canvas>();
  HudStandIn* hud = hudObject->AddComponent<HudStandIn>();
  hud->Initialize(channelBar_.Get(), &player_->GetTutorialDataController(), IsPossibleOpenDialogView());
  hud_ = hud;

  // Quitting from the quit prompt keeps what was played; the upload waits for the
  // next start.
  if (Director* director = Director::I())
    if (BackKeyManager* backkey = director->Backkey())
      quitSubscription_ = backkey->OnApplicationQuitEvent().Connect([this] {
        if (player_) player_->SaveData(PlayerDataManager::SaveDataUpload::Not);
      });
}

void MainSceneStandIn::Start() {
  // No battle flow yet: the scene stands in the battle of a normal stage.
  if (MainGameManager* manager = gameManager_.Get()) manager->SetBattleType(MainGameManager::BattleType::Battle);
}

void MainSceneStandIn::OnDestroy() {
  if (quitSubscription_ != 0)
    if (Director* director = Director::I())
      if (BackKeyManager* backkey = director->Backkey()) backkey->OnApplicationQuitEvent().Disconnect(quitSubscription_);
  quitSubscription_ = 0;
  // The HUD's queue goes first: it holds the tutorial controller of the state.
  if (HudStandIn* hud = hud_.Get()) hud->ReleaseQueue();
  if (MainGameManager* manager = gameManager_.Get()) {
    manager->SetCooperation(nullptr);
    manager->SetReincarnation(nullptr);
  }
  player_.reset();
}

void BuildGameScene(platform::engine::Scene&) {
  GameObject::Create("MainGameManager")->AddComponent<MainSceneStandIn>();
}

}  // namespace Orvane::MainGame
