#pragma once
// The full-screen reveal of a comrade just bought or just evolved: its direction rig, a
// spoken line, its name (on acquisition), a name frame by evolution count, the music
// lowered meanwhile. A tap during the reveal shows or hides the skip button; once the
// reveal has ended (or was skipped) a tap closes it behind a fade.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/SoundDefine.h"
#include "platform/async/Sequence.h"
#include "platform/engine/Component.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "shell/CommonButton.h"
#include "shell/TextEx.h"

namespace Orvane {

class ComradeStatusData;
class CostumeStatusController;

class GetComradeAnimation2 : public platform::engine::Behaviour {
 public:
  enum class AnimationType : int32_t { GetComrade = 0, Evolution = 1 };
  enum class AnimationState : int32_t { None = 0, Start = 1, Wait = 2 };
  enum class SkipAnimationState : int32_t { None = 0, FadeOut = 1, FadeIn = 2 };

  static constexpr const char* ComradeAnimStart = "Animation";
  static constexpr const char* ComradeAnimWait = "Wait";
  static constexpr const char* NameFrameRig = "Assets/AssetBundle/UIEffect/ComradeNameFrame/ComradeNameFrame_RigData.asset";
  // The chosen timings: the skip button's fade, the frame sound's delay, the music's
  // level and fades, the closing fade out, covered and in.
  static constexpr float SkipButtonFadeTime = 0.2f;
  static constexpr float NameFrameSeDelay = 0.5f;
  static constexpr float BgmFadeRate = 0.3f;
  static constexpr float BgmFadeOutTime = 0.5f;
  static constexpr float BgmFadeInTime = 0.5f;
  static constexpr float ImageFadeOutTime = 0.25f;
  static constexpr float ImageFadeWaitTime = 0.1f;
  static constexpr float ImageFadeInTime = 0.25f;

  // The direction under parent, hidden.
  static GetComradeAnimation2* Create(platform::engine::GameObject* parent);

  void Initialize(CostumeStatusController& costumeStatusController, bool isReincarnation);
  // The reveal as a frame sequence; the caller runs it. Either action may be empty.
  platform::async::Sequence StartComradeAnimation(ComradeStatusData& comrade, AnimationType type,
                                                  std::function<void()> onEndCallback,
                                                  std::function<void()> onCloseCallback);
  void OnTap();
  void Skip();

  // The name frame's start and wait animations for a reveal.
  static std::pair<std::string, std::string> FrameAnimations(AnimationType type, int32_t evolutionCount);

  AnimationState CurrentAnimState() const { return currentAnimState_; }
  SkipAnimationState CurrentSkipAnimState() const { return currentSkipAnimState_; }
  bool IsShown() const { return GetGameObject().ActiveSelf(); }
  platform::ui::Button* TapButton() const { return button_.Get(); }
  CommonButton* SkipButton() const { return skipButton_.Get(); }
  platform::ui::CanvasGroup* SkipGroup() const { return skipGroup_.Get(); }
  TextEx* LineText() const { return lineText_.Get(); }
  TextEx* NameText() const { return nameText_.Get(); }
  platform::ui::Image* FadeImage() const { return fadeImage_.Get(); }
  platform::rig::SkeletonGraphic* ComradeAnimation() const { return comradeAnimation_.Get(); }
  platform::rig::SkeletonGraphic* NameFrameAnimation() const { return nameFrameAnimation_.Get(); }
  // The sounds the direction starts, for a test to follow; by default the app's sound.
  void SetSePlayer(std::function<void(SeDefine)> play, std::function<void(SeDefine)> stop) {
    playSe_ = std::move(play);
    stopSe_ = std::move(stop);
  }
  void SetBgmFader(std::function<void(float volume, float time)> fade) { fadeBgm_ = std::move(fade); }

 private:
  platform::async::Sequence FadeOutSkip();
  platform::async::Sequence FadeInSkip();
  platform::async::Sequence StartEndAnimation();
  platform::async::Sequence PlayNameFrameSE();
  void StartSkipFade(bool show);
  void StopSkipFade();
  void EndReveal();
  void PlaySe(SeDefine se);
  void FadeBgm(float volume, float time);
  static bool TrackDone(platform::rig::SkeletonGraphic* graphic);
  static void Play(platform::rig::SkeletonGraphic* graphic, const std::string& animation, bool loop);

  platform::engine::Handle<platform::engine::GameObject> animationParent_;
  platform::engine::Handle<platform::ui::Button> button_;
  platform::engine::Handle<platform::ui::CanvasGroup> skipGroup_;
  platform::engine::Handle<CommonButton> skipButton_;
  platform::engine::Handle<platform::rig::SkeletonGraphic> comradeAnimation_;
  platform::engine::Handle<platform::rig::SkeletonGraphic> nameFrameAnimation_;
  platform::engine::Handle<TextEx> lineText_;
  platform::engine::Handle<TextEx> nameText_;
  platform::engine::Handle<platform::engine::GameObject> outerFrameImage_;
  platform::engine::Handle<platform::ui::Image> fadeImage_;

  CostumeStatusController* costumeStatusController_ = nullptr;
  SeDefine soundData_ = SeDefine::None;
  std::function<void()> onEndCallback_;
  std::function<void()> onCloseCallback_;
  AnimationType currentAnimType_ = AnimationType::GetComrade;
  std::string currentFrameAnimWait_;
  AnimationState currentAnimState_ = AnimationState::None;
  SkipAnimationState currentSkipAnimState_ = SkipAnimationState::None;
  platform::async::SequenceHandle skipUISequence_;
  platform::async::SequenceHandle frameSeSequence_;
  // A skip ends the reveal: the running reveal sees the new generation and stops.
  uint64_t revealGeneration_ = 0;
  std::function<void(SeDefine)> playSe_;
  std::function<void(SeDefine)> stopSe_;
  std::function<void(float, float)> fadeBgm_;
};

}  // namespace Orvane
