#pragma once
// A comrade: follows the hero at its offset and, while the hero stands, fires shots
// in the style of its comrade type at the hero's target.
#include <memory>

#include "battle/core/DependUnit.h"
#include "state/player/Callbacks.h"
#include "platform/rig/RigDataAsset.h"
#include "core/types/ComradeType.h"

namespace Orvane {
class ComradeStatusData;
}

namespace Orvane::MainGame {

class HeroUnit;
class ShootObject;

class ComradeUnit : public DependUnit {
 public:
  ComradeUnit();
  ~ComradeUnit() override;

  // The rig takes its own copy of the asset.
  void Initialize(HeroUnit& leaderUnit, const ComradeStatusData& comradeStatusData, const HeroStatusRecords& hero,
                  std::shared_ptr<platform::rig::RigDataAsset> rigDataAsset);
  using SoldierUnitBase::Initialize;
  // A costume change: the new rig keeps the running animation.
  void UpdateRigData(std::shared_ptr<platform::rig::RigDataAsset> data);

  ComradeParameter& SoldierParameter() override { return comradeParameter_; }
  const ComradeParameter& SoldierParameter() const override { return comradeParameter_; }
  int32_t Number() const override;
  Orvane::ComradeType ComradeType() const;
  ILeaderUnit* LeaderUnit() const override;
  HeroUnit* Leader() const { return leaderUnit_; }
  void StartAttack() override;
  void AttackTargetUnit() override;
  Vector3 TargetPosition() const { return targetPosition_; }

  // Raised inside the tick, so it allocates nothing.
  platform::engine::Signal<ShootObject&> OnShoot;

  // A shot in the style of the comrade type from the shooter toward the aim; none for a
  // type that fires nothing.
  static ShootObject* FireComradeShot(SoldierUnitBase& shooter, const SoldierParameterBase& parameter,
                                      ISoldierUnitManager* opponentUnitManager, Orvane::ComradeType comradeType,
                                      Vector3 target);

 protected:
  void ClearUnitContent() override;

 private:
  void OnAnimationComplete();

  HeroUnit* leaderUnit_ = nullptr;
  // The rig's runtime copy, owned here.
  std::shared_ptr<platform::rig::RigDataAsset> rigCopy_;
  ComradeParameter comradeParameter_;
};

}  // namespace Orvane::MainGame
