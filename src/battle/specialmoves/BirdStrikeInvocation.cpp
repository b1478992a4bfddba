/*
 * Flies birds in from behind the hero and lets them dive, strike or explode. The invocation's
 * sequence picks a start point per bird, launches it through Attack and reports the share of birds
 * left. ObjectUpdate then drives the bird: it cruises level until LookForDive switches gravity on
 * or its flight time runs out. Touching a unit or the ground goes through Stop, which sets
 * isAttack_; from then on only the rig's clip advances, until its completion callback destroys the
 * bird. Attack and ClearContent both reset that flag.
 */
#include "battle/specialmoves/BirdStrikeInvocation.h"

#include <algorithm>
#include <cmath>

#include "battle/core/BattleSound.h"
#include "battle/core/MoveCamera.h"
#include "battle/core/SoldierUnitBase.h"
#include "battle/specialmoves/SpecialMoveActionController.h"
#include "battle/specialmoves/SpecialMoveRigs.h"
#include "core/MathEx.h"
#include "core/RandomEx.h"
#include "battle/core/WaitForBattleUpdate.h"
#include "platform/engine/Time.h"
#include "platform/random/Random.h"

namespace Orvane::MainGame {

namespace {
// Drawn over everything while it bursts.
constexpr int kExplosionOrder = 32767;

void Shake(float time, float value) {
  BattleUtility* utility = BattleUtility::Current();
  if (utility != nullptr && utility->Camera() != nullptr) utility->Camera()->Shake(time, value);
}
float TickTime() {
  BattleUtility* utility = BattleUtility::Current();
  return utility != nullptr ? utility->Time().DeltaTime() : platform::engine::Time::DeltaTime();
}
float SpeedUpTickTime() {
  BattleUtility* utility = BattleUtility::Current();
  return utility != nullptr ? utility->Time().SpeedUpDeltaTime() : platform::engine::Time::DeltaTime();
}
}  // namespace

BirdObject::PartsRefs& BirdObject::Parts() {
  if (hasParts_) return parts_;
  hasParts_ = true;
  using platform::engine::GameObject;
  parts_.shadow = GameObject::Create("Shadow", &GetGameObject())->AddComponent<platform::ui::SpriteRenderer>();
  parts_.rig = SpecialMoveRigs::MakeRig(GetGameObject(), "Bird");
  return parts_;
}

void BirdObject::Initialize() {
  AttackObjectBase::Initialize();
  BattleRigAnimation& rig = RigAnimation();
  boxSize_ = rig.GetCollision("Collision2").width * FieldManager::ScreenToFieldPositionRate.x;
  GetGameObject().GetTransform().SetLocalScale({1, 1, 1});
  // A cube around the bird: centred in x, depth and height.
  birdCollision_.Initialize(boxSize_, boxSize_, 0, 0, boxSize_, -boxSize_ * 0.5f);
  birdCollision_.SetHeightCheck(true);
  const Rect box = rig.GetCollision("Collision");
  explosionCollision_.Initialize(Rect{-box.width * 0.5f, -box.height * 0.5f, box.width, box.height});
}

// Sets the per-flight values again, since the object may carry those of an earlier flight; the
// collision too, because ExplosionHit leaves the explosion's area in place.
void BirdObject::Attack(Vector3 startPosition, float moveSpeedRate, float moveRangeRate, bool isExplosion) {
  SetCollision(&birdCollision_);
  isExplosion_ = isExplosion;
  isAttack_ = false;
  isLeave_ = false;
  fadeElapsed_ = 0;
  alpha_ = 1;
  moveTimer_ = MoveTime * moveRangeRate;
  SetIsGravity(false);
  SetPosition(Vector3{startPosition.x, Height, startPosition.z});
  SetVelocity(Vector3{Speed * moveSpeedRate, 0, 0});
  BattleRigAnimation& rig = RigAnimation();
  rig.SetAlpha(1);
  rig.CompleteCallback = nullptr;
  rig.EventCallback = nullptr;
  Shadow().GetGameObject().SetActive(true);
  SpecialMoveRigs::Play(rig, isExplosion ? "Run2" : "Run", true);
}

// Compares each unit in range with the distance the bird would cover while falling to it. A unit
// centred at ground level is 50 below, which takes sqrt(2 * 50 / 400) = 0.5 s, so at the plain
// speed of 135 the reach is 67.5. DropTime is that same 0.5 s, so the range query already spans a
// fall to the ground.
bool BirdObject::LookForDive() {
  ISoldierUnitManager* opponents = OpponentUnitManager();
  if (opponents == nullptr) return false;
  const Vector3 p = Position();
  const float vx = Velocity().x;
  for (SoldierUnitBase* unit : opponents->GetRangeUnits(p, vx * DropTime)) {
    const Vector3 centre = unit->Center();
    // How far it flies on while falling to the unit's centre height.
    const float fall = std::max(Height - centre.y, 0.0f);
    // The clamp above keeps the root real for a unit centred higher than the flight; its reach is
    // then 0.
    const float reach = vx * std::sqrt(2 * fall / -GravityAcc);
    const auto& body = unit->Collision();
    // Depth must match too, as the dive does not steer sideways: the bodies have to overlap in z.
    if (std::abs(p.x - centre.x) <= reach &&
        std::abs(p.z - body.CollisionPosition().z) <= body.HalfBodySizeZ() + boxSize_ * 0.5f) {
      SetIsGravity(true);
      return true;
    }
  }
  return false;
}

void BirdObject::ObjectUpdate() {
  if (isAttack_) {
    SpecialMoveRigs::Step(RigAnimation());
    return;
  }
  // The order of these tests matters: a diving or leaving bird no longer looks for a target, and
  // the tick on which a dive starts does not use up flight time.
  if (!IsGravity() && !isLeave_ && !LookForDive()) {
    moveTimer_ -= SpeedUpTickTime();
    if (moveTimer_ <= 0) isLeave_ = true;
  }
  AttackObjectBase::ObjectUpdate();

  const float scaleY = GetGameObject().GetTransform().LocalScale().y;
  const float ground = GroundOffset * scaleY;
  if (SoldierUnitBase* unit = GetHitUnit()) {
    if (isExplosion_) {
      Explosion();
    } else {
      AttackRelay relay(AttackParameter());
      unit->ReceaveAttack(relay);
      Shake(0.05f, 0.03f);
      Hit();
    }
  } else if (Position().y <= ground) {
    // Back along its path onto the ground line; a plain bird's landing hurts nobody.
    const Vector3 p = Position();
    const Vector3 v = Velocity();
    if (v.y < 0) {
      // t is negative, a step back in time: at y -1 with ground 2 and a fall speed of 200 it is 3
      // / -200 = -0.015 s, which moves x back by about 2 at speed 135.
      const float t = (ground - p.y) / v.y;
      SetPosition(Vector3{p.x + t * v.x, ground, p.z});
    } else {
      SetPosition(Vector3{p.x, ground, p.z});
    }
    if (isExplosion_)
      Explosion();
    else
      Hit();
  } else {
    const Vector3 v = Velocity();
    const float angle = Utility::MathEx::GetAngle({v.x, v.y});
    auto& transform = GetGameObject().GetTransform();
    transform.SetLocalEulerAngles({0, 0, angle});
    // The shadow stays under the bird on the ground, whatever way the bird points.
    const float distance = Position().y * FieldManager::FieldToScreenPositionRate.y / scaleY + ShadowAdjustOffset;
    // The parent's rotation is taken out here: with the bird at -30 degrees the local direction is
    // -60, and the two add up to straight down.
    const auto direction = Utility::MathEx::GetVector(-90.0f - angle);
    auto& shadow = Shadow().GetGameObject().GetTransform();
    shadow.SetLocalPosition({direction.x * distance, direction.y * distance, 0});
    shadow.SetLocalEulerAngles({0, 0, -angle});
  }
  // Hit or Explosion may have just run; leaving here keeps the new clip from being stepped, and
  // the fade from going on, in the same tick.
  if (isAttack_) return;
  SpecialMoveRigs::Step(RigAnimation());
  // The fade is frame work in speed-up time: one tick's battle time each tick.
  if (isLeave_) FadeStep(TickTime());
}

void BirdObject::FadeStep(float deltaTime) {
  fadeElapsed_ += deltaTime;
  // Reaches 0 after a third of a second.
  alpha_ = 1 - 3 * fadeElapsed_;
  RigAnimation().SetAlpha(alpha_);
  if (alpha_ <= 0) Destroy();
}

void BirdObject::Stop() {
  isAttack_ = true;
  SetIsGravity(false);
  SetVelocity(Vector3{});
  Shadow().GetGameObject().SetActive(false);
}

void BirdObject::Hit() {
  Stop();
  BattleSound::Play(SeDefine::BirdStrikeHit);
  BattleRigAnimation& rig = RigAnimation();
  rig.CompleteCallback = [this](BattleRigAnimation::TrackEntry&) { Destroy(); };
  SpecialMoveRigs::Play(rig, "Attack", false);
}

void BirdObject::Explosion() {
  Stop();
  BattleSound::Play(SeDefine::BirdStrikeExplosion);
  BattleRigAnimation& rig = RigAnimation();
  rig.SetSortingOrder(kExplosionOrder);
  // Damage waits for the clip's own event, so the unit that set off the explosion is hurt only if
  // it is in the area at that moment.
  rig.EventCallback = [this](BattleRigAnimation::TrackEntry&, const BattleRigAnimation::EventData& e) {
    if (e.name == "Attack") ExplosionHit();
  };
  rig.CompleteCallback = [this](BattleRigAnimation::TrackEntry&) { Destroy(); };
  SpecialMoveRigs::Play(rig, "Attack2", false);
}

void BirdObject::ExplosionHit() {
  SetCollision(&explosionCollision_);
  // ObjectUpdate has stopped running the base update by now, so the new area is placed by hand
  // before it is queried.
  explosionCollision_.SetPosition(Position());
  for (SoldierUnitBase* unit : GetHitUnits()) {
    AttackRelay relay(AttackParameter());
    unit->ReceaveAttack(relay);
  }
  Shake(0.1f, 0.06f);
}

void BirdObject::SetSortingOrder(int order) {
  // Without this the explosion could lose its top order.
  if (isAttack_) return;
  RigAnimation().SetSortingOrder(order);
  Shadow().SetSortingOrder(order - 1);
}

void BirdObject::ClearContent() {
  AttackObjectBase::ClearContent();
  Shadow().GetGameObject().SetActive(true);
  alpha_ = 1;
  fadeElapsed_ = 0;
  isLeave_ = false;
  isAttack_ = false;
  SetIsGravity(false);
  BattleRigAnimation& rig = RigAnimation();
  rig.SetAlpha(1);
  rig.ClearCallback();
  if (auto* state = rig.GetAnimationState()) state->ClearTracks();
}

Vector3 BirdStrikeInvocation::StartPosition() const {
  HeroUnit* hero = GetHeroUnit();
  const Vector3 h = hero->Position();
  auto& random = platform::random::App();
  float z;
  const auto units = GetAttackRangeUnitList();
  if (units.empty()) {
    z = h.z + static_cast<float>(random.Range(-20, 20));
  } else {
    // The same draw as a pick from a list: an index over the enemies in reach.
    const SoldierUnitBase* unit = units[Utility::RandomEx::detail::SelectIndex(units.size())];
    const auto& body = unit->Collision();
    z = body.CollisionPosition().z + random.Range(-body.HalfBodySizeZ(), body.HalfBodySizeZ());
  }
  return Vector3{h.x - StartBehind, BirdObject::Height, z};
}

void BirdStrikeInvocation::Action() { StartAttackSequence(AttackSequence(Count())); }

// Launches one bird every 0.05 battle seconds; with a count of 4 the amount goes 0.75, 0.5, 0.25,
// 0. A count of 0 skips the loop, and with it the division, and goes straight to EndAction. The
// action ends with the last launch, while birds may still be flying.
platform::async::Sequence BirdStrikeInvocation::AttackSequence(int n) {
  BattleSound::Play(SeDefine::BirdStrikeStart);
  firstCount_ = n;
  const float speedRate = IsReinforce1() ? 1.3f : 1.0f;
  const float rangeRate = IsReinforce2() ? 1.5f : 1.0f;
  const bool explode = IsReinforce3();
  const float damageRate = explode ? 2.3f : 1.0f;
  while (n > 0) {
    const Vector3 start = StartPosition();
    if (auto* bird = GetAttackObject<BirdObject>(damageRate)) bird->Attack(start, speedRate, rangeRate, explode);
    n -= 1;
    SetAttackAmount(static_cast<float>(n) / static_cast<float>(firstCount_));
    if (n > 0) co_await WaitForBattleUpdate::Update.Wait(0.05f);
  }
  EndAction();
}

}  // namespace Orvane::MainGame
