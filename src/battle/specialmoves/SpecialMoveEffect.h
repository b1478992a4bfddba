#pragma once
// A full-screen animation shared by the running moves (hot wind, the lion, the rain of
// the tornado): shown while at least one move wants it, hidden with its type's end
// animation or fade. A rig UI graphic with its own animation state, advanced per frame
// in speed-up battle time.
#include <functional>
#include <memory>
#include <set>

#include "platform/engine/Component.h"
#include "platform/rig/AnimationState.h"
#include "platform/rig/RigDataAsset.h"
#include "platform/rig/Skeleton.h"

namespace Orvane::MainGame {

class SpecialMoveInvocationBase;

class SpecialMoveEffect : public platform::engine::Behaviour {
 public:
  enum class EffectType { HotWind = 0, Lion = 1, Rain = 2 };
  using OnComplete = std::function<void()>;
  using OnEvent = std::function<void(const platform::rig::EventData&)>;
  static constexpr float FadeTime = 1.0f;

  ~SpecialMoveEffect() override;

  // Scene set-up: the type and the rig; the effect starts hidden.
  void Setup(EffectType effectType, std::shared_ptr<platform::rig::RigDataAsset> rig);
  EffectType GetEffectType() const { return effectType_; }

  void SetActive(SpecialMoveInvocationBase* invocation, bool isActive, OnComplete onComplete, OnEvent onEvent);
  // Wanted while the invocation runs.
  void SetActive(SpecialMoveInvocationBase* invocation, OnComplete onComplete, OnEvent onEvent);
  // Shows or hides by the type, on a change only.
  virtual void SetActive(OnComplete onComplete, OnEvent onEvent);
  void Clear();

  bool IsActive() const { return !specialMoveInvocationList_.empty(); }
  // Shown as far as the moves are concerned (an end animation or fade may still run).
  bool IsActiveStatus() const { return isActiveStatus_; }
  bool IsFading() const { return fading_; }
  float Alpha() const;
  platform::rig::SkeletonGraphic* EffectAnimation() const { return effectAnimation_; }
  platform::rig::AnimationState* GetAnimationState() const { return state_.get(); }
  // The animation of track 0, or empty.
  std::string CurrentAnimation() const;

 protected:
  void Update() override;

 private:
  void Show(OnComplete onComplete, OnEvent onEvent);
  void Hide(OnComplete onComplete, OnEvent onEvent);
  // Tracks cleared, the setup pose, `name` played and applied at once.
  void PlayFromSetup(const char* name, bool loop);
  void Play(const char* name, bool loop);
  void Advance(float deltaTime);
  void FitParent();
  void Unhook();

  EffectType effectType_ = EffectType::HotWind;
  platform::rig::SkeletonGraphic* effectAnimation_ = nullptr;
  std::unique_ptr<platform::rig::AnimationState> state_;
  bool isActiveStatus_ = false;
  bool fading_ = false;
  float fadeTimer_ = 0;
  std::set<SpecialMoveInvocationBase*> specialMoveInvocationList_;
  // What the next completion of track 0 does, and where events go.
  std::function<void()> onTrackComplete_;
  OnEvent onEvent_;
  uint64_t completeId_ = 0;
  uint64_t eventId_ = 0;
};

}  // namespace Orvane::MainGame
