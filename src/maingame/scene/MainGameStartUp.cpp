// The game scene's start-up: the master-data check, the schedule's subscriptions, the
// state, the battle with its views, the speed-up rate, the channel managers with their
// jumps, the HUD, the tutorial, the battle events, the music and the first stage; then
// the greeting GameStartFadeIn once the first wave is on the field; and what enabling
// and disabling the manager does.
#include <utility>

#include "battle/core/AllyUnitManager.h"
#include "battle/core/BattleManager.h"
#include "battle/core/EnemyUnitManager.h"
#include "core/AwaitExtensions.h"
#include "core/Define.h"
#include "core/SceneManager.h"
#include "core/Timer.h"
#include "core/UserCommonManager.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "screens/comrade/UIComradeStatusManager.h"
#include "screens/content/UIDungeonContent.h"
#include "screens/content/UIDungeonManager.h"
#include "screens/content/UIOtherManager.h"
#include "screens/hero/HeroStatusPanelManager.h"
#include "screens/hero/UIHeroStatusManager.h"
#include "screens/hero/substatus/UIHeroSubStatusManager.h"
#include "screens/shop/ItemRewardDialog.h"
#include "screens/shop/ShopRewardPresenter.h"
#include "screens/shop/UIShopManager.h"
#include "services/AdManager.h"
#include "shell/BackKeyManager.h"
#include "shell/AppRootAccess.h"
#include "shell/FadeManager.h"
#include "shell/RigDataAssetManager.h"
#include "shell/SoundManager.h"
#include "shell/SpriteInstantiate.h"
#include "startup/account/DataTransferController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemType.h"
#include "state/player/StateServices.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/OfflineRewardController.h"
#include "state/progression/ReincarnationController.h"
#include "store/master/MasterDataManager.h"
#include "store/master/ReleaseContentDefine.h"
#include "terms/ScriptLocalization.h"
#include "tutorial/TutorialHud.h"
#include "tutorial/TutorialManager.h"
#include "ui/channels/ChannelButtonManager.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace Orvane::MainGame {

namespace {

// Loaded by the title, or every table set by hand.
bool MasterDataReady(const Utility::MasterDataManager* master) {
  // A null manager counts as not ready, so StartUp turns back to the title instead of using it.
  if (master == nullptr) return false;
  if (master->IsLoadMasterData()) return true;
  // The load flag is not the only way through: tables set one by one also pass, provided every
  // kind in the list is present. The first missing kind answers false, so a partly filled manager
  // is refused.
  for (const auto& [kind, name] : Define::MasterData::MasterDataList())
    if (!master->HasMasterData(kind)) return false;
  return true;
}

// The engine's sleep time-outs.
constexpr int kSleepSystemSetting = -2;
constexpr int kSleepNever = -1;

}  // namespace

// Counted in the clock's own Minute constant, so the interval keeps whatever unit that constant
// has; StartUp hands it to the auto-save timer.
double MainGameManager::AutoSaveInterval() { return 30.0 * static_cast<double>(Utility::UserCommonManager::Minute); }

