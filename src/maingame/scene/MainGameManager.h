#pragma once
// The game scene's driver: it owns the game state while the scene lives, wires the
// battle, the channel managers, the HUD and the tutorial at start-up (MainGameStartUp.cpp),
// keeps the battle state and the fixed-step accumulator that turns the battle speed into
// whole battle ticks, saves on its schedule and answers the app's events
// (MainGameSchedule.cpp), and runs the battle flows (BattleFlows.cpp and the special
// stages' files). The tick and the HUD timer may be replaced through two hooks; the
// tutorial's hold and a started reincarnation are plain inputs.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "state/player/RewardPresenter.h"
#include "state/player/SpeedUpStatus.h"
#include "core/GameTypes.h"
#include "core/Reference.h"
#include "platform/async/Sequence.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Math.h"
#include "battle/core/AllyUnitManager.h"
#include "maingame/scene/BattleFlowHud.h"
#include "platform/async/Reactive.h"
#include "platform/engine/Signal.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/BattleStageData.h"
#include "state/progression/StageType.h"

#include <map>
#include <string>
#include <string_view>

#include "platform/async/Task.h"

#include "core/NumeralEx.h"
#include "core/types/RankingClass.h"

namespace Orvane {
class ChannelButtonManager;
class CooperationDataController;
class HeroStatusPanelManager;
class TutorialHud;
class TutorialManager;
class UIComradeStatusManager;
class UIDungeonManager;
class UIHeroSubStatusManager;
class UIOtherManager;
class UIShopManager;
class AddedItemData;
class ComradeStatusData;
enum class ComradeType : int32_t;
class DungeonData;
enum class DungeonType : int32_t;
class ItemStatusData;
class PlayerDataManager;
class ReincarnationController;
}  // namespace Orvane

namespace Orvane::MainGame::UIHeroStatus {
class UIHeroStatusManager;
}

namespace Orvane::MainGame {

class AllyUnitManager;
class BattleManager;
class BattleSpecialMoveManager;
class EnemyUnitManager;
class MoveCamera;
class SoldierUnitBase;

// The objects of the game scene the manager wires; set by the scene's builder before
// the manager wakes, never by the code afterwards.
struct GameSceneObjects {
  MoveCamera* mainCamera = nullptr;
  BattleManager* battleManager = nullptr;
  AllyUnitManager* allyUnitManager = nullptr;
  EnemyUnitManager* enemyUnitManager = nullptr;
  BattleSpecialMoveManager* battleSpecialMoveManager = nullptr;
  HeroStatusPanelManager* levelUpStatusContentManager = nullptr;
  UIHeroStatus::UIHeroStatusManager* uIHeroStatusManager = nullptr;
  UIComradeStatusManager* uIComradeStatusManager = nullptr;
  UIDungeonManager* uIDungeonManager = nullptr;
  UIOtherManager* uIOtherManager = nullptr;
  UIShopManager* uIShopManager = nullptr;
  UIHeroSubStatusManager* uIHeroSubStatusManager = nullptr;
  IBattleFlowHud* uIManager = nullptr;
  // The HUD's channel bar, which the channel jumps move.
  ChannelButtonManager* channelButtonManager = nullptr;
  TutorialManager* tutorialManager = nullptr;
  // The HUD as the tutorial reaches it.
  TutorialHud* tutorialHud = nullptr;
  // Where the allies get their looks; none: the state's worn costumes, loaded through
  // the asset queue.
  std::function<std::unique_ptr<IAllyRigSource>(PlayerDataManager&)> rigSource;
};

class MainGameManager : public platform::engine::Behaviour {
 public:
  enum class BattleType : int {
    LoadResource = -1,
    Direction = 15,
    Battle = 20,
    NormalBattleClear = 25,
    GameStop = 30,
    HeroDead = 40,
    Timeup = 45,
    BattleCancel = 50,
    BattleClear = 55,
    RankingBattleEnd = 70,
    Initialize = 100,
  };

