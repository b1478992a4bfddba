#pragma once
// The guardian: follows the hero like a comrade and, while the hero stands, slashes
// the hero's target or fires a medium or large shot, by its attack type.
#include <memory>

#include "battle/core/AttackParameter.h"
#include "battle/core/DependUnit.h"
#include "state/player/Callbacks.h"
#include "platform/rig/RigDataAsset.h"

namespace Orvane {
class GuardianStatusData;
class GuardianStatusController;
}  // namespace Orvane

namespace Orvane::MainGame {

class HeroUnit;
class ShootObject;

class GuardianUnit : public DependUnit {
 public:
  GuardianUnit();
  ~GuardianUnit() override;

  void Initialize(HeroUnit& leaderUnit, const GuardianStatusData& guardianStatusData,
                  const GuardianStatusController& guardianStatusController, const HeroStatusRecords& hero);
  using SoldierUnitBase::Initialize;
  // Puts on the guardian's rig and starts it running.
  void SummonGuardian(std::shared_ptr<platform::rig::RigDataAsset> rigDataAsset);
  // A guardian change: a fresh rig starting "Run" from its start.
  void UpdateRigData(std::shared_ptr<platform::rig::RigDataAsset> data);

  GuardianParameter& SoldierParameter() override { return guardianParameter_; }
  const GuardianParameter& SoldierParameter() const override { return guardianParameter_; }
  int32_t Number() const override;
  ILeaderUnit* LeaderUnit() const override;
  void StartAttack() override;
  void AttackTargetUnit() override;
  Vector3 TargetPosition() const { return targetPosition_; }

  // Raised inside the tick, so they allocate nothing.
  platform::engine::Signal<SoldierUnitBase&> OnSlash;
  platform::engine::Signal<ShootObject&> OnShoot;

 protected:
  void ClearUnitContent() override;

 private:
  void OnAnimationComplete();

  HeroUnit* leaderUnit_ = nullptr;
  // The rig's runtime copy, owned here.
  std::shared_ptr<platform::rig::RigDataAsset> rigCopy_;
  const GuardianStatusData* guardian_ = nullptr;
  GuardianParameter guardianParameter_;
  MainGame::AttackParameter attackParameter_{MainGame::AttackType::Normal};
};

}  // namespace Orvane::MainGame
