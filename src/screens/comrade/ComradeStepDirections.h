/*
 * Declares two components that play a comrade direction and report back through callbacks. Each
 * takes the costume controller and the reincarnation flag through Initialize, is then started with
 * a comrade, and receives its animator's events by function name. Scene objects are held through
 * handles, rigs through shared pointers, and data objects through raw pointers that own nothing.
 * The rig loader and sound player are plain functions that can be replaced, and the acquisition
 * class borrows its rig types from the evolution class.
 */
#pragma once
// Two full-screen comrade directions that play step by step: an evolution shown once per
// evolution count gained (the old look turning into the new at the flash), and an
// acquisition where the comrade runs in, attacks and lights flash behind it. A tap in
// the opening ends it early only for a player who has reincarnated; a tap on the shown
// result moves on. No screen starts them; the development scene list plays them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/SoundDefine.h"
#include "platform/engine/Component.h"
#include "platform/rig/RigDataAsset.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "shell/TextEx.h"

namespace Orvane {
// Declared without their definitions, so this header can use these classes through pointers and
// references but can't read their members.
class ComradeStatusData;
class CostumeStatusController;
// The fixed int32_t base lets the enum be passed by value, as EffectScale does, without its full
// definition. It must match the base type of that definition.
enum class ComradeType : int32_t;
}  // namespace Orvane

namespace Orvane::MainGame::UIComradeStatus {

class ComradeEvolutionAnimation : public platform::engine::Behaviour, public platform::ui::IAnimationEventReceiver {
 public:
  // A coarser view than the private Stage, which has six values and tells Idle, Loading and
  // Opening apart.
  enum class AnimationType : int32_t { None = 0, Start = 1, Stay = 2, End = 3 };
  using RigPtr = std::shared_ptr<platform::rig::RigDataAsset>;
  using RigLoader = std::function<void(const std::string& folder, const std::string& file, std::function<void(RigPtr)>)>;
  // State names are plain strings, so the compiler won't notice when one is renamed here but not
  // in the animator controller.
  static constexpr const char* AnimationNameFadeIn = "FadeIn";
  static constexpr const char* AnimationNameWhiteFade = "WhiteFade";
  static constexpr const char* AnimationNameStart = "Start";
  static constexpr const char* AnimationNameEnd = "End";
  static constexpr const char* EffectAnimationName = "animation2";
  // The flash's event at which the old look turns into the new.
  static constexpr const char* EffectEventName = "Evolution";
  static constexpr const char* EffectRig = "Assets/AssetBundle/UIEffect/ComradeEvolutionEffect/ComradeEvolutionEffect_RigData.asset";
  static constexpr const char* ControllerName = "ComradeEvolutionAnimation";
  static constexpr float AnimationDefaultPosition = -146.0f;
  static constexpr float VibrationTime = 0.12f;
  static constexpr float VibrationDistance = 20.0f;
  static constexpr float SeDelay = 0.1f;

  static ComradeEvolutionAnimation* Create(platform::engine::GameObject* parent);
  // The flash's scale for a comrade type.
  static float EffectScale(ComradeType type);

  // The controller comes in by reference and its field is a raw pointer, so the caller must keep
  // it alive for as long as this component uses it.
  void Initialize(CostumeStatusController& costumeStatusController, bool isReincarnation);
  // The earlier count is passed separately because the comrade object carries its present state.
  // The two callbacks are kept apart in onEnd_ and onClose_, so ending and closing can be told to
  // different listeners.
  void StartComradeAnimation(int32_t lastEvolutionCount, ComradeStatusData& comrade, std::function<void()> onEnd,
                             std::function<void()> onClose);
  void OnTap();
  void SetEvolutionEffect();
  void EvolutionTextVibration();
  // The event arrives as text and not as a typed call, so the handler's names have to match those
  // in the animation data exactly.
  bool OnAnimationEvent(const std::string& functionName, int intParameter) override;
  // Where the looks come from; by default the app's rig cache.
  void SetRigLoader(RigLoader loader) { loadRig_ = std::move(loader); }
  // Replaces the whole playing function, so a caller can listen to the sound requests without real
  // audio.
  void SetSePlayer(std::function<void(SeDefine)> play) { playSe_ = std::move(play); }

  AnimationType Phase() const { return animationType_; }
  // This is count_ itself, not its distance from firstCount_.
  int32_t StepCount() const { return count_; }
  // The animator state the step plays now ("" between states).
  std::string PlayingState() const;
  // The accessors read their handles on each call. Check the result for null, and don't keep it
  // beyond the life of the scene object.
  platform::ui::Animator* GetAnimator() const { return animator_.Get(); }
  platform::rig::SkeletonGraphic* Figure() const { return comradeAnimation_.Get(); }
  platform::rig::SkeletonGraphic* Flash() const { return effectAnimation_.Get(); }
  platform::ui::Image* Sunburst() const { return sunburst_.Get(); }
  // Returns a reference to the member, so it shows later changes; copy the shared pointer to keep
  // one particular rig.
  const RigPtr& NowRigData() const { return nowRigData_; }
  const RigPtr& LastRigData() const { return lastRigData_; }
  TextEx* EvolutionCountText() const { return evolutionCountText_.Get(); }
  // There is no separate flag for this: the object's own active state is the answer.
  bool IsShown() const { return GetGameObject().ActiveSelf(); }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  enum class Stage { Idle, Loading, Opening, Starting, Staying, Ending };
  void NextStep();
  void Prepare(int32_t count);
  // Takes both looks together with the count they belong to, since the figure needs the old rig
  // first and the new one at the flash.
  void Ready(int32_t count, RigPtr lastRig, RigPtr nowRig);
  void SetComradeRigData(const RigPtr& rig);
  void StopVibration();
  bool Played(const char* state) const;
  void PlaySe(SeDefine se);
  void OnEvolutionEvent();
  void UnbindFlash();

