// The main scene's ranking battle: started on a ranking stage row, scored by every hit
// the enemies take, ended by clearing the waves, the hero's death or the time-up; the
// end keeps the score, the bonuses and the save before the entry goes to the server.
#include <utility>

#include "battle/core/AllyUnitManager.h"
#include "battle/core/AttackRelay.h"
#include "battle/core/BattleManager.h"
#include "battle/core/EnemyUnitManager.h"
#include "battle/core/HeroUnit.h"
#include "battle/core/SoldierUnitBase.h"
#include "core/Timer.h"
#include "maingame/scene/MainGameManager.h"
#include "net/RankingBattleRestClient.h"
#include "platform/async/Waits.h"
#include "platform/engine/Log.h"
#include "shell/AppRootAccess.h"
#include "shell/DialogManager.h"
#include "state/characters/HeroStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/RankingBattleDataController.h"
#include "state/progression/RankingBattleStageData.h"

namespace Orvane::MainGame {

using platform::async::Sequence;

// The HUD's default goes to the app-wide dialog manager; without one nothing is shown and the
// calling flow simply goes on.
void IBattleFlowHud::OpenErrorDialog(int32_t errorCode) {
  if (DialogManager* dialogs = AppRootDialog()) dialogs->OpenErrorDialog(errorCode);
}

// Adds the scoring callback to a unit once. Outside a ranking stage, or for a unit already in the
// map, it does nothing, so calling it again cannot count a hit twice.
void MainGameManager::HookRankingDamage(SoldierUnitBase& unit) {
  if (FieldStageType() != StageType::Ranking || rankingDamageHooks_.count(&unit) != 0) return;
  platform::engine::Handle<SoldierUnitBase> handle(&unit);
  const int64_t id = unit.OnReceaveDamageCallback.Add([this, handle](const AttackRelay& relay) {
    // Tested again on every hit, because the hook can still be attached after the stage has
    // changed and the cast below holds only for a ranking stage.
    if (FieldStageType() != StageType::Ranking) return;
    auto& stage = static_cast<RankingBattleStageData&>(*battleStageData_);
    stage.AddDamage(relay.Damage());
    ++rankingCounts_.hits;
    const SoldierUnitBase* hit = handle.Get();
    // A killing hit of 50 has already added 50 above; hit points still on the unit come on top, so
    // 0 leaves 50 and 20 would make 70.
    if (hit == nullptr || hit->IsAlive()) return;
    // A killing blow counts what was left as well (nothing once the battle holds it at 0).
    stage.AddDamage(hit->SoldierParameter().NowHitPoint());
    ++rankingCounts_.killingBlows;
  });
  rankingDamageHooks_.emplace(&unit, std::make_pair(handle, id));
}

// Works through the handles, since a unit may be destroyed by now; the map's key is just an
// address and is not dereferenced. Clearing the map also matters for reuse: a new unit at an old
// address would otherwise be refused by HookRankingDamage.
void MainGameManager::UnhookRankingDamage() {
  for (auto& [unit, hook] : rankingDamageHooks_)
    if (SoldierUnitBase* alive = hook.first.Get()) alive->OnReceaveDamageCallback.Remove(hook.second);
  rankingDamageHooks_.clear();
}

// The score is the running total of the current stage, the high score the one the controller has
// stored. Outside a ranking stage the score is a default value, and without a player the high
// score is too.
void MainGameManager::GetRankingBattleData(Utility::NumeralEx& score, Utility::NumeralEx& highScore) const {
  score = FieldStageType() == StageType::Ranking
              ? static_cast<const RankingBattleStageData&>(*battleStageData_).TotalDamage()
              : Utility::NumeralEx();
  highScore = player_ != nullptr ? player_->GetRankingBattleDataController().Score() : Utility::NumeralEx();
}

void MainGameManager::ChallengeRankingBattle(int32_t id) {
  StartBattleProgressSequence(ChallengeRankingBattleFlow(id), BattleType::BattleCancel);
}

void MainGameManager::PressCancelChallengeRanking() {
  StartBattleProgressSequence(CancelChallengeRanking(), BattleType::BattleCancel);
}

Sequence MainGameManager::ChallengeRankingBattleFlow(int32_t id) {
  if (player_ == nullptr || battleManager_ == nullptr) co_return;
  // Looked up before anything on the field changes: an unknown id ends the flow with the current
  // battle still standing.
  std::unique_ptr<RankingBattleStageData> data = player_->GetRankingBattleDataController().GetBattleStageData(id);
  if (!data) co_return;
  // The panel needs the data now, because the move into StartBattle below hands over ownership and
  // leaves this pointer empty.
  SetBattleStatusPanel(*data, [this] { PressCancelChallengeRanking(); });
  battleType_ = BattleType::BattleCancel;
  co_await Fade(FadeAnimation::FadeOut);
  battleManager_->Reflesh();
  co_await Utility::Timer::WaitTime(1.0f);
  co_await StartBattle(std::move(data), true, nullptr);
}

// Leaves without RankingBattleEndFlow, so a cancelled run is neither stored nor entered. The
// dialog gets a null score instead of a result.
Sequence MainGameManager::CancelChallengeRanking() {
  CloseBattleStatusPanel();
  battleType_ = BattleType::BattleCancel;
  co_await Fade(FadeAnimation::FadeOut);
  if (battleManager_ != nullptr) battleManager_->Reflesh();
  hud_->OpenRankingBattleDialog(nullptr, Utility::NumeralEx());
  co_await Utility::Timer::WaitTime(1.0f);
  co_await StartNormalBattle(true, nullptr);
}

Sequence MainGameManager::RankingBattleStartNextGroup() {
  if (!battleStageData_ || battleManager_ == nullptr) co_return;
  BattleStageData& stage = *battleStageData_;
  EnemyGroupData* next = nullptr;
  if (stage.GetNext(next)) {
    battleType_ = BattleType::Battle;
    // A boss wave gets its own entrance: the field is cleared behind a fade and held in GameStop
    // for 0.5, then Battle is restored before the group is placed.
    if (next->IsBoss()) {
      co_await Utility::Timer::WaitTime(0.5f);
      co_await Fade(FadeAnimation::RightOut);
      battleManager_->Reflesh();
      battleType_ = BattleType::GameStop;
      co_await Utility::Timer::WaitTime(0.5f);
      battleType_ = BattleType::Battle;
    }
    co_await SetEnemyGroup(next, {}, false);
    co_return;
  }
  // Every wave cleared: the battle and the panel's timer stand still while the entry is
  // on its way, and neither a time-up nor the hero's death can record the score again.
  battleType_ = BattleType::RankingBattleEnd;
  Utility::NumeralEx score, highScore;
  // Both values are taken before RankingBattleEndFlow stores the new score. With 100 stored and
  // 150 just made, the dialog gets 150 against 100, not 150 against itself.
  GetRankingBattleData(score, highScore);
  co_await RankingBattleEndFlow(score);
  hud_->OpenRankingBattleDialog(&score, highScore);
  co_await Fade(FadeAnimation::FadeOut);
  battleType_ = BattleType::GameStop;
  CloseBattleStatusPanel();
  battleManager_->Reflesh();
  co_await StartNormalBattle(false, nullptr);
}

Sequence MainGameManager::RankingBattleDeadlyHero() {
  battleType_ = BattleType::RankingBattleEnd;
  Utility::NumeralEx score, highScore;
  GetRankingBattleData(score, highScore);
  co_await RankingBattleEndFlow(score);
  co_await RankingBattleDefeatFlow(score, highScore);
}

Sequence MainGameManager::RankingBattleTimeup() {
  // Must be set before Defeat: under an ordinary battle type the hero's death could start an end
  // of its own and record the score twice.
  battleType_ = BattleType::RankingBattleEnd;
  // Its death event is refused: nothing outranks the ranking end.
  if (battleManager_ != nullptr)
    if (AllyUnitManager* allies = battleManager_->GetAllyUnitManager())
      if (HeroUnit* hero = allies->GetHeroUnit()) hero->Defeat();
  Utility::NumeralEx score, highScore;
  GetRankingBattleData(score, highScore);
  co_await RankingBattleEndFlow(score);
  co_await hud_->StartTimeupAnimation();
  co_await RankingBattleDefeatFlow(score, highScore);
}

// Shared by all three endings. The counters are updated even without a player; storing and
// entering the score need one. It returns only after the entry has been answered.
Sequence MainGameManager::RankingBattleEndFlow(Utility::NumeralEx score) {
  ++rankingCounts_.battles;
  rankingCounts_.lastScore = score;
  if (player_ == nullptr) co_return;
  RankingBattleDataController& ranking = player_->GetRankingBattleDataController();
  ranking.AddConsecutive();
  ranking.SetChallengeBonusStatus(RankingBattleChallengeBonusStatus::Play);
  ranking.SetScore(score);
  // Saved before the server call: the score outlives a failed entry.
  player_->SaveData(PlayerDataManager::SaveDataUpload::Normal);

  struct Result {
    bool done = false;
    bool success = false;
    int32_t errorCode = 0;
  };
  // Shared with the callbacks, so an answer that arrives after this coroutine is gone still has
  // somewhere to write.
  auto result = std::make_shared<Result>();
  auto finish = [result](bool success, int32_t errorCode) {
    // The first answer wins; a second one cannot change the outcome.
    if (result->done) return;
    *result = Result{true, success, errorCode};
  };
  const std::string name = player_->GetUserStatusManager().UserName();
  const int32_t level = player_->GetHeroStatusController().HeroLevel();
  const std::string combat = player_->CombatPoint().Value().ToString();
  // When set, rankingEntry takes the place of the server client and must call finish, as the loop
  // below waits with no time limit. Both routes send the controller's score as it stands after
  // SetScore.
  if (rankingEntry) {
    rankingEntry(name, level, combat, ranking.Score(), ranking.NowRankingClass(), finish);
  } else {
    Network::RankingBattleRestClient::EntryRankingBattle(
        name, level, combat, ranking.Score(), ranking.NowRankingClass(), [finish] { finish(true, 0); },
        [finish](int32_t code) { finish(false, code); });
  }
  while (!result->done) co_await platform::async::NextFrame();
  if (result->success) {
    platform::engine::Log::Debug("ranking battle entered");
  } else {
    // A failed entry only shows the error; the flow ends normally and the caller goes on to the
    // result and the next normal battle.
    hud_->OpenErrorDialog(result->errorCode);
  }
}

Sequence MainGameManager::RankingBattleDefeatFlow(Utility::NumeralEx score, Utility::NumeralEx highScore) {
  // score is a by-value parameter kept in the coroutine's frame, so its address is valid for this
  // call, but only while the flow exists.
  hud_->OpenRankingBattleDialog(&score, highScore);
  CloseBattleStatusPanel();
  co_await Fade(FadeAnimation::FadeOut);
  if (battleManager_ != nullptr) battleManager_->Reflesh();
  co_await StartNormalBattle(false, nullptr);
}

}  // namespace Orvane::MainGame
