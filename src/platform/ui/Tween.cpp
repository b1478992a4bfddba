/*
 * Eases floats frame by frame from a pool of reusable slots held as an engine service. Run fills a
 * slot and returns its index with its generation; Step, driven by the frame update or by StepAll,
 * advances the running slots and hands values through Evaluate to the apply action. Short of
 * shutdown, a tween ends through Release, which bumps the generation so that old ids stop
 * matching.
 */
#include "platform/ui/Tween.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"

namespace platform::ui {

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  constexpr float kPi = std::numbers::pi_v<float>;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    // The two halves meet at 0.5: t 0.25 gives 0.125 and t 0.75 gives 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
  }
  return t;
}

namespace {

struct Slot {
  uint32_t generation = 1;
  bool running = false;
  engine::Handle<engine::Behaviour> owner;
  TweenParams params;
  float elapsed = 0;
  uint64_t startedAt = 0;  // the step it was started in
  std::function<void(float)> apply;
  std::function<void()> onComplete;
};

// The pool: a deque, so an action that starts a tween never moves a running one.
struct TweenPool : engine::EngineService {
  std::deque<Slot> slots;
  std::vector<uint32_t> free;
  size_t running = 0;
  uint64_t step = 0;

  void OnFrameUpdate() override { Step(); }
  void OnShutdown() override {
    slots.clear();
    free.clear();
    running = 0;
  }

  // Call this once, and for a running slot only: a second call would put the index on the free
  // list twice and miscount running. Clearing the actions also drops whatever they captured.
  void Release(uint32_t i) {
    Slot& s = slots[i];
    s.running = false;
    ++s.generation;
    s.owner.Reset();
    s.apply = nullptr;
    s.onComplete = nullptr;
    free.push_back(i);
    --running;
  }

  void Step() {
    if (running == 0) return;
    const float scaled = engine::Time::DeltaTime(), unscaled = engine::Time::UnscaledDeltaTime();
    // Tweens started by an action this step wait for the next.
    ++step;
    // Slots appended by an action during the loop lie past n; a free slot reused ahead of i is
    // caught by startedAt.
    const size_t n = slots.size();
    for (uint32_t i = 0; i < n; ++i) {
      Slot& s = slots[i];
      if (!s.running || s.startedAt == step) continue;
      engine::Behaviour* owner = s.owner.Get();
      if (!owner || !owner->IsActiveAndEnabled()) {
        Release(i);
        continue;
      }
      s.elapsed += s.params.unscaled ? unscaled : scaled;
      // Zero or negative seconds end at the first step, which also avoids the division. From 10 to
      // 20 over 2 seconds with OutQuad, 0.5 elapsed gives t 0.25, eased 0.4375, value 14.375.
      const bool done = s.params.seconds <= 0 || s.elapsed >= s.params.seconds;
      const float t = done ? 1.0f : s.elapsed / s.params.seconds;
      // Checking running alone afterwards is not enough, since the action may stop this tween and
      // start another that takes the same slot.
      const uint32_t generation = s.generation;
      if (s.apply) s.apply(s.params.from + (s.params.to - s.params.from) * Evaluate(s.params.ease, t));
      // The action may have stopped it.
      if (!done || !s.running || s.generation != generation) continue;
      // Taken out before Release clears it and called after, so the completion can start a tween
      // in this very slot.
      std::function<void()> complete = std::move(s.onComplete);
      Release(i);
      if (complete) complete();
    }
  }
};
[[maybe_unused]] const bool kTweensDeclared = engine::DeclareService<TweenPool>("ui.tweens", 800, engine::kFrameUpdate);

TweenPool* Pool() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->TryGetService<TweenPool>() : nullptr;
}

}  // namespace

TweenId Tween::Run(engine::Behaviour& owner, TweenParams params, std::function<void(float)> apply,
                   std::function<void()> onComplete) {
  TweenPool* pool = Pool();
  if (!pool) return {};
  uint32_t i;
  if (!pool->free.empty()) {
    i = pool->free.back();
    pool->free.pop_back();
  } else {
    i = static_cast<uint32_t>(pool->slots.size());
    pool->slots.emplace_back();
  }
  Slot& s = pool->slots[i];
  s.running = true;
  s.owner = &owner;
  s.params = params;
  s.elapsed = 0;
  s.startedAt = pool->step;
  s.apply = std::move(apply);
  s.onComplete = std::move(onComplete);
  ++pool->running;
  if (s.apply) s.apply(params.from);
  return {i, s.generation};
}

bool Tween::IsRunning(TweenId id) {
  TweenPool* pool = Pool();
  return pool && id && id.slot < pool->slots.size() && pool->slots[id.slot].running &&
         pool->slots[id.slot].generation == id.generation;
}

bool Tween::Stop(TweenId id) {
  if (!IsRunning(id)) return false;
  Pool()->Release(id.slot);
  return true;
}

void Tween::StopAll(const engine::Behaviour& owner) {
  TweenPool* pool = Pool();
  if (!pool) return;
  for (uint32_t i = 0; i < pool->slots.size(); ++i)
    if (pool->slots[i].running && pool->slots[i].owner.Get() == &owner) pool->Release(i);
}

size_t Tween::RunningCount() {
  TweenPool* pool = Pool();
  return pool ? pool->running : 0;
}

// Adds a full step on top of the engine's own, so a call in the same frame moves tweens twice by
// that frame's time.
void Tween::StepAll() {
  if (TweenPool* pool = Pool()) pool->Step();
}

}  // namespace platform::ui
