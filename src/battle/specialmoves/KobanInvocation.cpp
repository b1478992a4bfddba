/*
 * Throws coins one by one from above the hero at a spot chosen at launch, either straight or in an
 * arc. A KobanObject flies until it lands, goes too far or hits, then Finish freezes it and plays
 * an end clip that destroys it. An ooban coin instead passes through units and strikes each of
 * them once. The invocation works out the number of coins, the damage rate and the pace, and ends
 * with the last throw while coins may still be in the air.
 */
#include "battle/specialmoves/KobanInvocation.h"

#include <algorithm>
#include <cmath>

#include "battle/core/BattleSound.h"
#include "battle/core/MoveCamera.h"
#include "battle/core/SoldierUnitBase.h"
#include "battle/specialmoves/SpecialMoveActionController.h"
#include "battle/specialmoves/SpecialMoveRigs.h"
#include "battle/core/WaitForBattleUpdate.h"
#include "platform/random/Random.h"

namespace Orvane::MainGame {

namespace {
// Lengths up to this count as zero, which keeps them out of the divisions in Attack.
constexpr float kDirectionEpsilon = 0.00001f;
}  // namespace

BattleRigAnimation& KobanObject::RigAnimation() {
  if (rigAnimation_ == nullptr) rigAnimation_ = SpecialMoveRigs::MakeRig(GetGameObject(), "Koban");
  return *rigAnimation_;
}

void KobanObject::Initialize() {
  AttackObjectBase::Initialize();
  RigAnimation();
  hitArea_.Initialize(CollisionSize, CollisionSize, 0, 0, CollisionSize, 0);
  hitArea_.SetHeightCheck(true);
  SetCollision(&hitArea_);
}

// The target is a fixed point; the coin doesn't follow a unit that moves away.
void KobanObject::Attack(Vector3 start, Vector3 target, bool isSpeedUp, float scale, bool isOoban) {
  const Vector3 d = target - start;
  const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  const Vector3 dir = length > kDirectionEpsilon ? Vector3{d.x / length, d.y / length, d.z / length} : Vector3{};
  const float horizontal = std::sqrt(d.x * d.x + d.z * d.z);
  if (isSpeedUp || !(horizontal > kDirectionEpsilon)) {
    // Straight; also a lob with no way to go, whose flight time would be 0.
    SetIsGravity(false);
    SetVelocity(Vector3{dir.x * LinearSpeed, dir.y * LinearSpeed, dir.z * LinearSpeed});
  } else {
    SetIsGravity(true);
    // Flight time comes from the horizontal distance alone. The upward speed then solves d.y = v *
    // t + CoinGravity * t * t / 2 for v. A distance of twice Speed gives t = 2 and v = d.y / 2 -
    // CoinGravity.
    const float t = horizontal / Speed;
    SetVelocity(Vector3{d.x / horizontal * Speed, d.y / t - CoinGravity * t / 2, d.z / horizontal * Speed});
  }
  isOoban_ = isOoban;
  GetGameObject().GetTransform().SetLocalScale({scale, scale, 1});
  // Sized anew on each throw, since a reused coin may have had another scale. The height check is
  // set again after it.
  hitArea_.Initialize(CollisionSize * scale, CollisionSize * scale, 0, 0, CollisionSize * scale, 0);
  hitArea_.SetHeightCheck(true);
  SetCollision(&hitArea_);
  destroyPosition_ = start.x + 3 * d.x;
  isDestroy_ = false;
  hitSoldierNumberList_.clear();
  SetPosition(start);
  BattleRigAnimation& rig = RigAnimation();
  // Cleared before the looping clip starts, so a Destroy left by an earlier Finish can't end this
  // flight.
  rig.CompleteCallback = nullptr;
  SpecialMoveRigs::Play(rig, "Run", true);
}

void KobanObject::ObjectUpdate() {
  // Once finished, the coin neither moves nor hits; just the rig step at the bottom goes on, to
  // bring the end clip to its close.
  if (!isDestroy_) {
    AttackObjectBase::ObjectUpdate();
    BattleUtility* utility = BattleUtility::Current();
    MoveCamera* camera = utility != nullptr ? utility->Camera() : nullptr;
    const Vector3 p = Position();
    // Tested before the hits, so a coin that lands or flies too far in this update strikes nobody.
    if (p.y < 0 || p.x >= destroyPosition_) {
      BattleSound::Play(SeDefine::KobanHit);
      Finish();
    } else if (isOoban_) {
      // Set for units struck earlier too, so the camera shakes for as long as the coin overlaps
      // anyone, while the damage falls once per unit.
      bool any = false;
      for (SoldierUnitBase* unit : GetHitUnits()) {
        any = true;
        const int32_t number = unit->Number();
        if (std::find(hitSoldierNumberList_.begin(), hitSoldierNumberList_.end(), number) !=
            hitSoldierNumberList_.end())
          continue;
        hitSoldierNumberList_.push_back(number);
        AttackRelay relay(AttackParameter());
        unit->ReceaveAttack(relay);
        BattleSound::Play(SeDefine::KobanHit);
      }
      if (any && camera != nullptr) camera->Shake(0.05f, 0.03f);
    } else if (SoldierUnitBase* unit = GetHitUnit()) {
      BattleSound::Play(SeDefine::KobanHit);
      AttackRelay relay(AttackParameter());
      unit->ReceaveAttack(relay);
      if (camera != nullptr) camera->Shake(0.05f, 0.03f);
      Finish();
    }
  }
  SpecialMoveRigs::Step(RigAnimation());
}

// The flag must be set here, or the next update could hit again and restart the clip, putting off
// the Destroy at its end.
void KobanObject::Finish() {
  isDestroy_ = true;
  SetVelocity(Vector3{});
  BattleRigAnimation& rig = RigAnimation();
  rig.CompleteCallback = [this](BattleRigAnimation::TrackEntry&) { Destroy(); };
  SpecialMoveRigs::Play(rig, "Attack", false);
}

void KobanObject::ClearContent() {
  AttackObjectBase::ClearContent();
  isDestroy_ = false;
  hitSoldierNumberList_.clear();
  // A coin whose rig was never built is left without one.
  if (rigAnimation_ != nullptr) {
    rigAnimation_->ClearCallback();
    if (auto* state = rigAnimation_->GetAnimationState()) state->ClearTracks();
  }
}

int KobanInvocation::CoinCount() const {
  int n = Count();
  if (IsReinforce3()) {
    const int cap = IsTransform() ? ExtraCoinCap + static_cast<int>(std::floor(TransValueRate() * 14)) : ExtraCoinCap;
    // One extra coin for each full three powers of ten in the gold held: 1,000,000 gives 2, and so
    // does 10,000,000. The max keeps a negative logarithm from taking coins away. When
    // transformed, the cap grows by the floor of 14 times the rate, so 0.5 adds 7.
    const int orders = Utility::NumeralEx::Log10(Controller().Sources().GoldHeld()) / 3;
    n += std::min(std::max(orders, 0), cap);
  }
  return n;
}

float KobanInvocation::AttackRange() const {
  const float range = SpecialMoveInvocationBase::AttackRange();
  return IsReinforce2() ? range * 1.5f : range;
}

void KobanInvocation::Action() { StartAttackSequence(AttackSequence(CoinCount())); }

platform::async::Sequence KobanInvocation::AttackSequence(int n) {
  BattleSound::Play(SeDefine::KobanFiring);
  firstCount_ = n;
  auto& random = platform::random::App();
  const bool transformed = IsTransform();
  // The bonuses add up and don't multiply: 1 plain, 2.9 with R1, 4 transformed, 5.9 with both.
  const float damageRate = (IsReinforce1() ? 2.9f : 1.0f) + (transformed ? 3.0f : 0.0f);
  while (n > 0) {
    HeroUnit* hero = GetHeroUnit();
    Vector3 target;
    if (SoldierUnitBase* leader = GetLeaderUnit()) {
      const auto& body = leader->Collision();
      const Vector3 c = body.CollisionPosition();
      // Half of the half size keeps the aim within the middle half of the body: a half size of 2
      // gives offsets up to 1 either way.
      const float hx = body.HalfBodySizeX() * 0.5f, hz = body.HalfBodySizeZ() * 0.5f;
      target = Vector3{c.x + random.Range(-hx, hx), leader->Center().y, c.z + random.Range(-hz, hz)};
    } else {
      // With no leader to aim at, the coin goes to the full range along x, with a random spread in
      // depth.
      target = hero->Center() + Vector3{AttackRange(), 0, static_cast<float>(random.Range(-10, 10))};
    }
    if (auto* coin = GetAttackObject<KobanObject>(damageRate))
      coin->Attack(hero->Center() + Vector3{0, 10, 0}, target, IsReinforce1(), transformed ? 2.5f : 1.0f,
                   transformed);
    n -= 1;
    // Share of coins still to throw: of five, the first leaves 0.8 and the last 0. The division is
    // reached only with at least one coin, so firstCount_ isn't 0 here.
    SetAttackAmount(static_cast<float>(n) / static_cast<float>(firstCount_));
    // Waits only between coins, so five take about 0.4 seconds, or 0.2 with R1, and the action
    // ends in the same update as the last throw.
    if (n > 0) co_await WaitForBattleUpdate::Update.Wait(IsReinforce1() ? 0.05f : 0.1f);
  }
  EndAction();
}

}  // namespace Orvane::MainGame