// Order matters here. The state is created before the battle, the channels, the HUD and the
// tutorial, which are handed references or pointers to it, and the first stage starts after the
// battle events are subscribed. The scene objects are optional, and each block tests its own
// before use.
void MainGameManager::StartUp() {
  if (!HasAppRoot()) return;
  Step("MasterData");
  if (!MasterDataReady(PlayerDataManager::MasterData())) {
    // Without the tables the state would spend the day's marks on empty rows: back to
    // the title, which loads them.
    platform::engine::Log::Warning("the game scene opened before the master data loaded: back to the title scene");
    // No callback is given and nothing is awaited: the scene change is requested straight after
    // the fade call.
    if (FadeManager* fade = AppRootFade()) fade->FadeOut(nullptr, 0, false);
    if (Utility::SceneManager* scenes = AppRootScene()) scenes->LoadScene(SceneName::GameLoading);
    // Leaving here means no subscription, state or coroutine has been started that the scene
    // change would have to undo.
    return;
  }
  Step("Initialize");
  battleType_ = BattleType::Initialize;
  autoSaveCount_ = 0;

  Step("AutoSave");
  loginObservable_ = platform::async::Observable::Interval(AutoSaveInterval()).Subscribe([this](const int64_t&) {
    AutoSaveTick();
  });

  Step("Subscriptions");
  // The handlers capture this and are connected before the state below exists, so the connections
  // must not outlive the manager, and a handler cannot assume the state is there.
  if (Utility::UserCommonManager* clock = AppRootUserCommon())
    nextDaySubscription_ = clock->OnNextDay().Connect([this] { OnNextDay(); });
  if (BackKeyManager* backkey = AppRootBackkey())
    quitSubscription_ = backkey->OnApplicationQuitEvent().Connect(
        [this] { SavePlayerData(PlayerDataManager::SaveDataUpload::Not); });
  unloadSubscription_ =
      platform::engine::Scenes::SceneUnloaded().Connect([this](const std::string& name) { OnSceneUnloaded(name); });

  Step("PlayerData");
  // The manager owns the state. reincarnation_, cooperation_ and player_ are borrowed pointers
  // into it, usable only as long as playerDataManager_ keeps this object.
  playerDataManager_ = std::make_unique<PlayerDataManager>();
  PlayerDataManager& player = *playerDataManager_;
  reincarnation_ = &player.GetReincarnationController();
  cooperation_ = &player.GetCooperationDataController();
  // Without a source of its own the allies take the state's worn costumes.
  if (objects_.allyUnitManager != nullptr && objects_.rigSource) {
    // rigSource_ holds the source while the ally manager receives only the raw pointer, so this
    // member must stay set as long as that pointer may be used.
    rigSource_ = objects_.rigSource(player);
    objects_.allyUnitManager->SetRigSource(rigSource_.get());
  }
  player.Initialize(objects_.allyUnitManager, objects_.enemyUnitManager);

  Step("Battle");
  UserStatusManager& userStatus = player.GetUserStatusManager();
  // Without a battle manager neither battleManager_ nor player_ is assigned here;
  // ChallengeRankingBattleFlow tests both and ends at once when one is null.
  if (objects_.battleManager != nullptr) {
    battleManager_ = objects_.battleManager;
    player_ = &player;
    // The shake setting goes in as a getter instead of a value, so a change made later is seen
    // whenever the battle reads it. The getter refers to userStatus, which belongs to the state,
    // so the state has to live as long as the getter is used.
    objects_.battleManager->Initialize(player, userStatus, Reference<bool>([&userStatus] { return userStatus.IsShakeScreen(); }),
                                       IsBattleView(), IsHeroInvincibleView());
    battleTick = [battle = objects_.battleManager] { battle->ObjectUpdate(); };
  }

  Step("SpeedUp");
  SetUserStatus(&userStatus);

  Step("ChannelManagers");
  // Done before the HUD step, which passes these same managers to the HUD as its channel list.
  InitializeChannelManagers();

  // The channel base brings the close actions back to the level-up status channel.
  Step("CloseActions");

  Step("Hud");
  IBattleFlowHud* hud = objects_.uIManager;
  if (hud != nullptr) {
    SetHud(hud);
    // The cast gives null for a HUD that is not an engine component, so hudObject_ can be null
    // although a HUD is set.
    hudObject_ = dynamic_cast<platform::engine::Component*>(hud);
    // Nothing filters this list: a channel manager missing from the scene goes in as a null entry.
    std::vector<platform::engine::Behaviour*> channels = {
        objects_.levelUpStatusContentManager, objects_.uIHeroStatusManager, objects_.uIOtherManager,
        objects_.uIShopManager,               objects_.uIComradeStatusManager, objects_.uIDungeonManager,
        objects_.uIHeroSubStatusManager};
    hud->Initialize(player, objects_.enemyUnitManager, objects_.battleSpecialMoveManager, IsBattleStateView(),
                    IsPossibleOpenDialogView(), std::move(channels));
    Step("HudSetUp");
    // The HUD only reports. The ranking callback carries the id of a stage row, which
    // ChallengeRankingBattleFlow looks up, and the time-up is raised as a battle event instead of
    // ending the battle from the HUD's own call.
    hud->SetChallengeBossButton([this] { PressChallengeBoss(); });
    hud->SetStartRankingBattle([this](int32_t id) { ChallengeRankingBattle(id); });
    hud->SetBattleTimeUpCallback([this] { Raise(BattleEvent::TimeUp); });
    hud->StageFadeOutComplete();
  }

  Step("Tutorial");
  if (TutorialManager* tutorial = objects_.tutorialManager) {
    tutorial_ = tutorial;
    TutorialManager::Channels channels{objects_.levelUpStatusContentManager, objects_.uIHeroStatusManager,
                                       objects_.uIComradeStatusManager,      objects_.uIDungeonManager,
                                       objects_.uIOtherManager,              objects_.uIShopManager,
                                       objects_.uIHeroSubStatusManager};
    // This only prepares the tutorial; StartTutorial comes later, in GameStartFadeInAsync, and
    // depends on playsTutorials.
    tutorial->Initialize(&player, IsBattleStateView(), IsPossibleTutorialView(), objects_.tutorialHud,
                         objects_.allyUnitManager, objects_.enemyUnitManager, channels);
  }

  Step("BattleEvents");
  // Subscribed ahead of the first stage, so events from its first wave already find their
  // handlers.
  if (objects_.battleManager != nullptr) SubscribeBattleEvents(*objects_.battleManager);

  Step("Bgm");
  if (SoundManager* sound = AppRootSound()) {
    // The saved choice is checked against the list before it is used as an index. With 5 tracks, 4
    // stays 4, while -1 or 5 falls back to 0; the fallback needs the list to hold at least one
    // track.
    const int32_t select = userStatus.SelectBgm();
    const size_t index = select >= 0 && static_cast<size_t>(select) < SoundManager::BgnList.size()
                             ? static_cast<size_t>(select)
                             : 0;
    sound->PlayBgm(SoundManager::BgnList[index], 0.0f, true, 1.0f);
  }

  Step("FirstStage");
  // Set before the coroutine starts: set afterwards, it would overwrite the callback's false if
  // the sequence got through without waiting, and the start would look pending for good.
  gameStartPending_ = true;
  firstStageSequence_ = platform::async::StartCoroutine(*this, StartNormalBattle(false, [this] {
    gameStartPending_ = false;
    GameStartFadeIn();
  }));
  Step("Direction");
  // Assigned after the first stage's sequence is started, so it replaces Initialize and also
  // anything that sequence may have written to battleType_ while starting.
  battleType_ = BattleType::Direction;

  Step("Focus");
  const bool focused = platform::engine::Application::IsFocused();
  // The stored flag is first made the opposite of the real focus, so that a comparison with the
  // old value sees a change on this first call: with the window focused it holds false and the
  // call passes true.
  isApplicationFoces_ = !focused;
  SetApplicationForces(focused, false);

  Step("ScreenSize");
  screenSize_ = {static_cast<float>(platform::engine::Screen::Width()),
                 static_cast<float>(platform::engine::Screen::Height())};
}

