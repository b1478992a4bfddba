/*
 * Carries out two moves: one calls bolts down on units in reach, the other summons genies that hit
 * an area. Both run as coroutines that take attack objects, launch them and wait on battle updates
 * in between. The objects deal their damage from the "Attack" event of their animation and destroy
 * themselves when the clip completes. The bolt sequence ends as soon as its last bolt is launched,
 * while the genie sequence stays until the progress its genies report brings the attack amount to
 * zero.
 */
#include "battle/specialmoves/ThunderInvocation.h"

#include <algorithm>

#include "battle/core/BattleSound.h"
#include "battle/core/BuffManager.h"
#include "battle/core/MoveCamera.h"
#include "battle/core/SoldierUnitBase.h"
#include "battle/specialmoves/SpecialMoveActionController.h"
#include "battle/specialmoves/SpecialMoveRigs.h"
#include "battle/core/WaitForBattleUpdate.h"
#include "platform/random/Random.h"
#include "state/characters/SpecialMoveStatusController.h"

namespace Orvane::MainGame {

namespace {
void Shake(float time, float strength) {
  BattleUtility* utility = BattleUtility::Current();
  if (utility != nullptr && utility->Camera() != nullptr) utility->Camera()->Shake(time, strength);
}
// Accepts null because the rig is built lazily. The callbacks go before the tracks, so clearing a
// track cannot call back into an object that is being put away.
void ClearRig(BattleRigAnimation* rig) {
  if (rig == nullptr) return;
  rig->ClearCallback();
  if (auto* state = rig->GetAnimationState()) state->ClearTracks();
}
}  // namespace

// Thunder and sword flash.

BattleRigAnimation& ThunderObject::RigAnimation() {
  if (rigAnimation_ == nullptr) rigAnimation_ = SpecialMoveRigs::MakeRig(GetGameObject(), RigName());
  return *rigAnimation_;
}

void ThunderObject::Initialize() {
  AttackObjectBase::Initialize();
  RigAnimation();
}

void ThunderObject::Attack(SoldierUnitBase* targetUnit, Vector3 position, bool isElectric, float electricDamageRate) {
  auto& random = platform::random::App();
  // The integer range yields 0 or 1, so about half the bolts are mirrored.
  const float flip = random.Range(0, 2) == 0 ? -1.0f : 1.0f;
  GetGameObject().GetTransform().SetLocalScale({flip, 1, 1});
  SetPosition(position);
  targetUnit_ = targetUnit;
  // Kept beside the pointer because the unit object may stand for another enemy by the time the
  // event fires; OnAttackEvent compares the two numbers.
  targetNumber_ = targetUnit != nullptr ? targetUnit->Number() : 0;
  isElectric_ = isElectric;
  electricDamageRate_ = electricDamageRate;
  hitCount_ = 0;
  BattleSound::Play(SeDefine::Thunder);
  BattleRigAnimation& rig = RigAnimation();
  rig.EventCallback = [this](BattleRigAnimation::TrackEntry&, const BattleRigAnimation::EventData& e) {
    if (e.name == "Attack") OnAttackEvent();
  };
  rig.CompleteCallback = [this](BattleRigAnimation::TrackEntry&) { Destroy(); };
  SpecialMoveRigs::Play(rig, "animation", false);
}

void ThunderObject::Strike(SoldierUnitBase& unit) {
  // A copy, because a sword flash calls this once per unit and additions to the shared parameter
  // would pile up from one unit to the next.
  MainGame::AttackParameter parameter = AttackParameter();
  if (isElectric_) parameter.AddBuff(BuffType::Electric);
  // Looked up before the hit lands, so the Electric buff this very hit brings does not raise its
  // own damage.
  const BuffContent* electric = unit.BuffManager().GetBuffContent(BuffType::Electric);
  if (electric != nullptr && electric->IsActive()) parameter.AddAttackRate(Utility::NumeralEx(electricDamageRate_));
  AttackRelay relay(parameter);
  unit.ReceaveAttack(relay);
  ++hitCount_;
}

void ThunderObject::OnAttackEvent() {
  // A bolt that fell where no enemy was, or whose enemy has left the field since.
  if (targetUnit_ == nullptr || targetUnit_->Number() != targetNumber_ || !targetUnit_->IsAlive()) return;
  Strike(*targetUnit_);
  // Reached only after a real hit; a bolt that misses does not shake the camera.
  Shake(0.05f, 0.02f);
}

void ThunderObject::ObjectUpdate() {
  AttackObjectBase::ObjectUpdate();
  SpecialMoveRigs::Step(RigAnimation());
}

void ThunderObject::SetSortingOrder(int order) { RigAnimation().SetSortingOrder(order + 1); }

void ThunderObject::ClearContent() {
  AttackObjectBase::ClearContent();
  targetUnit_ = nullptr;
  ClearRig(rigAnimation_);
}

void SwordflashObject::Initialize() {
  ThunderObject::Initialize();
  Rect box = RigAnimation().GetCollision("Collision");
  // Adds the rig's own height, so the area is placed relative to the attack object instead of the
  // rig.
  box.y += RigAnimation().GetGameObject().GetTransform().LocalPosition().y;
  hitArea_.Initialize(box);
  SetCollision(&hitArea_);
}

// Strikes whatever is in the area when the event fires and ignores the target chosen at launch,
// which only decided where the flash stands. The shake comes even when nothing was hit.
void SwordflashObject::OnAttackEvent() {
  const std::span<SoldierUnitBase* const> hits = GetHitUnits();
  // Copied before striking, since a hit may change the list behind the span while the loop runs.
  units_.assign(hits.begin(), hits.end());
  for (SoldierUnitBase* unit : units_) Strike(*unit);
  Shake(0.15f, 0.15f);
}

// A count of 3 becomes 12 with the third reinforcement.
int ThunderInvocation::BoltCount() const { return Count() + (IsReinforce3() ? 9 : 0); }

bool ThunderInvocation::IsTornadoEquipped() const {
  const SpecialMoveStatusController* moves = Controller().Sources().specialMoves;
  if (moves == nullptr) return false;
  const auto& equipped = moves->EquipmentSpecialMoveDataList();
  // Entries of the equipment list may be null and are skipped.
  return std::any_of(equipped.begin(), equipped.end(), [](const SpecialMoveStatusData* m) {
    return m != nullptr && m->Id() == static_cast<int32_t>(SpecialMoveType::Tornado);
  });
}

// Transforming replaces the plain rate instead of multiplying it: the tornado bonus then counts
// through the base of 200, not through 3.5. At a TransValueRate of 1.5 the result is 37.5 without
// the bonus and 300 with it.
float ThunderInvocation::BoltDamageRate() const {
  float rate = 1, base = 25;
  if (IsReinforce2() && IsTornadoEquipped()) {
    rate = 3.5f;
    base = 200;
  }
  return IsTransform() ? TransValueRate() * base : rate;
}

void ThunderInvocation::Action() { StartAttackSequence(AttackSequence(BoltCount())); }

platform::async::Sequence ThunderInvocation::AttackSequence(int n) {
  // The rates and the form are read once, so they hold for the whole run even if the state changes
  // between bolts.
  const float damageRate = BoltDamageRate();
  const float electricDamageRate = ElectricDamageRate();
  const bool transformed = IsTransform();
  firstCount_ = n;
  targetUnitNumberList_.clear();
  auto& random = platform::random::App();
  std::vector<SoldierUnitBase*> candidates;
  while (n > 0) {
    // Fetched anew for each bolt, because units can move, fall or arrive during the wait; the span
    // is not kept across it.
    const std::span<SoldierUnitBase* const> units = GetAttackRangeUnitList();
    SoldierUnitBase* target = nullptr;
    Vector3 position;
    if (units.empty()) {
      const float range = AttackRange();
      // With nobody in reach the bolt falls at a random point between half and full range ahead of
      // the hero, and its target stays null.
      position = GetHeroUnit()->Position() + Vector3{random.Range(range * 0.5f, range), 0, 0};
    } else {
      // Compares unit numbers, which is also what the list stores, so no pointer has to outlive a
      // wait.
      auto struck = [&](SoldierUnitBase* u) {
        return std::find(targetUnitNumberList_.begin(), targetUnitNumberList_.end(), u->Number()) !=
               targetUnitNumberList_.end();
      };
      candidates.clear();
      for (SoldierUnitBase* u : units)
        if (!struck(u)) candidates.push_back(u);
      // With two enemies who stay in reach and five bolts, each is picked twice before either is
      // picked a third time.
      if (candidates.empty()) {
        // Everyone was struck: the round starts over.
        targetUnitNumberList_.clear();
        candidates.assign(units.begin(), units.end());
      }
      // The upper bound is exclusive, and the list cannot be empty here, so the index is valid.
      target = candidates[static_cast<size_t>(random.Range(0, static_cast<int32_t>(candidates.size())))];
      position = target->Position();
      targetUnitNumberList_.push_back(target->Number());
    }
    ThunderObject* bolt = transformed ? GetAttackObject<SwordflashObject>(damageRate)
                                      : GetAttackObject<ThunderObject>(damageRate);
    if (bolt != nullptr) bolt->Attack(target, position, IsReinforce1(), electricDamageRate);
    n -= 1;
    // The loop runs only for a positive count, so the divisor is at least 1. With 12 bolts the
    // amount falls from 11/12 to 0.
    SetAttackAmount(static_cast<float>(n) / static_cast<float>(firstCount_));
    // There is no wait after the last bolt, so the move can end while bolts are still playing;
    // they run on without it.
    if (n > 0) co_await WaitForBattleUpdate::Update.Wait(0.05f);
  }
  EndAction();
}

// Summon genie.

BattleRigAnimation& SummonGenie::RigAnimation() {
  if (rigAnimation_ == nullptr) rigAnimation_ = SpecialMoveRigs::MakeRig(GetGameObject(), "Genie");
  return *rigAnimation_;
}

platform::engine::GameObject& SummonGenie::BodyShadow() {
  if (bodyShadow_ == nullptr) bodyShadow_ = platform::engine::GameObject::Create("BodyShadow", &GetGameObject());
  return *bodyShadow_;
}

void SummonGenie::Initialize() {
  AttackObjectBase::Initialize();
  hitArea_.Initialize(Rect{-ColliderSize / 2, -ColliderSize / 2, ColliderSize, ColliderSize});
  SetCollision(&hitArea_);
  bodyBone_ = RigAnimation().GetBone("Body");
  BodyShadow();
}

void SummonGenie::Attack(Vector3 position, float risingDamageRate, UpdateCallback updateCallback,
                         HitCallback onHitAttack) {
  SetPosition(position);
  risingDamageRate_ = risingDamageRate;
  updateCallback_ = std::move(updateCallback);
  onHitAttack_ = std::move(onHitAttack);
  BattleRigAnimation& rig = RigAnimation();
  rig.EventCallback = [this](BattleRigAnimation::TrackEntry&, const BattleRigAnimation::EventData& e) {
    if (e.name == "Attack") Strike();
  };
  rig.CompleteCallback = [this](BattleRigAnimation::TrackEntry&) { Destroy(); };
  SpecialMoveRigs::Play(rig, "animation", false);
  BattleSound::Play(SeDefine::SummonGenie);
}

void SummonGenie::Strike() {
  const std::span<SoldierUnitBase* const> hits = GetHitUnits();
  std::vector<SoldierUnitBase*>& units = units_;
  units.assign(hits.begin(), hits.end());
  // Set before the loop, so all units in the area take the same raised damage. The value is 1 plus
  // the rate for each unit hit: at 1.5 with three units it is 5.5, and at 0 it stays 1.
  AttackParameter().AddAttackRate(
      Utility::NumeralEx(1.0 + static_cast<double>(risingDamageRate_) * static_cast<double>(units.size())));
  for (SoldierUnitBase* unit : units) {
    AttackRelay relay(AttackParameter());
    unit->ReceaveAttack(relay);
  }
  Shake(0.5f, 0.2f);
  if (onHitAttack_ && !OwnerGone()) onHitAttack_(units);
}

void SummonGenie::ObjectUpdate() {
  AttackObjectBase::ObjectUpdate();
  BattleRigAnimation& rig = RigAnimation();
  SpecialMoveRigs::Step(rig);
  // A clip of zero length is skipped to avoid dividing by it, and track time beyond the end is
  // capped at 1.
  if (auto* entry = rig.FirstItem(); entry != nullptr && updateCallback_ && !OwnerGone() && entry->AnimationEnd() > 0)
    updateCallback_(std::min(entry->TrackTime() / entry->AnimationEnd(), 1.0f));
  // The shadow follows the body sideways only; its height and depth stay as they were.
  if (bodyBone_ != nullptr) {
    auto& shadow = BodyShadow().GetTransform();
    Vector3 local = shadow.LocalPosition();
    local.x = bodyBone_->WorldPosition().x;
    shadow.SetLocalPosition(local);
  }
}

void SummonGenie::ClearContent() {
  if (onReturn_) {
    // Moved out and cleared before the call, so the callback runs once even if it leads back here.
    auto onReturn = std::move(onReturn_);
    onReturn_ = nullptr;
    if (!OwnerGone()) onReturn();
  }
  // Has to come after the return callback: with the guard gone OwnerGone answers false, and the
  // call could reach a destroyed move.
  ownerGuard_.reset();
  hasGuard_ = false;
  AttackObjectBase::ClearContent();
  updateCallback_ = nullptr;
  onHitAttack_ = nullptr;
  ClearRig(rigAnimation_);
}

SummonGenieInvocation::~SummonGenieInvocation() { *alive_ = false; }

void SummonGenieInvocation::Reset() {
  SpecialMoveInvocationBase::Reset();
  recoveryCoolTimeAmount_ = 0;
}

void SummonGenieInvocation::Action() { StartAttackSequence(AttackSequence(Count())); }

platform::async::Sequence SummonGenieInvocation::AttackSequence(int n) {
  recoveryCoolTimeAmount_ = 0;
  // No genie to wait for: the move ends rather than waiting for ever.
  if (n < 1) {
    EndAction();
    co_return;
  }
  const float risingDamageRate = IsReinforce3() ? 1.5f : 0.0f;
  while (n > 0) {
    // The wait comes before each genie, the first included, and the position is read after it, so
    // the genie appears where the leader is now.
    co_await WaitForBattleUpdate::Update.Wait(0.5f);
    Vector3 position;
    if (SoldierUnitBase* leader = GetLeaderUnit())
      position = leader->Position();
    else
      position = GetHeroUnit()->Position() + Vector3{50, 0, 0};
    if (auto* genie = GetAttackObject<SummonGenie>(1)) {
      AddRateList(genie);
      // The callbacks below capture the move itself, so the genie needs the guard to skip them
      // once the move is destroyed.
      genie->SetOwnerGuard(alive_);
      // Reports full progress when the genie goes back, so one that leaves before its clip ends
      // does not hold up the wait below.
      genie->SetReturnCallback([this, genie] { RateUpdate(genie, 1); });
      genie->Attack(
          position, risingDamageRate, [this, genie](float progress) { RateUpdate(genie, progress); },
          [this](const std::vector<SoldierUnitBase*>& units) { OnHitUnit(units); });
    }
    n -= 1;
  }
  while (AttackAmount() > 0) co_await WaitForBattleUpdate::Update.Wait();
  EndAction();
  // Applied once, after the genies are done, because OnHitUnit adds to the sum with each strike.
  // Two genies hitting 3 and 5 units give 0.05 * 8 = 0.4.
  if (IsReinforce2()) AddCoolTimeAmount(recoveryCoolTimeAmount_);
}

// Called once per strike with the units hit. Healing is a tenth of maximum hit points per unit, so
// four units restore 40 percent and an empty strike restores nothing.
void SummonGenieInvocation::OnHitUnit(const std::vector<SoldierUnitBase*>& units) {
  const auto hit = static_cast<double>(units.size());
  if (IsReinforce1())
    if (HeroUnit* hero = GetHeroUnit())
      hero->Recovery(hero->SoldierParameter().MaxHitPoint() * Utility::NumeralEx(0.1 * hit));
  if (IsReinforce2()) recoveryCoolTimeAmount_ += 0.05f * static_cast<float>(units.size());
}

}  // namespace Orvane::MainGame