  CostumeStatusController* costumeStatusController_ = nullptr;
  bool isReincarnation_ = false;
  // Points at the comrade given to StartComradeAnimation and doesn't own it.
  ComradeStatusData* evolutionComradeData_ = nullptr;
  int32_t count_ = 0;
  int32_t firstCount_ = 0;
  Stage stage_ = Stage::Idle;
  AnimationType animationType_ = AnimationType::None;
  std::string opening_;
  // The negative start value of both timers can't be mistaken for a running time, as zero could.
  float seTimer_ = -1;
  float vibration_ = -1;
  // Rigs arrive through a callback, possibly later than the request, and a number per load lets
  // answers be told apart.
  uint64_t loadToken_ = 0;
  // Holding both shared pointers keeps the two rig assets alive across the change of look.
  RigPtr lastRigData_, nowRigData_;
  std::string figureRigName_;
  std::function<void()> onEnd_, onClose_;
  RigLoader loadRig_;
  std::function<void(SeDefine)> playSe_;
  platform::engine::Vector2 textRest_{};
  // The flash's event subscription, on the animation state of that rebuild.
  uint64_t flashListener_ = 0;
  // Goes with the listener id above: an id has meaning just for the animation state that issued
  // it.
  uint64_t flashGeneration_ = 0;

  platform::engine::Handle<platform::ui::Button> button_;
  platform::engine::Handle<platform::ui::Animator> animator_;
  platform::engine::Handle<platform::rig::SkeletonGraphic> effectAnimation_, comradeAnimation_;
  platform::engine::Handle<platform::ui::Image> shadow_, sunburst_;
  platform::engine::Handle<TextEx> evolutionText_, evolutionCountText_;
};

// Shows one comrade once, so it has one rig, one closing callback and no step counter.
class GetComradeAnimation : public platform::engine::Behaviour, public platform::ui::IAnimationEventReceiver {
 public:
  // Has the same values as the evolution's enum, but as a separate scoped type the two don't
  // convert into each other.
  enum class AnimationType : int32_t { None = 0, Start = 1, Stay = 2, End = 3 };
  using RigPtr = ComradeEvolutionAnimation::RigPtr;
  using RigLoader = ComradeEvolutionAnimation::RigLoader;
  static constexpr const char* AnimationNameStart = "Start";
  static constexpr const char* AnimationNameEnd = "End";
  static constexpr const char* LightAnimationNameStart = "Start";
  static constexpr const char* LightAnimationNameEnd = "End";
  static constexpr const char* BrilliantState = "Light2";
  static constexpr const char* ControllerName = "GetComradeAnimation";
  static constexpr const char* BrilliantControllerName = "ComradeBrilliant";
  static constexpr float AnimationDefaultPosition = -83.0f;

  static GetComradeAnimation* Create(platform::engine::GameObject* parent);
  void Initialize(CostumeStatusController& costumeStatusController, bool isReincarnation);
  // Returns nothing to wait on; the callback is the one way a caller is told of the close.
  void StartComradeAnimationAsync(ComradeStatusData& comrade, std::function<void()> onCloseCallback);
  void OnTap();
  void LightUp();
  void ComradeRun();
  void ComradeAttack();
  void EndAnimation();
  bool OnAnimationEvent(const std::string& functionName, int intParameter) override;
  void SetRigLoader(RigLoader loader) { loadRig_ = std::move(loader); }
  void SetSePlayer(std::function<void(SeDefine)> play) { playSe_ = std::move(play); }

  AnimationType Phase() const { return animationType_; }
  bool IsBrilliant() const { return isBrilliant_; }
  platform::ui::Animator* GetAnimator() const { return animator_.Get(); }
  TextEx* ComradeNameText() const { return comradeNameText_.Get(); }
  TextEx* JoinedTheGroupText() const { return joinedTheGroupText_.Get(); }
  bool IsShown() const { return GetGameObject().ActiveSelf(); }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void PlaceBrilliant();
  void StartBrilliant();
  bool Played(const char* state) const;

  CostumeStatusController* costumeStatusController_ = nullptr;
  bool isReincarnation_ = false;
  bool isBrilliant_ = false;
  bool isEnding_ = false;
  AnimationType animationType_ = AnimationType::None;
  uint64_t loadToken_ = 0;
  // The shared pointer keeps the rig asset alive for as long as this component holds it.
  RigPtr rigCopy_;
  std::function<void()> onCloseCallback_;
  RigLoader loadRig_;
  std::function<void(SeDefine)> playSe_;

  platform::engine::Handle<platform::ui::Button> button_;
  platform::engine::Handle<platform::ui::Animator> animator_, brilliantAnimation_;
  platform::engine::Handle<platform::rig::SkeletonGraphic> lightAnimation_, comradeAnimation_;
  platform::engine::Handle<platform::ui::Image> shadowImage_;
  platform::engine::Handle<TextEx> comradeNameText_, joinedTheGroupText_;
};

}  // namespace Orvane::MainGame::UIComradeStatus
