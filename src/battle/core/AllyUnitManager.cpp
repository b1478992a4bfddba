#include "battle/core/AllyUnitManager.h"

#include "battle/core/UnitCollision.h"

namespace Orvane::MainGame {

void AllyUnitManager::SetHeroUnit(HeroUnit* heroUnit) {
  heroUnitList_[0] = heroUnit;
  heroAsUnit_[0] = heroUnit;
  if (heroUnit != nullptr) onAddUnit_.Invoke(*heroUnit);
}

void AllyUnitManager::Initialize(ISoldierUnitManager* opponentUnitManager, Reference<bool> isHeroInvincible) {
  opponentUnitManager_ = opponentUnitManager;
  isHeroInvincible_ = std::move(isHeroInvincible);
  if (HeroUnit* hero = GetHeroUnit())
    hero->SetPosition(Vector3{HeroStartPositionX, hero->Position().y, FieldManager::GameFieldSize.z * 0.5f});
}

void AllyUnitManager::ObjectUpdate() {
  if (HeroUnit* hero = GetHeroUnit()) hero->ObjectUpdate();
}

void AllyUnitManager::SetHeroPositionX(float positionX) {
  if (HeroUnit* hero = GetHeroUnit()) hero->SetPositionX(positionX);
}

SoldierUnitBase* AllyUnitManager::GetLeaderUnit(Vector3 position, float targetDistance) const {
  HeroUnit* hero = GetHeroUnit();
  return hero != nullptr && hero->GetDistance(position) <= targetDistance ? hero : nullptr;
}

SoldierUnitBase* AllyUnitManager::GetLeaderUnit(const SoldierUnitBase& unit, float targetDistance) const {
  HeroUnit* hero = GetHeroUnit();
  return hero != nullptr && hero->GetDistance(unit) <= targetDistance ? hero : nullptr;
}

std::span<SoldierUnitBase* const> AllyUnitManager::GetRangeUnits(Vector3 position, float targetDistance) const {
  return GetLeaderUnit(position, targetDistance) != nullptr ? Heroes() : std::span<SoldierUnitBase* const>();
}

std::span<SoldierUnitBase* const> AllyUnitManager::GetRangeUnits(const SoldierUnitBase& unit,
                                                                 float targetDistance) const {
  return GetLeaderUnit(unit, targetDistance) != nullptr ? Heroes() : std::span<SoldierUnitBase* const>();
}

SoldierUnitBase* AllyUnitManager::GetHitUnit(const AttackCollision& attackCollision) const {
  HeroUnit* hero = GetHeroUnit();
  return hero != nullptr && attackCollision.IsCollision(hero->Collision()) ? hero : nullptr;
}

std::span<SoldierUnitBase* const> AllyUnitManager::GetHitUnits(const AttackCollision& attackCollision) const {
  return GetHitUnit(attackCollision) != nullptr ? Heroes() : std::span<SoldierUnitBase* const>();
}

}  // namespace Orvane::MainGame
