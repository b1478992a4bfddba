/*
 * Keeps a set of the moves that want the effect and compares it with the state last shown, so
 * several moves can share one animation. A change leads to Show or Hide, which play the animations
 * of the effect's type. Longer runs are chained through a single slot, onTrackComplete_, that
 * holds the step to take when track 0 next completes; setting it replaces the step that was
 * waiting. Update moves the animation forward and runs the fade.
 */
#include "battle/specialmoves/SpecialMoveEffect.h"

#include <algorithm>

#include "battle/core/BattleUtility.h"
#include "battle/specialmoves/SpecialMoveInvocationBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Graphics.h"

namespace Orvane::MainGame {

SpecialMoveEffect::~SpecialMoveEffect() { Unhook(); }

// Has to run before state_ is replaced, because the two ids belong to the signals of the old
// state.
void SpecialMoveEffect::Unhook() {
  if (state_ != nullptr) {
    state_->Complete().Disconnect(completeId_);
    state_->Event().Disconnect(eventId_);
  }
  completeId_ = eventId_ = 0;
}

// Can be called again with another rig: the old state is unhooked and dropped first. Without rig
// data state_ stays null, and the play and advance steps then return early.
void SpecialMoveEffect::Setup(EffectType effectType, std::shared_ptr<platform::rig::RigDataAsset> rig) {
  effectType_ = effectType;
  if (effectAnimation_ == nullptr)
    effectAnimation_ = GetGameObject().GetOrAddComponent<platform::rig::SkeletonGraphic>();
  Unhook();
  state_.reset();
  std::shared_ptr<const platform::rig::RigData> data = rig != nullptr ? rig->GetSkeletonData() : nullptr;
  effectAnimation_->SetRigData(data);
  if (data != nullptr) {
    state_ = std::make_unique<platform::rig::AnimationState>(data);
    completeId_ = state_->Complete().Connect([this](platform::rig::TrackEntry& entry) {
      // Looping animations complete on every pass, so a completion with no waiting step is normal
      // and ignored.
      if (entry.TrackIndex() != 0 || !onTrackComplete_) return;
      // The step may set the next one.
      auto step = std::move(onTrackComplete_);
      // Emptied before the call, since emptying it afterwards would wipe out the follow-up that
      // the step has just stored.
      onTrackComplete_ = nullptr;
      step();
    });
    eventId_ = state_->Event().Connect([this](platform::rig::TrackEntry&, const platform::rig::EventData& e) {
      if (onEvent_) onEvent_(e);
    });
  }
  GetGameObject().SetActive(false);
}

void SpecialMoveEffect::SetActive(SpecialMoveInvocationBase* invocation, bool isActive, OnComplete onComplete,
                                  OnEvent onEvent) {
  // Read before the set changes, because after the insert every active move would look known.
  const bool known = specialMoveInvocationList_.contains(invocation);
  if (isActive)
    specialMoveInvocationList_.insert(invocation);
  else
    specialMoveInvocationList_.erase(invocation);
  // Each roar of a lion already shown starts it over.
  if (isActive && known && isActiveStatus_ && effectType_ == EffectType::Lion) {
    Show(std::move(onComplete), std::move(onEvent));
    return;
  }
  // With moves A and B both registered, A leaving keeps the set non-empty, so the effect stays up
  // until B leaves too.
  SetActive(std::move(onComplete), std::move(onEvent));
}

void SpecialMoveEffect::SetActive(SpecialMoveInvocationBase* invocation, OnComplete onComplete, OnEvent onEvent) {
  SetActive(invocation, invocation != nullptr && invocation->IsAction(), std::move(onComplete), std::move(onEvent));
}

// Acts only when the wish and the shown state differ. Otherwise both callbacks are dropped
// uncalled.
void SpecialMoveEffect::SetActive(OnComplete onComplete, OnEvent onEvent) {
  if (effectType_ != EffectType::Lion) FitParent();
  if (IsActive() && !isActiveStatus_)
    Show(std::move(onComplete), std::move(onEvent));
  else if (!IsActive() && isActiveStatus_)
    Hide(std::move(onComplete), std::move(onEvent));
}

void SpecialMoveEffect::Show(OnComplete onComplete, OnEvent onEvent) {
  isActiveStatus_ = true;
  GetGameObject().SetActive(true);
  onEvent_ = std::move(onEvent);
  switch (effectType_) {
    case EffectType::HotWind:
      // A fade from an earlier Hide may still be running or have left the graphic transparent, so
      // it is cancelled and full opacity restored.
      fading_ = false;
      if (effectAnimation_ != nullptr) effectAnimation_->SetColor(platform::engine::Color{1, 1, 1, 1});
      PlayFromSetup("Start", false);
      onTrackComplete_ = [this, onComplete = std::move(onComplete)] {
        Play("Roop", true);
        if (onComplete) onComplete();
      };
      break;
    case EffectType::Lion:
      PlayFromSetup("Start", false);
      onTrackComplete_ = [this, onComplete = std::move(onComplete)]() mutable {
        // Not looped, unlike the other types: this pass has to complete for the end animation to
        // follow. The caller's callback is handed down the chain and runs after "End".
        Play("Roop", false);
        onTrackComplete_ = [this, onComplete = std::move(onComplete)]() mutable {
          Play("End", false);
          onTrackComplete_ = [onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
          };
        };
      };
      break;
    case EffectType::Rain:
      PlayFromSetup("RainStart", false);
      onTrackComplete_ = [this, onComplete = std::move(onComplete)] {
        Play("RainRoop", true);
        if (onComplete) onComplete();
      };
      break;
  }
}

void SpecialMoveEffect::Hide(OnComplete onComplete, OnEvent onEvent) {
  isActiveStatus_ = false;
  onEvent_ = std::move(onEvent);
  switch (effectType_) {
    case EffectType::HotWind:
      fading_ = true;
      fadeTimer_ = 0;
      // Drops a waiting start step, which would otherwise begin the loop and report completion in
      // the middle of the fade.
      onTrackComplete_ = nullptr;
      break;
    case EffectType::Lion:
      onTrackComplete_ = nullptr;
      GetGameObject().SetActive(IsActive());
      break;
    case EffectType::Rain:
      // The current loop pass ends first.
      onTrackComplete_ = [this, onComplete = std::move(onComplete)]() mutable {
        PlayFromSetup("RainEnd", false);
        onTrackComplete_ = [this, onComplete = std::move(onComplete)] {
          GetGameObject().SetActive(IsActive());
          if (onComplete) onComplete();
        };
      };
      break;
  }
}

// Hides at once. SetActive may go through Hide and begin a fade or queue the rain's end animation,
// so the lines after it cancel both and switch the object off.
void SpecialMoveEffect::Clear() {
  specialMoveInvocationList_.clear();
  SetActive(nullptr, nullptr);
  isActiveStatus_ = false;
  onTrackComplete_ = nullptr;
  onEvent_ = nullptr;
  if (state_ != nullptr) state_->ClearTracks();
  fading_ = false;
  GetGameObject().SetActive(false);
}

float SpecialMoveEffect::Alpha() const {
  return effectAnimation_ != nullptr ? effectAnimation_->GetColor().a : 0.0f;
}

std::string SpecialMoveEffect::CurrentAnimation() const {
  platform::rig::TrackEntry* entry = state_ != nullptr ? state_->GetCurrent(0) : nullptr;
  return entry != nullptr ? entry->AnimationName() : std::string();
}

// Clearing the tracks and the pose keeps the previous animation from showing through in the new
// one.
void SpecialMoveEffect::PlayFromSetup(const char* name, bool loop) {
  if (state_ == nullptr) return;
  state_->ClearTracks();
  if (platform::rig::Skeleton* skeleton = effectAnimation_->GetSkeleton()) skeleton->SetToSetupPose();
  Play(name, loop);
}

void SpecialMoveEffect::Play(const char* name, bool loop) {
  if (state_ == nullptr) return;
  state_->SetAnimation(0, name, loop);
  // Applies the first frame immediately instead of leaving the old pose up until the next Update.
  Advance(0.0f);
}

void SpecialMoveEffect::Advance(float deltaTime) {
  if (state_ == nullptr) return;
  state_->Update(deltaTime);
  if (platform::rig::Skeleton* skeleton = effectAnimation_->GetSkeleton()) state_->Apply(*skeleton);
}

void SpecialMoveEffect::Update() {
  BattleUtility* utility = BattleUtility::Current();
  Advance(utility != nullptr ? utility->Time().SpeedUpDeltaTime() : platform::engine::Time::DeltaTime());
  if (!fading_ || effectAnimation_ == nullptr) return;
  // The fade runs on the engine's own frame time, not on the speed-up time of the animation. After
  // 0.25 s the alpha is 1 - 0.25 / 1 = 0.75.
  fadeTimer_ += platform::engine::Time::DeltaTime();
  platform::engine::Color color = effectAnimation_->GetColor();
  color.a = std::clamp(1.0f - fadeTimer_ / FadeTime, 0.0f, 1.0f);
  effectAnimation_->SetColor(color);
  if (fadeTimer_ >= FadeTime) {
    fading_ = false;
    GetGameObject().SetActive(IsActive());
  }
}

// Scales evenly by the larger ratio, so the parent is covered and the excess overflows. A
// 1000x1000 graphic in a 1920x1080 parent gets max(1.92, 1.08) = 1.92. A size of zero or less is
// skipped, as it would break the division.
void SpecialMoveEffect::FitParent() {
  if (effectAnimation_ == nullptr) return;
  platform::ui::RectTransform& own = effectAnimation_->GetRectTransform();
  platform::ui::RectTransform* parent = own.ParentRect();
  if (parent == nullptr) return;
  const platform::engine::Vector2 size = own.Size(), area = parent->Size();
  if (size.x <= 0 || size.y <= 0) return;
  const float scale = std::max(area.x / size.x, area.y / size.y);
  GetGameObject().GetTransform().SetLocalScale({scale, scale, 1});
}

}  // namespace Orvane::MainGame
