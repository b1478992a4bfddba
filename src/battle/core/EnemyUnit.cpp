/*
 * Runs an enemy from summoning to disappearance. Summon sets its parameters and starts it walking;
 * ObjectUpdate starts an attack once an opponent is in range, and each finished attack animation
 * decides between another attack and walking on. Attack then delivers a slash directly or fires a
 * shot in the style of its attack type. On death the enemy either plays out its animation or flies
 * in an arc, and both ways end in UnitDisappear. ClearUnitContent undoes all of this for the next
 * use.
 */
#include "battle/core/EnemyUnit.h"

#include <cfloat>
#include <cmath>
#include <numbers>

#include "battle/core/BattleObjectManager.h"
#include "battle/core/BattleSound.h"
#include "battle/core/BattleUtility.h"
#include "battle/core/ChallengeEnemyAttachment.h"
#include "battle/core/EffectManager.h"
#include "battle/core/EnemyUnitManager.h"
#include "battle/core/ISoldierUnitManager.h"
#include "battle/core/MoveCamera.h"
#include "battle/core/Sorting.h"
#include "battle/core/ShootObjectManager.h"
#include "battle/specialmoves/ShootObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/random/Random.h"
#include "platform/rig/AnimationState.h"
#include "platform/rig/Skeleton.h"