// Gives each channel manager the state and the callbacks that lead to other channels. The managers
// do not call one another's channels directly: the callbacks built here end in the shared jump
// helper, so a new route between channels belongs here. playerDataManager_ must already be set.
void MainGameManager::InitializeChannelManagers() {
  PlayerDataManager* player = playerDataManager_.get();
  ChannelButtonManager* bar = objects_.channelButtonManager;
  // The bar pointer is captured by value and jump is copied into each callback, so they stay
  // usable after this method returns. Without a bar a jump does nothing. value1 takes a tab from
  // the constants below, value2 a shop type or group, and -1 is passed where there is none to
  // give.
  auto jump = [bar](ChannelType type, int value1, int value2) {
    if (bar != nullptr) bar->ForceChangeChannel(type, value1, value2);
  };
  // The tabs of the jumps' target channels.
  constexpr int kDungeonTab = 0, kAdventureTab = 1, kLabTab = 1, kSpecialTab = 2, kAdSkipGroup = 9;
  if (HeroStatusPanelManager* panel = objects_.levelUpStatusContentManager)
    panel->Initialize(player, objects_.uIManager != nullptr ? objects_.uIManager->GetTaskDialogManager() : nullptr);
  if (UIHeroStatus::UIHeroStatusManager* hero = objects_.uIHeroStatusManager) {
    hero->Initialize(player, objects_.battleSpecialMoveManager, [this, jump] {
      // The list is centred on the treasure dungeon before the jump, so the position is set by the
      // time the channel is shown. objects_ is read when the callback runs, not when it is made.
      if (UIDungeonManager* dungeons = objects_.uIDungeonManager) dungeons->Content().SetCenter(DungeonType::TreasureDungeon);
      jump(ChannelType::Dungeon, kDungeonTab, -1);
    });
    hero->SetCloseAction([jump] { jump(ChannelType::LevelUpStatus, -1, -1); });
  }
  if (UIComradeStatusManager* comrades = objects_.uIComradeStatusManager)
    comrades->Initialize(
        player, nullptr,
        [this, comrades, jump](ComradeStatusData& comrade, int32_t evolutionCount) {
          // The channel closes before the quest starts.
          comrades->Close();
          jump(ChannelType::LevelUpStatus, -1, -1);
          ChallengeComradeEvolution(comrade, evolutionCount);
        },
        [jump](ShopItemType type) { jump(ChannelType::Shop, kSpecialTab, static_cast<int>(type)); });
  if (UIDungeonManager* dungeons = objects_.uIDungeonManager) {
    // The dialog belongs to the HUD and is handed over before Initialize; without a HUD the
    // content is given none.
    if (objects_.uIManager != nullptr) dungeons->Content().SetDungeonDialog(objects_.uIManager->GetDungeonDialog());
    dungeons->Initialize(
        player,
        [this, dungeons, jump](DungeonData& dungeon) {
          // The channel closes before the run starts.
          dungeons->Close();
          jump(ChannelType::LevelUpStatus, -1, -1);
          ChallengeDungeon(dungeon);
        },
        [jump] { jump(ChannelType::Other, kLabTab, -1); },
        [jump] { jump(ChannelType::Shop, kSpecialTab, kAdSkipGroup); });
  }
  // One icon manager is shared by the other channel and the shop; it is null when the scene has no
  // HUD.
  ItemStatusIconControllerManager* icons =
      objects_.uIManager != nullptr ? objects_.uIManager->GetItemStatusIconControllerManager() : nullptr;
  if (UIOtherManager* other = objects_.uIOtherManager)
    other->Initialize(
        player, icons,
        [this, jump] {
          // Two routes lead to the dungeon channel: this one centres the challenge dungeon and
          // opens the first tab, the next only picks the adventure tab.
          if (UIDungeonManager* dungeons = objects_.uIDungeonManager)
            dungeons->Content().SetCenter(DungeonType::ChallengeDungeon);
          jump(ChannelType::Dungeon, kDungeonTab, -1);
        },
        [jump] { jump(ChannelType::Dungeon, kAdventureTab, -1); });
  if (UIShopManager* shop = objects_.uIShopManager) {
    if (objects_.uIManager != nullptr) shop->SetItemRewardDialog(objects_.uIManager->GetItemRewardDialog());
    // The shop takes the state by reference where the other managers take the pointer, so a null
    // state cannot be passed here.
    shop->Initialize(*player, objects_.uIManager != nullptr ? objects_.uIManager->GetItemLotteryManager() : nullptr, icons);
  }
  if (UIHeroSubStatusManager* sub = objects_.uIHeroSubStatusManager) {
    sub->Initialize(player);
    sub->SetCloseAction([jump] { jump(ChannelType::LevelUpStatus, -1, -1); });
  }
}