  ~MainGameManager() override;

  // The scene's objects; the builder sets them before the manager starts.
  // A manager without them is the bare battle driver of tests and tools: no start-up,
  // no schedule, nothing on enable and disable.
  void SetSceneObjects(const GameSceneObjects& objects) {
    objects_ = objects;
    isGameScene_ = true;
  }
  const GameSceneObjects& SceneObjects() const { return objects_; }
  // The game state the start-up made; none before it (or without master data).
  PlayerDataManager* GetPlayerDataManager() const { return playerDataManager_.get(); }

  // The start-up, when the scene's objects have woken: the master-data check, the schedule's
  // subscriptions, the state, the battle, the channel managers, the HUD, the tutorial,
  // the music and the first stage. `onStep` hears each step's name as it begins.
  void StartUp();
  std::function<void(std::string_view step)> onStep;
  // The greeting after the first stage has set its first wave: fade-in, login bonus,
  // lottery, gifts, account-link reward, notices, tutorial and offline reward.
  void GameStartFadeIn();
  bool IsGameStartRunning() const { return gameStartRunning_; }
  platform::async::Task<void> GameStartFadeInAsync();

  // Saves, refused while the start-up has not run.
  void SavePlayerData(PlayerDataManager::SaveDataUpload saveDataUpload);
  // The common handling of focus and pause.
  void SetApplicationForces(bool isFocus, bool isPause);
  bool IsApplicationFocus() const { return isApplicationFoces_; }
  // One tick of the autosave interval: the background login, then the save.
  void AutoSaveTick();
  int32_t AutoSaveCount() const { return autoSaveCount_; }
  // The autosave's period in seconds.
  static double AutoSaveInterval();
  // Whether the screen-size reload has started (it runs once per scene).
  bool IsScreenReloading() const { return screenReloading_; }
  bool IsNextDay() const { return isNextDay_; }

  BattleType GetBattleType() const { return battleType_; }
  // "Battle", "Direction", ... for reports.
  static const char* BattleTypeName(BattleType type);
  // One line for the end of a run: the stage id, its name and the battle state.
  std::string ReportLine() const;
  void SetBattleType(BattleType type) { battleType_ = type; }
  // The tutorial holds the battle (the scene's tutorial, or the plain input).
  bool IsStopBattle() const;
  void SetStopBattle(bool stop) { isStopBattle_ = stop; }
  // A reincarnation has started: the accumulator stands still.
  bool IsStartReincarnation() const;
  void SetStartReincarnation(bool started) { isStartReincarnation_ = started; }
  // The player's reincarnation state: its started request stops the accumulator too.
  void SetReincarnation(const ReincarnationController* reincarnation) { reincarnation_ = reincarnation; }

  // The player's speed-up values; the rate is applied now and on every change.
  void SetUserStatus(ISpeedUpStatus* status);
  // The battle clock's rate: 2 with the speed-up boon, else 1.5, plus the skill bonus.
  void SetSpeedUpRate();

  // One battle tick (the battle manager's) and the HUD's battle timer (none: the HUD's
  // TimerUpdate).
  std::function<void()> battleTick;
  std::function<void()> timerUpdate;

  // The tick set: Direction, Battle, NormalBattleClear, BattleCancel, BattleClear.
  static bool IsTickState(BattleType type);
  // Views handed to the battle.
  Reference<bool> IsBattleView() const;
  Reference<bool> IsHeroInvincibleView() const;

  // Where the state is handed out: the battle's views and the normal flows.
  Reference<bool> IsBattleStateView() const;
  Reference<bool> IsPossibleOpenDialogView() const;
  // The tutorial's: the same states as the dialogs'.
  Reference<bool> IsPossibleTutorialView() const { return IsPossibleOpenDialogView(); }

