#include "battle/core/WaitForBattleUpdate.h"

#include "battle/core/BattleUtility.h"
#include "platform/engine/Log.h"

namespace Orvane::MainGame {

namespace {
// Battle waits run after the async library's fixed-step resumptions.
[[maybe_unused]] const bool kDeclared =
    platform::engine::DeclareService<BattleWaitQueue>("maingame.battle_waits", 210, platform::engine::kFixedStepEnd);
}  // namespace

const WaitForBattleUpdate WaitForBattleUpdate::Update{};

WaitForBattleUpdate::Awaiter::~Awaiter() {
  if (queue_) queue_->Remove(this);
}

void WaitForBattleUpdate::Awaiter::Suspend(std::coroutine_handle<> h,
                                           std::shared_ptr<platform::async::detail::Life> life) {
  BattleWaitQueue* queue = BattleWaitQueue::Current();
  if (!queue) {
    platform::engine::Log::Error("battle wait without a running engine");
    return;
  }
  handle_ = h;
  life_ = std::move(life);
  queue->Add(this);
}

bool WaitForBattleUpdate::Awaiter::Step() {
  if (!BattleUtility::IsBattleNow()) return false;
  if (!timed_) return true;
  time_ -= BattleUtility::Current()->Time().SpeedUpDeltaTime();
  return !(time_ > 0);
}

BattleWaitQueue* BattleWaitQueue::Current() {
  platform::engine::Engine* e = platform::engine::Engine::Current();
  return e ? e->TryGetService<BattleWaitQueue>() : nullptr;
}

void BattleWaitQueue::Add(WaitForBattleUpdate::Awaiter* waiter) {
  waiter->queue_ = this;
  waiter->index_ = waiters_.size();
  waiters_.push_back(waiter);
  ++count_;
}

void BattleWaitQueue::Remove(WaitForBattleUpdate::Awaiter* waiter) {
  if (waiter->index_ < waiters_.size() && waiters_[waiter->index_] == waiter) waiters_[waiter->index_] = nullptr;
  waiter->queue_ = nullptr;
  --count_;
}

void BattleWaitQueue::OnFixedStepEnd() {
  // Waits added while the pass runs are first counted at the next step's end.
  const size_t n = waiters_.size();
  ++running_;
  for (size_t i = 0; i < n; ++i) {
    WaitForBattleUpdate::Awaiter* w = waiters_[i];
    if (!w) continue;
    if (w->life_ && !w->life_->Alive()) {
      Remove(w);  // its sequence was stopped; the frame goes with it
      continue;
    }
    if (!w->Step()) continue;
    Remove(w);
    platform::async::detail::Resume(w->handle_, w->life_);
  }
  --running_;
  if (running_ == 0) {
    size_t out = 0;
    for (size_t i = 0; i < waiters_.size(); ++i) {
      if (!waiters_[i]) continue;
      waiters_[i]->index_ = out;
      waiters_[out++] = waiters_[i];
    }
    waiters_.resize(out);
  }
}

void BattleWaitQueue::OnShutdown() {
  for (auto* w : waiters_)
    if (w) w->queue_ = nullptr;
  waiters_.clear();
  count_ = 0;
}

}  // namespace Orvane::MainGame
