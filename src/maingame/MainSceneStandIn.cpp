/*
 * Sets up the game scene and takes it down again. Awake checks the master data, then creates the
 * battle manager, the channel bar, the player's state and the HUD, in that order, because the
 * later ones borrow pointers from the earlier. Start puts the battle state to Battle, which lets
 * task dialogs open. OnDestroy cuts the borrowed pointers before it frees the player's state.
 */
#include "maingame/MainSceneStandIn.h"

#include "core/Define.h"
#include "core/SceneManager.h"
#include "store/master/MasterDataKind.h"
#include "store/master/MasterDataManager.h"
#include "platform/engine/Log.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Stretch.h"
#include "shell/BackKeyManager.h"
#include "shell/Director.h"
#include "shell/FadeManager.h"
#include "shell/ReviewDialog.h"

namespace Orvane::MainGame {

using platform::engine::GameObject;

using platform::ui::Stretch;

// The layer has to exist first, as the queue is given it as the parent for its dialogs. The notice
// hangs beside the layer, directly under the HUD.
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

// Also false while there is no battle manager, as when Awake turned back to the title.
bool MainSceneStandIn::IsPossibleOpenDialog() const {
  if (stageType_ != StageType::Normal) return false;
  const MainGameManager* manager = gameManager_.Get();
  if (manager == nullptr) return false;
  using B = MainGameManager::BattleType;
  const B state = manager->GetBattleType();
  return state == B::Direction || state == B::Battle || state == B::NormalBattleClear;
}

namespace {
// Loaded by the title, or every table set by hand.
bool MasterDataReady(const Utility::MasterDataManager* master) {
  if (master == nullptr) return false;
  if (master->IsLoadMasterData()) return true;
  // Without the loaded flag every listed table must be present; a single absent one sends the
  // scene back.
  for (const auto& [kind, name] : Define::MasterData::MasterDataList())
    if (!master->HasMasterData(kind)) return false;
  return true;
}
}  // namespace

void MainSceneStandIn::Awake() {
  // Without the tables the state would spend the day's marks on empty rows: back to
  // the title, which loads them.
  if (!MasterDataReady(PlayerDataManager::MasterData())) {
    platform::engine::Log::Warning("the game scene opened before the master data loaded: back to the title scene");
    if (Director* director = Director::I()) {
      if (FadeManager* fade = director->Fade()) fade->FadeOut(nullptr, 0);
      if (Utility::SceneManager* scenes = director->Scene()) scenes->LoadScene(SceneName::GameLoading);
    }
    // Nothing has been created yet, so Start and OnDestroy must cope with empty handles, a null
    // player and a zero subscription.
    return;
  }
  GameObject& go = GetGameObject();
  gameManager_ = go.AddComponent<MainGameManager>();
  channelBar_ = go.AddComponent<ChannelButtonManager>();
  player_ = std::make_unique<PlayerDataManager>();
  player_->Initialize(nullptr, nullptr);
  // The manager keeps plain pointers into player_, so OnDestroy has to clear them before the
  // player goes.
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
        // The callback captures this, so it must be disconnected in OnDestroy; a quit after that
        // would reach a dead object.
        if (player_) player_->SaveData(PlayerDataManager::SaveDataUpload::Not);
      });
}

void MainSceneStandIn::Start() {
  // No battle flow yet: the scene stands in the battle of a normal stage.
  if (MainGameManager* manager = gameManager_.Get()) manager->SetBattleType(MainGameManager::BattleType::Battle);
}

void MainSceneStandIn::OnDestroy() {
  // Zero means Awake never subscribed.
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
  // Last, since the HUD's queue and the battle manager pointed into this state until now.
  player_.reset();
}

// Creates just the root object; the component's Awake builds the rest beneath it.
void BuildGameScene(platform::engine::Scene&) {
  GameObject::Create("MainGameManager")->AddComponent<MainSceneStandIn>();
}

}  // namespace Orvane::MainGame
