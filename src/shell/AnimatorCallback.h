#pragma once
// Beside an animator: AnimatorCallback gives screens short names for playing states and
// an entry point ("Function") for animation events; AnimatorEx starts the first clip of
// its animator whenever it is enabled.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Animator.h"

namespace Orvane {

class AnimatorCallback : public platform::engine::Behaviour, public platform::ui::IAnimationEventReceiver {
 public:
  // The animator of the same object unless one is set.
  platform::ui::Animator* GetAnimator();
  void SetAnimator(platform::ui::Animator* a) { animator = a; }

  void SetFunctionCallback(std::function<void(int)> callback);
  // Calls the stored callback with the value (animation events call it by name).
  void Function(int value);
  void Play(const std::string& animationName);
  void Play(const std::string& animationName, int layer);
  // From the normalized time `normal` (0 the start, 1 the end).
  void Play(const std::string& animationName, int layer, int normal);
  // Plays the state and calls back once when it has finished.
  void PlayCallback(const std::string& name, std::function<void()> callback, float normalize = 0);
  // Advances the animator at once by `value` seconds.
  void AnimationUpdate(float value);
  platform::ui::AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex);

  bool OnAnimationEvent(const std::string& functionName, int intParameter) override;

 private:
  platform::ui::Animator* animator = nullptr;
  std::function<void(int)> callback;
};

class AnimatorEx : public platform::engine::Behaviour {
 public:
  platform::ui::Animator* GetAnimator();
  void SetAnimator(platform::ui::Animator* a) { animator = a; }
  float AddTime() const { return addTime; }
  void SetAddTime(float seconds) { addTime = seconds; }
  bool IsUnification() const { return isUnification; }
  void SetIsUnification(bool value) { isUnification = value; }

 protected:
  void OnEnable() override;

 private:
  platform::ui::Animator* animator = nullptr;
  float addTime = 0;
  bool isUnification = false;
};

}  // namespace Orvane
