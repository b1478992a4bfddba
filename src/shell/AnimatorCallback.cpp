/*
 * Both behaviours look up the Animator on their own object at first need and keep the pointer;
 * without one, the calls meant for it do nothing. Animation events come in by name through
 * OnAnimationEvent and end in the stored callback, while AnimatorEx needs no caller, since being
 * enabled starts its clip.
 */
#include "shell/AnimatorCallback.h"

#include "core/AnimatorExtension.h"
#include "platform/engine/GameObject.h"

namespace Orvane {

using platform::ui::Animator;

Animator* AnimatorCallback::GetAnimator() {
  if (!animator) animator = GetGameObject().GetComponent<Animator>();
  return animator;
}

void AnimatorCallback::SetFunctionCallback(std::function<void(int)> cb) { callback = std::move(cb); }

void AnimatorCallback::Function(int value) {
  if (callback) callback(value);
}

void AnimatorCallback::Play(const std::string& animationName) {
  if (Animator* a = GetAnimator()) a->Play(animationName);
}

void AnimatorCallback::Play(const std::string& animationName, int layer) {
  if (Animator* a = GetAnimator()) a->Play(animationName, layer);
}

// The start is a whole number, so a fraction is cut before it gets here: 0.5 arrives as 0, the
// start.
void AnimatorCallback::Play(const std::string& animationName, int layer, int normal) {
  if (Animator* a = GetAnimator()) a->Play(animationName, layer, static_cast<float>(normal));
}

void AnimatorCallback::PlayCallback(const std::string& name, std::function<void()> cb, float normalize) {
  if (Animator* a = GetAnimator()) AnimatorExtension::PlayCallback(*a, name, std::move(cb), normalize);
}

void AnimatorCallback::AnimationUpdate(float value) {
  if (Animator* a = GetAnimator()) a->Update(value);
}

platform::ui::AnimatorStateInfo AnimatorCallback::GetCurrentAnimatorStateInfo(int layerIndex) {
  Animator* a = GetAnimator();
  return a ? a->GetCurrentAnimatorStateInfo(layerIndex) : platform::ui::AnimatorStateInfo{};
}

// False means the event was not taken; the name must match exactly.
bool AnimatorCallback::OnAnimationEvent(const std::string& functionName, int intParameter) {
  if (functionName != "Function") return false;
  Function(intParameter);
  return true;
}

Animator* AnimatorEx::GetAnimator() {
  if (!animator) animator = GetGameObject().GetComponent<Animator>();
  return animator;
}

void AnimatorEx::OnEnable() {
  Animator* a = GetAnimator();
  const auto* controller = a ? a->RuntimeAnimatorController() : nullptr;
  if (!controller || controller->AnimationClips().empty()) return;
  const platform::ui::AnimationClip& clip = controller->AnimationClips().front();
  if (isUnification) {
    AnimatorExtension::PlayUnification(*a, clip.name, -1);
    return;
  }
  // Play wants a share of the clip, not seconds: addTime 0.5 in a 2 second clip gives 0.25. A clip
  // of length 0 starts at 0 instead of dividing by zero.
  a->Play(clip.name, 0, clip.length > 0 ? addTime / clip.length : 0.0f);
}

}  // namespace Orvane
