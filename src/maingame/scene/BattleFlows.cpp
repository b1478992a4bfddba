// The main scene's battle flows of the normal stage: the arbitration between flows,
// the battle start every stage type shares, the decision after each cleared wave, the
// boss challenge, the hero's death, the time-up and the defeat.
#include <utility>

#include "battle/core/AllyUnitManager.h"
#include "battle/core/BattleManager.h"
#include "battle/core/BattleUtility.h"
#include "battle/core/EnemyUnitManager.h"
#include "battle/core/FieldManager.h"
#include "battle/core/HeroUnit.h"
#include "battle/core/MoveCamera.h"
#include "battle/core/SacredTreasureBoxObjectManager.h"
#include "core/Timer.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/async/Waits.h"
#include "shell/AppRootAccess.h"
#include "shell/ResourceManager.h"
#include "shell/RigDataAssetManager.h"
#include "shell/SoundManager.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/StateServices.h"
#include "state/progression/BattleStageData.h"
#include "state/progression/RankingBattleStageData.h"
#include "state/progression/StageCharacteristicsController.h"
#include "state/progression/DungeonDataController.h"
#include "tutorial/TutorialManager.h"

namespace Orvane::MainGame {

using platform::async::Sequence;

// The lambda reads battleType_ at each use, so the view follows the state, and it captures this,
// so it must not outlive the manager. Only Battle counts: a boss entrance, held at Direction,
// reads as no battle.
Reference<bool> MainGameManager::IsBattleStateView() const {
  return Reference<bool>([this] { return battleType_ == BattleType::Battle; });
}

// Both halves must hold. On a normal stage dialogs may open during Direction, Battle or
// NormalBattleClear, but not during LoadResource or BattleCancel; in a dungeon the answer is false
// even at Battle.
Reference<bool> MainGameManager::IsPossibleOpenDialogView() const {
  return Reference<bool>([this] {
    const bool state = battleType_ == BattleType::Direction || battleType_ == BattleType::Battle ||
                       battleType_ == BattleType::NormalBattleClear;
    return state && FieldStageType() == StageType::Normal;
  });
}

StageType MainGameManager::FieldStageType() const {
  return battleStageData_ ? battleStageData_->Type() : StageType::Normal;
}

void MainGameManager::InitializeBattle(BattleManager& battleManager, PlayerDataManager& player,
                                       Reference<bool> isShakeScreen) {
  UnsubscribeBattle();
  battleManager_ = &battleManager;
  player_ = &player;
  reincarnation_ = &player.GetReincarnationController();
  battleManager.Initialize(player, player.GetUserStatusManager(), std::move(isShakeScreen), IsBattleView(),
                           IsHeroInvincibleView());
  SetUserStatus(&player.GetUserStatusManager());
  battleTick = [battle = &battleManager] { battle->ObjectUpdate(); };
  // Comes after Initialize, since it hooks the enemy manager and the hero that the battle manager
  // has at this moment. One that is still null is passed over, and its events then reach no flow.
  SubscribeBattleEvents(battleManager);
}

void MainGameManager::SubscribeBattleEvents(BattleManager& battleManager) {
  UnsubscribeBattle();
  if (EnemyUnitManager* enemies = battleManager.GetEnemyUnitManager()) {
    enemies_ = enemies;
    allDeadSubscription_ = enemies->OnAllDeadCallback.Add([this] { Raise(BattleEvent::NextGroup); });
    addUnitSubscription_ = enemies->OnAddUnit().Add([this](SoldierUnitBase& unit) {
      HookRankingDamage(unit);
      AddDamageHook(unit);
    });
    removeUnitSubscription_ = enemies->OnRemoveUnit().Add([this](SoldierUnitBase& unit) {
      const auto hook = rankingDamageHooks_.find(&unit);
      if (hook == rankingDamageHooks_.end()) return;
      unit.OnReceaveDamageCallback.Remove(hook->second.second);
      rankingDamageHooks_.erase(hook);
    });
  }
  if (AllyUnitManager* allies = battleManager.GetAllyUnitManager())
    if (HeroUnit* hero = allies->GetHeroUnit()) {
      hero_ = hero;
      heroDeadSubscription_ =
          hero->OnSoldierDeadCallback.Add([this](SoldierUnitBase&) { Raise(BattleEvent::DeadlyHero); });
    }
}

// Can be called repeatedly: a destroyed enemy manager or hero gives null and is skipped, and after
// the first call the ids are 0. The add and remove ids are set together, so testing one covers
// both.
void MainGameManager::UnsubscribeBattle() {
  if (EnemyUnitManager* enemies = enemies_.Get(); enemies != nullptr && allDeadSubscription_ != 0)
    enemies->OnAllDeadCallback.Remove(allDeadSubscription_);
  if (EnemyUnitManager* enemies = enemies_.Get(); enemies != nullptr && addUnitSubscription_ != 0) {
    enemies->OnAddUnit().Remove(addUnitSubscription_);
    enemies->OnRemoveUnit().Remove(removeUnitSubscription_);
  }
  addUnitSubscription_ = removeUnitSubscription_ = 0;
  UnhookRankingDamage();
  if (SoldierUnitBase* hero = hero_.Get(); hero != nullptr && heroDeadSubscription_ != 0)
    hero->OnSoldierDeadCallback.Remove(heroDeadSubscription_);
  allDeadSubscription_ = heroDeadSubscription_ = 0;
  hero_.Reset();
  enemies_.Reset();
}

void MainGameManager::OnDestroy() {
  *alive_ = false;
  UnsubscribeBattle();
  // The manager goes with its scene: the game scene's unload.
  if (const platform::engine::Scene* scene = GetGameObject().GetScene(); scene != nullptr && isGameScene_)
    OnSceneUnloaded(scene->Name());
  UnsubscribeSchedule();
  // A HUD still standing drops its queue now: it holds the tutorial controller of the
  // state, which goes with this manager.
  if (hudObject_.Get() != nullptr) hud_->ReleaseQueue();
  // Clears the presenter only if it is still this manager's own, so one that another scene has set
  // meanwhile stays. Without the reset the service would keep a pointer to an object that goes
  // with this manager.
  if (rewardPresenter_ && StateServices::Rewards() == rewardPresenter_.get()) StateServices::SetRewardPresenter(nullptr);
}

void MainGameManager::StartFirstStage() {
  // Started directly, outside the rank test, and kept in its own handle. The state is set after
  // the start, so Direction is what stands even if the sequence has already run to its load wait
  // and left LoadResource.
  firstStageSequence_ = platform::async::StartCoroutine(*this, StartNormalBattle(true, nullptr));
  battleType_ = BattleType::Direction;
}

// One progress flow runs at a time, and startType is its rank. A request below the present state
// is dropped unstarted; an equal or higher one stops the running flow and takes over. The rank is
// only tested here, not stored, so a flow that needs a new state sets battleType_ itself.
void MainGameManager::StartBattleProgressSequence(Sequence sequence, BattleType startType) {
  // At Timeup a HeroDead request is refused, while at Battle another Battle request passes.
  // Returning before the stop matters: NormalBattleTimeup defeats the hero from inside its own
  // run, and going on would stop the very sequence that is running.
  if (static_cast<int>(startType) < static_cast<int>(battleType_)) return;
  if (battleProgressSequence_.IsRunning()) platform::async::StopCoroutine(battleProgressSequence_);
  // The first stage is no flow, but a flow that replaces it must not meet its late
  // steps either.
  if (firstStageSequence_.IsRunning()) platform::async::StopCoroutine(firstStageSequence_);
  battleProgressSequence_ = platform::async::StartCoroutine(*this, std::move(sequence));
  // A first wave cleared before its entrance ended would take the greeting (and with it
  // the tutorials' start) along: it runs now instead.
  if (gameStartPending_) {
    gameStartPending_ = false;
    GameStartFadeIn();
  }
}

// A death can be reported from inside the battle's tick. Starting a flow there could change the
// field under the update that is still working on it, so the event waits in pendingEvents_, in the
// order raised; outside a tick it is handled at once.
void MainGameManager::Raise(BattleEvent event) {
  if (inTick_) {
    pendingEvents_.push_back(event);
    return;
  }
  Handle(event);
}

void MainGameManager::Handle(BattleEvent event) {
  switch (event) {
    case BattleEvent::NextGroup: StartNextGroup(); break;
    case BattleEvent::DeadlyHero: OnDeadlyHero(); break;
    case BattleEvent::TimeUp: OnTimeUp(); break;
  }
}

// Without a run the event is dropped. All four stage types ask for the rank Battle, so a wave
// clear that is handled after the state has become HeroDead or Timeup is refused and cannot undo
// the defeat.
void MainGameManager::StartNextGroup() {
  if (!battleStageData_) return;
  switch (battleStageData_->Type()) {
    case StageType::Normal: StartBattleProgressSequence(NormalBattleStartNextGroup(), BattleType::Battle); break;
    case StageType::Dungeon: StartBattleProgressSequence(DungeonStartNextGroup(), BattleType::Battle); break;
    case StageType::Ranking: StartBattleProgressSequence(RankingBattleStartNextGroup(), BattleType::Battle); break;
    case StageType::ComradeEvolution:
      StartBattleProgressSequence(ComradeEvolutionBattleStartNextGroup(), BattleType::Battle);
      break;
  }
}

void MainGameManager::OnDeadlyHero() {
  if (!battleStageData_) return;
  switch (battleStageData_->Type()) {
    case StageType::Normal: StartBattleProgressSequence(NormalBattleDeadlyHero(), BattleType::HeroDead); break;
    case StageType::Dungeon: StartBattleProgressSequence(DungeonBattleDeadlyHero(), BattleType::HeroDead); break;
    case StageType::Ranking: StartBattleProgressSequence(RankingBattleDeadlyHero(), BattleType::HeroDead); break;
    case StageType::ComradeEvolution:
      StartBattleProgressSequence(ComradeEvolutionBattleDeadlyHero(), BattleType::HeroDead);
      break;
  }
}

void MainGameManager::OnTimeUp() {
  if (!battleStageData_) return;
  switch (battleStageData_->Type()) {
    case StageType::Normal: StartBattleProgressSequence(NormalBattleTimeup(), BattleType::Timeup); break;
    case StageType::Dungeon: StartBattleProgressSequence(DungeonBattleTimeup(), BattleType::Timeup); break;
    case StageType::Ranking: StartBattleProgressSequence(RankingBattleTimeup(), BattleType::Timeup); break;
    case StageType::ComradeEvolution:
      StartBattleProgressSequence(ComradeEvolutionBattleTimeup(), BattleType::Timeup);
      break;
  }
}

void MainGameManager::PressChallengeBoss() { StartBattleProgressSequence(ChallengeBoss(), BattleType::BattleCancel); }

// The panel closes even when no player is set, as that test comes second; the callback is then not
// called. GetBattleStageData gets false here and true for a boss challenge.
Sequence MainGameManager::StartNormalBattle(bool isDisplay, std::function<void()> callback) {
  CloseBattleStatusPanel();
  if (player_ == nullptr) co_return;
  std::unique_ptr<BattleStageData> data = player_->GetStageDataController().GetBattleStageData(false);
  co_await StartBattle(std::move(data), isDisplay, std::move(callback));
}

Sequence MainGameManager::StartBattle(std::unique_ptr<BattleStageData> battleData, bool isDisplay,
                                      std::function<void()> callback) {
  if (!battleData || battleManager_ == nullptr) co_return;
  // A run replaced mid-load may still be read by what it registered; it is kept until
  // this start has loaded.
  if (battleStageData_) retiredStageData_.push_back(std::move(battleStageData_));
  battleStageData_ = std::move(battleData);
  // The field's enemies are new from here: no damage hook of the last run remains.
  UnhookRankingDamage();
  BattleStageData& stage = *battleStageData_;
  const bool isRelease = stage.Type() == StageType::Normal;
  const std::vector<int32_t> enemyIdList = stage.GetEnemyIdList();
  EnemyUnitManager* enemies = battleManager_->GetEnemyUnitManager();
  if (enemies != nullptr) enemies->RegisterEnemyRigData(stage, enemyIdList, isRelease);
  BattleUtility* utility = BattleUtility::Current();
  if (utility != nullptr && utility->Field() != nullptr)
    utility->Field()->RegisterBackgroundData(stage.BackgroundFileName(), isRelease);

  battleType_ = BattleType::LoadResource;
  // Shared, not a local bool: this sequence can be stopped mid-load, and the completion would then
  // write into a frame that no longer exists. The lambda's own copy keeps the flag alive.
  auto loaded = std::make_shared<bool>(false);
  ResourceManager* resources = AppRootResource();
  if (resources != nullptr) {
    resources->SetCompleteAll([loaded] { *loaded = true; });
    resources->StartLoad();
  } else {
    *loaded = true;
  }
  // Tested after the wait, so at least one frame passes even if everything was loaded already.
  do {
    co_await platform::async::NextFrame();
  } while (!*loaded);
  // No wait stands between this and the SetStageStatus and tutorial assignment below, so those who
  // follow the run get the new data in the same step that frees the old.
  retiredStageData_.clear();

  if (SoundManager* sound = AppRootSound()) sound->StopBattleSe(SeDefine::None);
  if (RigDataAssetManager* rigs = AppRootRigDataAsset()) rigs->Organize();
  if (enemies != nullptr) enemies->CreateOriginalEnemy(enemyIdList);
  hud_->SetStageStatus(stage);
  if (TutorialManager* tutorial = tutorial_.Get()) tutorial->battleStageData = &stage;
  ++counts_.stagesStarted;

  // If GetNow leaves this null, boss is false, the state becomes Battle and SetEnemyGroup returns
  // at once without placing any enemy.
  EnemyGroupData* wave = nullptr;
  stage.GetNow(wave);
  if (player_ != nullptr) player_->GetStageCharacteristicsController().SetNowStageType(stage.Type());
  std::vector<RarityType> rarities;
  // The cast further down is valid only because of this type test. An id without item data is left
  // out, so three boxes with one unknown id give two rarities.
  if (stage.Type() == StageType::Normal && player_ != nullptr)
    for (int32_t id : static_cast<const NormalBattleStageData&>(stage).SacredBoxList())
      if (IItemStatusData* item = player_->GetItemStatusData(id)) rarities.push_back(item->Rarity());
  const bool boss = wave != nullptr && wave->IsBoss();
  battleType_ = boss ? BattleType::Direction : BattleType::Battle;
  co_await SetEnemyGroup(wave, std::move(rarities), isDisplay);
  // Needed because SetEnemyGroup puts back the state it found, which here is the Direction set
  // just before the call; without this line a boss fight started this way would not count as
  // Battle.
  if (boss) battleType_ = BattleType::Battle;
  if (callback) callback();
}

// A plain wave is placed first and then uncovered by the fade. A boss goes the other way round:
// the fade and the entrance run side by side, and the enemies are placed once the entrance has
// ended.
Sequence MainGameManager::SetEnemyGroup(EnemyGroupData* enemyGroupData, std::vector<RarityType> sacredTreasureList,
                                        bool isDisplay) {
  if (enemyGroupData == nullptr || battleManager_ == nullptr || !battleStageData_) co_return;
  const FadeAnimation entry = isDisplay ? FadeAnimation::FadeIn : FadeAnimation::LeftIn;
  if (!enemyGroupData->IsBoss()) {
    battleManager_->SetEnemyGroup(*battleStageData_, *enemyGroupData);
    co_await Fade(entry);
    co_return;
  }
  hud_->StartStageFadeAnimation(entry, nullptr);
  const BattleType remembered = battleType_;
  battleType_ = BattleType::Direction;
  std::shared_ptr<platform::rig::RigDataAsset> rig;
  EnemyUnitManager* enemies = battleManager_->GetEnemyUnitManager();
  const auto& appearances = enemyGroupData->EnemyAppearanceDataList();
  if (enemies != nullptr && !appearances.empty()) rig = enemies->GetEnemyRigData(appearances.front().EnemyId());
  const bool bossField = enemyGroupData->IsBossField();
  // The entrance ends by starting the boss backdrop's fade.
  co_await hud_->StartBossAppearanceDirectionSequence(enemyGroupData->EnemyType(), std::move(rig),
                                                      std::move(sacredTreasureList), [bossField] {
                                                        BattleUtility* utility = BattleUtility::Current();
                                                        if (utility != nullptr && utility->Field() != nullptr)
                                                          utility->Field()->StartBossBackgroundFade(bossField);
                                                      });
  battleType_ = remembered;
  battleManager_->SetEnemyGroup(*battleStageData_, *enemyGroupData);
}

// Four ways on: after a boss the next stage; with no wave left a new start without advancing;
// before a boss a change of field behind a fade; otherwise the next wave straight away, or a
// restart if the camera has gone too far.
Sequence MainGameManager::NormalBattleStartNextGroup() {
  if (!battleStageData_ || battleManager_ == nullptr) co_return;
  BattleStageData& stage = *battleStageData_;
  ++counts_.wavesCleared;
  if (stage.IsBoss()) {
    // Stage clear: the hero is invincible from here.
    battleType_ = BattleType::NormalBattleClear;
    ++counts_.bossesWon;
    if (player_ != nullptr) {
      // Progress and boxes are booked before the first wait, so a flow that replaces this one
      // during the animations cannot lose them. StartNormalBattle below then asks for its data
      // after the advance.
      player_->GetStageDataController().NextStage();
      const auto& boxes = static_cast<const NormalBattleStageData&>(stage).SacredBoxList();
      if (!boxes.empty()) player_->GetSacredTreasureStatusController().AddSacredBox(boxes);
      counts_.sacredBoxesGranted += static_cast<int64_t>(boxes.size());
    }
    if (SacredTreasureBoxObjectManager* field = battleManager_->GetSacredTreasureBoxObjectManager())
      // By rarity in the map's order, a fixed order: no address reaches the result.
      for (const auto& [rarity, positions] : field->DisappearSacredBox())
        for (const Vector2& position : positions) {
          hud_->FlySacredBox(rarity, position);
          ++counts_.sacredBoxesFlown;
        }
    CloseBattleStatusPanel();
    co_await hud_->StageClearAnimation();
    co_await Fade(FadeAnimation::RightOut);
    battleManager_->Reflesh();
    co_await Utility::Timer::WaitTime(1.0f);
    // This swaps battleStageData_ and frees the old run once the new one has loaded, so stage must
    // not be used afterwards; hence the return right behind it.
    co_await StartNormalBattle(false, nullptr);
    co_return;
  }
  EnemyGroupData* next = nullptr;
  if (!stage.GetNext(next)) {
    co_await Utility::Timer::WaitTime(1.0f);
    co_await Fade(FadeAnimation::RightOut);
    battleType_ = BattleType::GameStop;
    battleManager_->Reflesh();
    co_await Utility::Timer::WaitTime(1.0f);
    co_await StartNormalBattle(false, nullptr);
    co_return;
  }
  if (next->IsBoss()) {
    co_await Utility::Timer::WaitTime(0.5f);
    co_await Fade(FadeAnimation::RightOut);
    battleManager_->Reflesh();
    battleType_ = BattleType::GameStop;
    co_await Utility::Timer::WaitTime(0.5f);
    SetBattleStatusPanel(stage);
    // SetEnemyGroup restores the state it finds. Left at GameStop, the boss fight would go on as
    // GameStop instead of Battle.
    battleType_ = BattleType::Battle;
    co_await SetEnemyGroup(next, {}, false);
    co_return;
  }
  MoveCamera* camera = battleManager_->moveCamera;
  // From this x on, the limit itself included, the run starts over behind a fade instead of
  // placing another wave so far out.
  if (camera != nullptr && camera->Position().x >= CameraSafeLimit) {
    co_await Fade(FadeAnimation::FadeOut);
    battleManager_->Reflesh();
    co_await StartNormalBattle(false, nullptr);
    co_return;
  }
  co_await SetEnemyGroup(next, {}, false);
}

Sequence MainGameManager::ChallengeBoss() {
  battleType_ = BattleType::BattleCancel;
  if (battleManager_ == nullptr || player_ == nullptr) co_return;
  co_await Fade(FadeAnimation::FadeOut);
  battleManager_->Reflesh();
  std::unique_ptr<BattleStageData> data = player_->GetStageDataController().GetBattleStageData(true);
  // data still owns the run here. The move into StartBattle passes the pointer on and leaves the
  // object in place, so what the HUD was given stays valid through the load.
  hud_->SetStageStatus(*data);
  SetBattleStatusPanel(*data);
  co_await StartBattle(std::move(data), false, nullptr);
}

Sequence MainGameManager::NormalBattleDeadlyHero() {
  battleType_ = BattleType::HeroDead;
  co_await Utility::Timer::WaitTime(2.0f);
  co_await NormalBattleDefeatFlow();
}

Sequence MainGameManager::NormalBattleTimeup() {
  // Has to stay ahead of Defeat: outside a tick Raise handles the death at once, so the higher
  // rank must already be in place.
  battleType_ = BattleType::Timeup;
  // Its death event is refused: the state is above the death flow's rank.
  if (battleManager_ != nullptr)
    if (AllyUnitManager* allies = battleManager_->GetAllyUnitManager())
      if (HeroUnit* hero = allies->GetHeroUnit()) hero->Defeat();
  co_await hud_->StartTimeupAnimation();
  co_await NormalBattleDefeatFlow();
}

Sequence MainGameManager::NormalBattleDefeatFlow() {
  if (!battleStageData_ || battleManager_ == nullptr) co_return;
  // Read before the restart replaces the run. StageLoop gets true after a loss on a plain wave and
  // false after a loss to a boss.
  const bool atBoss = battleStageData_->IsBoss();
  if (atBoss) ++counts_.bossesLost;
  if (player_ != nullptr) player_->GetStageDataController().StageLoop(!atBoss);
  hud_->OpenHeroDeadDialog(*battleStageData_, nullptr);
  co_await Fade(FadeAnimation::FadeOut);
  battleManager_->Reflesh();
  co_await Utility::Timer::WaitTime(1.0f);
  co_await StartNormalBattle(false, nullptr);
}

}  // namespace Orvane::MainGame
