#pragma once
// Widgets that show values changing: the HUD's gold counter (it counts to the shown
// amount and, when gold is spent, opens a label with the amount taken for 1.75 s after
// the last spending), the hero level panel, and the level-up glow of an icon with the
// exchange of surplus copies travelling on an arc; both effects can start part-way, so
// recycled icons show them at the right moment.
#include <cstdint>
#include <memory>
#include <string>

#include "core/NumeralEx.h"
#include "platform/async/Sequence.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphics.h"
#include "shell/NumberText.h"
#include "shell/TextEx.h"
#include "ui/widgets/GaugeAnimation.h"

namespace Orvane {

class ItemStatusData;
class HeroStatusController;

// The animator controllers these widgets play (data/ui/animators/), read once each.
std::shared_ptr<const platform::ui::AnimatorController> WidgetController(const char* file);

class GoldText : public platform::engine::Behaviour {
 public:
  static constexpr const char* OpenAnimationName = "Open";
  static constexpr const char* CloseAnimationName = "Close";
  static constexpr float OpenTime = 1.75f;
  static constexpr float CountTime = 0.5f;

  static GoldText* Create(const std::string& name, platform::engine::GameObject* parent);

  // Binds the counter to the gold for the scene's life (the gold must outlive it).
  void SetGoldStatusData(ItemStatusData* goldStatusData);

  NumeralText* Numeral() const { return numeralText_.Get(); }
  TextEx* DownGoldText() const { return downGoldText_.Get(); }
  bool IsLabelOpen() const { return sequence_.IsRunning(); }
  float AnimationStartTime() const { return animationStartTime_; }

 protected:
  void OnEndOfFrame() override;
  void OnDestroy() override;

 private:
  void OnChange();
  platform::async::Sequence LabelSequence();

  platform::engine::Handle<platform::ui::Animator> animator_;
  platform::engine::Handle<NumeralText> numeralText_;
  platform::engine::Handle<TextEx> downGoldText_;
  float animationStartTime_ = 0;
  platform::async::SequenceHandle sequence_;
  ItemStatusData* gold_ = nullptr;
  int64_t listener_ = 0;
  Utility::NumeralEx lastQuantity_;
};

class HeroLevelPanel : public platform::engine::Behaviour {
 public:
  static constexpr const char* IconAnimationName = "Animation";

  static HeroLevelPanel* Create(const std::string& name, platform::engine::GameObject* parent);

  // The hero must outlive the panel.
  void Initialize(HeroStatusController& heroStatusController);
  void LevelUpdate(const HeroStatusController& heroStatusController);

  int HeroLevel() const { return heroLevel_; }
  TextEx* LevelText() const { return levelText_.Get(); }
  platform::ui::Image* LevelGauge() const { return levelGauge_.Get(); }
  GaugeAnimation* Flash() const { return gaugeAnimation_.Get(); }
  platform::ui::Animator* IconAnimator() const { return iconAnimator_.Get(); }

 protected:
  void OnDestroy() override;

 private:
  platform::engine::Handle<TextEx> levelText_;
  platform::engine::Handle<platform::ui::Image> levelGauge_;
  platform::engine::Handle<GaugeAnimation> gaugeAnimation_;
  platform::engine::Handle<platform::ui::Animator> iconAnimator_;
  int heroLevel_ = 0;
  HeroStatusController* hero_ = nullptr;
  int64_t gaugeListener_ = 0;
  int64_t levelListener_ = 0;
};

class LevelUpEffect : public platform::engine::Behaviour {
 public:
  static constexpr const char* AnimationNameLevelUp = "LevelUp";
  static constexpr const char* AnimationNameStay = "Stay";
  static constexpr const char* RigAnimationName = "animation";

  // The glow around an icon frame of the given size.
  template <typename T = LevelUpEffect>
  static T* Create(const std::string& name, platform::engine::GameObject* parent, float size = 120) {
    platform::engine::GameObject* go = BuildTemplate(name, parent, size);
    T* effect = go->template AddComponent<T>();
    static_cast<LevelUpEffect*>(effect)->WireTemplate();
    return effect;
  }

  virtual void Initialize();
  virtual void Stay();
  void SetSprite(const std::string& sprite);
  void StartEffect(float elapsedTime);

  bool IsInitialized() const { return isInitialize_; }
  float ClipLength() const;
  platform::ui::Animator* EffectAnimator() const { return levelUpEffectAnimation_.Get(); }
  platform::rig::SkeletonGraphic* Rig() const { return levelUpEffectRig_.Get(); }

 protected:
  static platform::engine::GameObject* BuildTemplate(const std::string& name, platform::engine::GameObject* parent,
                                                     float size);
  virtual void WireTemplate();
  void Start() override;
  // The rig played once from `elapsedTime`, hidden when it completes (at once without rig data).
  static void Restart(platform::rig::SkeletonGraphic& rig, float elapsedTime, std::function<void()> onComplete);
  bool HasClip() const { return levelUpAnimationClip_ != nullptr; }

 private:
  platform::engine::Handle<platform::ui::Animator> levelUpEffectAnimation_;
  platform::engine::Handle<platform::rig::SkeletonGraphic> levelUpEffectRig_;
  platform::engine::Handle<platform::ui::Image> levelUpEffectFrame_;
  bool isInitialize_ = false;
  const platform::ui::AnimationClip* levelUpAnimationClip_ = nullptr;
};

class LevelUpAndExchangeEffect : public LevelUpEffect {
 public:
  static constexpr float ExchangeEffectAngle = 85;
  static constexpr float ExchangeEffectTime = 1.0f / 3.0f;

  void Initialize() override;
  void Stay() override;
  using LevelUpEffect::StartEffect;
  void StartEffect(platform::engine::Vector2 exchangeEffectTargetPosition, float levelUpElapsedTime,
                   float exchangeElapsedTime, int exchangeCount);
  void SetExchangeEffectPosition(float elapsedTime);

  platform::rig::SkeletonGraphic* ExchangeRig() const { return exchangeEffect_.Get(); }
  TextEx* ExchangeCountText() const { return exchangeCountText_.Get(); }

 protected:
  void WireTemplate() override;
  void LateUpdate() override;

 private:
  void HideExchange();

  platform::engine::Handle<platform::rig::SkeletonGraphic> exchangeEffect_;
  platform::engine::Handle<TextEx> exchangeCountText_;
  float exchangePositionXRate_ = 0;
  float exchangePositionYRate_ = 0;
  platform::engine::Vector2 exchangeEffectTargetPosition_{};
  bool exchangeInitialized_ = false;
};

}  // namespace Orvane
