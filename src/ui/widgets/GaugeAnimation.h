#pragma once
// The level-up flash of a bar, with dust sprites from a pool of its own; the flash's
// animation calls PlayDust at its own moments.
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Sequence.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphics.h"

namespace Orvane {

class GaugeAnimation : public platform::engine::Behaviour, public platform::ui::IAnimationEventReceiver {
 public:
  static constexpr const char* StayAnimationName = "Stay";
  static constexpr const char* AnimationName = "Animation";
  static constexpr float DustTime = 0.3f;
  static constexpr float DustFadeInTime = 0.066f;

  static std::shared_ptr<const platform::ui::AnimatorController> FlashController();
  // The flash over a bar of the given size, with its dust template.
  static GaugeAnimation* Create(const std::string& name, platform::engine::GameObject* parent,
                                platform::engine::Vector2 size);

  void PlayAnimation();
  void Clear();
  void PlayDust();
  bool OnAnimationEvent(const std::string& functionName, int intParameter) override;

  // Flashes started since the component was made.
  int PlayCount() const { return playCount_; }
  size_t PlayingDustCount() const { return animationList_.size(); }
  size_t PooledDustCount() const { return poolList_.size(); }
  void SetParts(platform::ui::Animator* gaugeAnimator, platform::ui::RawImage* dust) {
    gaugeAnimator_ = gaugeAnimator;
    dust_ = dust;
  }

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  platform::async::Sequence DustSequence(platform::ui::RawImage* dust);

  platform::engine::Handle<platform::ui::Animator> gaugeAnimator_;
  platform::engine::Handle<platform::ui::RawImage> dust_;
  std::vector<platform::ui::RawImage*> animationList_;
  std::vector<platform::ui::RawImage*> poolList_;
  int playCount_ = 0;
};

}  // namespace Orvane
