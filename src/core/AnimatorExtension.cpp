#include "core/AnimatorExtension.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/Runtime.h"
#include "platform/async/Waits.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Orvane::AnimatorExtension {

using platform::async::Runtime;
using platform::engine::Handle;

namespace {

double ClockFor(const Animator& animator) {
  switch (animator.GetUpdateMode()) {
    case Animator::UpdateMode::AnimatePhysics:
      return platform::engine::NanosToSeconds(platform::engine::Engine::Require().Times().fixedTimeNanos);
    case Animator::UpdateMode::UnscaledTime:
      return platform::engine::Time::UnscaledTime();
    case Animator::UpdateMode::Normal:
      break;
  }
  return platform::engine::Time::GameTime();
}

void PlayInPhase(Animator& animator, const std::string& name, double length, int layer) {
  const double phase = length > 0 ? std::fmod(ClockFor(animator), length) / length : 0.0;
  animator.Play(name, layer, static_cast<float>(phase));
  animator.Update(0);
}

// The replays waiting for the end of the next frame. Badges show and hide often, so a
// replay keeps its clip's name and length in a reused slot and the queued steps carry
// only the slot's number: they fit std::function's inline room and allocate nothing.
struct UnificationReplays final : Runtime::Extension {
  struct Entry {
    Handle<Animator> animator;
    std::string name;
    double length = 0;
    int layer = 0;
  };
  std::vector<Entry> entries;
  std::vector<uint32_t> freeSlots;

  uint32_t Take(Animator& animator, const std::string& name, double length, int layer) {
    uint32_t slot;
    if (!freeSlots.empty()) {
      slot = freeSlots.back();
      freeSlots.pop_back();
    } else {
      slot = static_cast<uint32_t>(entries.size());
      entries.emplace_back();
    }
    Entry& e = entries[slot];
    e.animator = &animator;
    e.name.assign(name);
    e.length = length;
    e.layer = layer;
    return slot;
  }
  void Replay(uint32_t slot) {
    if (slot >= entries.size()) return;
    Entry& e = entries[slot];
    Animator* a = e.animator.Get();
    e.animator.Reset();
    // The slot is free before the play, which may queue another replay into it.
    const std::string name = e.name;
    const double length = e.length;
    const int layer = e.layer;
    freeSlots.push_back(slot);
    if (a != nullptr && a->IsActiveAndEnabled()) PlayInPhase(*a, name, length, layer);
  }
  void OnShutdown() override {
    entries.clear();
    freeSlots.clear();
  }
};

// Watches layer 0 frame by frame; done(true) when the state has finished, done(false)
// when the watch is dropped because the object went inactive or away.
void Watch(Animator& animator, const std::string& name, std::function<void(bool)> done) {
  struct Shared {
    bool over = false;
    uint64_t disabledConnection = 0;
  };
  auto shared = std::make_shared<Shared>();
  Handle<Animator> handle(&animator);
  // Only the object going inactive (or away) drops the watch; an animator switched off
  // alone just holds its state, and the watch goes on when it is switched on again.
  shared->disabledConnection = animator.Disabled().Connect([shared](platform::engine::DisableReason why) {
    if (why != platform::engine::DisableReason::Behaviour) shared->over = true;
  });

  Runtime::Get().Poll([handle, name, shared, done = std::move(done)] {
    Animator* a = handle.Get();
    const bool dropped = shared->over || a == nullptr || !a->GetGameObject().ActiveInHierarchy();
    bool finished = false;
    if (!dropped) {
      const auto info = a->GetCurrentAnimatorStateInfo(0);
      finished = !(info.IsName(name) && info.normalizedTime < 1.0f);
      if (!finished) return false;
    }
    shared->over = true;
    if (a != nullptr) a->Disabled().Disconnect(shared->disabledConnection);
    if (done) done(finished);
    return true;
  });
}

// From normalize on layer 0 when it is above 0, else from the start on the first layer
// with the state, also when that state is the one playing (a finished state would
// otherwise end the wait at once).
void PlayFrom(Animator& animator, const std::string& name, float normalize) {
  if (normalize > 0)
    animator.Play(name, 0, normalize);
  else
    animator.Play(name, -1, 0.0f);
  animator.Update(0);
}

}  // namespace

void PlayUnification(Animator& animator, const std::string& name, int layer) {
  const auto* controller = animator.RuntimeAnimatorController();
  const platform::ui::AnimationClip* clip = controller ? controller->FindClip(name) : nullptr;
  if (clip == nullptr) throw std::invalid_argument("PlayUnification: the animator has no clip '" + name + "'");
  // Read before the play: a state's behaviour may change the controller.
  const double length = clip->length;
  const std::string clipName = clip->name;
  UnificationReplays& replays = Runtime::Get().Ext<UnificationReplays>();
  const uint32_t slot = replays.Take(animator, clipName, length, layer);
  PlayInPhase(animator, clipName, length, layer);

  UnificationReplays* queue = &replays;
  Runtime::Get().NextFrame([queue, slot] {
    if (slot < queue->entries.size() && queue->entries[slot].animator)
      Runtime::Get().EndOfFrame([queue, slot] { queue->Replay(slot); });
    else
      queue->Replay(slot);
  });
}

void PlayCallback(Animator& animator, const std::string& name, std::function<void()> callback, float normalize) {
  PlayFrom(animator, name, normalize);
  Watch(animator, name, [callback = std::move(callback)](bool finished) {
    if (finished && callback) callback();
  });
}

platform::async::Sequence PlaySequence(Animator& animator, std::string name, float normalize) {
  auto ended = std::make_shared<bool>(false);
  PlayFrom(animator, name, normalize);
  Watch(animator, name, [ended](bool) { *ended = true; });
  // A named wait: GCC 12 may destroy a temporary of a co_await expression twice.
  platform::async::WaitUntil wait([ended] { return *ended; });
  co_await wait;
}

}  // namespace Orvane::AnimatorExtension
