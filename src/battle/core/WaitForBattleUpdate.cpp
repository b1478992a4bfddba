/*
 * Queues suspended battle waits and settles them at the end of each fixed step. An awaiter enters
 * through Suspend or StartPass and remembers its queue and index, so it can take itself out when
 * destroyed. Leaving only nulls its slot, which keeps the other indices valid while a list is
 * being walked. Each step runs the step-end list before the battle waits, and the holes are closed
 * once no run is in progress.
 */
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
  // A second Add would overwrite index_ and leave the old slot still pointing here, so an awaiter
  // already queued leaves first.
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
  // With 0.05 left and a delta of 0.02, the wait passes 0.03 and 0.01 and ends on the third step,
  // below zero.
  time_ -= BattleUtility::Current()->Time().SpeedUpDeltaTime();
  return !(time_ > 0);
}

BattleWaitQueue* BattleWaitQueue::Current() {
  platform::engine::Engine* e = platform::engine::Engine::Current();
  return e ? e->TryGetService<BattleWaitQueue>() : nullptr;
}

void BattleWaitQueue::Add(WaitForBattleUpdate::Awaiter* waiter) {
  List& list = ListOf(waiter);
  waiter->queue_ = this;
  waiter->index_ = list.items.size();
  list.items.push_back(waiter);
  ++(waiter->stepEnd_ ? stepEndCount_ : count_);
}

void BattleWaitQueue::Remove(WaitForBattleUpdate::Awaiter* waiter) {
  List& list = ListOf(waiter);
  if (waiter->index_ < list.items.size() && list.items[waiter->index_] == waiter) {
    list.items[waiter->index_] = nullptr;
    ++list.holes;
  }
  waiter->queue_ = nullptr;
  --(waiter->stepEnd_ ? stepEndCount_ : count_);
}

void BattleWaitQueue::OnFixedStepEnd() {
  ++running_;
  RunList(stepEnds_);
  RunList(waiters_);
  --running_;
  // Compacting moves entries and rewrites indices, so a nested run must leave it to the outermost
  // one, whose loop still counts by the old positions.
  if (running_ == 0) {
    Compact(stepEnds_);
    Compact(waiters_);
  }
}

void BattleWaitQueue::RunList(List& list) {
  // Waits added while the pass runs are first counted at the next step's end.
  const size_t n = list.items.size();
  for (size_t i = 0; i < n; ++i) {
    WaitForBattleUpdate::Awaiter* w = list.items[i];
    if (!w) continue;
    if (w->life_ && !w->life_->Alive()) {
      Remove(w);  // its sequence was stopped; the frame goes with it
      continue;
    }
    if (!w->stepEnd_ && !w->Step()) continue;
    if (w->pass_) {
      RunPass(list, i);
      continue;
    }
    // Removed before resuming: the awaiter lives in the coroutine's frame, which may be gone or
    // waiting again afterwards, so w is not read after the call.
    Remove(w);
    platform::async::detail::Resume(w->handle_, w->life_);
  }
}

void BattleWaitQueue::RunPass(List& list, size_t index) {
  WaitForBattleUpdate::Awaiter* pass = list.items[index];
  // Out of the queue before the call, so a non-null queue_ afterwards shows that the pass was
  // queued again while it ran.
  Remove(pass);
  {
    BattlePassScope scope(pass->life_.get());
    pass->pass_(pass->passTarget_);
  }
  // Its next wait, made after the call as the coroutine's co_await would make it. Last
  // in the list with nothing queued behind it, its own place is where the end would be.
  if (pass->queue_) return;
  // At index 4 of 5 the slot is reused; had a wait joined during the call, the size would be 6 and
  // the pass would go behind it.
  if (index + 1 == list.items.size() && list.items[index] == nullptr) {
    list.items[index] = pass;
    --list.holes;
    pass->queue_ = this;
    pass->index_ = index;
    ++(pass->stepEnd_ ? stepEndCount_ : count_);
    return;
  }
  Add(pass);
}

void BattleWaitQueue::Compact(List& list) {
  if (list.holes == 0) return;
  list.holes = 0;
  size_t out = 0;
  for (size_t i = 0; i < list.items.size(); ++i) {
    WaitForBattleUpdate::Awaiter* w = list.items[i];
    if (!w) continue;
    // Order is kept: [a, null, c] becomes [a, c], with c's index going from 2 to 1.
    w->index_ = out;
    list.items[out++] = w;
  }
  list.items.resize(out);
}

void BattleWaitQueue::OnShutdown() {
  for (List* list : {&stepEnds_, &waiters_}) {
    // Awaiters destroyed after this find no queue and do not call back into it.
    for (auto* w : list->items)
      if (w) w->queue_ = nullptr;
    list->items.clear();
    list->holes = 0;
  }
  count_ = 0;
  stepEndCount_ = 0;
}

}  // namespace Orvane::MainGame
