/*
 * Runs two moves: a summoned cannon that lobs fused bombs, and a swatter that slaps the leading
 * enemy. The cannon has no timer; the completion callback of a clip calls CannonAttack, which
 * fires and starts the next clip until the shots run out, while the swatter's slaps come from a
 * coroutine. A launched bomb is driven by ObjectUpdate for fuse, bounce and roll and by Update for
 * its flashes, both reading the same explosionTime_. Swatter damage waits for an event in its
 * clip. Callbacks into an invocation capture this, so alive_ is handed over beforehand as a guard.
 */
#include "battle/specialmoves/BombInvocation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/core/BattleSound.h"
#include "battle/core/BuffManager.h"
#include "battle/core/MoveCamera.h"
#include "battle/core/SoldierUnitBase.h"
#include "battle/specialmoves/SpecialMoveActionController.h"
#include "battle/specialmoves/SpecialMoveRigs.h"
#include "battle/specialmoves/SpecialMoveSummonUnitManager.h"
#include "core/MathEx.h"
#include "battle/core/WaitForBattleUpdate.h"
#include "platform/engine/Time.h"
#include "platform/random/Random.h"
#include "state/characters/SpecialMoveStatusController.h"

namespace Orvane::MainGame {

namespace {
void Shake(float time, float strength) {
  BattleUtility* utility = BattleUtility::Current();
  if (utility != nullptr && utility->Camera() != nullptr) utility->Camera()->Shake(time, strength);
}
void ClearRig(BattleRigAnimation* rig) {
  if (rig == nullptr) return;
  rig->ClearCallback();
  if (auto* state = rig->GetAnimationState()) state->ClearTracks();
}
float TickDelta() {
  BattleUtility* utility = BattleUtility::Current();
  return utility != nullptr ? utility->Time().DeltaTime() : 0.0f;
}
}  // namespace

// Bomb object.

BattleRigAnimation& BombObject::RigAnimation() {
  if (rigAnimation_ == nullptr) rigAnimation_ = SpecialMoveRigs::MakeRig(GetGameObject(), "Bomb");
  return *rigAnimation_;
}

platform::engine::GameObject& BombObject::Shadow() {
  if (shadow_ == nullptr) shadow_ = platform::engine::GameObject::Create("Shadow", &GetGameObject());
  return *shadow_;
}

void BombObject::Initialize() {
  AttackObjectBase::Initialize();
  SetIsGravity(true);
  BattleRigAnimation& rig = RigAnimation();
  const Rect box = rig.GetCollision("Collision");
  const float rigScale = box.width > 0 ? CollisionRect.width / box.width : 1.0f;
  const float lift = rigScale * DefaultOffset;
  auto& transform = rig.GetGameObject().GetTransform();
  transform.SetLocalScale({rigScale, rigScale, 1});
  transform.SetLocalPosition({0, lift, 0});
  // Rolled by the distance travelled over the rim the lift stands for.
  rotateRate_ = lift * 2 * std::numbers::pi_v<float> / FieldManager::FieldToScreenPositionRate.x;
  Shadow();
}

// Resets the flight state and starts the fuse. The shadow is not part of this: Explode hides it
// and ClearContent shows it again, so Attack relies on ClearContent having run since the last
// blast.
void BombObject::Attack(Vector3 startPosition, Vector3 velocity, float explosionTime, float bombScale,
                        bool isKnockback, std::function<void()> onExplotion) {
  startPositionX_ = startPosition.x;
  addAngle_ = platform::random::App().Range(0.0f, 360.0f);
  // A bombScale of 1.5 gives a rect of -0.75, -0.75, 1.5, 1.5. It is set once per launch; the
  // flashes change the transform's scale but never re-initialise this area.
  hitArea_.Initialize(Rect{CollisionRect.x * bombScale, CollisionRect.y * bombScale, CollisionRect.width * bombScale,
                           CollisionRect.height * bombScale});
  SetCollision(&hitArea_);
  bombScale_ = bombScale;
  SetScale(bombScale);
  explosionTime_ = explosionTime;
  isKnockback_ = isKnockback;
  onExplotion_ = std::move(onExplotion);
  isExplosion_ = false;
  hitCount_ = 0;
  SetIsGravity(true);
  SetPosition(startPosition);
  BattleRigAnimation& rig = RigAnimation();
  rig.CompleteCallback = nullptr;
  SpecialMoveRigs::Play(rig, AnimationNameWait, true);
  SetVelocity(velocity);
  // The flash schedule: first at half the fuse.
  isAnimation_ = true;
  // With a 3 s fuse the flashes start at about 1.5, 0.75 and 0.375 s left and so on, each at half
  // of what remained, so they come faster toward the end.
  nextFlash_ = explosionTime / 2;
  flash_ = Flash::None;
  flashCount_ = 0;
}

void BombObject::SetScale(float scale) {
  scale_ = scale;
  GetGameObject().GetTransform().SetLocalScale({scale, scale, 1});
}

void BombObject::SetFillColorAmount(float amount) {
  if (amount == fillColorAmount_) return;
  fillColorAmount_ = amount;
}

// Slows only the movement along the ground. Scaling alone would approach 0 without stopping, so a
// speed below 0.1 is cut to a halt.
void BombObject::Deceleration(float rate) {
  Vector3 v = Velocity();
  if (std::sqrt(v.x * v.x + v.z * v.z) < 0.1f) {
    v.x = 0;
    v.z = 0;
  } else {
    v.x *= rate;
    v.z *= rate;
  }
  SetVelocity(v);
}

void BombObject::ObjectUpdate() {
  if (isExplosion_) {
    SpecialMoveRigs::Step(RigAnimation());
    return;
  }
  AttackObjectBase::ObjectUpdate();
  explosionTime_ -= TickDelta();
  if (explosionTime_ <= 0) {
    Explode();
    // The steps below must not follow Explode: it has set the rotation to 0 and started its clip,
    // and the roll would tilt the bomb again.
    return;
  }
  const Vector3 p = Position();
  RigAnimation().GetGameObject().GetTransform().SetLocalEulerAngles(
      {0, 0, addAngle_ - (p.x - startPositionX_) * rotateRate_});
  Vector3 v = Velocity();
  // Only a falling bomb bounces; one already sent up but still below the ground line keeps rising
  // instead of being turned back down. A fall at 30 comes back up at 20, and the ground speed
  // loses 2 percent per bounce.
  if (v.y < 0 && p.y <= 0) {
    if (v.y > -0.05f) {
      SetIsGravity(false);
      SetPosition(Vector3{p.x, 0, p.z});
      v.y = 0;
    } else {
      v.y = -v.y * 2 / 3;
    }
    SetVelocity(v);
    Deceleration(0.98f);
  }
  if (!IsGravity()) Deceleration(0.9999999f);
  const float scaleY = GetGameObject().GetTransform().LocalScale().y;
  auto& shadow = Shadow().GetTransform();
  Vector3 local = shadow.LocalPosition();
  // Offsets the bomb's height so the shadow stays on the ground line, divided by the scale it
  // inherits from the parent. Only the rig child is rotated, so no angle has to be undone here.
  local.y = scaleY != 0 ? -(Position().y * FieldManager::FieldToScreenPositionRate.y) / scaleY : 0;
  shadow.SetLocalPosition(local);
  SpecialMoveRigs::Step(RigAnimation());
}

void BombObject::Update() {
  if (!isAnimation_ || isExplosion_) return;
  BattleUtility* utility = BattleUtility::Current();
  if (utility == nullptr || !utility->IsBattle()) return;
  const float dt = utility->Time().SpeedUpDeltaTime();
  if (explosionTime_ <= nextFlash_) {
    // A new flash restarts a running one from the scale it has reached.
    flash_ = Flash::Swell;
    flashTimer_ = 0;
    ++flashCount_;
    nextFlash_ = explosionTime_ / 2;
  }
  const float swell = bombScale_ * AnimationScale;
  switch (flash_) {
    case Flash::None:
      break;
    case Flash::Swell:
      SetScale(std::min(scale_ + 5 * dt, swell));
      if (scale_ >= swell) flash_ = Flash::Shrink;
      break;
    case Flash::Shrink:
      flashTimer_ += 10 * dt;
      // Squaring the timer makes the shrink start slowly: halfway through its 0.1 s a bomb of
      // scale 1 is at 1.3 - 0.25 * 0.3 = 1.225.
      SetScale(swell + std::min(flashTimer_ * flashTimer_, 1.0f) * (bombScale_ - swell));
      if (flashTimer_ >= 1) flash_ = Flash::None;
      break;
  }
  const float range = swell - bombScale_;
  // The whiteness follows the scale: at 1.15, halfway between 1 and 1.3, it is 0.4 * 0.5 = 0.2.
  SetFillColorAmount(range != 0 ? AnimationFlash * std::clamp((scale_ - bombScale_) / range, 0.0f, 1.0f) : 0.0f);
}

// isExplosion_ is set first: it limits ObjectUpdate to stepping the clip, ends the flashes and
// locks the sorting order set below. The scale goes back to bombScale_ because a flash may have
// been under way.
void BombObject::Explode() {
  isExplosion_ = true;
  BattleSound::Play(SeDefine::BombExplosion);
  SetIsGravity(false);
  SetVelocity(Vector3{});
  Shadow().SetActive(false);
  SetFillColorAmount(DefaultFlash);
  SetScale(bombScale_);
  BattleRigAnimation& rig = RigAnimation();
  rig.GetGameObject().GetTransform().SetLocalEulerAngles({0, 0, 0});
  rig.SetSortingOrder(32767);
  rig.CompleteCallback = [this](BattleRigAnimation::TrackEntry&) { Destroy(); };
  if (auto* state = rig.GetAnimationState()) {
    state->ClearTracks();
    state->SetAnimation(0, AnimationNameAttack, false);
  }
  rig.Update(0.0f);
  const std::span<SoldierUnitBase* const> hits = GetHitUnits();
  std::vector<SoldierUnitBase*>& units = units_;
  units.assign(hits.begin(), hits.end());
  const float width = hitArea_.ScreenRect().width * FieldManager::ScreenToFieldPositionRate.x;
  const Vector3 p = Position();
  for (SoldierUnitBase* unit : units) {
    AttackRelay relay(AttackParameter());
    unit->ReceaveAttack(relay);
    ++hitCount_;
    if (isKnockback_) {
      const Vector3 u = unit->Position();
      const float d = std::sqrt((u.x - p.x) * (u.x - p.x) + (u.z - p.z) * (u.z - p.z));
      // Pushes harder near the centre: with a width of 10, a unit 4 away gets (10 - 4) * 0.5 = 3,
      // and one 12 away still gets 0.5. Distance is measured on the ground, without height.
      unit->SetKnockBack(std::max(width - d, 1.0f) * 0.5f);
    }
  }
  Shake(0.1f, 0.06f);
  isAnimation_ = false;
  if (onExplotion_) onExplotion_();
}

void BombObject::SetSortingOrder(int order) {
  if (!isExplosion_) RigAnimation().SetSortingOrder(order);
}

void BombObject::ClearContent() {
  AttackObjectBase::ClearContent();
  isExplosion_ = false;
  isAnimation_ = false;
  flash_ = Flash::None;
  SetIsGravity(true);
  SetFillColorAmount(0);
  if (shadow_ != nullptr) shadow_->SetActive(true);
  SetScale(1);
  onExplotion_ = nullptr;
  ClearRig(rigAnimation_);
}

// Bomb invocation.

BombInvocation::~BombInvocation() { *alive_ = false; }

// Spreads the distance over the fuse along the shooting angle; gravity is not part of it. For dx
// 90, a fuse of 3 and 18 degrees, x is 30 / 0.951, about 31.5, and y is 0.309 * 31.5 / 0.951,
// about 10.2. The fuse must not be 0.
Vector3 BombInvocation::LaunchVelocity(float dx, float fuse, float z) {
  const Utility::MathEx::Vector2 direction = Utility::MathEx::GetVector(ShootAngle);
  const float vx = dx / fuse / direction.x;
  return Vector3{vx, direction.y * vx / direction.x, z};
}

void BombInvocation::Action() {
  attackCount_ = remainingAttackCount_ = Count();
  BattleSound::Play(SeDefine::CannonAppearance);
  SpecialMoveSummonUnitManager* summons = Controller().SummonUnitManager();
  HeroUnit* hero = GetHeroUnit();
  if (summons == nullptr || hero == nullptr) {
    // Nowhere to summon the cannon.
    EndAction();
    return;
  }
  cannonUnit_ = summons->GetUnit(SpecialMoveSummonUnit::UnitType::Cannon);
  cannonUnit_->SetPosition(hero->Position() + Vector3{-20, 0, -20});
  cannonUnit_->SetOwnerGuard(alive_);
  // With a count of 3 the event in RunAttack fires the first bomb, CannonAttack fires the other
  // two, and its next call finds nothing left and sends the cannon off.
  cannonUnit_->SetAnimation(
      "RunAttack", false, true, [this] { CannonAttack(); },
      [this](const platform::rig::EventData& e) {
        if (e.name == "Attack") ShootBomb();
      });
}

// The end of each Attack clip calls this again, so the clip's length sets the pace. The null test
// covers a cannon already returned by Reset.
void BombInvocation::CannonAttack() {
  if (cannonUnit_ == nullptr) return;
  if (remainingAttackCount_ >= 1) {
    ShootBomb();
    cannonUnit_->SetAnimation("Attack", false, false, [this] { CannonAttack(); });
    return;
  }
  BattleSound::Play(SeDefine::CannonExit);
  // The move counts as over while the cannon is still leaving; ReturnCannon hands it back once the
  // End clip is done.
  EndAction();
  cannonUnit_->SetAnimation("End", false, false, [this] { ReturnCannon(); });
}

void BombInvocation::ShootBomb() {
  HeroUnit* hero = GetHeroUnit();
  if (cannonUnit_ == nullptr || hero == nullptr) return;
  const float range = AttackRange();
  const Vector3 cannon = cannonUnit_->Position();
  SoldierUnitBase* leader =
      OpponentUnitManager() != nullptr ? OpponentUnitManager()->GetLeaderUnit(cannon, range) : nullptr;
  const Vector3 target = leader != nullptr ? leader->Center() : cannon + Vector3{range, 0, 0};
  const Vector3 start = cannonUnit_->GetBonePosition("Shoot", true);
  const float fuse = IsReinforce3() ? ExplosionTime / 4 : ExplosionTime;
  const Vector3 velocity = LaunchVelocity(target.x - start.x, fuse, platform::random::App().Range(-20.0f, 20.0f));
  std::function<void()> onExplotion;
  if (IsReinforce4()) {
    const Utility::NumeralEx value(Reinforce4Value() / 100);
    onExplotion = [hero, value] {
      for (SpecialMoveCategory category : {SpecialMoveCategory::Wisdom, SpecialMoveCategory::Fire})
        hero->BuffManager().StartBuff(category, SpecialMoveType::Bomb, value, 5.0f);
    };
  }
  if (auto* bomb = GetAttackObject<BombObject>(1))
    bomb->Attack(start, velocity, fuse, IsReinforce1() ? 1.5f : 1.0f, IsReinforce2(), std::move(onExplotion));
  BattleSound::Play(SeDefine::CannonFiring);
  // Counted down even when no bomb object was available, so the cannon's chain of clips still
  // comes to an end.
  remainingAttackCount_ -= 1;
  // A count of 0 or less still fires the first bomb; nothing is left of it then.
  SetAttackAmount(attackCount_ > 0 ? static_cast<float>(std::max(remainingAttackCount_, 0)) /
                                         static_cast<float>(attackCount_)
                                   : 0.0f);
}

// Forgets the cannon before handing it back, so a second call, such as Reset after the End clip,
// does nothing.
void BombInvocation::ReturnCannon() {
  SpecialMoveSummonUnit* cannon = cannonUnit_;
  cannonUnit_ = nullptr;
  if (cannon == nullptr) return;
  if (SpecialMoveSummonUnitManager* summons = Controller().SummonUnitManager()) summons->ReturnUnit(cannon);
}

void BombInvocation::Reset() {
  SpecialMoveInvocationBase::Reset();
  ReturnCannon();
}

// Fly swatter.

BattleRigAnimation& FlySwatterObject::RigAnimation() {
  if (rigAnimation_ == nullptr) rigAnimation_ = SpecialMoveRigs::MakeRig(GetGameObject(), "FlySwatter");
  return *rigAnimation_;
}

void FlySwatterObject::Initialize() {
  AttackObjectBase::Initialize();
  BattleRigAnimation& rig = RigAnimation();
  const Rect box = rig.GetCollision("Collision");
  attackRect_ = Rect{-box.width / 2, -box.height / 2, box.width, box.height};
  defaultScale_ = box.width > 0 ? SizeX / box.width : 1.0f;
  rig.GetGameObject().GetTransform().SetLocalScale({defaultScale_, defaultScale_, 1});
}

void FlySwatterObject::Attack(Vector3 position, float scale, bool isParalysis, float flyKillerRate,
                              HitCallback onHitUnit) {
  const float s = defaultScale_ * scale;
  auto& transform = GetGameObject().GetTransform();
  transform.SetLocalScale({s, s, 1});
  transform.SetLocalEulerAngles({0, 0, platform::random::App().Range(160.0f, 200.0f)});
  // The collision gets the rect already scaled: a box 60 wide has a default scale of 1.2 / 60 =
  // 0.02, and a scale of 1.5 makes the hit area 60 * 0.03 = 1.8 wide.
  hitArea_.Initialize(Rect{attackRect_.x * s, attackRect_.y * s, attackRect_.width * s, attackRect_.height * s});
  SetCollision(&hitArea_);
  SetPosition(position);
  if (isParalysis) AttackParameter().AddBuff(BuffType::Paralysis);
  flyKillerRate_ = flyKillerRate;
  onHitUnit_ = std::move(onHitUnit);
  BattleSound::Play(SeDefine::FlySwatter);
  BattleRigAnimation& rig = RigAnimation();
  rig.EventCallback = [this](BattleRigAnimation::TrackEntry&, const BattleRigAnimation::EventData& e) {
    if (e.name == "Attack") Strike();
  };
  rig.CompleteCallback = [this](BattleRigAnimation::TrackEntry&) { Destroy(); };
  SpecialMoveRigs::Play(rig, "animation", false);
}

void FlySwatterObject::Strike() {
  const std::span<SoldierUnitBase* const> hits = GetHitUnits();
  std::vector<SoldierUnitBase*>& units = units_;
  units.assign(hits.begin(), hits.end());
  for (SoldierUnitBase* unit : units) {
    if (unit->SoldierParameter().IsFly()) {
      // A copy, so the extra rate for flyers does not carry over to ground units hit by the same
      // slap.
      MainGame::AttackParameter parameter = AttackParameter();
      parameter.AddAttackRate(Utility::NumeralEx(flyKillerRate_));
      AttackRelay relay(parameter);
      unit->ReceaveAttack(relay);
    } else {
      AttackRelay relay(AttackParameter());
      unit->ReceaveAttack(relay);
    }
  }
  Shake(0.03f, 0.03f);
  // An object that was not given a guard calls back freely; one with a guard stays silent once the
  // invocation is gone, though its damage has landed.
  if (onHitUnit_ && !(hasGuard_ && ownerGuard_.expired())) onHitUnit_(units);
}

void FlySwatterObject::ObjectUpdate() {
  AttackObjectBase::ObjectUpdate();
  SpecialMoveRigs::Step(RigAnimation());
}

void FlySwatterObject::ClearContent() {
  AttackObjectBase::ClearContent();
  onHitUnit_ = nullptr;
  ownerGuard_.reset();
  // Reset together with the guard: an emptied weak pointer counts as expired and would mute a
  // later callback set without one.
  hasGuard_ = false;
  ClearRig(rigAnimation_);
}

FlySwatterInvocation::~FlySwatterInvocation() { *alive_ = false; }

void FlySwatterInvocation::Action() { StartAttackSequence(AttackSequence(Count())); }

// Picks the leader afresh for each slap, so the blows move on when the target changes, and aims at
// full range ahead of the hero when there is none. The amount after each of 4 slaps is 0.75, 0.5,
// 0.25 and 0; a count of 0 ends the action at once.
platform::async::Sequence FlySwatterInvocation::AttackSequence(int count) {
  const float scale = IsReinforce1() ? 1.5f : 1.0f;
  const bool isParalysis = IsReinforce2();
  const float flyKillerRate = IsReinforce3() ? 4.0f : 1.0f;
  const SpecialMoveStatusController* moves = Controller().Sources().specialMoves;
  const bool isEquipped = moves != nullptr && moves->GetEquipIndex(static_cast<int32_t>(SpecialMoveType::FlySwatter)) >= 0;
  const int firstCount = count;
  isEquipped_ = isEquipped;
  while (count > 0) {
    HeroUnit* hero = GetHeroUnit();
    SoldierUnitBase* leader = GetLeaderUnit();
    const Vector3 target = leader != nullptr ? leader->Center() : hero->Center() + Vector3{AttackRange(), 0, 0};
    if (auto* swatter = GetAttackObject<FlySwatterObject>(1)) {
      swatter->SetOwnerGuard(alive_);
      swatter->Attack(target, scale, isParalysis, flyKillerRate,
                      [this](const std::vector<SoldierUnitBase*>& units) { OnHitUnit(units, isEquipped_); });
    }
    count -= 1;
    SetAttackAmount(static_cast<float>(count) / static_cast<float>(firstCount));
    if (count > 0) co_await WaitForBattleUpdate::Update.Wait(0.2f);
  }
  EndAction();
}

// Starts after the swatter's own slot and wraps round: with own slot 2 of 0 to 4, visited in
// ascending order, the result is 3, 4, 0, 1. Empty slots and moves without a controller are left
// out.
std::vector<EquipSpecialMoveActionController*> FlySwatterInvocation::HelpOrder() const {
  std::vector<EquipSpecialMoveActionController*> order;
  const SpecialMoveStatusController* moves = Controller().Sources().specialMoves;
  const EquipControllerList* controllers = Controller().EquipControllers();
  if (moves == nullptr || controllers == nullptr) return order;
  const int32_t own = moves->GetEquipIndex(static_cast<int32_t>(SpecialMoveType::FlySwatter));
  std::vector<std::pair<int32_t, const SpecialMoveStatusData*>> after, before;
  for (const auto& [slot, move] : moves->EquipmentSpecialMoveDataDictionary()) {
    if (move == nullptr || slot == own) continue;
    (slot > own ? after : before).emplace_back(slot, move);
  }
  after.insert(after.end(), before.begin(), before.end());
  for (const auto& [slot, move] : after) {
    const auto type = static_cast<SpecialMoveType>(move->Id());
    for (const auto& c : *controllers)
      if (c->GetSpecialMoveType() == type) {
        order.push_back(c.get());
        break;
      }
  }
  return order;
}

// Gives one charge per unit hit, to the first move in order that is idle and not yet full. The
// gauge is read again for each unit, so once a move reads full the next one gets the rest; with
// none left to charge, that unit adds nothing.
void FlySwatterInvocation::OnHitUnit(const std::vector<SoldierUnitBase*>& units, bool isEquipped) {
  if (!IsReinforce4() || !isEquipped || units.empty()) return;
  const std::vector<EquipSpecialMoveActionController*> order = HelpOrder();
  for (size_t i = 0; i < units.size(); ++i)
    for (EquipSpecialMoveActionController* c : order)
      if (!c->IsAction() && c->CoolTimeGaugeAmount() < 1) {
        c->AddCoolTime(Reinforce4Value());
        break;
      }
}

}  // namespace Orvane::MainGame
