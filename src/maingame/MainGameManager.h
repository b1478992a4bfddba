#pragma once
// The main scene's manager, as far as the battle's tick needs it: the battle state,
// the fixed-step accumulator that turns the battle speed into whole battle ticks, the
// gated tick, and the speed-up rate of the battle clock. The battle manager's tick
// and the HUD timer stand behind two hooks until they exist; the tutorial's hold and a
// started reincarnation are plain inputs.
#include <cstdint>
#include <functional>

#include "battle/core/SpeedUpStatus.h"
#include "core/Reference.h"
#include "platform/engine/Component.h"

namespace Orvane {
class CooperationDataController;
class ReincarnationController;
}

namespace Orvane::MainGame {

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

  BattleType GetBattleType() const { return battleType_; }
  void SetBattleType(BattleType type) { battleType_ = type; }
  // The tutorial holds the battle.
  bool IsStopBattle() const { return isStopBattle_; }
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

  // One battle tick (the battle manager's) and the HUD's battle timer.
  std::function<void()> battleTick;
  std::function<void()> timerUpdate;

  // The tick set: Direction, Battle, NormalBattleClear, BattleCancel, BattleClear.
  static bool IsTickState(BattleType type);
  // Views handed to the battle.
  Reference<bool> IsBattleView() const;
  Reference<bool> IsHeroInvincibleView() const;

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
  void OnApplicationFocus(bool hasFocus) override;

 private:
  void Unsubscribe();

  BattleType battleType_ = BattleType::Initialize;
  bool isStopBattle_ = false;
  bool isStartReincarnation_ = false;
  const ReincarnationController* reincarnation_ = nullptr;
  float updateCount_ = 0;
  int64_t tickCount_ = 0;
  ISpeedUpStatus* userStatus_ = nullptr;
  uint64_t subscription_ = 0;
  CooperationDataController* cooperation_ = nullptr;
};

}  // namespace Orvane::MainGame
