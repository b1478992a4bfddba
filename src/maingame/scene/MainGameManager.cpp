/*
 * Drives the battle clock: each fixed step adds the battle speed to an accumulator, and each whole
 * unit in it runs one battle tick. A tick runs only in certain battle states and while nothing
 * holds the battle. Events raised during a tick are queued and handled after it, in the order they
 * came. The rest keeps the clock's rate in step with the player's speed-up values and gives the
 * battle live views of the manager's state.
 */
#include "maingame/scene/MainGameManager.h"

#include <fmt/format.h>

#include "battle/core/BattleUtility.h"
#include "platform/ui/Text.h"
#include "services/NotificationManager.h"
#include "state/player/StateServices.h"
#include "state/progression/CooperationDataController.h"
#include "state/progression/ReincarnationController.h"
#include "tutorial/TutorialManager.h"

namespace Orvane::MainGame {

// The speed-up callback captures this, so it has to be disconnected before the members go.
MainGameManager::~MainGameManager() {
  UnsubscribeBattle();
  Unsubscribe();
  UnsubscribeSchedule();
}

// Zero marks "not connected", which makes a repeated call harmless.
void MainGameManager::Unsubscribe() {
  if (userStatus_ && subscription_) userStatus_->OnChangeSpeedUp().Disconnect(subscription_);
  subscription_ = 0;
}

// The old connection is dropped while userStatus_ still points at its source; after the switch the
// id would go to the wrong signal. Null only detaches and leaves the last rate in force.
void MainGameManager::SetUserStatus(ISpeedUpStatus* status) {
  Unsubscribe();
  userStatus_ = status;
  if (!status) return;
  SetSpeedUpRate();
  subscription_ = status->OnChangeSpeedUp().Connect([this] { SetSpeedUpRate(); });
}

// Does nothing without a current BattleUtility, so a status set that early needs another call
// later. With the boon and a skill bonus of 0.25 the rate is 2.25, without the boon 1.75.
void MainGameManager::SetSpeedUpRate() {
  BattleUtility* utility = BattleUtility::Current();
  if (!utility || !userStatus_) return;
  utility->Time().SetSpeedUpRate((userStatus_->IsSpeedUpPowerUp() ? 2.0f : 1.5f) + userStatus_->SkillGameSpeedUp());
}

// The "?" is reached only by a value outside the enum, such as a cast integer.
const char* MainGameManager::BattleTypeName(BattleType type) {
  switch (type) {
    case BattleType::LoadResource: return "LoadResource";
    case BattleType::Direction: return "Direction";
    case BattleType::Battle: return "Battle";
    case BattleType::NormalBattleClear: return "NormalBattleClear";
    case BattleType::GameStop: return "GameStop";
    case BattleType::HeroDead: return "HeroDead";
    case BattleType::Timeup: return "Timeup";
    case BattleType::BattleCancel: return "BattleCancel";
    case BattleType::BattleClear: return "BattleClear";
    case BattleType::RankingBattleEnd: return "RankingBattleEnd";
    case BattleType::Initialize: return "Initialize";
  }
  return "?";
}

// Usable before a player or stage is set: the id is then 0 and the name empty.
std::string MainGameManager::ReportLine() const {
  const int32_t stageId = player_ != nullptr ? player_->GetStageDataController().StageId() : 0;
  // The name as a label shows it: a log line carries no colour tags.
  const std::string name = battleStageData_ ? platform::ui::StripTags(battleStageData_->StageName()) : std::string();
  const bool loop = player_ != nullptr && player_->GetStageDataController().IsLoop();
  return fmt::format("stage {}{} \"{}\", battle {}; {} ticks, {} waves cleared, bosses {} won {} lost", stageId, loop ? " (loop)" : "", name,
                     BattleTypeName(battleType_), tickCount_, counts_.wavesCleared, counts_.bossesWon,
                     counts_.bossesLost);
}

bool MainGameManager::IsTickState(BattleType type) {
  switch (type) {
    case BattleType::Direction:
    case BattleType::Battle:
    case BattleType::NormalBattleClear:
    case BattleType::BattleCancel:
    case BattleType::BattleClear:
      return true;
    default:
      return false;
  }
}

// The view captures this, so it mustn't be read once the manager is gone.
Reference<bool> MainGameManager::IsBattleView() const {
  return Reference<bool>([this] { return IsTickState(battleType_) && !IsStopBattle(); });
}

Reference<bool> MainGameManager::IsHeroInvincibleView() const {
  return Reference<bool>([this] {
    return battleType_ == BattleType::NormalBattleClear || battleType_ == BattleType::BattleCancel ||
           battleType_ == BattleType::BattleClear;
  });
}

bool MainGameManager::IsStopBattle() const {
  if (isStopBattle_) return true;
  const TutorialManager* tutorial = tutorial_.Get();
  return tutorial != nullptr && tutorial->IsStopBattle();
}

bool MainGameManager::IsStartReincarnation() const {
  return isStartReincarnation_ || (reincarnation_ != nullptr && reincarnation_->IsStartReincarnation());
}

// At speed 1.5 the first step reaches 1.5, runs one tick and keeps 0.5; the second reaches 2.0 and
// runs two. A started reincarnation returns before adding, so the fraction is kept for later.
void MainGameManager::FixedStep() {
  if (IsStartReincarnation()) return;
  BattleUtility* utility = BattleUtility::Current();
  updateCount_ += utility ? utility->Time().BattleSpeed() : 1.0f;
  while (updateCount_ >= 1.0f) {
    BattleUpdate();
    updateCount_ -= 1.0f;
  }
}

void MainGameManager::BattleUpdate() {
  // A held or stopped battle spends the tick without effect.
  if (IsStopBattle() || !IsTickState(battleType_)) return;
  ++tickCount_;
  // The flag spans both the battle's tick and the timer, so events from either one are deferred.
  inTick_ = true;
  if (battleTick) battleTick();
  // The panel's timer runs only in Battle and raises its time-up through the action
  // registered at start-up, which waits for the tick's end like the other events.
  if (timerUpdate)
    timerUpdate();
  else
    hud_->TimerUpdate();
  // Cleared before the handlers run, so what they raise no longer counts as inside a tick.
  inTick_ = false;
  if (pendingEvents_.empty()) return;
  // Handled outside the tick, so nothing new joins the list meanwhile.
  auto alive = alive_;
  // The local copy of the shared flag stays readable even if a handler ends the manager; the loop
  // then leaves without touching the list again.
  for (size_t i = 0; i < pendingEvents_.size(); ++i) {
    Handle(pendingEvents_[i]);
    if (!*alive) return;
  }
  pendingEvents_.clear();
}

}  // namespace Orvane::MainGame
