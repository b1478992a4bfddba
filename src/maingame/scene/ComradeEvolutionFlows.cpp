// The main scene's comrade evolution quest: started from the comrade channel, its
// waves follow one another, and winning evolves the comrade once what the evolution
// queued has loaded; a loss or the cancel brings the evolution dialog back. Every end
// starts the normal stage again.
#include <memory>
#include <utility>

#include "battle/core/AllyUnitManager.h"
#include "battle/core/BattleManager.h"
#include "battle/core/HeroUnit.h"
#include "core/Timer.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/async/Waits.h"
#include "screens/comrade/UIComradeStatusManager.h"
#include "shell/AppRootAccess.h"
#include "shell/ResourceManager.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "ui/channels/ChannelButtonManager.h"

namespace Orvane::MainGame {

using platform::async::Sequence;

namespace {
// The type tag is checked before the static_cast, so null or a stage of another kind comes back as
// null. The flows below take that null to mean that no evolution quest is running, and leave.
ComradeEvolutionBattleStageData* QuestOf(BattleStageData* data) {
  return data != nullptr && data->Type() == StageType::ComradeEvolution
             ? static_cast<ComradeEvolutionBattleStageData*>(data)
             : nullptr;
}
}  // namespace

// The type is read from the reference here, so the coroutine carries two plain values and never
// touches the status object across its waits.
void MainGameManager::ChallengeComradeEvolution(ComradeStatusData& comradeStatusData, int32_t evolutionCount) {
  StartBattleProgressSequence(ChallengeComradeEvolutionFlow(comradeStatusData.Type(), evolutionCount),
                              BattleType::BattleCancel);
}

void MainGameManager::PressCancelChallengeComradeEvolution() {
  StartBattleProgressSequence(CancelChallengeComradeEvolution(), BattleType::BattleCancel);
}

// The callback holds handles and not this, because it may run long after it was made, when a
// result dialog or an animation ends. If the comrade channel is gone by then it does nothing.
std::function<void()> MainGameManager::ReopenComradeEvolutionDialog() const {
  return [comrades = platform::engine::Handle<UIComradeStatusManager>(objects_.uIComradeStatusManager),
          bar = platform::engine::Handle<ChannelButtonManager>(objects_.channelButtonManager)] {
    UIComradeStatusManager* channel = comrades.Get();
    if (channel == nullptr) return;
    // The channel was put away for the battle and its dialog lives inside it: the bar
    // brings it back first, when there is a next evolution to show.
    const ComradeStatusData* selected = channel->Content().SelectStatusData();
    // The channel is forced only when it is inactive, a comrade is selected and that comrade can
    // still evolve. In the other cases the dialog is opened on the channel as it stands.
    if (ChannelButtonManager* b = bar.Get();
        b != nullptr && selected != nullptr && !selected->IsEvolutionMax() && !channel->GetGameObject().ActiveSelf())
      b->ForceChangeChannel(ChannelType::ComradeStatus, static_cast<int>(UIComradeStatusTab::Comrade), -1);
    channel->OpenComradeEvolutionDialog();
  };
}

Sequence MainGameManager::ChallengeComradeEvolutionFlow(ComradeType comradeType, int32_t evolutionCount) {
  if (player_ == nullptr || battleManager_ == nullptr) co_return;
  // The stage data is fetched before the panel, the fade or the field is touched, so a quest that
  // cannot be built changes none of them.
  std::unique_ptr<ComradeEvolutionBattleStageData> data =
      player_->GetComradeStatusController().GetEvolutionQuestBattleStageData(comradeType, evolutionCount);
  if (!data) co_return;
  SetBattleStatusPanel(*data, [this] { PressCancelChallengeComradeEvolution(); });
  battleType_ = BattleType::BattleCancel;
  co_await Fade(FadeAnimation::FadeOut);
  battleManager_->Reflesh();
  co_await Utility::Timer::WaitTime(1.0f);
  // Ownership of the stage passes on here. The panel was filled from it earlier, while this flow
  // still held it.
  co_await StartBattle(std::move(data), true, nullptr);
}

// A cancel that arrives when the stage is no longer an evolution quest leaves at once, so it
// cannot restart the normal stage a second time.
Sequence MainGameManager::CancelChallengeComradeEvolution() {
  if (QuestOf(battleStageData_.get()) == nullptr || battleManager_ == nullptr) co_return;
  CloseBattleStatusPanel();
  // The first call builds the callback and the second runs it at once. The clear and defeat flows
  // hand it on instead.
  ReopenComradeEvolutionDialog()();
  battleType_ = BattleType::BattleCancel;
  co_await Fade(FadeAnimation::FadeOut);
  battleManager_->Reflesh();
  co_await Utility::Timer::WaitTime(1.0f);
  co_await StartNormalBattle(true, nullptr);
}

Sequence MainGameManager::ComradeEvolutionBattleStartNextGroup() {
  ComradeEvolutionBattleStageData* quest = QuestOf(battleStageData_.get());
  if (quest == nullptr) co_return;
  EnemyGroupData* next = nullptr;
  // While GetNext yields a group the state goes back to Battle and that group is set; the first
  // false means the waves are used up and leads to the clear.
  if (quest->GetNext(next)) {
    battleType_ = BattleType::Battle;
    co_await SetEnemyGroup(next, {}, false);
    co_return;
  }
  co_await ComradeEvolutionClear();
}

// The evolution is applied before the first wait, so it stands whatever happens during the banner
// and the fade. The quest pointer is not used after that point either.
Sequence MainGameManager::ComradeEvolutionClear() {
  ComradeEvolutionBattleStageData* quest = QuestOf(battleStageData_.get());
  if (quest == nullptr || player_ == nullptr || battleManager_ == nullptr) co_return;
  battleType_ = BattleType::BattleClear;
  ComradeStatusData* comrade = player_->GetComradeStatusController().GetComrade(quest->GetComradeType());
  // Read before Evolution changes it, because the animation needs the old count: a comrade at 2
  // passes 2 even though its status has already moved on.
  const int32_t lastEvolutionCount = comrade != nullptr ? comrade->EvolutionCount() : 0;
  if (comrade != nullptr) comrade->Evolution(quest->EvolutionCount());
  ++counts_.evolutions;
  // What the evolution queued (the new looks) loads while the banner and the fade play.
  auto loaded = std::make_shared<bool>(false);
  if (ResourceManager* resources = AppRootResource()) {
    // The callback is set before the load starts, so a load that ends at once still raises the
    // flag. The flag is shared because the callback may outlive this coroutine. With no resource
    // manager it is raised directly, or the wait below would never end.
    resources->SetCompleteAll([loaded] { *loaded = true; });
    resources->StartLoad();
  } else {
    *loaded = true;
  }
  co_await hud_->StageClearAnimation();
  co_await Fade(FadeAnimation::FadeOut);
  battleManager_->Reflesh();
  while (!*loaded) co_await platform::async::NextFrame();
  // Reached only once the flag is up, so the animation does not start before the new looks have
  // loaded.
  CloseBattleStatusPanel();
  if (comrade != nullptr)
    if (UIComradeStatusManager* comrades = objects_.uIComradeStatusManager)
      comrades->Content().StartComradeEvolutionAnimation(lastEvolutionCount, *comrade, ReopenComradeEvolutionDialog());
  co_await Utility::Timer::WaitTime(1.0f);
  co_await StartNormalBattle(true, nullptr);
}

Sequence MainGameManager::ComradeEvolutionBattleDeadlyHero() {
  battleType_ = BattleType::HeroDead;
  co_await Utility::Timer::WaitTime(2.0f);
  co_await ComradeEvolutionBattleDefeatFlow();
}

Sequence MainGameManager::ComradeEvolutionBattleTimeup() {
  battleType_ = BattleType::Timeup;
  // Its death event is refused: the state is above the death flow's rank.
  if (battleManager_ != nullptr)
    if (AllyUnitManager* allies = battleManager_->GetAllyUnitManager())
      if (HeroUnit* hero = allies->GetHeroUnit()) hero->Defeat();
  co_await hud_->StartTimeupAnimation();
  co_await ComradeEvolutionBattleDefeatFlow();
}

// Both the hero's death and the time-up end here. The comrade is left as it was, and the quest is
// read for the dialog before the first wait, since it belongs to battleStageData_.
Sequence MainGameManager::ComradeEvolutionBattleDefeatFlow() {
  ComradeEvolutionBattleStageData* quest = QuestOf(battleStageData_.get());
  if (quest == nullptr || battleManager_ == nullptr) co_return;
  CloseBattleStatusPanel();
  hud_->OpenHeroDeadDialog(*quest, ReopenComradeEvolutionDialog());
  co_await Fade(FadeAnimation::FadeOut);
  battleManager_->Reflesh();
  co_await Utility::Timer::WaitTime(1.0f);
  co_await StartNormalBattle(true, nullptr);
}

}  // namespace Orvane::MainGame
