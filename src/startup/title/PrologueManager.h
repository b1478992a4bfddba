#pragma once
// The Prologue scene: the story's rig animation in the player's language, its sound,
// the caption lines its events call up and the skip button, then the next scene.
// Whoever loads the scene finds this component once the load reports it built and
// calls Setting; without Setting the end unloads the scene.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/GameTypes.h"
#include "core/SceneName.h"
#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"
#include "platform/rig/AnimationState.h"
#include "platform/rig/Skeleton.h"

namespace Orvane {
class CommonButton;
class SoundData;
class TextEx;
}  // namespace Orvane

namespace Orvane::Startup {

class PrologueManager : public platform::engine::Behaviour {
 public:
  static constexpr float SkipSoundFadeTime = 0.5f;
  static constexpr float SkipScreenFadeTime = 0.2f;

  // The animation that tells the story in a language: "KR", "TW_CN" or "JP_EN".
  static const char* AnimationName(LocalizeType language);

  void Setting(SceneName nextScene, bool isActiveButton);
  // Shows or hides the skip button and binds its click to the skip.
  void Setting(bool isActiveButton);
  void End();
  // The skip button's click.
  void OnClickSkip();

  // Scene references, set by the builder.
  void SetParts(platform::rig::SkeletonGraphic* rigGraphic, TextEx* textEx, CommonButton* button);
  platform::rig::SkeletonGraphic* RigGraphic() const { return rigGraphic_.Get(); }
  TextEx* Caption() const { return textEx_.Get(); }
  CommonButton* Button() const { return button_.Get(); }

  const std::optional<SceneName>& NextScene() const { return nextScene_; }
  bool IsEnd() const { return isEnd_; }
  // The number of the next caption line.
  int Count() const { return count_; }
  // The animation set when the sound had loaded; empty before.
  const std::string& PlayingAnimation() const { return playingAnimation_; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnSoundLoaded();
  void OnAnimationEvent(const std::string& name);
  void KeepScreenAwake();
  void Unbind();

  platform::engine::Handle<platform::rig::SkeletonGraphic> rigGraphic_;
  platform::engine::Handle<TextEx> textEx_;
  platform::engine::Handle<CommonButton> button_;
  std::shared_ptr<SoundData> soundData_;
  std::optional<SceneName> nextScene_;
  bool isEnd_ = false;
  int count_ = 0;
  std::string playingAnimation_;
  // The rig graphic's build the listeners were connected to: a rebuild drops its state.
  uint64_t boundGeneration_ = 0;
  uint64_t completeListener_ = 0;
  uint64_t eventListener_ = 0;
  bool holdsSleep_ = false;
};

// The scene Prologue: a dark full-screen canvas with the rig graphic, the caption and
// the skip button (hidden until Setting shows it), and the manager.
void BuildPrologueScene(platform::engine::Scene& scene);

}  // namespace Orvane::Startup
