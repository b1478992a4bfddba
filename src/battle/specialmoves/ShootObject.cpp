/*
 * Carries one shot from launch to its end: a hit on a unit, a landing or a flight off the field.
 * LinearShoot and CurveShoot fix its velocity, gravity, size and first angle, and ObjectUpdate
 * then advances it step by step from that state. The children made by BuildParts outlast a single
 * flight, so SetSprite, SetRig and SetSize change them instead of making new ones. ClearContent
 * drops the listeners and the motion of the flight that ended.
 */
#include "battle/specialmoves/ShootObject.h"

#include <cmath>
#include <numbers>

#include "battle/core/BattleSound.h"
#include "battle/core/BattleUtility.h"
#include "battle/core/EffectManager.h"
#include "battle/core/MoveCamera.h"
#include "battle/core/SoldierUnitBase.h"
#include "platform/engine/GameObject.h"
#include "platform/random/Random.h"

namespace Orvane::MainGame {

namespace {

// Below this length a direction would divide by almost 0; LinearShoot then uses a zero velocity,
// and the shot drops where it stands once gravity comes on.
constexpr float kDirectionEpsilon = 0.00001f;
constexpr float kFieldMargin = 100.0f;

float BattleDelta() {
  BattleUtility* u = BattleUtility::Current();
  return u != nullptr ? u->Time().DeltaTime() : 0.0f;
}

float Degrees(float y, float x) { return std::atan2(y, x) * 180.0f / std::numbers::pi_v<float>; }

}  // namespace

// Runs once per object: hasParts_ stays true, so a reused shot keeps the same children.
ShootObject::PartsRefs& ShootObject::BuildParts() {
  hasParts_ = true;
  using platform::engine::GameObject;
  GameObject& self = GetGameObject();
  GameObject* shadow = GameObject::Create("Shadow", &self);
  parts_.shadow = shadow->AddComponent<platform::ui::SpriteRenderer>();
  parts_.shootParent = GameObject::Create("ShootParent", &self);
  parts_.spriteRenderer =
      GameObject::Create("Sprite", parts_.shootParent)->AddComponent<platform::ui::SpriteRenderer>();
  GameObject* rig = GameObject::Create("Rig", parts_.shootParent);
  parts_.rigAnimation = rig->AddComponent<BattleRigAnimation>();
  parts_.rigAnimation->SetType(BattleRigAnimation::UpdateType::SelfUpdate);
  rig->SetActive(false);
  return parts_;
}

void ShootObject::Initialize() {
  AttackObjectBase::Initialize();
  Parts();
}

// Tests rigShown_ and not rig_, because SetSprite leaves an earlier rig_ in place. An original
// with neither look leaves this shot's visuals as they are.
void ShootObject::CopyFrom(const ShootObject& original) {
  isAllyAttack_ = original.isAllyAttack_;
  if (original.rigShown_)
    SetRig(original.rig_);
  else if (!original.sprite_.empty())
    SetSprite(original.sprite_);
}

void ShootObject::SetSprite(const std::string& sprite) {
  PartsRefs& p = Parts();
  sprite_ = sprite;
  rigShown_ = false;
  p.spriteRenderer->SetSprite(sprite);
  p.spriteRenderer->GetGameObject().SetActive(true);
  p.rigAnimation->GetGameObject().SetActive(false);
}

// A null rig hides both the rig and the sprite.
void ShootObject::SetRig(std::shared_ptr<platform::rig::RigDataAsset> rig) {
  PartsRefs& p = Parts();
  rig_ = std::move(rig);
  rigShown_ = rig_ != nullptr;
  p.spriteRenderer->GetGameObject().SetActive(false);
  p.rigAnimation->GetGameObject().SetActive(rigShown_);
  if (rigShown_) p.rigAnimation->SetRigData(rig_);
}

void ShootObject::SetSize(float scale) {
  PartsRefs& p = Parts();
  parentScale_ = scale;
  auto& t = p.shootParent->GetTransform();
  t.SetLocalScale(Vector3{scale, scale, 1});
  Vector3 local = t.LocalPosition();
  // Lifts the visuals by half the drawn ball: 0.288 at scale 2, where the hit-area edge is 10.
  local.y = BallSize * scale * 0.5f;
  t.SetLocalPosition(local);
  const float edge = Size * scale;
  hitArea_.Initialize(edge, edge, 0, 0, edge, 0);
  hitArea_.SetHeightCheck(true);
  SetCollision(&hitArea_);
  const float ball = BallSize * scale;
  p.shadow->GetGameObject().GetTransform().SetLocalScale(Vector3{ball, ball, 1});
}

float ShootObject::ScreenAngle() const {
  const Vector3 v = FieldManager::FieldToScreenPositionAdjustOnly(Velocity(), 0);
  return Degrees(v.y, v.x);
}

// The angle is taken after projecting to the screen, because that is where the ball is drawn. A
// flight straight right gives 0 for Target and -90 for Target90.
void ShootObject::AimAlongFlight() const {
  aimPending_ = false;
  const Vector3 v = FieldManager::FieldToScreenPositionAdjustOnly(aimVelocity_, 0);
  angle_ = ballType_ == BallType::Target90 ? Degrees(v.y, v.x) - 90 : Degrees(v.y, v.x);
}

// Needs the velocity set first, since both Target types read it for their first angle. Clearing
// aimPending_ keeps the last flight's aim from replacing the angle chosen here.
void ShootObject::SetBallType(BallType ballType) {
  ballType_ = ballType;
  aimPending_ = false;
  switch (ballType) {
    case BallType::Noraml:
      angle_ = 0;
      break;
    case BallType::Rotate1:
    case BallType::Rotate2:
      angle_ = platform::random::App().Range(0.0f, 360.0f);
      break;
    case BallType::Target:
      angle_ = ScreenAngle();
      break;
    case BallType::Target90:
      angle_ = ScreenAngle() - 90;
      break;
  }
}

void ShootObject::LinearShoot(Vector3 startPosition, Vector3 targetPosition, BallType ballType, float scale,
                              float speed) {
  orbitType_ = OrbitType::Linear;
  Vector3 d = targetPosition - startPosition;
  const float length = d.Magnitude();
  const Vector3 direction = length > kDirectionEpsilon ? d * (1.0f / length) : Vector3{};
  SetIsGravity(false);
  gravity_ = LinearFallGravity;
  // Only horizontal distance counts: 30 across at speed 60 keeps gravity off for 0.5 battle
  // seconds.
  timer_ = std::sqrt(d.x * d.x + d.z * d.z) / speed;
  SetSize(scale);
  SetPosition(startPosition);
  SetVelocity(direction * speed);
  SetBallType(ballType);
}

void ShootObject::CurveShoot(Vector3 startPosition, Vector3 targetPosition, BallType objectType, float scale,
                             float speed, float addHeight) {
  const Vector3 d = targetPosition - startPosition;
  const float horizontal = std::sqrt(d.x * d.x + d.z * d.z);
  const float flightTime = horizontal / speed;
  const float height = std::max(d.y, addHeight);
  // height is the peak above the start and never less than d.y, so the second root stays real. A
  // level target 20 away at speed 10 with addHeight 4 gives a flight of 2, a rise of 1, gravity -8
  // and an upward speed of 8: the shot peaks at 4 and is back at its starting height at 2.
  const float rise = height > 0 ? std::sqrt(height) / (std::sqrt(height) + std::sqrt(height - d.y)) * flightTime : 0;
  // Straight down or up, or no height to rise to: an arc would need a rise time of 0
  // (infinite gravity, a velocity of NaN), so the shot flies straight.
  if (!(rise > 0)) {
    LinearShoot(startPosition, targetPosition, objectType, scale, speed);
    return;
  }
  orbitType_ = OrbitType::Curve;
  SetIsGravity(true);
  timer_ = flightTime;
  gravity_ = -2 * height / (rise * rise);
  SetSize(scale);
  SetPosition(startPosition);
  const float inv = 1.0f / horizontal;
  SetVelocity(Vector3{d.x * inv * speed, -gravity_ * rise, d.z * inv * speed});
  SetBallType(objectType);
}

void ShootObject::ObjectUpdate() {
  const float dt = BattleDelta();
  if (orbitType_ == OrbitType::Linear && !IsGravity()) {
    timer_ -= dt;
    // Switched on before Movement, so the step that uses up the timer already moves with gravity.
    // An arc has it on from the start.
    if (timer_ <= 0) SetIsGravity(true);
  }
  Movement(dt);
  PartsRefs& p = Parts();
  if (rigShown_) p.rigAnimation->Update(dt);
  const Vector3 pos = Position();
  // Checked before the hit test, so a shot that is below the ground after this step hits no one.
  if (pos.y < 0 || pos.z < -kFieldMargin || pos.z > FieldManager::GameFieldSize.z + kFieldMargin) {
    Destroy();
    return;
  }
  auto& shadow = p.shadow->GetGameObject().GetTransform();
  Vector3 local = shadow.LocalPosition();
  // The shadow is a child and would rise with the shot; the negative offset cancels the height and
  // keeps it on the ground.
  local.y = -(pos.y * FieldManager::FieldToScreenPositionRate.y);
  shadow.SetLocalPosition(local);

  SoldierUnitBase* unit = GetHitUnit();
  if (unit == nullptr) {
    // Spin follows the x direction: Rotate1 turns -360 degrees per battle second flying right and
    // +360 flying left.
    const float sign = Velocity().x >= 0 ? 1.0f : -1.0f;
    switch (ballType_) {
      case BallType::Rotate1:
        angle_ += -360.0f * sign * dt;
        break;
      case BallType::Rotate2:
        angle_ += -720.0f * sign * dt;
        break;
      case BallType::Target:
      case BallType::Target90:
        aimVelocity_ = Velocity();
        aimPending_ = true;
        break;
      case BallType::Noraml:
        break;
    }
    return;
  }
  AttackRelay relay(AttackParameter());
  unit->ReceaveAttack(relay);
  BattleUtility* utility = BattleUtility::Current();
  if (utility != nullptr && utility->Camera() != nullptr) utility->Camera()->Shake(0.05f, 0.03f);
  if (!isAllyAttack_) {
    BattleSound::Play(SeDefine::EnemyAttackHit);
  } else {
    if (utility != nullptr && utility->Effect() != nullptr) {
      EffectObject* effect = utility->Effect()->GetEffect(EffectType::HitEffect, unit->SortingOrder() + 1,
                                                          unit->RigAnimation().GetMeshRenderer().sortingLayerName, 1.0f);
      effect->SetPosition(Position() +
                          Vector3{0, BallSize * 0.5f * FieldManager::ScreenToFieldPositionRate.y, 0});
    }
    BattleSound::Play(SeDefine::ComradeAttackHit);
  }
  // Has to come before the shot is cleared, because ClearContent empties this signal.
  OnHitUnit.Emit(*unit);
  Destroy();
}

void ShootObject::ClearContent() {
  AttackObjectBase::ClearContent();
  OnHitUnit.Clear();
  SetIsGravity(false);
  SetVelocity(Vector3{});
}

}  // namespace Orvane::MainGame
