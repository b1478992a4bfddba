#include "battle/core/AllyUnitManager.h"

#include <algorithm>
#include <cmath>

#include "battle/core/UnitCollision.h"
#include "battle/specialmoves/ShootObject.h"
#include "state/characters/ComradeStatusData.h"

namespace Orvane::MainGame {

const std::array<Vector3, 13> AllyUnitManager::ComradePositionOffsetList = {{
    {0, 0, 6.3f},
    {-11.56f, 0, 20.7f},
    {-5.95f, 0, 95.39999f},
    {-25.67f, 0, -0.9f},
    {-19.55f, 0, -40.5f},
    {-8.5f, 0, -36.0f},
    {-34.0f, 0, -31.5f},
    {-23.8f, 0, 67.5f},
    {-35.02f, 0, 34.2f},
    {-44.54f, 0, 77.4f},
    {-44.54f, 0, 9.9f},
    {-33.15f, 0, 121.5f},
    {-45.05f, 0, -40.5f},
}};

const std::array<Vector3, 13> AllyUnitManager::ComradeShadowPositionOffsetList = {{
    {0, 0, 0}, {0, 0, 0}, {0, -0.5f, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, -1.2f, 0}, {0, 0, 0},
}};

void AllyUnitManager::ListenToShot(ShootObject& shot) {
  shot.OnHitUnit.Connect([this](SoldierUnitBase& unit) { OnComradeAttackUnit.Invoke(unit); });
}

void AllyUnitManager::AddComradeUnit(ComradeUnit* comrade) {
  if (comrade == nullptr) return;
  const auto type = static_cast<size_t>(comrade->ComradeType());
  const size_t index = type < ComradePositionOffsetList.size() ? type : 0;
  comrade->PositionOffset(ComradePositionOffsetList[index]);
  if (platform::ui::SpriteRenderer* shadow = comrade->Shadow()) {
    auto& t = shadow->GetGameObject().GetTransform();
    t.SetLocalPosition(t.LocalPosition() + ComradeShadowPositionOffsetList[index]);
  }
  comrade->OnShoot.Add([this](ShootObject& shot) { ListenToShot(shot); });
  comradeUnitList_.push_back(comrade);
  onAddUnit_.Invoke(*comrade);
}

float AllyUnitManager::FarthestFollowerDistance() const {
  HeroUnit* hero = GetHeroUnit();
  float d = 0;
  if (hero == nullptr) return d;
  for (const ComradeUnit* comrade : comradeUnitList_)
    d = std::max(d, std::fabs(comrade->Position().x - hero->Position().x));
  return d;
}

void AllyUnitManager::SetGuardianUnit(GuardianUnit* guardian) {
  guardianUnit_ = guardian;
  if (guardian == nullptr) return;
  guardian->PositionOffset(GuardianPositionOffset);
  guardian->OnSlash.Add([this](SoldierUnitBase& unit) { OnComradeAttackUnit.Invoke(unit); });
  guardian->OnShoot.Add([this](ShootObject& shot) { ListenToShot(shot); });
  onAddUnit_.Invoke(*guardian);
}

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
  for (ComradeUnit* comrade : comradeUnitList_) comrade->ObjectUpdate();
  // A guardian still waiting for its rig stands still.
  if (guardianUnit_ != nullptr && guardianUnit_->IsActiveAndEnabled()) guardianUnit_->ObjectUpdate();
}

void AllyUnitManager::SetHeroPositionX(float positionX) {
  if (HeroUnit* hero = GetHeroUnit()) hero->SetPositionX(positionX);
  for (ComradeUnit* comrade : comradeUnitList_) comrade->SetPositionAdjust();
  if (guardianUnit_ != nullptr) guardianUnit_->SetPositionAdjust();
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