  // Wires the battle to the player's state and to this manager: the battle manager's
  // Initialize with the views, the speed-up rate, the three battle events and the tick.
  // The battle and the player must outlive the manager's flows.
  void InitializeBattle(BattleManager& battleManager, PlayerDataManager& player, Reference<bool> isShakeScreen);
  void SetHud(IBattleFlowHud* hud) { hud_ = hud != nullptr ? hud : &noHud_; }
  // The first stage at start-up: the normal stage, run directly.
  void StartFirstStage();

  // The arbitration: a flow of a lower rank than the state is dropped; otherwise it
  // replaces the running one.
  void StartBattleProgressSequence(platform::async::Sequence sequence, BattleType startType);
  bool IsFlowRunning() const { return battleProgressSequence_.IsRunning(); }

  // The battle's events; each starts the flow of the stage type on the field.
  void StartNextGroup();
  void OnDeadlyHero();
  void OnTimeUp();
  // The challenge-boss button.
  void PressChallengeBoss();

  // Battle starts, run inside flows.
  platform::async::Sequence StartNormalBattle(bool isDisplay, std::function<void()> callback);
  platform::async::Sequence StartBattle(std::unique_ptr<BattleStageData> battleData, bool isDisplay,
                                        std::function<void()> callback);
  platform::async::Sequence SetEnemyGroup(EnemyGroupData* enemyGroupData, std::vector<RarityType> sacredTreasureList,
                                          bool isDisplay);
  // The normal stage's flows.
  platform::async::Sequence NormalBattleStartNextGroup();
  platform::async::Sequence ChallengeBoss();
  platform::async::Sequence NormalBattleDeadlyHero();
  platform::async::Sequence NormalBattleTimeup();
  platform::async::Sequence NormalBattleDefeatFlow();

  // Beyond this camera x a run of waves restarts the stage with the camera reset.
  static constexpr float CameraSafeLimit = 50000.0f;

  BattleStageData* GetBattleStageData() const { return battleStageData_.get(); }
  BattleManager* GetBattleManager() const { return battleManager_; }

  // Ranking battles: the start on a ranking stage row, the panel's cancel, the flows of
  // their three ends (RankingBattleFlows.cpp).
  void ChallengeRankingBattle(int32_t id);
  void PressCancelChallengeRanking();
  platform::async::Sequence ChallengeRankingBattleFlow(int32_t id);
  platform::async::Sequence CancelChallengeRanking();
  platform::async::Sequence RankingBattleStartNextGroup();
  platform::async::Sequence RankingBattleDeadlyHero();
  platform::async::Sequence RankingBattleTimeup();
  platform::async::Sequence RankingBattleEndFlow(Utility::NumeralEx score);
  platform::async::Sequence RankingBattleDefeatFlow(Utility::NumeralEx score, Utility::NumeralEx highScore);
  // This battle's total damage and the best score saved before it.
  void GetRankingBattleData(Utility::NumeralEx& score, Utility::NumeralEx& highScore) const;
  // Sends the entry; done(success, error code). None: the ranking server.
  using RankingEntry =
      std::function<void(const std::string& name, int32_t level, const std::string& combat,
                         const Utility::NumeralEx& score, RankingClass rankingClass, std::function<void(bool, int32_t)> done)>;
  RankingEntry rankingEntry;
  // False for a run nobody plays (the headless simulation): no tutorial script starts, so
  // none holds the battle waiting for a tap.
  bool playsTutorials = true;
  // Ranking battles ended, and hits counted into their scores.
  struct RankingCounts {
    int64_t battles = 0;
    int64_t hits = 0;
    int64_t killingBlows = 0;
    Utility::NumeralEx lastScore;
  };
  const RankingCounts& GetRankingCounts() const { return rankingCounts_; }

