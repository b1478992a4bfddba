#include "battle/core/BattleTimeManager.h"

#include "battle/core/BattleUtility.h"
#include "battle/core/WaitForBattleUpdate.h"
#include "platform/async/Runtime.h"
#include "platform/async/Waits.h"
#include "platform/engine/Time.h"

namespace Orvane::MainGame {

using platform::engine::Time;

BattleTimeManager::BattleTimeManager() { timerDataList_.reserve(32); }

BattleTimeManager::~BattleTimeManager() { Unsubscribe(); }

void BattleTimeManager::Unsubscribe() {
  if (userStatus_ && subscription_) userStatus_->OnChangeSpeedUp().Disconnect(subscription_);
  subscription_ = 0;
  userStatus_ = nullptr;
}

float BattleTimeManager::DeltaTime() const {
  const int64_t nanos = Time::DeltaNanos();
  if (nanos != deltaNanos_) {
    deltaNanos_ = nanos;
    deltaSeconds_ = Time::DeltaTime();
  }
  return deltaSeconds_;
}
float BattleTimeManager::UnscaledDeltaTime() const { return Time::UnscaledDeltaTime(); }
bool BattleTimeManager::IsStop() const { return Time::TimeScale() == 0.0f; }

void BattleTimeManager::Initialize(ISpeedUpStatus& userStatus, platform::engine::Component& host) {
  platform::async::StartCoroutine(host, TimerPass(true));
  platform::async::StartCoroutine(host, TimerPass(false));
  Unsubscribe();
  userStatus_ = &userStatus;
  isSpeedUp_ = userStatus.IsSpeedUp();
  subscription_ = userStatus.OnChangeSpeedUp().Connect([this] { isSpeedUp_ = userStatus_->IsSpeedUp(); });
}

void BattleTimeManager::SetTimer(float timer, std::function<void()> callback, bool isFixedUpdate) {
  timerDataList_.push_back({isFixedUpdate, timer, std::move(callback)});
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

platform::async::Sequence BattleTimeManager::TimerPass(bool isFixedUpdate) {
  // Nothing in the step or frame that started the pass.
  for (;;) {
    if (isFixedUpdate)
      co_await WaitForBattleUpdate::Update.StepEnd();
    else
      co_await platform::async::NextFrame();
    TimerUpdate(isFixedUpdate);
  }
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
