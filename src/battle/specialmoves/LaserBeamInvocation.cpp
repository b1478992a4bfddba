/*
 * Summons a machine behind the hero, waits for its shot event and fires a beam from its muzzle.
 * Action places the machine, Fire starts the beam, and the beam reports its remaining time to
 * OnBeamUpdate until a report of zero or less leads to EndBeam. Without a manager or a "Start"
 * animation, Action calls Fire directly. EndBeam and Reset clear machineUnit_, so callbacks from a
 * machine already let go do nothing.
 */
#include "battle/specialmoves/LaserBeamInvocation.h"

#include <algorithm>

#include "battle/core/BattleSound.h"
#include "battle/core/SoldierUnitBase.h"
#include "battle/specialmoves/SpecialMoveActionController.h"
#include "battle/specialmoves/SpecialMoveSummonUnitManager.h"

namespace Orvane::MainGame {

LaserBeamInvocation::~LaserBeamInvocation() { *alive_ = false; }

SpecialMoveSummonUnitManager* LaserBeamInvocation::Manager() const {
  return specialMoveSummonUnitManager_ != nullptr ? specialMoveSummonUnitManager_ : Controller().SummonUnitManager();
}

void LaserBeamInvocation::Action() {
  // Read once per use, so the beam's duration and the share shown by OnBeamUpdate rest on the same
  // number.
  beamTime_ = BeamTime();
  HeroUnit* hero = GetHeroUnit();
  if (hero == nullptr) {
    EndAction();
    return;
  }
  const SoldierUnitBase* target = GetLeaderUnit();
  const Vector3 h = hero->Position();
  const Vector3 place{h.x - MachineBehind, h.y, target != nullptr ? target->Position().z : h.z};
  BattleSound::Play(SeDefine::LaserBeamMachineAppearance);
  SpecialMoveSummonUnitManager* manager = Manager();
  if (manager == nullptr) {
    // No machine to summon: the beam leaves from where the machine would stand.
    Fire(place);
    return;
  }
  SpecialMoveSummonUnit* unit = manager->GetUnit(IsTransform() ? SpecialMoveSummonUnit::UnitType::RailgunMachine
                                                               : SpecialMoveSummonUnit::UnitType::LaserBeamMachine);
  machineUnit_ = unit;
  unit->SetPosition(place);
  if (unit->RigAnimation().FindAnimation("Start") == nullptr) {
    // A machine without its rig never reaches its shot: fire at once.
    Fire(place);
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  unit->SetAnimation(
      "Start", false, true,
      [alive, this, unit] {
        if (!alive.expired() && machineUnit_ == unit) unit->SetAnimation("Roop", true, false);
      },
      [alive, this, unit](const platform::rig::EventData& e) {
        if (e.name == "Attack" && !alive.expired() && machineUnit_ == unit) Fire(unit->GetBonePosition("Shoot", true));
      });
}

void LaserBeamInvocation::Fire(Vector3 muzzle) {
  auto* beam = GetAttackObject<LaserBeamObject>(BeamDamageRate());
  if (beam == nullptr) {
    EndBeam();
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  beam->Attack(muzzle, beamTime_, BeamScale(), DamageUpRate(), IsTransform(), [alive, this](float timeLeft) {
    if (!alive.expired()) OnBeamUpdate(timeLeft);
  });
}

void LaserBeamInvocation::OnBeamUpdate(float timeLeft) {
  // The beam can report zero or less more than once: as its timer runs out and again when its
  // collision ends.
  if (!IsAction()) return;
  // A beam of no length has nothing left to show rather than a share of nothing.
  SetAttackAmount(beamTime_ > 0 ? std::clamp(timeLeft / beamTime_, 0.0f, 1.0f) : 0.0f);
  if (timeLeft <= 0) EndBeam();
}

void LaserBeamInvocation::EndBeam() {
  EndAction();
  if (IsReinforce2()) AddCoolTimeAmount(0.2f);
  BattleSound::Play(SeDefine::LaserBeamMachineExit);
  SpecialMoveSummonUnit* unit = machineUnit_;
  machineUnit_ = nullptr;
  SpecialMoveSummonUnitManager* manager = Manager();
  if (unit == nullptr || manager == nullptr) return;
  // Captures the manager and the unit but not this, so the machine still goes back if the
  // invocation is gone before the exit finishes.
  unit->SetAnimation("End", false, true, [manager, unit] { manager->ReturnUnit(unit); });
}

void LaserBeamInvocation::Reset() {
  SpecialMoveInvocationBase::Reset();
  SpecialMoveSummonUnit* unit = machineUnit_;
  // EndBeam has already cleared the pointer for a machine playing its exit, so Reset does not
  // return that one a second time.
  machineUnit_ = nullptr;
  if (SpecialMoveSummonUnitManager* manager = Manager(); unit != nullptr && manager != nullptr)
    manager->ReturnUnit(unit);
}

}  // namespace Orvane::MainGame
