#include "platform/ui/Animator.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace platform::ui {

void AnimatorController::AddClip(AnimationClip clip) { clips_.push_back(std::move(clip)); }

void AnimatorController::AddState(int layer, std::string stateName, std::string clipName, float speed) {
  if (layer < 0) return;
  if (static_cast<int>(layers_.size()) <= layer) layers_.resize(static_cast<size_t>(layer) + 1);
  layers_[static_cast<size_t>(layer)].push_back({std::move(stateName), std::move(clipName), speed});
}

void AnimatorController::AddClipState(const std::string& name, float length, bool loop, int layer) {
  AddClip({name, length, loop});
  AddState(layer, name, name);
}

const AnimatorController::State* AnimatorController::FindState(int layer, const std::string& stateName) const {
  if (layer < 0 || layer >= LayerCount()) return nullptr;
  for (const auto& s : layers_[static_cast<size_t>(layer)])
    if (s.name == stateName) return &s;
  return nullptr;
}

const AnimatorController::State* AnimatorController::DefaultState(int layer) const {
  if (layer < 0 || layer >= LayerCount() || layers_[static_cast<size_t>(layer)].empty()) return nullptr;
  return &layers_[static_cast<size_t>(layer)].front();
}

const AnimationClip* AnimatorController::FindClip(const std::string& clipName) const {
  for (const auto& c : clips_)
    if (c.name == clipName) return &c;
  return nullptr;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  layers_.clear();
  EnsureLayers();
}

void Animator::EnsureLayers() {
  if (!controller_) return;
  if (static_cast<int>(layers_.size()) == controller_->LayerCount()) return;
  layers_.assign(static_cast<size_t>(controller_->LayerCount()), LayerState{});
  for (int i = 0; i < controller_->LayerCount(); ++i) layers_[static_cast<size_t>(i)].state = controller_->DefaultState(i);
}

float Animator::ClipLength(const AnimatorController::State* state) const {
  if (state == nullptr || !controller_) return 0;
  const AnimationClip* clip = controller_->FindClip(state->clip);
  return clip ? clip->length : 0;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
  EnsureLayers();
  const AnimatorController::State* state = nullptr;
  if (controller_) {
    if (layer < 0) {
      for (int i = 0; i < controller_->LayerCount() && state == nullptr; ++i) {
        state = controller_->FindState(i, stateName);
        if (state != nullptr) layer = i;
      }
    } else {
      state = controller_->FindState(layer, stateName);
    }
  }
  if (state == nullptr) {
    engine::Log::Warning("Animator.Play: no state '" + stateName + "'");
    return;
  }
  LayerState& l = layers_[static_cast<size_t>(layer)];
  l.hasPending = true;
  l.pending = state;
  l.pendingNormalizedTime = normalizedTime;
}

void Animator::Update(float deltaTime) {
  EnsureLayers();
  for (LayerState& l : layers_) {
    if (l.hasPending) {
      const bool sameState = l.pending == l.state;
      l.state = l.pending;
      if (std::isfinite(l.pendingNormalizedTime)) {
        l.time = l.pendingNormalizedTime * ClipLength(l.state);
      } else if (!sameState) {
        l.time = 0;
      }
      l.hasPending = false;
      l.pending = nullptr;
    }
    if (l.state != nullptr && deltaTime > 0) l.time += deltaTime * speed_ * l.state->speed;
  }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return info;
  const LayerState& l = layers_[static_cast<size_t>(layer)];
  if (l.state == nullptr) return info;
  info.name = l.state->name;
  info.length = ClipLength(l.state);
  const AnimationClip* clip = controller_->FindClip(l.state->clip);
  info.loop = clip && clip->loop;
  // A clip without length is over as soon as it starts.
  info.normalizedTime = info.length > 0 ? l.time / info.length : 1.0f;
  return info;
}

void Animator::Update() {
  if (updateMode_ == UpdateMode::Normal) Update(engine::Time::DeltaTime());
  if (updateMode_ == UpdateMode::UnscaledTime) Update(engine::Time::UnscaledDeltaTime());
}

void Animator::FixedUpdate() {
  if (updateMode_ == UpdateMode::AnimatePhysics) Update(engine::Time::FixedDeltaTime());
}

}  // namespace platform::ui
