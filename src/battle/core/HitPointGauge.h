#pragma once
// The hit-point gauge hung at a unit's "HPBone": its fill is the unit's hit-point rate,
// a hit shows it (a normal enemy's stays hidden until then) and shakes it by the share
// of the maximum the hit took, a smaller hit leaving a stronger shake running. The
// shake fades linearly over its time and stands still while the battle clock stops.
// An enemy's gauge leaves with the enemy's death; the hero's lives with the scene.
#include <span>
#include <string>

#include "battle/core/AttackRelay.h"
#include "battle/core/ObjectBase.h"
#include "battle/core/ObjectManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Signal.h"

namespace platform::rig {
class Bone;
class Skeleton;
}
namespace platform::ui {
class Image;
}
namespace Orvane {
class GradationController;
}

namespace Orvane::MainGame {

class ISoldierUnitManager;
class SoldierParameterBase;
class SoldierUnitBase;

class HitPointGauge : public platform::engine::Behaviour, public IPoolObject {
 public:
  static constexpr float MaxShakeTime = 0.5f;
  static constexpr float MaxShakeValue = 0.1f;
  static constexpr const char* BoneName = "HPBone";
  static constexpr platform::engine::Color DefaultGaugeColorTop{0.69803917f, 1, 0.8509804f, 1};
  static constexpr platform::engine::Color DefaultGaugeColorBottom{0, 1, 0.1647059f, 1};
  static constexpr platform::engine::Color BossGaugeColorTop{1, 0.7098039f, 0.6509804f, 1};
  static constexpr platform::engine::Color BossGaugeColorBottom{1, 0.21176469f, 0.05490196f, 1};

  // Scene references; the pool's template hook makes what is missing.
  platform::engine::GameObject* hitPointParent = nullptr;
  GradationController* gaugeGradation = nullptr;
  platform::ui::Image* hitPointGauge = nullptr;
  platform::ui::Image* hitPointGaugeParent = nullptr;  // the fill
  platform::ui::Image* hitPointBackGauge = nullptr;
  platform::ui::Image* hitPointBackFrame = nullptr;
  platform::ui::Image* bossImageIcon = nullptr;
  std::string heroHitPointGaugeSprite = "HeroHitPointGauge", heroHitPointFrameSprite = "HeroHitPointFrame",
              enemyHitPointGaugeSprite = "EnemyHitPointGauge", enemyHitPointFrameSprite = "EnemyHitPointFrame",
              enemyBossHitPointGaugeSprite = "EnemyBossHitPointGauge",
              enemyBossHitPointFrameSprite = "EnemyBossHitPointFrame";

  void SetUnit(SoldierUnitBase& soldierUnit, bool isAlwayActive);
  void GaugeUpdate();
  void ReceaveDamage(const AttackRelay& attackRelay);
  void RecoveryHitPoint() { GaugeUpdate(); }
  // Hides the gauge and tells the pool.
  void Destroy();
  void ClearContent() override;
  // Builds the visible parts a bare gauge lacks, and copies the template's sprites.
  void CopyFrom(const HitPointGauge& from);

  // The fill amount of the fill image: the unit's hit-point rate.
  float FillAmount() const { return fillAmount_; }
  float ShakeTime() const { return shakeTime_; }
  float ShakeValue() const { return shakeValue_; }
  bool IsShaking() const { return shaking_; }
  SoldierUnitBase* Unit() const { return unit_; }

  platform::engine::Signal<> OnDestroyCallback;
  // Told when a hit starts a shake, so that a manager resting out of the update pass
  // steps it again (the manager that took the gauge into use).
  platform::engine::Handle<platform::engine::Component> shakeListener;

  // The frame's two steps, which the manager runs over every gauge in use (no gauge is
  // a frame hook of its own): the shake in the update, the follow once every rig has
  // moved.
  void StepShake() {
    if (shaking_) ShakeStep(false);
  }
  void StepFollow() { Follow(); }

 private:
  void ShakeStep(bool first);
  void Move();
  void Follow();

  SoldierUnitBase* unit_ = nullptr;
  const platform::rig::Skeleton* followedSkeleton_ = nullptr;
  uint32_t followedBuild_ = 0;
  platform::rig::Bone* followedBone_ = nullptr;
  SoldierParameterBase* soldierParameter_ = nullptr;
  float fillAmount_ = 1;
  float shakeTime_ = 0, shakeValue_ = 0, shakeStartTime_ = 0;
  bool shaking_ = false;
  bool stoppedLastFrame_ = false;
};

// The pool of gauges, keyed by whether the gauge is the hero's.
class HitPointGaugeManager : public ObjectManager<HitPointGauge, bool> {
 public:
  HitPointGauge* heroHitPointGauge = nullptr;

  void Initialize(std::span<ISoldierUnitManager* const> soldierUnitManager);
  // The enemies' gauges back; the hero's fill refreshed.
  void Reflesh();

 protected:
  void Update() override;
  void LateUpdate() override;
  void CreateOriginalCallback(HitPointGauge* original, const bool& key) override;
  std::string GetName(const bool& key) const override { return key ? "HeroHitPoint" : "EnemyHitPoint"; }
};

}  // namespace Orvane::MainGame
