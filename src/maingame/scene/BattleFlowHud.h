#pragma once
// What the game scene's manager asks of the HUD: the start-up's set-up calls, the stage
// banner and buttons, the battle status panel, the fades and directions its flows wait
// on, the dialogs that end a battle, and the HUD's queue, items-received dialog and
// flying-icon manager. The defaults take no time and show nothing, so a flow runs the
// same with or without a HUD; the sequences are awaited inside the flow and stop with it.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/GameTypes.h"
#include "core/NumeralEx.h"
#include "core/Reference.h"
#include "platform/async/Sequence.h"
#include "platform/engine/Math.h"
#include "platform/rig/RigDataAsset.h"
#include "state/progression/BattleStageData.h"
#include "state/progression/StageType.h"

namespace platform::engine {
class Behaviour;
}

namespace Orvane {
class DungeonDialog;
class ItemLotteryManager;
class ItemRewardDialog;
class ItemStatusIconControllerManager;
class PlayerDataManager;
class TaskDialogManager;
}  // namespace Orvane

namespace Orvane::MainGame {

class BattleSpecialMoveManager;
class EnemyUnitManager;

// The stage fade's animations the flows run.
enum class FadeAnimation : int32_t { RightOut = 4, LeftIn = 5, FadeIn = 95, FadeOut = 96 };

class IBattleFlowHud {
 public:
  virtual ~IBattleFlowHud() = default;

  // Set-up, once when the scene starts. The channel managers come in the HUD's order:
  // level-up status, hero status, other, shop, comrade status, dungeon, hero sub-status.
  virtual void Initialize(PlayerDataManager& /*player*/, EnemyUnitManager* /*enemies*/,
                          BattleSpecialMoveManager* /*specialMoves*/, Reference<bool> /*isBattle*/,
                          Reference<bool> /*isPossibleOpenDialog*/,
                          std::vector<platform::engine::Behaviour*> /*channelManagerList*/) {}
  virtual void SetChallengeBossButton(std::function<void()> /*onChallengeBoss*/) {}
  virtual void SetStartRankingBattle(std::function<void(int32_t)> /*onChallengeRanking*/) {}
  virtual void SetBattleTimeUpCallback(std::function<void()> /*onEndBattleTime*/) {}
  // The scene opens covered by the stage fade.
  virtual void StageFadeOutComplete() {}

  // The stage banner and the buttons that depend on the stage type.
  // The run's own data: the stage gauge follows its wave index.
  virtual void SetStageStatus(BattleStageData&) {}
  // The panel follows the run's own data (its reward and damage lines).
  virtual void SetBattleStatusPanel(BattleStageData&, std::function<void()> /*onClickButton*/) {}
  virtual void CloseBattleStatusPanel() {}
  // One battle tick of the panel's timer; its time-up is the action of
  // SetBattleTimeUpCallback.
  virtual void TimerUpdate() {}

  // Sequences a flow runs to their end.
  virtual platform::async::Sequence StartStageFadeAnimationSequence(FadeAnimation) { co_return; }
  // The fade without waiting; the callback at its end.
  virtual void StartStageFadeAnimation(FadeAnimation, std::function<void()> callback) {
    if (callback) callback();
  }
  // The boss entrance; it starts the boss backdrop's fade through the callback.
  virtual platform::async::Sequence StartBossAppearanceDirectionSequence(
      EnemyType, std::shared_ptr<platform::rig::RigDataAsset> /*enemyRigData*/, std::vector<RarityType> /*rarities*/,
      std::function<void()> onStartBackgroundFade) {
    if (onStartBackgroundFade) onStartBackgroundFade();
    co_return;
  }
  virtual platform::async::Sequence StartTimeupAnimation() { co_return; }
  virtual platform::async::Sequence StageClearAnimation() { co_return; }

  // The hero-defeat direction.
  virtual void OpenHeroDeadDialog(const BattleStageData&, std::function<void()> callback) {
    if (callback) callback();
  }
  // The ranking battle's result; no score after a cancel.
  virtual void OpenRankingBattleDialog(const Utility::NumeralEx* /*score*/, const Utility::NumeralEx& /*highScore*/) {}
  // A failed ranking entry; the default opens the app's error dialog.
  virtual void OpenErrorDialog(int32_t errorCode);
  virtual void OpenOfflineRewardDialog() {}
  // Opens what the lottery has to draw; the end callback at once when nothing opened.
  virtual void CheckLotItem(std::function<void()> endCallback) {
    if (endCallback) endCallback();
  }
  // One flying icon of a sacred box from its screen position, through the HUD's
  // sacred-box icon controller.
  virtual void FlySacredBox(RarityType, platform::engine::Vector2) {}

  // What the start-up and the screens reach through the HUD; none without one.
  virtual TaskDialogManager* GetTaskDialogManager() { return nullptr; }
  // The dungeon results and the level jump.
  virtual DungeonDialog* GetDungeonDialog() { return nullptr; }
  virtual ItemRewardDialog* GetItemRewardDialog() { return nullptr; }
  // The draw screen the shop's gacha tab opens.
  virtual ItemLotteryManager* GetItemLotteryManager() { return nullptr; }
  virtual ItemStatusIconControllerManager* GetItemStatusIconControllerManager() { return nullptr; }
  // Drops what holds on to the state (the queue) before the state goes.
  virtual void ReleaseQueue() {}
};

}  // namespace Orvane::MainGame
