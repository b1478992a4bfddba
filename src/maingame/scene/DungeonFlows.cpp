// The main scene's dungeon flows: a run starts at the dungeon's selected level, its
// waves follow one another, and a clear, a time-up, a defeat or the cancel button
// settles it through the dungeon controller before the normal stage starts again.
#include <utility>

#include "battle/core/AllyUnitManager.h"
#include "battle/core/AttackRelay.h"
#include "battle/core/BattleManager.h"
#include "battle/core/EnemyUnit.h"
#include "battle/core/HeroUnit.h"
#include "core/Timer.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/async/Waits.h"
#include "screens/content/DungeonDialog.h"
#include "screens/content/UIDungeonManager.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/DungeonDataController.h"
#include "state/progression/ReincarnationController.h"

namespace Orvane::MainGame {

using platform::async::Sequence;

namespace {
// Null or a stage that is not a dungeon gives null. All dungeon kinds pass, so a flow that treats
// one kind differently has to check GetDungeonType itself.
DungeonBattleStageData* DungeonOf(BattleStageData* data) {
  return data != nullptr && data->Type() == StageType::Dungeon ? static_cast<DungeonBattleStageData*>(data) : nullptr;
}
}  // namespace

void MainGameManager::ChallengeDungeon(DungeonData& dungeonStatusData) {
  StartBattleProgressSequence(StartChallengeDungeon(dungeonStatusData), BattleType::BattleCancel);
}

void MainGameManager::PressCancelChallengeDungeon() {
  StartBattleProgressSequence(CancelChallengeDungeon(), BattleType::BattleCancel);
}

// Three filters decide whether a unit is counted: the stage must be a dungeon, its kind must be
// ChallengeDungeon, and the unit must be an enemy of the Challenge type. An ally fails the
// dynamic_cast and gets no hook. The damage gathered this way is the run's score, which the settle
// and the highest-damage record read at the end.
void MainGameManager::AddDamageHook(SoldierUnitBase& unit) {
  DungeonBattleStageData* dungeon = DungeonOf(battleStageData_.get());
  if (dungeon == nullptr || dungeon->GetDungeonType() != DungeonType::ChallengeDungeon) return;
  auto* enemy = dynamic_cast<EnemyUnit*>(&unit);
  if (enemy == nullptr || enemy->SoldierParameter().Type() != EnemyType::Challenge) return;
  // The record goes with the run; a hit after it is gone finds the token expired.
  std::weak_ptr<bool> alive = dungeon->AliveToken();
  enemy->OnReceaveDamageCallback.Add([alive, dungeon](const AttackRelay& relay) {
    if (!alive.expired()) dungeon->AddDamage(relay.Damage());
  });
}

// The coroutine keeps a reference, so the DungeonData must stay alive until its kind and level
// have been read. That happens before the first wait, and the reference is not used after it.
Sequence MainGameManager::StartChallengeDungeon(DungeonData& dungeonStatusData) {
  if (player_ == nullptr || battleManager_ == nullptr) co_return;
  std::unique_ptr<BattleStageData> data = player_->GetDungeonDataController().GetBattleStageData(
      dungeonStatusData.GetDungeonType(), dungeonStatusData.SelectLevel());
  if (!data) co_return;
  // The panel is filled while this flow still owns the stage; the move into StartBattle below
  // leaves data empty.
  SetBattleStatusPanel(*data, [this] { PressCancelChallengeDungeon(); });
  battleType_ = BattleType::BattleCancel;
  co_await Fade(FadeAnimation::FadeOut);
  battleManager_->Reflesh();
  co_await Utility::Timer::WaitTime(1.0f);
  co_await StartBattle(std::move(data), true, nullptr);
}

// This flow does not call SettleDungeon, so it grants and spends nothing and leaves dungeonResult_
// as it was. The check on the stage makes a late press, after the normal stage has taken over, do
// nothing.
Sequence MainGameManager::CancelChallengeDungeon() {
  if (DungeonOf(battleStageData_.get()) == nullptr || battleManager_ == nullptr) co_return;
  CloseBattleStatusPanel();
  battleType_ = BattleType::BattleCancel;
  co_await Fade(FadeAnimation::FadeOut);
  battleManager_->Reflesh();
  co_await Utility::Timer::WaitTime(1.0f);
  co_await StartNormalBattle(true, nullptr);
}

Sequence MainGameManager::DungeonStartNextGroup() {
  DungeonBattleStageData* dungeon = DungeonOf(battleStageData_.get());
  if (dungeon == nullptr) co_return;
  EnemyGroupData* next = nullptr;
  if (dungeon->GetNext(next)) {
    battleType_ = BattleType::Battle;
    co_await SetEnemyGroup(next, {}, false);
    co_return;
  }
  // Set before either clear flow runs, because SettleDungeon names the outcome from this state.
  battleType_ = BattleType::BattleClear;
  // This kind has its own clear: it is paid for in gold and takes its rewards from the
  // reincarnation controller, so it does not pass through SettleDungeon.
  if (dungeon->GetDungeonType() == DungeonType::PreviousLifeDungeon)
    co_await PreviousLifeDungeonDungeonClear();
  else
    co_await DungeonClear();
}

// Settles a run in one go, with no waits, and records it in dungeonResult_. battleType_ must still
// hold the state the run ended in. The out parameters are reset first, so a false from the early
// check leaves a null reward and an empty list.
bool MainGameManager::SettleDungeon(DungeonType type, int32_t level, bool isAddRealOnly, ItemStatusData*& reward,
                                    std::vector<AddedItemData>& added) {
  reward = nullptr;
  added.clear();
  DungeonBattleStageData* dungeon = DungeonOf(battleStageData_.get());
  if (dungeon == nullptr || player_ == nullptr) return false;
  DungeonDataController& controller = player_->GetDungeonDataController();
  ItemStatusData* consum = nullptr;
  Utility::NumeralEx count;
  DungeonResult result;
  // Saved before SetRewardValue below replaces the run's value with the granted amount. If 500 had
  // accrued and the controller granted 400, the record shows 500 accrued and 400 granted, and the
  // stage then holds 400.
  result.accrued = dungeon->RewardValue();
  const bool ok = controller.GetDungeonReward(*player_, dungeon->RewardValue(), true, type, level, 1, isAddRealOnly,
                                              consum, reward, count, added);
  dungeon->SetRewardValue(count);
  result.settled = true;
  // Any state other than Timeup or HeroDead counts as a clear.
  result.outcome = battleType_ == BattleType::Timeup ? "time-up" : battleType_ == BattleType::HeroDead ? "defeat" : "clear";
  result.dungeonType = static_cast<int32_t>(type);
  result.level = level;
  // An id of 0 stands for no reward item.
  result.rewardItemId = reward != nullptr ? reward->Id() : 0;
  result.granted = count;
  result.ticketsSpent = ok ? 1 : 0;
  result.totalDamage = dungeon->TotalDamage();
  // Entry 0 is left out: three entries give two items, and one or none gives an empty list. Each
  // amount passes through double to a whole number, so a fraction is cut off and very large
  // amounts lose their lowest digits.
  for (size_t i = 1; i < added.size(); ++i)
    result.items.emplace_back(added[i].Id(), static_cast<int64_t>(static_cast<double>(
                                                  Utility::NumeralEx(added[i].Count()))));
  // The whole record is replaced, which also clears what an earlier run left in it. Callers must
  // therefore set jumped and clearMaxLevel after this call.
  dungeonResult_ = std::move(result);
  return ok;
}

Sequence MainGameManager::DungeonClear() {
  DungeonBattleStageData* dungeon = DungeonOf(battleStageData_.get());
  if (dungeon == nullptr || player_ == nullptr || battleManager_ == nullptr) co_return;
  DungeonDataController& controller = player_->GetDungeonDataController();
  const DungeonType type = dungeon->GetDungeonType();
  DungeonData* statusData = controller.GetStatusData(type);
  if (statusData == nullptr) co_return;
  // Kept in a local so that the settle, the result dialog and the jump all speak of the same
  // level, even if the selection changes during the clear or the waits.
  const int32_t selectLevel = statusData->SelectLevel();
  ItemStatusData* reward = nullptr;
  std::vector<AddedItemData> added;
  // A ticket that cannot be spent grants nothing; the clear is recorded all the same.
  SettleDungeon(type, selectLevel, true, reward, added);
  // A copy, because dungeonResult_ is shared by the flows and the dialog that shows this amount
  // opens only after the banner and the fade.
  const Utility::NumeralEx granted = dungeonResult_.granted;
  const bool isJump = controller.DungeonBattleClear(*dungeon);
  dungeonResult_.jumped = isJump;
  // Read after DungeonBattleClear, so the report has the highest level with this clear counted.
  dungeonResult_.clearMaxLevel = statusData->ClearMaxLevel();
  co_await hud_->StageClearAnimation();
  co_await Fade(FadeAnimation::FadeOut);
  battleManager_->Reflesh();
  CloseBattleStatusPanel();
  platform::engine::Handle<UIDungeonManager> dungeons(objects_.uIDungeonManager);
  // The cleared dungeon is centred first, because the jump steps below take their panel from
  // Central().
  if (UIDungeonManager* list = dungeons.Get()) list->Content().SetCenter(type);
  // With nothing granted the dialog still shows the level's item.
  if (reward == nullptr) reward = player_->GetItemStatusController().GetItemStatusData(statusData->GettingItemId());
  DungeonDialog* dialog = hud_->GetDungeonDialog();
  if (dialog != nullptr && reward != nullptr) {
    std::function<void()> endCallback;
    // After clearing level 7 with a jump, the panel is set to 7 and the callback later opens the
    // jump dialog from 7. A central panel of another type fails the cast: the level is then not
    // set and the jump dialog gets null. Without a jump the callback stays empty.
    if (isJump) {
      UIDungeonManager* list = dungeons.Get();
      if (auto* panel = list != nullptr ? dynamic_cast<DungeonLevelSelectPanel*>(list->Content().Central()) : nullptr)
        panel->SetPanelLevel(selectLevel);
      // The panel is looked up again when the result closes: the list may have gone.
      endCallback = [jump = platform::engine::Handle<DungeonDialog>(dialog), dungeons, selectLevel] {
        DungeonDialog* d = jump.Get();
        if (d == nullptr) return;
        UIDungeonManager* list = dungeons.Get();
        d->OpenDungeonJump(selectLevel,
                           list != nullptr ? dynamic_cast<DungeonLevelSelectPanel*>(list->Content().Central()) : nullptr,
                           nullptr);
      };
    }
    dialog->OpenNormalDialog(*statusData, selectLevel, *reward, granted, std::move(endCallback));
  }
  co_await StartNormalBattle(true, nullptr);
}

Sequence MainGameManager::PreviousLifeDungeonDungeonClear() {
  DungeonBattleStageData* dungeon = DungeonOf(battleStageData_.get());
  if (dungeon == nullptr || player_ == nullptr || battleManager_ == nullptr) co_return;
  DungeonData* statusData = player_->GetDungeonDataController().GetStatusData(dungeon->GetDungeonType());
  ReincarnationController& reincarnation = player_->GetReincarnationController();
  ItemStatusData* gold = player_->GetItemStatusController().GoldStatusData();
  DungeonResult result;
  result.settled = true;
  result.outcome = "clear";
  result.dungeonType = static_cast<int32_t>(DungeonType::PreviousLifeDungeon);
  result.level = dungeon->Stage();
  // For this kind the field records the gold payment: 1 when the gold could be used, 0 when it
  // could not or there is no gold entry.
  if (gold != nullptr && gold->Use(reincarnation.GetPreviousLifeDungeonChallengeUseGold())) result.ticketsSpent = 1;
  std::vector<AddedItemData> list = reincarnation.GetClearReward(*player_);
  // Every entry is recorded here, the first included, unlike in SettleDungeon.
  for (const auto& added : list)
    result.items.emplace_back(added.Id(),
                              static_cast<int64_t>(static_cast<double>(Utility::NumeralEx(added.Count()))));
  if (statusData != nullptr) statusData->DungeonClear(1);
  // The result is stored before the waits, so a report taken during the banner already shows this
  // run. The list itself stays in the coroutine for the dialog opened after the fade.
  dungeonResult_ = std::move(result);
  co_await hud_->StageClearAnimation();
  co_await Fade(FadeAnimation::FadeOut);
  battleManager_->Reflesh();
  CloseBattleStatusPanel();
  if (DungeonDialog* dialog = hud_->GetDungeonDialog()) dialog->OpenPreviousLifeDialog(list, nullptr);
  co_await Utility::Timer::WaitTime(1.0f);
  co_await StartNormalBattle(true, nullptr);
}

Sequence MainGameManager::DungeonBattleDeadlyHero() {
  // The state has to stay HeroDead through the wait, since the defeat flow or the settle reads it
  // to write "defeat" and not "time-up".
  battleType_ = BattleType::HeroDead;
  co_await Utility::Timer::WaitTime(2.0f);
  co_await DungeonBattleDefeatFlow();
}

Sequence MainGameManager::DungeonBattleTimeup() {
  // Set before the hero is defeated, as in the evolution quest, so that his death does not start
  // the death flow as well. It is also what makes the outcome "time-up".
  battleType_ = BattleType::Timeup;
  if (battleManager_ != nullptr)
    if (AllyUnitManager* allies = battleManager_->GetAllyUnitManager())
      if (HeroUnit* hero = allies->GetHeroUnit()) hero->Defeat();
  co_await hud_->StartTimeupAnimation();
  co_await DungeonBattleDefeatFlow();
}

Sequence MainGameManager::DungeonBattleDefeatFlow() {
  DungeonBattleStageData* dungeon = DungeonOf(battleStageData_.get());
  if (dungeon == nullptr || battleManager_ == nullptr) co_return;
  // A challenge run is scored by damage, so it pays out even when it ends in defeat or time-up.
  // The other kinds go on below and get nothing.
  if (dungeon->GetDungeonType() == DungeonType::ChallengeDungeon) {
    co_await ChallengeDungeonReward();
    co_return;
  }
  // Nothing is granted or spent.
  DungeonResult result;
  result.outcome = battleType_ == BattleType::Timeup ? "time-up" : "defeat";
  result.dungeonType = static_cast<int32_t>(dungeon->GetDungeonType());
  result.level = dungeon->Stage();
  result.accrued = dungeon->RewardValue();
  if (player_ != nullptr)
    if (const DungeonData* d = player_->GetDungeonDataController().GetStatusData(dungeon->GetDungeonType()))
      result.clearMaxLevel = d->ClearMaxLevel();
  dungeonResult_ = std::move(result);
  CloseBattleStatusPanel();
  // The stage is read for the dialog before the first wait, while battleStageData_ still holds
  // this run.
  hud_->OpenHeroDeadDialog(*dungeon, nullptr);
  co_await Fade(FadeAnimation::FadeOut);
  battleManager_->Reflesh();
  co_await Utility::Timer::WaitTime(1.0f);
  co_await StartNormalBattle(true, nullptr);
}

// The settle comes first because it replaces dungeonResult_, and clearMaxLevel is filled in only
// after DungeonClear has counted the run. The dialog opens before the fade, so the damage total is
// read from the stage before any wait.
Sequence MainGameManager::ChallengeDungeonReward() {
  DungeonBattleStageData* dungeon = DungeonOf(battleStageData_.get());
  if (dungeon == nullptr || player_ == nullptr || battleManager_ == nullptr) co_return;
  DungeonDataController& controller = player_->GetDungeonDataController();
  DungeonData* statusData = controller.GetStatusData(DungeonType::ChallengeDungeon);
  if (statusData == nullptr) co_return;
  const int32_t level = statusData->SelectLevel();
  ItemStatusData* reward = nullptr;
  std::vector<AddedItemData> added;
  SettleDungeon(DungeonType::ChallengeDungeon, level, false, reward, added);
  // Kept only when higher than the best so far.
  controller.SetChallengeDungeonHighestDamage(dungeon->TotalDamage(), level);
  statusData->DungeonClear(1);
  dungeonResult_.clearMaxLevel = statusData->ClearMaxLevel();
  CloseBattleStatusPanel();
  if (DungeonDialog* dialog = hud_->GetDungeonDialog()) dialog->OpenChallengeDialog(dungeon->TotalDamage(), added, nullptr);
  co_await Fade(FadeAnimation::FadeOut);
  battleManager_->Reflesh();
  co_await Utility::Timer::WaitTime(1.0f);
  co_await StartNormalBattle(true, nullptr);
}

}  // namespace Orvane::MainGame