  // Counts of what the flows did, for reports.
  struct FlowCounts {
    int64_t bossesWon = 0;
    int64_t bossesLost = 0;
    int64_t wavesCleared = 0;
    int64_t stagesStarted = 0;
    int64_t sacredBoxesFlown = 0;
    int64_t sacredBoxesGranted = 0;
    int64_t evolutions = 0;
  };
  const FlowCounts& Counts() const { return counts_; }

  // Dungeon runs: started at the dungeon's selected level, settled through the dungeon
  // controller, and always left for the normal stage again.
  void ChallengeDungeon(DungeonData& dungeonStatusData);
  void PressCancelChallengeDungeon();
  platform::async::Sequence StartChallengeDungeon(DungeonData& dungeonStatusData);
  platform::async::Sequence CancelChallengeDungeon();
  platform::async::Sequence DungeonStartNextGroup();
  platform::async::Sequence DungeonClear();
  platform::async::Sequence PreviousLifeDungeonDungeonClear();
  platform::async::Sequence DungeonBattleDeadlyHero();
  platform::async::Sequence DungeonBattleTimeup();
  platform::async::Sequence DungeonBattleDefeatFlow();
  platform::async::Sequence ChallengeDungeonReward();
  // What the last dungeon settle did, for reports.
  struct DungeonResult {
    bool settled = false;
    // "clear", "time-up" or "defeat".
    std::string outcome;
    int32_t dungeonType = 0;
    int32_t level = 0;
    Utility::NumeralEx accrued;
    int32_t rewardItemId = 0;
    Utility::NumeralEx granted;
    int32_t ticketsSpent = 0;
    bool jumped = false;
    int32_t clearMaxLevel = 0;
    Utility::NumeralEx totalDamage;
    std::vector<std::pair<int32_t, int64_t>> items;
  };
  const DungeonResult& LastDungeonResult() const { return dungeonResult_; }

  // Comrade evolution quests: started from the comrade channel on the evolution they
  // grant; a win evolves the comrade, a loss or the cancel reopens the evolution dialog.
  void ChallengeComradeEvolution(ComradeStatusData& comradeStatusData, int32_t evolutionCount);
  void PressCancelChallengeComradeEvolution();
  platform::async::Sequence ChallengeComradeEvolutionFlow(ComradeType comradeType, int32_t evolutionCount);
  platform::async::Sequence CancelChallengeComradeEvolution();
  platform::async::Sequence ComradeEvolutionBattleStartNextGroup();
  platform::async::Sequence ComradeEvolutionClear();
  platform::async::Sequence ComradeEvolutionBattleDeadlyHero();
  platform::async::Sequence ComradeEvolutionBattleTimeup();
  platform::async::Sequence ComradeEvolutionBattleDefeatFlow();

  // The links with sister apps are refreshed whenever the app regains focus.
  void SetCooperation(CooperationDataController* cooperation) { cooperation_ = cooperation; }

  // The fixed-step routine: adds the battle speed and runs a tick per whole unit.
  void FixedStep();
  void BattleUpdate();
  float UpdateCount() const { return updateCount_; }
  // Ticks that reached the battle since start.
  int64_t TickCount() const { return tickCount_; }

 protected:
  void FixedUpdate() override { FixedStep(); }
  // After every object of the scene has woken.
  void Start() override {
    if (isGameScene_) StartUp();
  }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void Unsubscribe();
  void UnsubscribeBattle();
  void SubscribeBattleEvents(BattleManager& battleManager);
  void UnsubscribeSchedule();
  void InitializeChannelManagers();
  void OnNextDay();
  void OnSceneUnloaded(const std::string& name);
  void Step(std::string_view name) {
    if (onStep) onStep(name);
  }

