#pragma once
// The player's side as the enemies see it: the hero alone answers every query, so
// enemies target, reach and hit only the hero. The hero unit exists only once the
// battle made it. Comrades and the guardian follow the hero at fixed places and are
// never targets; whatever their shots or slashes hit is reported to one listener list.
#include <array>
#include <span>
#include <vector>

#include "battle/core/ComradeUnit.h"
#include "battle/core/GuardianUnit.h"
#include "battle/core/HeroUnit.h"
#include "battle/core/ISoldierUnitManager.h"
#include "core/Reference.h"
#include "state/player/Callbacks.h"

namespace Orvane::MainGame {

class AllyUnitManager : public ISoldierUnitManager {
 public:
  static constexpr float HeroStartPositionX = 35.0f;
  // Each comrade's place by the hero and its shadow's shift, indexed by comrade type.
  static const std::array<Vector3, 13> ComradePositionOffsetList;
  static const std::array<Vector3, 13> ComradeShadowPositionOffsetList;
  static constexpr Vector3 GuardianPositionOffset{-18, 0, 35};

  // A comrade joins the side at its place (OnAddUnit is raised).
  void AddComradeUnit(ComradeUnit* comradeUnit);
  // The present guardian, placed and listened to; none clears it.
  void SetGuardianUnit(GuardianUnit* guardianUnit);
  const std::vector<ComradeUnit*>& ComradeUnitList() const { return comradeUnitList_; }
  GuardianUnit* GetGuardianUnit() const { return guardianUnit_; }
  // The enemy a comrade's shot, the guardian's shot or its slash hit.
  Callbacks<SoldierUnitBase&> OnComradeAttackUnit;

  HeroUnit* GetHeroUnit() const { return heroUnitList_[0]; }
  // The hero joins the side (OnAddUnit is raised).
  void SetHeroUnit(HeroUnit* heroUnit);

  // Keeps the enemy side and the hero's invincibility; places the hero at its start.
  void Initialize(ISoldierUnitManager* opponentUnitManager, Reference<bool> isHeroInvincible);
  // First in the battle tick.
  void ObjectUpdate();
  void Reflesh() { SetHeroPositionX(HeroStartPositionX); }
  void SetHeroPositionX(float positionX);
  // The largest distance along x from the hero to a comrade; 0 without comrades.
  float FarthestFollowerDistance() const;
  ISoldierUnitManager* OpponentUnitManager() const { return opponentUnitManager_; }
  bool IsHeroInvincible() const { return isHeroInvincible_.Value(); }

  // ISoldierUnitManager: the hero alone.
  Callbacks<SoldierUnitBase&>& OnAddUnit() override { return onAddUnit_; }
  Callbacks<SoldierUnitBase&>& OnRemoveUnit() override { return onRemoveUnit_; }
  std::span<SoldierUnitBase* const> SoldierUnitList() const override { return Heroes(); }
  SoldierUnitBase* GetLeaderUnit(Vector3 position, float targetDistance) const override;
  SoldierUnitBase* GetLeaderUnit(const SoldierUnitBase& soldierUnitBase, float targetDistance) const override;
  std::span<SoldierUnitBase* const> GetRangeUnits(Vector3 position, float targetDistance) const override;
  std::span<SoldierUnitBase* const> GetRangeUnits(const SoldierUnitBase& soldierUnitBase,
                                                  float targetDistance) const override;
  // Even while the hero is dead.
  bool IsExistUnit() const override { return true; }
  std::span<SoldierUnitBase* const> GetStandStillUnitList() const override { return Heroes(); }
  SoldierUnitBase* GetHitUnit(const AttackCollision& attackCollision) const override;
  std::span<SoldierUnitBase* const> GetHitUnits(const AttackCollision& attackCollision) const override;

 private:
  std::span<SoldierUnitBase* const> Heroes() const {
    return heroUnitList_[0] != nullptr ? std::span<SoldierUnitBase* const>(heroAsUnit_, 1)
                                       : std::span<SoldierUnitBase* const>();
  }
  HeroUnit* heroUnitList_[1] = {nullptr};
  SoldierUnitBase* heroAsUnit_[1] = {nullptr};
  void ListenToShot(ShootObject& shot);
  std::vector<ComradeUnit*> comradeUnitList_;
  GuardianUnit* guardianUnit_ = nullptr;
  ISoldierUnitManager* opponentUnitManager_ = nullptr;
  Reference<bool> isHeroInvincible_{[] { return false; }};
  Callbacks<SoldierUnitBase&> onAddUnit_;
  Callbacks<SoldierUnitBase&> onRemoveUnit_;
};

}  // namespace Orvane::MainGame