// Called back by the first stage's sequence. The greeting then runs as a task tied to this manager
// and nobody awaits it, which is why GameStartFadeInAsync logs its own failures.
void MainGameManager::GameStartFadeIn() {
  if (!HasAppRoot() || !playerDataManager_) return;
  platform::async::Run(*this, [this] { return GameStartFadeInAsync(); }).Forget();
}

// The greeting is one chain: each awaited step finishes before the next begins, so its dialogs
// come one after another. Starting the tutorial and opening the offline reward are plain calls at
// the end and are not waited for.
platform::async::Task<void> MainGameManager::GameStartFadeInAsync() {
  gameStartRunning_ = true;
  // The frame may end after the manager (cancelled with it): only a living one is told.
  struct Done {
    // A reference to a member of the manager, so it may dangle once the manager is gone. The
    // shared flag is therefore read first, and the destructor clears running on normal end,
    // failure and cancellation alike.
    bool& running;
    std::shared_ptr<bool> alive;
    ~Done() {
      if (*alive) running = false;
    }
  } done{gameStartRunning_, alive_};
  PlayerDataManager& player = *playerDataManager_;
  UserStatusManager& userStatus = player.GetUserStatusManager();
  IBattleFlowHud& hud = *hud_;
  try {
    Step("GameStart/FadeIn");
    {
      // The fade's callback completes the task, and without a fade manager it is completed on the
      // spot; otherwise the await below would never return. The later completion tasks follow the
      // same pattern.
      auto faded = AwaitExtension::CreateCompletionTask(*this);
      if (FadeManager* fade = AppRootFade())
        fade->FadeIn([faded]() mutable { faded.TrySetResult(); }, 0.2f);
      else
        faded.TrySetResult();
      co_await faded.GetTask();
    }
    Step("GameStart/LoginBonus");
    // The state's checks show what they grant through the HUD's dialog and icons, for as
    // long as this scene stands (the queue may open the calendar after the start-up).
    rewardPresenter_ = std::make_unique<ShopRewardPresenter>(hud.GetItemRewardDialog(),
                                                             hud.GetItemStatusIconControllerManager());
    // Registered before CheckLoginBonus, so the bonus already finds a presenter. rewardPresenter_
    // keeps ownership and the services get only the raw pointer.
    StateServices::SetRewardPresenter(rewardPresenter_.get());
    if (TaskDialogManager* queue = hud.GetTaskDialogManager()) co_await userStatus.CheckLoginBonus(player, *queue);

    Step("GameStart/LotItem");
    {
      auto drawn = AwaitExtension::CreateCompletionTask(*this);
      // The chain stays here until the HUD calls back, so an implementation of CheckLotItem must
      // also call back when there is nothing to draw.
      hud.CheckLotItem([drawn]() mutable { drawn.TrySetResult(); });
      co_await drawn.GetTask();
    }
    ItemRewardDialog* rewards = hud.GetItemRewardDialog();
    ItemStatusIconControllerManager* icons = hud.GetItemStatusIconControllerManager();
    ItemStatusController& items = player.GetItemStatusController();

    Step("GameStart/BoiledMackerel");
    // A missing item row skips the check and lets the greeting go on; the gem step below does the
    // same.
    if (ItemStatusData* mackerel = items.GetItemStatusData(ItemType::BoiledMackerel);
        mackerel != nullptr)
      co_await userStatus.CheckReceaveBoiledMackerel(player.GetReincarnationController().ReincarnationCount(), *mackerel);

    Step("GameStart/GemProvidedDaily");
    if (ItemStatusData* gem = items.GetItemStatusData(ItemType::Gem); gem != nullptr)
      co_await userStatus.CheckGemProvidedDaily(*gem);

    if (userStatus.AccountLinkRewardStatus() == AccountLinkRewardStatus::Link) {
      Step("GameStart/AccountLinkReward");
      auto closed = AwaitExtension::CreateCompletionTask(*this);
      // Marked first: an interruption never grants it twice.
      userStatus.SaveAccountLinkRewardStatus(AccountLinkRewardStatus::RewardReceave);
      const AddItemData reward(static_cast<int32_t>(ItemType::Gem), Utility::DataTransfer::DataTransferController::AccountLinkGemReward);
      // The gems enter the state before the dialog opens, so the grant does not depend on the
      // dialog being shown or closed.
      player.AddItemReal(reward, PaymentType::Free);
      if (rewards != nullptr) {
        // The dialog may be destroyed before its close callback runs, so the callback holds a
        // handle and asks it again. The task is completed first, so the greeting goes on even when
        // the dialog is gone.
        platform::engine::Handle<ItemRewardDialog> dialog(rewards);
        rewards->GetGameObject().SetActive(true);
        rewards->OpenDialog(
            ScriptLocalization::DataTransfer::AccountConnectComplete(), reward,
            [closed, dialog, icons, reward]() mutable {
              closed.TrySetResult();
              if (ItemRewardDialog* d = dialog.Get(); d != nullptr && icons != nullptr)
                icons->AddItemGame(reward, d->IconPosition());
            },
            true);
      } else {
        closed.TrySetResult();
      }
      co_await closed.GetTask();
    }

    const StageDataController& stages = player.GetStageDataController();
    // Reaching the threshold is enough here, while the offline reward below needs a stage beyond
    // its own. If both were 10, stage 10 would open the notice but the offline dialog only from
    // 11. A reincarnated player gets the notice at any stage.
    if (stages.MaxStageId() >= ReleaseContentDefine::LoginBonus ||
        player.GetReincarnationController().IsReincarnation()) {
      Step("GameStart/Notice");
      co_await userStatus.OpenNoticeDataAsync(true);
    }

    Step("GameStart/Tutorial");
    if (TutorialManager* tutorial = objects_.tutorialManager; tutorial != nullptr && playsTutorials)
      tutorial->StartTutorial();

    const OfflineRewardController& offline = player.GetOfflineRewardController();
    // IsTutorial is read after StartTutorial, so the state that call leaves behind decides whether
    // the offline dialog is held back.
    if (!player.GetTutorialDataController().IsTutorial() && stages.MaxStageId() > ReleaseContentDefine::OfflineReward &&
        offline.IsPossibleOfflineReward() && offline.IsPossibleAdOfflineReward()) {
      Step("GameStart/OfflineReward");
      hud.OpenOfflineRewardDialog();
    }
    Step("GameStart/End");
  } catch (const platform::async::OperationCanceledException&) {
    // Caught ahead of std::exception and passed on, so a cancellation ends the task as cancelled
    // and is not logged as a failed step.
    throw;
  } catch (const std::exception& e) {
    // A failed step ends the greeting; the battle runs on.
    platform::engine::Log::Error(std::string("the game start stopped: ") + e.what());
  }
}