namespace Orvane::MainGame {

namespace {

constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

struct ShotStyle {
  bool curve;
  ShootObject::BallType ball;
  float scale;
  float speed;
  float addHeight;
};

// Returns false and leaves the style untouched for types that fire no shot, such as the slashes
// and None. Attack then stops without asking the pool for one.
bool ShotStyleOf(Orvane::EnemyAttackType type, ShotStyle& style) {
  using T = Orvane::EnemyAttackType;
  using B = ShootObject::BallType;
  switch (type) {
    case T::NormalShoot:
      style = {true, B::Noraml, 1.0f, 60.0f, 7.0f};
      return true;
    case T::SpiderWebShoot:
    case T::MucusShoot:
    case T::ButterflyShoot:
    case T::FliesShoot:
    case T::PoisonBallShoot:
    case T::SporeShoot:
    case T::FluffyShoot:
      style = {true, B::Rotate2, 1.2f, 60.0f, 7.0f};
      return true;
    case T::DragonflyShoot:
    case T::NeedleShoot:
      style = {false, B::Target90, 1.2f, 120.0f, 0.0f};
      return true;
    default:
      return false;
  }
}

bool IsSlash(Orvane::EnemyAttackType type) {
  return type == Orvane::EnemyAttackType::Slash || type == Orvane::EnemyAttackType::HeroSlash;
}

}  // namespace

EnemyUnit::EnemyUnit() = default;
EnemyUnit::~EnemyUnit() = default;

// Keeps attachment_ pointing at something at all times: null puts the plain attachment back, so
// callers need no check. The previous attachment is destroyed here.
void EnemyUnit::SetAttachment(std::unique_ptr<EnemyAttachment> attachment) {
  ownedAttachment_ = std::move(attachment);
  attachment_ = ownedAttachment_ ? ownedAttachment_.get() : &plainAttachment_;
}

float EnemyUnit::SummonedHitPointRate() const { return SoldierParameter().HitPointRate(); }

void EnemyUnit::AddReceaveDamageListener(DamageListener listener) {
  OnReceaveDamageCallback.Add(
      [listener = std::move(listener)](const AttackRelay& attackRelay) { listener(attackRelay.Damage()); });
}

// Works only after a challenge attachment has been set, and returns false otherwise. The captured
// pointer stays good because the handler is stored in that same attachment and goes with it.
bool EnemyUnit::AddChallengeLevelListener(LevelListener listener) {
  auto* challenge = dynamic_cast<ChallengeEnemyAttachment*>(attachment_);
  if (challenge == nullptr) return false;
  challenge->OnChangeLevel.Add([challenge, listener = std::move(listener)] { listener(challenge->Level()); });
  return true;
}

bool EnemyUnit::IsDeadAnimationLoop() const {
  return enemyParameter_->EnemyDeadlyMotionType() == Orvane::EnemyDeadlyMotionType::Jump;
}

// Gives the clone its own rig child and fresh parameters built from the same master data, so hit
// points and other running values are not shared with the template.
void EnemyUnit::CopyFrom(const EnemyUnit& original) {
  auto* rigObject = platform::engine::GameObject::Create("Rig", &GetGameObject());
  auto* rig = rigObject->AddComponent<BattleRigAnimation>();
  const auto* from = original.GetGameObject().GetComponentInChildren<BattleRigAnimation>(true);
  if (from != nullptr) {
    rigObject->GetTransform().SetLocalScale(from->GetGameObject().GetTransform().LocalScale());
    if (from->SkeletonDataAsset()) rig->SetRigData(from->SkeletonDataAsset());
  }
  if (original.enemyParameter_)
    enemyParameter_ = std::make_unique<EnemyParameter>(original.enemyParameter_->EnemyMasterData());
}

// Needs enemyParameter_ to exist already, as CopyFrom provides. The parameters are filled first
// because StartMovement takes its speed from them.
void EnemyUnit::Summon(ISoldierUnitManager* opponentUnitManager, Orvane::EnemyGrade enemyGrade,
                       Orvane::EnemyType enemyType, int32_t number, const Utility::NumeralEx& hitPointRate,
                       const Utility::NumeralEx& attackRate) {
  opponentUnitManager_ = opponentUnitManager;
  number_ = number;
  enemyParameter_->Initialize(hitPointRate, attackRate, enemyGrade, enemyType);
  SoldierUnitBase::Initialize();
  StartMovement();
  RigAnimation().CompleteCallback = [this](BattleRigAnimation::TrackEntry&) { OnAnimationComplete(); };
}

void EnemyUnit::StartMovement() {
  StartAnimation(UnitState::Movement, true, true);
  SetVelocity(enemyParameter_->MoveSpeed(), 0, 0);
}

void EnemyUnit::OnAnimationComplete() {
  if (State() == UnitState::Attack) OpponentUnitCheck();
}

// Decides what follows a finished attack: another one while an opponent is within range, otherwise
// back to walking, with the stand-still flag released.
void EnemyUnit::OpponentUnitCheck() {
  if (opponentUnitManager_ != nullptr &&
      opponentUnitManager_->GetLeaderUnit(*this, enemyParameter_->AttackRange()) != nullptr) {
    StartAttack();
    return;
  }
  StartMovement();
  isStandStill_ = false;
}

void EnemyUnit::SetPosition(Vector3 position) {
  // A flight placement still pending is settled first, so it cannot overwrite the new position
  // later.
  SettlePlacement();
  PlaceUnit(position);
  // The manager keeps its own query data on living units, which would go stale after a move.
  if (manager_ != nullptr && aliveIndex_ >= 0) manager_->RefreshQueryData(*this);
}

// A living enemy looks for an opponent before the base update, so an attack begins with its
// velocity already at zero. A dead one skips the base update and only moves its animation and
// shadow along.
void EnemyUnit::ObjectUpdate() {
  if (IsAlive()) {
    if (State() != UnitState::Attack && enemyParameter_->EnemyAttackType() != Orvane::EnemyAttackType::None &&
        opponentUnitManager_ != nullptr &&
        opponentUnitManager_->GetLeaderUnit(*this, enemyParameter_->AttackRange()) != nullptr) {
      SetVelocity(0, 0, 0);
      StartAttack();
      // Slash attackers are marked as standing still until OpponentUnitCheck finds nobody in
      // range.
      if (enemyParameter_->IsSlashAttackType()) isStandStill_ = true;
    }
    SoldierUnitBase::ObjectUpdate();
  } else {
    AnimationUpdate();
    UpdateShadowPosition();
    BattleUtility* utility = BattleUtility::Current();
    RigAnimation().Update(utility != nullptr ? utility->Time().DeltaTime() : 0.0f);
  }
  attachment_->Update();
}

void EnemyUnit::AnimationUpdate() {
  platform::rig::AnimationState* state = RigAnimation().GetAnimationState();
  if (state != nullptr && state->TimeScale() != 1.0f) state->SetTimeScale(1.0f);
}

void EnemyUnit::StartAttack() {
  StartAnimation(UnitState::Attack, true, false);
  AnimationUpdate();
  // The range test was made by the caller; the target itself is taken at any distance.
  targetUnit_ = opponentUnitManager_ != nullptr ? opponentUnitManager_->GetLeaderUnit(*this, FLT_MAX) : nullptr;
  if (enemyParameter_->EnemyAttackType() == Orvane::EnemyAttackType::HeroSlash && targetUnit_ != nullptr) {
    BattleUtility* utility = BattleUtility::Current();
    if (utility != nullptr && utility->Effect() != nullptr) {
      EffectObject* effect = utility->Effect()->GetEffect(EffectType::SlashEffect, targetUnit_->SortingOrder() + 1,
                                                          Sorting::Effect, 1.0f);
      effect->SetPosition(targetUnit_->Center());
      auto& t = effect->GetGameObject().GetTransform();
      Vector3 scale = t.LocalScale();
      // The effect is pooled and may still be mirrored from its last use, so the sign is dropped
      // before the direction is applied: -1 with direction 1 gives 1.
      scale.x = std::fabs(scale.x) * MoveDirection();
      t.SetLocalScale(scale);
    }
  }
}

// The sound comes before the target checks, so a swing that meets nobody is still heard. If the
// target has died since the attack started, a slash is lost, while a shooter picks a new target
// and fires at that.
void EnemyUnit::Attack() {
  const Orvane::EnemyAttackType type = enemyParameter_->EnemyAttackType();
  if (type == Orvane::EnemyAttackType::Slash) {
    BattleSound::Play(SeDefine::EnemyAttackHit);
  } else if (type == Orvane::EnemyAttackType::HeroSlash) {
    static constexpr SeDefine kHero[] = {SeDefine::HeroAttack1, SeDefine::HeroAttack2, SeDefine::HeroAttack3};
    BattleSound::Play(kHero[platform::random::App().Range(0, 3)]);
  } else {
    BattleSound::Play(SeDefine::EnemyAttack);
  }
  if (targetUnit_ == nullptr || !targetUnit_->IsAlive()) {
    if (IsSlash(type)) return;
    targetUnit_ = opponentUnitManager_ != nullptr ? opponentUnitManager_->GetLeaderUnit(*this, FLT_MAX) : nullptr;
    if (targetUnit_ == nullptr) return;
  }
  if (type == Orvane::EnemyAttackType::None) return;
  BattleUtility* utility = BattleUtility::Current();
  if (IsSlash(type)) {
    AttackRelay relay(*enemyParameter_);
    targetUnit_->ReceaveAttack(relay);
    if (utility != nullptr && utility->Camera() != nullptr) utility->Camera()->Shake(0.1f, 0.05f);
    return;
  }
  ShotStyle style{};
  if (!ShotStyleOf(type, style) || utility == nullptr || utility->BattleObject() == nullptr ||
      utility->BattleObject()->shootObjectManager == nullptr)
    return;
  ShootObject* shot = utility->BattleObject()->shootObjectManager->GetEnemyShootObject(
      *enemyParameter_, opponentUnitManager_, static_cast<int>(type));
  // Start and target are read once here; addHeight matters to curved shots alone.
  const Vector3 start = ShootPosition();
  const Vector3 target = targetUnit_->Center();
  if (style.curve)
    shot->CurveShoot(start, target, style.ball, style.scale, style.speed, style.addHeight);
  else
    shot->LinearShoot(start, target, style.ball, style.scale, style.speed);
}

// Chooses how the body leaves. NoneMove waits for the animation to complete; other types start the
// flight that DeadlyMotionUpdate steps. A boss sounds here at the start of the flight, which is
// why UnitDisappear skips its sound.
void EnemyUnit::UnitDead() {
  SoldierUnitBase::UnitDead();
  SetFillColorAmountSub(0);
  SetFillColorSub(platform::engine::Color{1, 1, 1, 1});
  if (enemyParameter_->EnemyDeadlyMotionType() == Orvane::EnemyDeadlyMotionType::NoneMove) {
    RigAnimation().AddFirstTrackCompleteCallback([this](BattleRigAnimation::TrackEntry&) { UnitDisappear(); });
  } else {
    isDeadlyMotion_ = true;
    deadlyStarted_ = false;
    deadlyTimer_ = 0;
    deadlyLast_ = 0;
    if (enemyParameter_->IsBoss()) BattleSound::Play(SeDefine::EnemyBossDead);
  }
  UpdateShadowPosition();
}

void EnemyUnit::DeadlyMotionUpdate() {
  if (!isDeadlyMotion_) return;
  if (!deadlyStarted_) {
    deadlyStarted_ = true;
    // Taken on the first step and not in UnitDead, so the arc starts from where the centre is when
    // the flight begins.
    deadlyStart_ = WorldCenter();
  }
  // Tested before the clock moves, so the body gets its last step drawn and disappears on the
  // following call.
  if (deadlyTimer_ >= DeadlyMotionTime) {
    isDeadlyMotion_ = false;
    UnitDisappear();
    return;
  }
  BattleUtility* utility = BattleUtility::Current();
  if (utility == nullptr || utility->Time().IsStop()) return;
  const float dt = utility->Time().SpeedUpDeltaTime();
  deadlyTimer_ += dt;
  // A parabola over 1.55 seconds: at 0 s is -1 and v is 0, at 0.775 s is 0 and v is 1, at 1.55 v
  // is 0 again. PlacePending doubles v, so the centre peaks 2 units above its start.
  const float s = 2 * deadlyTimer_ / 1.55f - 1;
  const float v = 1 - s * s;
  BattleRigAnimation& rig = RigAnimation();
  // The bone belongs to the skeleton, so the stored pointer is looked up again whenever the
  // skeleton has been rebuilt.
  if (flightCentreBuild_ != rig.SkeletonBuildCount() || rig.GetSkeleton() == nullptr) {
    flightCentre_ = rig.GetBone("Center");
    flightCentreBuild_ = rig.SkeletonBuildCount();
  }
  platform::rig::Bone* centre = flightCentre_;
  // Everything the placement needs is recorded now, because it may be worked out later, when the
  // rig has already moved on.
  flightBoneAt_ = centre != nullptr ? centre->WorldPosition() : Vector2{};
  flightScale_ = rig.GetGameObject().GetTransform().LocalScale();
  flightRise_ = v - deadlyLast_;
  flightStep_ = dt;
  deadlyLast_ = v;
  placementPending_ = true;
  // Headless nobody sees the body fly: it is turned and placed when something reads
  // where it is (its centre, its offsets, its turn) or moves the enemy, and at the end.
  if (!platform::engine::IsHeadless()) PlacePending();
}

void EnemyUnit::PlacePending() {
  placementPending_ = false;
  // The body turns along its flight.
  rigRotationZ_ = -90.0f - MoveDirection() * std::atan2(flightRise_, flightStep_) * kRadToDeg;
  const float theta = rigRotationZ_ * kDegToRad;
  const Vector2 c = flightBoneAt_;
  const Vector3 scale = flightScale_;
  auto& t = RigAnimation().GetGameObject().GetTransform();
  // Finds where the turn and scale carry the centre bone from the rig's origin; subtracting that
  // makes the centre follow the arc, not the origin. With the bone at (0, 1), scale 1 and -90
  // degrees, rx is 1 and ry is 0, so the rig is placed 1 unit to the left of the path.
  const float rx = (std::cos(theta) * c.x - std::sin(theta) * c.y) * scale.x;
  const float ry = (std::sin(theta) * c.x + std::cos(theta) * c.y) * scale.y;
  t.SetPosition(Vector3{deadlyStart_.x - rx, deadlyStart_.y + 2 * deadlyLast_ - ry, deadlyStart_.z});
  // Read after the move, since the offset is the bone's turned place plus the rig's new local
  // position.
  const Vector3 local = t.LocalPosition();
  SetOffset(rx + local.x, ry + local.y);
}

void EnemyUnit::UnitDisappear() {
  // The effect below is placed at Center(), which must reflect the last step of the flight.
  SettlePlacement();
  isDeadlyMotion_ = false;
  if (enemyParameter_->EnemyDeadlyMotionType() == Orvane::EnemyDeadlyMotionType::Jump) {
    if (!enemyParameter_->IsBoss()) BattleSound::Play(SeDefine::EnemyDead);
    BattleUtility* utility = BattleUtility::Current();
    if (utility != nullptr && utility->Effect() != nullptr) {
      EffectObject* effect = utility->Effect()->GetEffect(EffectType::UnitDeadEffect, SortingOrder(),
                                                          RigAnimation().GetMeshRenderer().sortingLayerName, 1.0f);
      effect->SetPosition(Center());
    }
  }
  // Listeners hear of it while the enemy is still active; deactivation follows.
  OnDisappearCallback.Emit(*this);
  GetGameObject().SetActive(false);
}

void EnemyUnit::ClearUnitContent() {
  // Settled before the reset, or a pending flight step could later move the rig that was just put
  // back.
  SettlePlacement();
  SoldierUnitBase::ClearUnitContent();
  OnDisappearCallback.Clear();
  isStandStill_ = false;
  targetUnit_ = nullptr;
  if (enemyParameter_) enemyParameter_->SetDropItem(Utility::NumeralEx(0), Utility::NumeralEx(0));
  // Clear has to run before SetAttachment(nullptr), which destroys an owned attachment.
  attachment_->Clear();
  SetAttachment(nullptr);
  isDeadlyMotion_ = false;
  deadlyStarted_ = false;
  deadlyTimer_ = 0;
  deadlyLast_ = 0;
  rigRotationZ_ = 0;
  auto& t = RigAnimation().GetGameObject().GetTransform();
  // Puts the rig back under the unit and keeps its depth. When the rig sits on the unit's own
  // object it is left alone, as this would move the enemy itself.
  if (&t != &GetGameObject().GetTransform()) t.SetLocalPosition(Vector3{0, 0, t.LocalPosition().z});
}

}  // namespace Orvane::MainGame
