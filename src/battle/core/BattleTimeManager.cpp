#include "battle/core/BattleTimeManager.h"

#include "battle/core/BattleUtility.h"
#include "battle/core/WaitForBattleUpdate.h"
#include "platform/async/Runtime.h"
#include "platform/async/Waits.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace Orvane::MainGame {

using platform::engine::Time;

struct BattleTimeManager::Passes {
  BattleTimeManager* clock = nullptr;
  std::shared_ptr<platform::async::detail::Life> life;
  WaitForBattleUpdate::Awaiter fixed = WaitForBattleUpdate::Update.StepEnd();
  // The frame pass's wait in the runtime that took it.
  platform::async::Runtime* runtime = nullptr;
  platform::async::Runtime::WaitId frameWait = 0;

  // The frame the pass last ran in.
  int64_t frameRan = 0;
  bool running = false;

  void ArmFrame() { frameWait = runtime->NextFrame(platform::async::Runtime::Resumer{&RunFramePass, this}); }
  // The resting pass comes back for a frame timer in the update phase it would have run
  // in: this frame's when it has not run yet (a timer due now fires there, after the
  // next-frame waits), else the next frame's.
  void WakeFrame() {
    if (frameWait != 0 || running || !life->Alive()) return;
    if (frameRan == Time::FrameCount()) {
      ArmFrame();
    } else {
      using platform::async::TimeKind;
      frameWait = runtime->At(TimeKind::Unscaled, platform::async::Runtime::Now(TimeKind::Unscaled),
                              platform::async::Runtime::Resumer{&RunFramePass, this});
    }
  }
  ~Passes() {
    if (frameWait != 0 && platform::async::Runtime::TryGet() == runtime) runtime->Cancel(frameWait);
  }
};

BattleTimeManager::BattleTimeManager() { timerDataList_.reserve(32); }

BattleTimeManager::~BattleTimeManager() { Unsubscribe(); }

void BattleTimeManager::Unsubscribe() {
  if (userStatus_ && subscription_) userStatus_->OnChangeSpeedUp().Disconnect(subscription_);
  subscription_ = 0;
  userStatus_ = nullptr;
}

void BattleTimeManager::Initialize(ISpeedUpStatus& userStatus, platform::engine::Component& host) {
  if (!host.IsActiveAndEnabled() || host.IsDestroyRequested()) {
    platform::engine::Log::Error("cannot start the battle timers on '" + host.Name() +
                                 "': it is inactive, disabled or destroyed");
  } else {
    auto passes = std::make_unique<Passes>();
    passes->clock = this;
    passes->life = std::make_shared<platform::async::detail::Life>();
    passes->life->owner = &host;  // tasks a timer starts belong to the host
    passes->life->ownerLife = host.Life();
    host.Disabled().Connect([life = passes->life](platform::engine::DisableReason) { life->alive = false; });
    host.Destroyed().Connect([life = passes->life] { life->alive = false; });
    passes->fixed.StartPass(&RunFixedPass, passes.get(), passes->life);
    passes->runtime = &platform::async::Runtime::Get();
    // As if it ran now: its first run is in the next frame, as a first wait's would be.
    passes->frameRan = Time::FrameCount();
    if (HasFrameTimer()) passes->WakeFrame();
    passes_.push_back(std::move(passes));
  }
  Unsubscribe();
  userStatus_ = &userStatus;
  isSpeedUp_ = userStatus.IsSpeedUp();
  subscription_ = userStatus.OnChangeSpeedUp().Connect([this] { isSpeedUp_ = userStatus_->IsSpeedUp(); });
}

void BattleTimeManager::SetTimer(float timer, std::function<void()> callback, bool isFixedUpdate) {
  timerDataList_.push_back({isFixedUpdate, timer, std::move(callback)});
  if (!isFixedUpdate)
    for (auto& passes : passes_) passes->WakeFrame();
}

bool BattleTimeManager::HasFrameTimer() const {
  for (const TimerData& timer : timerDataList_)
    if (!timer.IsFixedUpdate) return true;
  return false;
}

void BattleTimeManager::TimeUpdate() { battleTime_ += DeltaTime(); }

void BattleTimeManager::TimerUpdate(bool isFixedUpdate) {
  for (size_t i = 0; i < timerDataList_.size(); ++i) {
    TimerData& timer = timerDataList_[i];
    if (timer.IsFixedUpdate != isFixedUpdate) continue;
    timer.Update(DeltaTime() * (isSpeedUp_ ? speedUpRate_ : 1.0f));
    if (timer.Timer > 0) continue;
    std::function<void()> callback = std::move(timer.Callback);
    timerDataList_.erase(timerDataList_.begin() + static_cast<std::ptrdiff_t>(i));
    --i;  // the entry that moved into this place is visited next
    if (callback) callback();
  }
}

// A pass first runs in the step or frame after the one that started it.
void BattleTimeManager::RunFixedPass(void* passes) { static_cast<Passes*>(passes)->clock->TimerUpdate(true); }

void BattleTimeManager::RunFramePass(void* target) {
  auto* passes = static_cast<Passes*>(target);
  passes->frameWait = 0;
  if (!passes->life->Alive()) return;
  passes->frameRan = Time::FrameCount();
  passes->running = true;
  {
    BattlePassScope scope(passes->life.get());
    passes->clock->TimerUpdate(false);
  }
  passes->running = false;
  // Queued again after the call while a frame timer is left; it rests otherwise (the
  // game sets none), and SetTimer wakes it.
  if (passes->clock->HasFrameTimer()) passes->ArmFrame();
}

bool WaitForBattleSeconds::KeepWaiting() {
  const float before = timer_;
  if (before > 0 && BattleUtility::IsBattleNow()) timer_ -= BattleUtility::Current()->Time().SpeedUpDeltaTime();
  return before > 0;
}

void WaitForBattleSeconds::Suspend(std::coroutine_handle<> h, std::shared_ptr<platform::async::detail::Life> life) {
  pollId_ = platform::async::Runtime::Get().Poll([this, h, life = std::move(life)] {
    if (KeepWaiting()) return false;
    pollId_ = 0;
    platform::async::detail::Resume(h, life);
    return true;
  });
}

WaitForBattleSeconds::~WaitForBattleSeconds() {
  if (pollId_)
    if (auto* rt = platform::async::Runtime::TryGet()) rt->Cancel(pollId_);
}

}  // namespace Orvane::MainGame