  GameSceneObjects objects_;
  bool isGameScene_ = false;
  std::unique_ptr<IAllyRigSource> rigSource_;
  platform::engine::Handle<platform::engine::Component> hudObject_;
  platform::engine::Handle<TutorialManager> tutorial_;
  std::unique_ptr<PlayerDataManager> playerDataManager_;
  std::unique_ptr<RewardPresenter> rewardPresenter_;
  bool isApplicationFoces_ = false;
  bool isNextDay_ = false;
  platform::engine::Vector2 screenSize_;
  bool screenReloading_ = false;
  int32_t autoSaveCount_ = 0;
  bool gameStartRunning_ = false;
  // The greeting waits for the first wave; a flow that replaces the first stage starts it.
  bool gameStartPending_ = false;
  platform::async::DisposablePtr loginObservable_;
  uint64_t nextDaySubscription_ = 0;
  uint64_t quitSubscription_ = 0;
  uint64_t unloadSubscription_ = 0;
  bool holdsSleep_ = false;
  platform::async::SequenceHandle firstStageSequence_;
  // Events raised inside a tick are handled once the tick has ended, so no flow empties
  // or fills the field under the unit that raised them.
  enum class BattleEvent { NextGroup, DeadlyHero, TimeUp };
  void Raise(BattleEvent event);
  void Handle(BattleEvent event);
  // The challenge dungeon's boss adds every hit to the run's total damage.
  void AddDamageHook(SoldierUnitBase& unit);
  // Settles a dungeon clear or payout through the controller and keeps the result.
  // The reward item (none when nothing was granted) and the granted items come back.
  bool SettleDungeon(DungeonType type, int32_t level, bool isAddRealOnly, ItemStatusData*& reward,
                     std::vector<AddedItemData>& added);
  StageType FieldStageType() const;
  // Opens the comrade channel's evolution dialog again, the channel brought back first.
  std::function<void()> ReopenComradeEvolutionDialog() const;
  // The panel with its timer; the HUD also unlocks or locks the channel bar.
  void CloseBattleStatusPanel() { hud_->CloseBattleStatusPanel(); }
  void SetBattleStatusPanel(BattleStageData& data, std::function<void()> onClickButton = nullptr) {
    hud_->SetBattleStatusPanel(data, std::move(onClickButton));
  }
  // A stage fade run to its end.
  platform::async::Sequence Fade(FadeAnimation animation) { return hud_->StartStageFadeAnimationSequence(animation); }

  BattleType battleType_ = BattleType::Initialize;
  bool isStopBattle_ = false;
  bool isStartReincarnation_ = false;
  const ReincarnationController* reincarnation_ = nullptr;
  float updateCount_ = 0;
  int64_t tickCount_ = 0;
  ISpeedUpStatus* userStatus_ = nullptr;
  uint64_t subscription_ = 0;
  CooperationDataController* cooperation_ = nullptr;

  BattleManager* battleManager_ = nullptr;
  PlayerDataManager* player_ = nullptr;
  IBattleFlowHud noHud_;
  IBattleFlowHud* hud_ = &noHud_;
  std::unique_ptr<BattleStageData> battleStageData_;
  // The previous run, kept until the next start has loaded: what it registered may
  // still read it.
  std::vector<std::unique_ptr<BattleStageData>> retiredStageData_;
  platform::async::SequenceHandle battleProgressSequence_;
  FlowCounts counts_;
  bool inTick_ = false;
  std::vector<BattleEvent> pendingEvents_;
  int64_t allDeadSubscription_ = 0;
  int64_t heroDeadSubscription_ = 0;
  DungeonResult dungeonResult_;
  platform::engine::Handle<SoldierUnitBase> hero_;
  platform::engine::Handle<EnemyUnitManager> enemies_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  // The ranking damage hook on each enemy that enters the field during a ranking battle.
  void HookRankingDamage(SoldierUnitBase& unit);
  void UnhookRankingDamage();
  int64_t addUnitSubscription_ = 0;
  int64_t removeUnitSubscription_ = 0;
  std::map<SoldierUnitBase*, std::pair<platform::engine::Handle<SoldierUnitBase>, int64_t>> rankingDamageHooks_;
  RankingCounts rankingCounts_;
};

}  // namespace Orvane::MainGame
