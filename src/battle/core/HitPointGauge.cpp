/*
 * Gives units that join a side a pooled hit-point bar and drives the bars in use from two frame
 * passes. When a unit joins, the manager takes a bar, binds it with SetUnit and connects its end
 * signal to the pool; from then on the unit's damage, recovery and death callbacks reach the bar
 * directly, and the fill is read from the unit's parameter. Shake state lives in the bar but is
 * advanced by the manager, whose update hook is dropped while nothing shakes and raised again by a
 * hit or a newly taken bar. ClearContent cuts the binding to the unit.
 */
#include "battle/core/HitPointGauge.h"

#include <algorithm>

#include "battle/core/BattleUtility.h"
#include "battle/core/DependUnit.h"
#include "battle/core/EnemyUnit.h"
#include "battle/core/HeroUnit.h"
#include "battle/core/ISoldierUnitManager.h"
#include "battle/core/SoldierUnitBase.h"
#include "core/MathEx.h"
#include "platform/engine/Engine.h"
#include "platform/random/Random.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Graphics.h"
#include "shell/GradationController.h"

namespace Orvane::MainGame {

namespace {
using platform::engine::GameObject;
using platform::ui::Image;

Image* MakeImage(const char* name, GameObject* parent) { return GameObject::Create(name, parent)->AddComponent<Image>(); }

// Stretched over its parent, inset on every side.
void Inset(Image* image, float inset) {
  if (image == nullptr) return;
  platform::ui::RectTransform& rt = image->GetRectTransform();
  rt.SetAnchorMin({0, 0});
  rt.SetAnchorMax({1, 1});
  // With the anchors on the parent's corners the size delta is relative to the parent's size:
  // inset 2 gives -4, so a 34 wide frame holds a 30 wide fill.
  rt.SetSizeDelta({-2 * inset, -2 * inset});
}
}  // namespace

void HitPointGauge::CopyFrom(const HitPointGauge& from) {
  heroHitPointGaugeSprite = from.heroHitPointGaugeSprite;
  heroHitPointFrameSprite = from.heroHitPointFrameSprite;
  enemyHitPointGaugeSprite = from.enemyHitPointGaugeSprite;
  enemyHitPointFrameSprite = from.enemyHitPointFrameSprite;
  enemyBossHitPointGaugeSprite = from.enemyBossHitPointGaugeSprite;
  enemyBossHitPointFrameSprite = from.enemyBossHitPointFrameSprite;
  // The parts are built once; a gauge that already has its parent, from the scene or an earlier
  // call, takes only the sprite names.
  if (hitPointParent != nullptr) return;
  GameObject& go = GetGameObject();
  go.GetOrAddComponent<platform::ui::RectTransform>();
  hitPointParent = GameObject::Create("HitPoint", &go);
  hitPointParent->AddComponent<platform::ui::RectTransform>();
  hitPointBackFrame = MakeImage("Frame", hitPointParent);
  hitPointBackGauge = MakeImage("BackGauge", &hitPointBackFrame->GetGameObject());
  hitPointGaugeParent = MakeImage("Fill", &hitPointBackFrame->GetGameObject());
  // A gauge built here uses one image as both fill and fill parent, so the sprite and the inset
  // set in SetUnit land on the same object.
  hitPointGauge = hitPointGaugeParent;
  gaugeGradation = hitPointGaugeParent->GetGameObject().AddComponent<GradationController>();
  bossImageIcon = MakeImage("BossIcon", hitPointParent);
}

// Binds the gauge to the unit by raw pointers and by callbacks capturing this, so both must stay
// alive while the binding is in use.
void HitPointGauge::SetUnit(SoldierUnitBase& soldierUnit, bool isAlwayActive) {
  unit_ = &soldierUnit;
  // Forgetting the skeleton makes the Follow below look the bone up in this unit's rig instead of
  // reusing a cached one.
  followedSkeleton_ = nullptr;
  soldierParameter_ = &soldierUnit.SoldierParameter();
  Follow();
  GaugeUpdate();
  soldierUnit.OnReceaveDamageCallback.Add([this](const AttackRelay& relay) { ReceaveDamage(relay); });
  soldierUnit.OnRecoveryCallback.Add([this](const Utility::NumeralEx&) { RecoveryHitPoint(); });
  const bool isHero = dynamic_cast<HeroUnit*>(&soldierUnit) != nullptr;
  const EnemyParameter* enemy = soldierParameter_->AsEnemyParameter();
  const bool isBoss = !isHero && enemy != nullptr && enemy->IsBoss();
  const std::string& gauge = isHero ? heroHitPointGaugeSprite : isBoss ? enemyBossHitPointGaugeSprite : enemyHitPointGaugeSprite;
  const std::string& frame = isHero ? heroHitPointFrameSprite : isBoss ? enemyBossHitPointFrameSprite : enemyHitPointFrameSprite;
  if (hitPointGauge != nullptr) hitPointGauge->SetSprite(gauge);
  if (hitPointBackFrame != nullptr) {
    hitPointBackFrame->SetSprite(frame);
    hitPointBackFrame->GetRectTransform().SetSizeWithCurrentAnchors(platform::ui::RectTransform::Axis::Horizontal,
                                                                    isHero ? 51.0f : isBoss ? 108.0f : 34.0f);
  }
  Inset(hitPointGaugeParent, isBoss ? 3.0f : 2.0f);
  if (!isHero) soldierUnit.OnSoldierDeadCallback.Add([this](SoldierUnitBase&) { Destroy(); });
  if (hitPointBackGauge != nullptr) hitPointBackGauge->SetSprite(gauge);
  if (hitPointParent != nullptr) hitPointParent->SetActive(isAlwayActive);
  if (bossImageIcon != nullptr) bossImageIcon->GetGameObject().SetActive(isBoss);
  if (gaugeGradation != nullptr)
    gaugeGradation->SetColor(isBoss ? BossGaugeColorTop : DefaultGaugeColorTop,
                             isBoss ? BossGaugeColorBottom : DefaultGaugeColorBottom);
}

void HitPointGauge::GaugeUpdate() {
  if (soldierParameter_ != nullptr) fillAmount_ = soldierParameter_->HitPointRate();
}

void HitPointGauge::ReceaveDamage(const AttackRelay& attackRelay) {
  if (hitPointParent != nullptr) hitPointParent->SetActive(true);
  if (soldierParameter_ != nullptr) {
    const Utility::NumeralEx maxHitPoint = soldierParameter_->MaxHitPoint();
    // The strength counts five times the damage, the duration the plain damage. A hit for 10% of
    // the maximum gives 0.1 * 0.5 = 0.05 of amplitude for 0.5 * 0.1 = 0.05 s.
    const float amplitude = MaxShakeValue * maxHitPoint.Rate01(attackRelay.Damage() * 5);
    // The comparison is with the running shake's starting amplitude, not its faded one, and an
    // equal hit restarts it. shakeValue_ outlasts the shake, so the time test is what lets a
    // weaker hit start a new one afterwards.
    if (shakeValue_ <= amplitude || shakeTime_ <= 0) {
      shakeValue_ = amplitude;
      shakeTime_ = MaxShakeTime * std::min(maxHitPoint.Rate01(attackRelay.Damage()), 1.0f);
      shakeStartTime_ = shakeTime_;
      shaking_ = true;
      stoppedLastFrame_ = false;
      if (platform::engine::Component* listener = shakeListener.Get())
        listener->SetFrameHooks(listener->FrameHooks() | platform::engine::kUpdateHook);
      // Displaces the gauge at once without using up time; a zero duration ends the shake right
      // here.
      ShakeStep(true);
    }
  }
  // The fill comes from the parameter, not from the relay's damage, so the hit points must already
  // be reduced when the callback fires.
  GaugeUpdate();
}

void HitPointGauge::ShakeStep(bool first) {
  BattleUtility* utility = BattleUtility::Current();
  // The frame after the clock stood still moves at once, counting nothing down.
  if (stoppedLastFrame_) {
    stoppedLastFrame_ = false;
    Move();
    return;
  }
  if (!first) shakeTime_ -= utility != nullptr ? utility->Time().SpeedUpDeltaTime() : 0.0f;
  if (shakeTime_ <= 0) {
    // Each move leaves a random offset behind, so the end has to put the parent back at its
    // origin.
    if (hitPointParent != nullptr) hitPointParent->GetTransform().SetLocalPosition({0, 0, 0});
    shaking_ = false;
    return;
  }
  if (utility != nullptr && utility->Time().IsStop()) {
    stoppedLastFrame_ = true;
    return;
  }
  Move();
}

void HitPointGauge::Move() {
  // The start time is a divisor below, so zero must not get past here.
  if (hitPointParent == nullptr || shakeStartTime_ <= 0) return;
  const Vector2 d = Utility::MathEx::GetVector(platform::random::App().Range(0.0f, 360.0f));
  // Fades in proportion to the time left: amplitude 0.05 with 0.02 of 0.05 s remaining gives 0.02.
  // Every move also takes one draw from the shared generator, so adding or dropping moves shifts
  // later random results.
  const float k = shakeValue_ * shakeTime_ / shakeStartTime_;
  hitPointParent->GetTransform().SetLocalPosition({d.x * k, d.y * k, 0});
}

void HitPointGauge::Follow() {
  if (unit_ == nullptr) return;
  BattleRigAnimation& rig = unit_->RigAnimation();
  // The bone is looked up again only when the rig was rebuilt.
  if (rig.GetSkeleton() != followedSkeleton_ || rig.SkeletonBuildCount() != followedBuild_) {
    followedSkeleton_ = rig.GetSkeleton();
    // The build count is kept beside the pointer because a rebuilt skeleton can reuse the same
    // address, which would leave the cached bone stale.
    followedBuild_ = rig.SkeletonBuildCount();
    followedBone_ = rig.GetBone(BoneName);
  }
  platform::rig::Bone* bone = followedBone_;
  if (bone == nullptr) return;
  const auto& rigTransform = rig.GetGameObject().GetTransform();
  const Vector3 scale = rigTransform.LossyScale();
  const Vector2 b = bone->WorldPosition();
  // The bone's position is scaled and added to the rig's: bone (0, 2) at scale 0.5 under a rig at
  // (3, 1) puts the gauge at (3, 2).
  GetGameObject().GetTransform().SetPosition(rigTransform.Position() + Vector3{b.x * scale.x, b.y * scale.y, 0});
}

void HitPointGauge::Destroy() {
  GetGameObject().SetActive(false);
  OnDestroyCallback.Emit();
}

void HitPointGauge::ClearContent() {
  // Initialize connects a new handler each time a gauge is taken; a leftover one would return the
  // gauge twice.
  OnDestroyCallback.Clear();
  shaking_ = false;
  stoppedLastFrame_ = false;
  shakeTime_ = shakeValue_ = shakeStartTime_ = 0;
  if (hitPointParent != nullptr) hitPointParent->GetTransform().SetLocalPosition({0, 0, 0});
  // With these null, Follow and GaugeUpdate do nothing until the next SetUnit.
  unit_ = nullptr;
  soldierParameter_ = nullptr;
  followedSkeleton_ = nullptr;
  followedBone_ = nullptr;
}

void HitPointGaugeManager::Initialize(std::span<ISoldierUnitManager* const> soldierUnitManager) {
  for (ISoldierUnitManager* side : soldierUnitManager) {
    if (side == nullptr) continue;
    side->OnAddUnit().Add([this](SoldierUnitBase& unit) {
      if (dynamic_cast<DependUnit*>(&unit) != nullptr) return;
      auto* enemy = dynamic_cast<EnemyUnit*>(&unit);
      if (enemy != nullptr && enemy->IsImmortal()) return;
      const bool isHero = dynamic_cast<HeroUnit*>(&unit) != nullptr;
      HitPointGauge* gauge = GetObject(isHero);
      gauge->shakeListener = this;
      // A gauge taken into use is stepped from the next update, whatever it holds.
      SetFrameHooks(FrameHooks() | platform::engine::kUpdateHook);
      gauge->SetUnit(unit, isHero || (enemy != nullptr && enemy->SoldierParameter().IsBoss()));
      // The key is captured with the gauge, so it goes back to the same pool it was taken from.
      gauge->OnDestroyCallback.Connect([this, gauge, isHero] { ReturnObject(gauge, isHero); });
      if (isHero) heroHitPointGauge = gauge;
    });
  }
}

void HitPointGaugeManager::Reflesh() {
  // Only the enemies' key is returned; the hero's gauge stays bound to its unit and just needs its
  // fill read again.
  AllReturn(false);
  if (heroHitPointGauge != nullptr) heroHitPointGauge->GaugeUpdate();
}

void HitPointGaugeManager::Update() {
  bool shaking = false;
  for (bool hero : {true, false})
    if (const std::vector<HitPointGauge*>* used = UsingObjects(hero))
      for (HitPointGauge* gauge : *used) {
        gauge->StepShake();
        // Asked after the step, so a shake that ends in this pass no longer keeps the hook.
        shaking = shaking || gauge->IsShaking();
      }
  // No gauge in use shakes: the pass would only walk them. A hit that starts a shake,
  // or a gauge taken into use, brings the manager back.
  if (!shaking) SetFrameHooks(FrameHooks() & ~platform::engine::kUpdateHook);
}

void HitPointGaugeManager::LateUpdate() {
  // Headless no gauge is seen: following the bones only places the gauges, which
  // nothing reads back (the shake above draws from the generator, so it stays).
  if (platform::engine::IsHeadless()) {
    SetFrameHooks(FrameHooks() & ~platform::engine::kLateUpdateHook);
    return;
  }
  for (bool hero : {true, false})
    if (const std::vector<HitPointGauge*>* used = UsingObjects(hero))
      for (HitPointGauge* gauge : *used) gauge->StepFollow();
}

void HitPointGaugeManager::CreateOriginalCallback(HitPointGauge* original, const bool& key) {
  // The template is its own source: the sprite copies change nothing, and the call serves to build
  // the missing parts.
  original->CopyFrom(*original);
  ObjectManager::CreateOriginalCallback(original, key);
}

}  // namespace Orvane::MainGame