void MainGameManager::OnEnable() {
  if (!isGameScene_) return;
  platform::engine::Screen::SetSleepTimeout(kSleepNever);
  // Remembers that this manager changed the time-out, so OnDisable puts the system setting back
  // only in that case.
  holdsSleep_ = true;
}

void MainGameManager::OnDisable() {
  if (!isGameScene_) return;
  // Done before the app root test, so the device may sleep again even when the root is already
  // gone.
  if (holdsSleep_) platform::engine::Screen::SetSleepTimeout(kSleepSystemSetting);
  holdsSleep_ = false;
  if (!HasAppRoot()) return;
  if (AdManager* ad = AppRootAd()) ad->CompleteCallbackReflesh();
  if (Utility::UserCommonManager* clock = AppRootUserCommon()) {
    clock->CallbackReflesh();
    nextDaySubscription_ = 0;
  }
  if (SoundManager* sound = AppRootSound()) {
    sound->StopSe(SeDefine::None);
    sound->FadeOutBgm(BgmDefine::None, 3.0f);
  }
  // The tick captures this, so it is disposed before the handle is dropped. The handle is null
  // when StartUp turned back before the auto-save step.
  if (loginObservable_) loginObservable_->Dispose();
  loginObservable_.reset();
  Utility::Timer::Clear();
  SpriteInstantiate::AllDestroy();
  RigDataAssetInstance::AllDestroy();
}

}  // namespace Orvane::MainGame
