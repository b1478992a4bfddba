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

bool WaitForBattleUpdate::Awaiter::StartPass(void (*run)(void*), void* target,
                                             std::shared_ptr<platform::async::detail::Life> life) {
  BattleWaitQueue* queue = BattleWaitQueue::Current();
  if (!queue) {
    platform::engine::Log::Error("battle wait without a running engine");
    return false;
  }
  Leave();
  pass_ = run;
  passTarget_ = target;
  life_ = std::move(life);
  queue->Add(this);
  return true;
}

void WaitForBattleUpdate::Awaiter::Leave() {
  if (queue_) queue_->Remove(this);
}

bool WaitForBattleUpdate::Awaiter::Step() {
  if (stepEnd_) return true;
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
  std::vector<WaitForBattleUpdate::Awaiter*>& list = ListOf(waiter);
  waiter->queue_ = this;
  waiter->index_ = list.size();
  list.push_back(waiter);
  ++(waiter->stepEnd_ ? stepEndCount_ : count_);
}

void BattleWaitQueue::Remove(WaitForBattleUpdate::Awaiter* waiter) {
  std::vector<WaitForBattleUpdate::Awaiter*>& list = ListOf(waiter);
  if (waiter->index_ < list.size() && list[waiter->index_] == waiter) list[waiter->index_] = nullptr;
  waiter->queue_ = nullptr;
  --(waiter->stepEnd_ ? stepEndCount_ : count_);
}

void BattleWaitQueue::OnFixedStepEnd() {
  ++running_;
  RunList(stepEnds_);
  RunList(waiters_);
  --running_;
  if (running_ == 0) {
    Compact(stepEnds_);
    Compact(waiters_);
  }
}

void BattleWaitQueue::RunList(std::vector<WaitForBattleUpdate::Awaiter*>& list) {
  // Waits added while the pass runs are first counted at the next step's end.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    WaitForBattleUpdate::Awaiter* w = list[i];
    if (!w) continue;
    if (w->life_ && !w->life_->Alive()) {
      Remove(w);  // its sequence was stopped; the frame goes with it
      continue;
    }
    if (!w->Step()) continue;
    Remove(w);
    if (w->pass_)
      RunPass(w);
    else
      platform::async::detail::Resume(w->handle_, w->life_);
  }
}

void BattleWaitQueue::RunPass(WaitForBattleUpdate::Awaiter* pass) {
  {
    BattlePassScope scope(pass->life_.get());
    pass->pass_(pass->passTarget_);
  }
  // Its next wait, made after the call as the coroutine's co_await would make it.
  if (!pass->queue_) Add(pass);
}

void BattleWaitQueue::Compact(std::vector<WaitForBattleUpdate::Awaiter*>& list) {
  size_t out = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i]) continue;
    list[i]->index_ = out;
    list[out++] = list[i];
  }
  list.resize(out);
}

void BattleWaitQueue::OnShutdown() {
  for (auto* list : {&stepEnds_, &waiters_}) {
    for (auto* w : *list)
      if (w) w->queue_ = nullptr;
    list->clear();
  }
  count_ = 0;
  stepEndCount_ = 0;
}

}  // namespace Orvane::MainGame
