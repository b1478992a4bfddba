/*
 * Steps a battle unit through its ticks and turns rig animation into blows, movement and tint.
 * ObjectUpdate sets the playback speed and then advances the rig, whose attack event reaches
 * OnAttackEvent and from there Attack. Hits come in through ReceaveAttack, which ends either in a
 * flash and a status effect or in UnitDead. The rig, its bones, the shadow and the material block
 * are kept between ticks, so the order of first use matters. Initialize has to run before the
 * first tick, and again after ClearUnitContent has emptied the rig's callback.
 */
#include "battle/core/SoldierUnitBase.h"

#include <algorithm>
#include <cmath>

#include "battle/core/BattleUtility.h"
#include "battle/core/EffectManager.h"
#include "battle/core/Sorting.h"
#include "platform/engine/Time.h"
#include "platform/rig/AnimationState.h"
#include "platform/rig/Skeleton.h"
#include "platform/rig/SkeletonAnimation.h"

namespace Orvane::MainGame {

using platform::engine::Color;
using Utility::NumeralEx;

const std::string SoldierUnitBase::EffectAmountID = "_EffectAmount";
const std::string SoldierUnitBase::EffectAmountSubID = "_EffectAmountSub";
const std::string SoldierUnitBase::EffectColorID = "_EffectColor";
const std::string SoldierUnitBase::EffectColorSubID = "_EffectColorSub";

namespace {

// Fastest playback of the attack animation; speed asked for beyond it is paid out as surplus hits
// (OnAttackEvent).
constexpr float kMaxAttackTimeScale = 5.0f;
// Seconds between surplus hits at time scale 1; OnAttackEvent divides it by the scale in use.
constexpr float kSurplusAttackSpacing = 0.05f;
constexpr float kKnockBackStop = 0.1f;
constexpr Color kWhite{1, 1, 1, 1};

float BattleDeltaTime() {
  // Inside a battle the battle's own clock counts; the engine's is only the fallback when no
  // battle is current.
  if (BattleUtility* u = BattleUtility::Current()) return u->Time().DeltaTime();
  return platform::engine::Time::DeltaTime();
}

// Colours closer than this are the same colour. By reference: a colour passed in two
// registers and read back whole stalls on every call of the per-tick setters.
bool SameColor(const Color& a, const Color& b) {
  // The squared distance over all four channels is held against about 1e-10, a distance of about
  // 0.00001. One channel off by 0.000005 gives 2.5e-11 and counts as the same; off by 0.00002 it
  // gives 4e-10 and counts as different.
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 9.9999994e-11f;
}

// A bone the rig lacks reads as the origin, so callers need no null check and simply get no
// offset.
Vector2 BoneWorld(platform::rig::Bone* bone) { return bone != nullptr ? bone->WorldPosition() : Vector2{}; }

}  // namespace

SoldierUnitBase::SoldierUnitBase() = default;
SoldierUnitBase::~SoldierUnitBase() = default;

BattleRigAnimation& SoldierUnitBase::FindRigAnimation() {
  rigAnimation_ = GetGameObject().GetComponentInChildren<BattleRigAnimation>(true);
  // A rig is added to the unit's own object when no child has one, so the reference returned is
  // always valid. The result is cached for good: a rig child added afterwards is not noticed.
  if (rigAnimation_ == nullptr) rigAnimation_ = GetGameObject().GetOrAddComponent<BattleRigAnimation>();
  rigAnimation_->GetMeshRenderer().sortingLayerName = Sorting::Unit;
  return *rigAnimation_;
}

// Drops all three bones together once the rig reports another skeleton build, since pointers into
// the old skeleton must not be used again. Each bone is then found anew when next asked for.
void SoldierUnitBase::CheckBoneBuild() {
  const uint32_t build = RigAnimation().SkeletonBuildCount();
  if (build == boneBuild_) return;
  boneBuild_ = build;
  mainBone_ = centerBone_ = shootBone_ = nullptr;
}

platform::rig::Bone* SoldierUnitBase::MainBone() {
  // A bone found is of the rig found first (RigAnimation).
  if (mainBone_ != nullptr && rigAnimation_->SkeletonBuildCount() == boneBuild_) return mainBone_;
  CheckBoneBuild();
  // A missing bone stays nullptr and is therefore looked up again at each call; only a bone that
  // was found takes the short way above.
  if (mainBone_ == nullptr) mainBone_ = RigAnimation().GetBone("Main");
  return mainBone_;
}

platform::rig::Bone* SoldierUnitBase::FindCenterBone() {
  CheckBoneBuild();
  if (centerBone_ == nullptr) centerBone_ = RigAnimation().GetBone("Center");
  return centerBone_;
}

platform::rig::Bone* SoldierUnitBase::ShootBone() {
  // A bone found is of the rig found first (RigAnimation).
  if (shootBone_ != nullptr && rigAnimation_->SkeletonBuildCount() == boneBuild_) return shootBone_;
  CheckBoneBuild();
  if (shootBone_ == nullptr) shootBone_ = RigAnimation().GetBone("Shoot");
  return shootBone_;
}

platform::ui::SpriteRenderer* SoldierUnitBase::FindShadow() {
  // Set before the search, so a unit without a shadow is searched once and not every tick.
  shadowLooked_ = true;
  platform::engine::GameObject& go = GetGameObject();
  for (size_t i = 0; i < go.ChildCount() && shadow_ == nullptr; ++i)
    shadow_ = go.GetChild(i)->GetComponentInChildren<platform::ui::SpriteRenderer>(true);
  return shadow_;
}

void SoldierUnitBase::UpdateShadowPosition() {
  platform::ui::SpriteRenderer* shadow = Shadow();
  if (shadow == nullptr) return;
  auto& transform = shadow->GetGameObject().GetTransform();
  Vector3 local = transform.LocalPosition();
  // Only x follows the bone; height and depth stay as they were placed. The scale keeps its sign,
  // so the shadow goes to the mirrored side together with a flipped rig.
  local.x = BoneWorld(MainBone()).x * RigAnimation().GetGameObject().GetTransform().LossyScale().x;
  transform.SetLocalPosition(local);
}

Vector3 SoldierUnitBase::WorldCenter() const {
  // A postponed placement has to be applied first, or the position and offset below could be out
  // of date.
  SettlePlacement();
  return GetGameObject().GetTransform().Position() + animationWorldOffset_;
}

// The bone's point is scaled by the rig's signed scale into scene units, then divided by the
// field-to-screen rate into field units. Depth stays the unit's own, and a rig without the bone
// shoots from the unit's position.
Vector3 SoldierUnitBase::ShootPosition() {
  const Vector2 shoot = BoneWorld(ShootBone());
  const Vector3 scale = RigAnimation().GetGameObject().GetTransform().LocalScale();
  return Position() + Vector3{shoot.x * scale.x / FieldManager::FieldToScreenPositionRate.x,
                              shoot.y * scale.y / FieldManager::FieldToScreenPositionRate.y, 0};
}

void SoldierUnitBase::SetFlipScale(float flip) {
  auto& transform = RigAnimation().GetGameObject().GetTransform();
  Vector3 scale = transform.LocalScale();
  // The old sign is dropped before the new one is applied, so repeated calls with -1 do not flip
  // the rig back and forth.
  scale.x = std::fabs(scale.x) * flip;
  transform.SetLocalScale(scale);
}

void SoldierUnitBase::SetPosition(Vector3 position) { PlaceUnit(position); }

void SoldierUnitBase::Initialize() {
  BattleRigAnimation& rig = RigAnimation();
  rig.SetType(BattleRigAnimation::UpdateType::SelfUpdate);
  // The event carries the same name as the attack animation; events with other names are ignored.
  rig.EventCallback = [this](BattleRigAnimation::TrackEntry&, const BattleRigAnimation::EventData& e) {
    if (e.name == AttackAnimationEventName) OnAttackEvent();
  };
  // Kept for AnimationUpdate, which does not speed up attacks while this is null. ForgetRigParts
  // clears it and only Initialize sets it, so Initialize must follow a change of rig data.
  attackAnimation_ = rig.FindAnimation(AttackAnimationName);
  // The scale goes in without its sign because mirroring is passed separately, by the move
  // direction.
  collision_.Initialize(rig, "Collision", std::fabs(rig.GetGameObject().GetTransform().LossyScale().x),
                        MoveDirection() < 0, SoldierParameter().IsFly());
  // The box must stand at the unit's position before its centre is read for the offset below.
  collision_.SetPosition(Position());
  const Vector3 centre = collision_.CollisionPosition();
  // Measured once here and added to the position by Center(). The height is the middle of the
  // body: flying at 2 with a body 4 high gives 4.
  offset_ = {centre.x - Position().x, collision_.FlyHeight + collision_.BodyHeight * 0.5f, centre.z - Position().z};
  // The shadow is as wide as the body box on screen, and as deep.
  if (platform::ui::SpriteRenderer* shadow = Shadow()) {
    const float w = collision_.ScreenRect().width;
    shadow->GetGameObject().GetTransform().SetLocalScale(Vector3{w, w, 1});
    UpdateShadowPosition();
  }
  // Hits that the buff manager deals through this callback take the same path as a blow, including
  // flash, callbacks and death.
  buffManager_.Initialize([this](AttackRelay& relay) { ReceaveAttack(relay); });
  // Made with the unit, not at its first hit flash inside a tick.
  MaterialPropertyBlock();
}

// Switches the animation without a visible jump: it notes where the Main bone is, poses the new
// animation's first frame, and moves the unit by the difference. Asking for the current state
// again does nothing unless forced, so a running animation is not restarted.
void SoldierUnitBase::StartAnimation(UnitState unitState, bool loop, bool force) {
  if (unitState == state_ && !force) return;
  state_ = unitState;
  const char* name = unitState == UnitState::Dead     ? DeathAnimationName
                     : unitState == UnitState::Attack ? AttackAnimationName
                                                      : RunAnimationName;
  BattleRigAnimation& rig = RigAnimation();
  const platform::rig::AnimationData* animation = rig.FindAnimation(name);
  platform::rig::AnimationState* state = rig.GetAnimationState();
  // With no animation to play, the state has changed but facing, position and offsets stay as they
  // are.
  if (animation == nullptr || state == nullptr) return;
  const Vector2 before = BoneWorld(MainBone());
  if (unitState == UnitState::Dead) state->ClearTracks();
  // A negative x velocity turns the unit against its move direction: direction 1 with velocity -2
  // gives -1.
  const float flip = MoveDirection() * (Velocity().x < 0 ? -1.0f : 1.0f);
  SetFlipScale(flip);
  state->SetAnimation(0, animation, loop);
  // Clears what the previous animation left on bones that the new one does not key.
  if (auto* skeleton = rig.GetSkeleton()) skeleton->SetToSetupPose();
  // A step of zero time applies the new animation's pose; the bone read next has to come from it.
  rig.Update(0);
  const Vector2 after = BoneWorld(MainBone());
  // Scale turns the bone's shift into scene units and the rate turns those into field units. With
  // the bone at x 3 before and 1 after, scale 0.5 and flip 1, the unit moves by 1 scene unit.
  const Vector3 scale = rig.GetGameObject().GetTransform().LocalScale();
  // The Main bone stays where it was when animations switch.
  AddPositionXY((before.x - after.x) * std::fabs(scale.x) * flip * FieldManager::ScreenToFieldPositionRate.x,
                (before.y - after.y) * scale.y * FieldManager::ScreenToFieldPositionRate.y);
  // The centre bone moved with the pose, so the offsets taken from it must be renewed.
  UpdateOffset();
}

void SoldierUnitBase::StartAttack() {
  StartAnimation(UnitState::Attack, true, false);
  // Sets the attack's time scale at once; otherwise the animation would run at the old speed until
  // the next tick.
  AnimationUpdate();
}

void SoldierUnitBase::AnimationUpdate() {
  platform::rig::AnimationState* state = RigAnimation().GetAnimationState();
  if (state == nullptr) return;
  const platform::rig::TrackEntry* entry = state->GetCurrent(0);
  // The rig's own attack animation is the one found by that name: its address answers
  // without comparing the name each tick.
  if (entry != nullptr && attackAnimation_ != nullptr &&
      (&entry->Animation() == attackAnimation_ || entry->AnimationName() == AttackAnimationName)) {
    // The animation's length times attacks per second: 7.5 a second plays one extra hit
    // every second event, which duration / (1 / speed) loses to float rounding.
    attackAnimationTimeScale_ = attackAnimation_->duration * SoldierParameter().AttackSpeed();
    // The field keeps the uncapped value while the rig gets the capped one, and OnAttackEvent
    // works from the gap. A 1 second animation at 7.5 attacks a second asks for 7.5 and plays at
    // 5.
    state->SetTimeScale(std::min(attackAnimationTimeScale_, kMaxAttackTimeScale));
  } else if (state->TimeScale() != 1.0f) {
    // Other animations run at normal speed, so a fast attack does not speed up the run or death
    // that follows.
    state->SetTimeScale(1.0f);
  }
}

void SoldierUnitBase::OnAttackEvent() {
  platform::rig::AnimationState* state = RigAnimation().GetAnimationState();
  const float scale = state != nullptr ? state->TimeScale() : 1.0f;
  // Adds the share of hits the capped playback misses. Asked for 7.5 and playing at 5, each event
  // adds 0.5, so every second event yields one extra hit; below the cap the two scales are equal
  // and nothing is added.
  surplusAttackCount_ += attackAnimationTimeScale_ / scale - 1.0f;
  Attack();
  while (surplusAttackCount_ >= 1.0f) {
    // The delay shrinks as the count is paid off, which spaces the hits out. With 2 owed at scale
    // 5 they come after 0.02 and 0.01 seconds. A fraction below 1 is carried to the next event.
    ScheduleSurplusAttack(std::trunc(surplusAttackCount_) * kSurplusAttackSpacing / scale);
    surplusAttackCount_ -= 1.0f;
  }
}

void SoldierUnitBase::ScheduleSurplusAttack(float delay) {
  BattleUtility* utility = BattleUtility::Current();
  // Without a battle there is no clock to ride on, and the surplus hit is dropped.
  if (utility == nullptr) return;
  utility->Time().SetTimer(delay, [this] { Attack(); }, true);
}

// The order matters: the time scale is set before the rig advances, and offsets are renewed after
// all movement. The unit's time rate slows animation and movement, while knock-back and natural
// recovery run on the plain battle time.
void SoldierUnitBase::ObjectUpdate() {
  const float dt = BattleDeltaTime();
  const float r = buffManager_.GetUnitTimeRate();
  AnimationUpdate();
  UpdateShadowPosition();
  RigAnimation().Update(dt * r);
  // A dead unit still gets its animation and shadow steps above, but no effects, movement or
  // recovery. Its status tint is taken off once, after which the flag spares the writes.
  if (!IsAlive()) {
    if (!subTintAtRest_) {
      SetFillColorAmountSub(0);
      SetFillColorSub(kWhite);
    }
    return;
  }
  buffManager_.Update();
  // Without a tinting effect the tint goes to rest, where it mostly is already.
  if (buffManager_.IsColoring() || !subTintAtRest_) {
    SetFillColorAmountSub(buffManager_.GetBuffColorAmount());
    SetFillColorSub(buffManager_.GetBuffColor());
  }

  // Knock-back is not slowed by stops; bigger bodies stop sooner.
  if (knockBack_ > 0) {
    AddPositionX(-knockBack_ * dt);
    // The loss per second is height times width over 20, at most 5. A body 10 high and 4 wide
    // loses at rate 2: knock-back 10 over 0.1 seconds moves the unit back by 1 and falls to 8.
    knockBack_ -= knockBack_ * dt * std::min(collision_.BodyHeight * collision_.BodySizeX / 20.0f, 5.0f);
    // Shrinking by a share of itself would only creep towards zero, so a small rest is cut off.
    if (knockBack_ < kKnockBackStop) knockBack_ = 0;
  }
  // A unit found above the ground starts to fall, whatever lifted it.
  if (Position().y > 0 && !IsGravity()) SetIsGravity(true);
  Movement(dt * r * MoveSpeedRate());
  // Checked after the movement, so a fall that went below the ground is put back to 0 within the
  // same tick and its fall speed does not carry over.
  if (IsGravity() && Position().y <= 0) {
    SetIsGravity(false);
    SetPositionY(0);
    SetVelocityY(0);
  }
  UpdateOffset();
  RecoveryUpdate(dt);
}

void SoldierUnitBase::RecoveryUpdate(float deltaTime) {
  SoldierParameterBase& parameter = SoldierParameter();
  // The time counted so far is kept while hit points are full. As it starts at 1, a fresh unit may
  // recover on the first tick after losing hit points.
  if (parameter.IsMaxHitPoint()) return;
  recoveryInterval_ += deltaTime;
  if (recoveryInterval_ < 1 || !parameter.MayRecover()) return;
  const NumeralEx recovery = parameter.HitPointRecovery();
  // The interval is not reset here, so recovery gained later takes effect at once instead of a
  // second later.
  if (recovery <= 0.0) return;
  recoveryInterval_ = 0;
  parameter.Recovery(recovery);
  OnRecoveryCallback.Invoke(recovery);
}

// Further hits on a dead unit are ignored, so one death is not reported again by later hits. The
// damage callback runs after the damage is applied but before flash, status effect or death.
void SoldierUnitBase::ReceaveAttack(AttackRelay& attackRelay) {
  if (!IsAlive()) return;
  const NumeralEx damage = attackRelay.GetDamage(SoldierParameter(), buffManager_);
  SoldierParameter().Damage(damage);
  OnReceaveDamageCallback.Invoke(attackRelay);
  if (IsAlive()) {
    Resist();
    buffManager_.StartBuff(attackRelay);
  } else {
    UnitDead();
  }
}

void SoldierUnitBase::UnitDead() {
  // Comes before the callback, so listeners find the unit already in the Dead state.
  StartAnimation(UnitState::Dead, IsDeadAnimationLoop(), false);
  OnSoldierDeadCallback.Invoke(*this);
}

void SoldierUnitBase::Recovery(const NumeralEx& recoveryValue) {
  if (SoldierParameter().IsMaxHitPoint()) return;
  SoldierParameter().Recovery(recoveryValue);
  OnRecoveryCallback.Invoke(recoveryValue);
}

void SoldierUnitBase::Resist() {
  isResist_ = true;
  resistElapsed_ = 0;
  SetFillColorAmount(ResistAmount);
}

void SoldierUnitBase::ResistUpdate(float speedUpDeltaTime) {
  if (!isResist_) return;
  resistElapsed_ += speedUpDeltaTime;
  // Fades evenly from 0.8: after 0.15 of the 0.3 seconds it is 0.4. From 0.3 seconds on it is held
  // at 0, while IsResist stays true until 0.5.
  SetFillColorAmount(std::max(0.0f, ResistAmount - ResistAmount * resistElapsed_ / ResistFadeTime));
  if (resistElapsed_ >= ResistTime) {
    SetFillColorAmount(0);
    isResist_ = false;
  }
}

void SoldierUnitBase::UpdateOffset() {
  // Done before the new offsets are written, so a placement still waiting cannot overwrite them
  // later.
  SettlePlacement();
  const Vector2 centre = BoneWorld(CenterBone());
  const Vector3 scale = RigAnimation().GetGameObject().GetTransform().LocalScale();
  const float bx = centre.x * scale.x;
  const float by = centre.y * scale.y;
  animationWorldOffset_ = {bx, by, 0};
  animationOffset_ = {bx / FieldManager::FieldToScreenPositionRate.x, by / FieldManager::FieldToScreenPositionRate.y, 0};
}

// Holds only until the next UpdateOffset, which a living unit's tick and an animation change both
// run.
void SoldierUnitBase::SetOffset(float worldX, float worldY) {
  SettlePlacement();
  animationWorldOffset_ = {worldX, worldY, 0};
  animationOffset_ = {worldX / FieldManager::FieldToScreenPositionRate.x,
                      worldY / FieldManager::FieldToScreenPositionRate.y, 0};
}

platform::rig::MaterialInstance& SoldierUnitBase::MaterialPropertyBlock() {
  if (!materialPropertyBlock_) {
    materialPropertyBlock_ = std::make_shared<platform::rig::MaterialInstance>(nullptr);
    // The rig draws with the same block the unit holds, so later writes to it need no new
    // registration.
    RigAnimation().CustomMaterialOverride()[nullptr] = materialPropertyBlock_;
    // Every fill is there from the start, so a later write only changes a value (no
    // entry is made in the middle of a battle). Each holds what the draw reads for a
    // fill never written (amount 0, colour all zero): the unit looks as it did without
    // the entries.
    platform::rig::MaterialInstance& block = *materialPropertyBlock_;
    block.SetFloat(EffectAmountID, 0);
    block.SetColor(EffectColorID, Color{});
    block.SetFloat(EffectAmountSubID, 0);
    block.SetColor(EffectColorSubID, Color{});
  }
  return *materialPropertyBlock_;
}

void SoldierUnitBase::SetFillColorAmount(float value) {
  // Unchanged values cost neither a material write nor a count, which lets callers set this every
  // frame.
  if (value == fillColorAmount_) return;
  fillColorAmount_ = value;
  MaterialPropertyBlock().SetFloat(EffectAmountID, value);
  ++materialWrites_;
}

void SoldierUnitBase::SetFillColor(const Color& value) {
  if (SameColor(value, fillColor_)) return;
  fillColor_ = value;
  MaterialPropertyBlock().SetColor(EffectColorID, value);
  ++materialWrites_;
}

void SoldierUnitBase::SetFillColorAmountSub(float value) {
  if (value == fillColorAmountSub_) return;
  fillColorAmountSub_ = value;
  // Both sub setters renew this flag after storing their own value; ObjectUpdate relies on it to
  // skip the tint calls.
  subTintAtRest_ = value == 0 && SameColor(kWhite, fillColorSub_);
  MaterialPropertyBlock().SetFloat(EffectAmountSubID, value);
  ++materialWrites_;
}

void SoldierUnitBase::SetFillColorSub(const Color& value) {
  if (SameColor(value, fillColorSub_)) return;
  fillColorSub_ = value;
  subTintAtRest_ = fillColorAmountSub_ == 0 && SameColor(kWhite, value);
  MaterialPropertyBlock().SetColor(EffectColorSubID, value);
  ++materialWrites_;
}

void SoldierUnitBase::ClearContent() { ClearUnitContent(); }

void SoldierUnitBase::ClearUnitContent() {
  BattleRigAnimation& rig = RigAnimation();
  rig.ClearCallback();
  if (auto* state = rig.GetAnimationState()) state->ClearTracks();
  OnReceaveDamageCallback.Clear();
  OnRecoveryCallback.Clear();
  OnSoldierDeadCallback.Clear();
  // The starting value again, so the next use does not wait a second for its first recovery.
  recoveryInterval_ = 1;
  isResist_ = false;
  // Going through the setters keeps the stored values, the material block and the at-rest flag in
  // step.
  SetFillColorAmount(0);
  SetFillColor(kWhite);
  SetFillColorAmountSub(0);
  SetFillColorSub(kWhite);
  buffManager_.Clear();
}

void SoldierUnitBase::SlashEffect(SoldierUnitBase& unit) {
  BattleUtility* utility = BattleUtility::Current();
  if (utility == nullptr || utility->Effect() == nullptr) return;
  platform::rig::AnimationState* state = RigAnimation().GetAnimationState();
  EffectObject* effect =
      utility->Effect()->GetEffect(EffectType::SlashEffect, unit.SortingOrder() + 1,
                                   unit.RigAnimation().GetMeshRenderer().sortingLayerName,
                                   state != nullptr ? state->TimeScale() : 1.0f);
  effect->SetPosition(unit.Center());
  auto& t = effect->GetGameObject().GetTransform();
  Vector3 scale = t.LocalScale();
  // Facing depends on the move direction alone, whatever sign the effect's scale had.
  scale.x = std::fabs(scale.x) * MoveDirection();
  t.SetLocalScale(scale);
}

// Rebuilds the direct children only, with name, local position and scale; the rig is given the
// template's skeleton data asset. Call it before anything asks this unit for RigAnimation() or
// Shadow(), since both keep their first answer and would miss the children made here.
void SoldierUnitBase::CopyFrom(const SoldierUnitBase& original) {
  const platform::engine::GameObject& from = original.GetGameObject();
  for (size_t i = 0; i < from.ChildCount(); ++i) {
    const platform::engine::GameObject* child = from.GetChild(i);
    auto* copy = platform::engine::GameObject::Create(child->Name(), &GetGameObject());
    copy->GetTransform().SetLocalPosition(child->GetTransform().LocalPosition());
    copy->GetTransform().SetLocalScale(child->GetTransform().LocalScale());
    if (const auto* rig = child->GetComponent<BattleRigAnimation>()) {
      auto* own = copy->AddComponent<BattleRigAnimation>();
      if (rig->SkeletonDataAsset()) own->SetRigData(rig->SkeletonDataAsset());
    }
    if (child->GetComponent<platform::ui::SpriteRenderer>() != nullptr)
      copy->AddComponent<platform::ui::SpriteRenderer>();
  }
}

}  // namespace Orvane::MainGame
