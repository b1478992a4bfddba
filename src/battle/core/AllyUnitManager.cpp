/*
 * Builds the hero, comrades and guardian from pooled objects and ties them to the game state
 * through callbacks. The full Initialize summons the hero first, because comrades and the guardian
 * are initialized against it, then subscribes to later openings, equipment, skill and costume
 * changes. A comrade or hero is ready as soon as it is summoned, while a guardian stays inactive
 * until its rig has loaded. Shots and slashes are passed on to one signal, and queries from the
 * other side are answered from a one-element array holding the hero.
 */
#include "battle/core/AllyUnitManager.h"

#include <algorithm>
#include <cmath>

#include "battle/core/BattleRigAnimation.h"
#include "battle/core/StateAllyRigSource.h"
#include "battle/core/UnitCollision.h"
#include "battle/specialmoves/ShootObject.h"
#include "core/EnumExtension.h"
#include "platform/engine/Log.h"
#include "platform/ui/Graphics.h"
#include "shell/RigDataAssetManager.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/GuardianStatusController.h"
#include "state/characters/GuardianStatusData.h"
#include "state/characters/MainSkillManager.h"
#include "state/player/PlayerDataManager.h"

namespace Orvane::MainGame {

// Entry 0 is also the fallback place for a type beyond the table. AddComradeUnit checks its index
// against this table's size alone, so the shadow table has to keep the same length.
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

// Only types 2 and 11 shift their shadow, by 0.5 and 1.2 downwards.
const std::array<Vector3, 13> AllyUnitManager::ComradeShadowPositionOffsetList = {{
    {0, 0, 0}, {0, 0, 0}, {0, -0.5f, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, -1.2f, 0}, {0, 0, 0},
}};

// A shot is announced when fired but its target is known later, so the listener is attached to the
// shot itself and passes the unit on when it hits.
void AllyUnitManager::ListenToShot(ShootObject& shot) {
  shot.OnHitUnit.Connect([this](SoldierUnitBase& unit) { OnComradeAttackUnit.Emit(unit); });
}

// Null is ignored. The place and the shadow are set before OnAddUnit is raised, so listeners get a
// comrade that is already set up and in the list.
void AllyUnitManager::AddComradeUnit(ComradeUnit* comrade) {
  if (comrade == nullptr) return;
  const auto type = static_cast<size_t>(comrade->ComradeType());
  // Type 12 uses entry 12 and type 13 falls back to entry 0. A negative type turns into a huge
  // unsigned number in the cast and falls back too.
  const size_t index = type < ComradePositionOffsetList.size() ? type : 0;
  comrade->PositionOffset(ComradePositionOffsetList[index]);
  if (platform::ui::SpriteRenderer* shadow = comrade->Shadow()) {
    auto& t = shadow->GetGameObject().GetTransform();
    // The shift is added to the shadow's present position rather than replacing it, so a comrade
    // should pass here once: for type 2 a second pass would lower the shadow by 1.0 instead of
    // 0.5.
    t.SetLocalPosition(t.LocalPosition() + ComradeShadowPositionOffsetList[index]);
  }
  comrade->OnShoot.Connect([this](ShootObject& shot) { ListenToShot(shot); });
  comradeUnitList_.push_back(comrade);
  onAddUnit_.Invoke(*comrade);
}

// Distances are absolute, so followers ahead and behind count alike: with the hero at x 35 and
// comrades at 10 and 42, the result is 25. Without a hero it is 0.
float AllyUnitManager::FarthestFollowerDistance() const {
  HeroUnit* hero = GetHeroUnit();
  float d = 0;
  if (hero == nullptr) return d;
  for (const ComradeUnit* comrade : comradeUnitList_)
    d = std::max(d, std::fabs(comrade->Position().x - hero->Position().x));
  return d;
}

// Replacing or clearing the pointer does not give the earlier guardian back to the pool;
// CheckGuardianUnit does that before it drops the pointer.
void AllyUnitManager::SetGuardianUnit(GuardianUnit* guardian) {
  guardianUnit_ = guardian;
  if (guardian == nullptr) return;
  guardian->PositionOffset(GuardianPositionOffset);
  guardian->OnSlash.Connect([this](SoldierUnitBase& unit) { OnComradeAttackUnit.Emit(unit); });
  guardian->OnShoot.Connect([this](ShootObject& shot) { ListenToShot(shot); });
  onAddUnit_.Invoke(*guardian);
}

// The same hero is stored under two pointer types, since a span of SoldierUnitBase pointers cannot
// view an array of HeroUnit pointers. Both must change together: Heroes() tests the first array
// and hands out the second.
void AllyUnitManager::SetHeroUnit(HeroUnit* heroUnit) {
  heroUnitList_[0] = heroUnit;
  heroAsUnit_[0] = heroUnit;
  if (heroUnit != nullptr) onAddUnit_.Invoke(*heroUnit);
}

// Summons nothing: it places a hero that was set beforehand and skips the placing when there is
// none.
void AllyUnitManager::Initialize(ISoldierUnitManager* opponentUnitManager, Reference<bool> isHeroInvincible) {
  opponentUnitManager_ = opponentUnitManager;
  isHeroInvincible_ = std::move(isHeroInvincible);
  if (HeroUnit* hero = GetHeroUnit())
    hero->SetPosition(Vector3{HeroStartPositionX, hero->Position().y, FieldManager::GameFieldSize.z * 0.5f});
}

void AllyUnitManager::Initialize(ISoldierUnitManager* opponentUnitManager, PlayerDataManager& playerDataManager,
                                 Reference<bool> isHeroInvincible) {
  AllySideState state;
  state.hero = HeroStatusRecords::Of(playerDataManager.GetHeroStatusController());
  state.comrades = &playerDataManager.GetComradeStatusController();
  state.guardians = &playerDataManager.GetGuardianStatusController();
  state.skills = &playerDataManager.GetMainSkillManager();
  // The player data is captured by reference and its controllers are kept as pointers, so it has
  // to outlive this manager's use of them.
  state.updateAttackRate = [&playerDataManager] { playerDataManager.UpdateAttackRate(); };
  state.heroLevelUp = &playerDataManager.GetHeroStatusController().OnLevelUpCallback;
  state.weapons = &playerDataManager.GetWeaponStatusController();
  // A rig source set earlier takes precedence. Otherwise stateRigs_ owns the new one and rigs_
  // merely points to it.
  if (rigs_ == nullptr) {
    stateRigs_ = std::make_unique<StateAllyRigSource>(playerDataManager);
    rigs_ = stateRigs_.get();
  }
  state.rigs = rigs_;
  Initialize(opponentUnitManager, state, std::move(isHeroInvincible));
}

void AllyUnitManager::Initialize(ISoldierUnitManager* opponentUnitManager, const AllySideState& state,
                                 Reference<bool> isHeroInvincible) {
  state_ = state;
  // A source in the passed state wins over one set before. Afterwards rigs_ and state_.rigs agree,
  // whichever supplied it.
  if (state_.rigs == nullptr) state_.rigs = rigs_;
  rigs_ = state_.rigs;
  opponentUnitManager_ = opponentUnitManager;
  if (rigs_ == nullptr) platform::engine::Log::Error("allies: no rig source, the hero has no look");
  HeroUnit* hero = SummonHeroUnit();
  hero->SetPosition(Vector3{HeroStartPositionX, hero->Position().y, FieldManager::GameFieldSize.z * 0.5f});
  isHeroInvincible_ = std::move(isHeroInvincible);
  // The hero gets a wrapper that reads the member at each query, so a reference stored by a later
  // call of the short Initialize reaches the hero as well.
  hero->SetHeroInvincible(Reference<bool>([this] { return isHeroInvincible_.Value(); }));
  if (state_.updateAttackRate) {
    // Pushed once now for the starting value, then again on each change of the hero's condition
    // rate.
    state_.updateAttackRate();
    hero->OnChangeUnitConditionAttackRate.Add([this](float) { state_.updateAttackRate(); });
  }
  if (state_.comrades != nullptr) {
    for (ComradeStatusData& comrade : state_.comrades->ComradeStatusDataList()) {
      if (comrade.IsOpen()) {
        SummonComradeUnit(comrade);
      } else {
        // The callback keeps the record's address, so the records must stay where they are for as
        // long as it can fire.
        ComradeStatusData* data = &comrade;
        comrade.OnOpenCallback.Add([this, data] {
          // Reflesh may have summoned this comrade already; the check prevents a second unit with
          // the same id.
          if (!HasComradeUnit(data->Id())) SummonComradeUnit(*data);
        });
      }
    }
  }
  // Needs the hero from above, since the guardian is initialized with a reference to it.
  CheckGuardianUnit();
  if (state_.guardians != nullptr) state_.guardians->OnChangeEquipment.Add([this] { CheckGuardianUnit(); });
  SetSkillValue();
  if (state_.skills != nullptr) state_.skills->OnSkillUpdateCallback.Add([this] { SetSkillValue(); });
  if (rigs_ != nullptr) rigs_->OnChangeUnitRigData().Add([this](CostumeType type) { OnChangeUnitRigData(type); });
}

// Adds just the children that are missing, so an object that already has a rig or a shadow sprite
// keeps its own, with its scale.
void AllyUnitManager::PrepareUnitObject(SoldierUnitBase& unit) const {
  platform::engine::GameObject& go = unit.GetGameObject();
  if (go.GetComponentInChildren<BattleRigAnimation>(true) == nullptr) {
    auto* rigObject = platform::engine::GameObject::Create("Rig", &go);
    rigObject->AddComponent<BattleRigAnimation>();
    // Guardians fall outside this test, so a rig created for one keeps its default scale.
    if (dynamic_cast<HeroUnit*>(&unit) != nullptr || dynamic_cast<ComradeUnit*>(&unit) != nullptr)
      rigObject->GetTransform().SetLocalScale(Vector3{TemplateRigScale, TemplateRigScale, 1});
  }
  if (go.GetComponentInChildren<platform::ui::SpriteRenderer>(true) == nullptr)
    platform::engine::GameObject::Create("Shadow", &go)->AddComponent<platform::ui::SpriteRenderer>();
}

void AllyUnitManager::CreateOriginalCallback(SoldierUnitBase* original, const std::string& key) {
  // Comes before the base class step, so that step already finds the rig and shadow children in
  // place.
  PrepareUnitObject(*original);
  ObjectManager::CreateOriginalCallback(original, key);
}


HeroUnit* AllyUnitManager::SummonHeroUnit() {
  auto* hero = GetObject<HeroUnit>(HeroName);
  // The shared source is remembered apart from the instance given to the unit, because
  // OnChangeUnitRigData compares sources to see whether the look really changed.
  heroRigSource_ = rigs_ != nullptr ? rigs_->GetUnitRigData(CostumeType::Hero) : nullptr;
  hero->RigAnimation().SetRigData(RigDataAssetInstance::Instantiate(heroRigSource_));
  hero->Initialize(opponentUnitManager_, state_.hero);
  hero->SetLooks(reinforceEffect, state_.heroLevelUp, state_.weapons);
  // Last, because it raises OnAddUnit: listeners receive a hero with its rig, stats and looks set.
  SetHeroUnit(hero);
  return hero;
}

// Requires a hero, which is dereferenced unchecked; both Initialize and Reflesh make sure of one
// before calling.
ComradeUnit* AllyUnitManager::SummonComradeUnit(const ComradeStatusData& comradeStatusData) {
  auto* comrade = GetObject<ComradeUnit>(ComradeName);
  const CostumeType costume = EnumExtension::GetCostumeType(comradeStatusData.Type());
  auto source = rigs_ != nullptr ? rigs_->GetUnitRigData(costume) : nullptr;
  comrade->Initialize(*GetHeroUnit(), comradeStatusData, state_.hero, source);
  comradeLooks_.push_back({comrade, std::move(source)});
  AddComradeUnit(comrade);
  return comrade;
}

bool AllyUnitManager::HasComradeUnit(int32_t comradeId) const {
  return std::any_of(comradeUnitList_.begin(), comradeUnitList_.end(),
                     [&](const ComradeUnit* c) { return c->Number() == comradeId; });
}

// Hero costumes are handled here and other types go on to RigUpdate. The same asset again leaves
// the running rig untouched.
void AllyUnitManager::OnChangeUnitRigData(CostumeType costumeType) {
  if (rigs_ == nullptr) return;
  if (costumeType == CostumeType::Hero) {
    auto data = rigs_->GetUnitRigData(CostumeType::Hero);
    HeroUnit* hero = GetHeroUnit();
    if (hero == nullptr || data == heroRigSource_) return;
    heroRigSource_ = data;
    hero->UpdateRigData(std::move(data));
    return;
  }
  RigUpdate(EnumExtension::GetComradeType(costumeType));
}

void AllyUnitManager::RigUpdate(Orvane::ComradeType comradeType) {
  if (rigs_ == nullptr) return;
  auto data = rigs_->GetUnitRigData(EnumExtension::GetCostumeType(comradeType));
  // Stops at the first comrade of the type, so one unit per type is updated. That return also
  // makes it fine to move data out inside the loop.
  for (ComradeLook& look : comradeLooks_) {
    if (look.unit->ComradeType() != comradeType) continue;
    if (data == look.source) return;
    look.source = data;
    look.unit->UpdateRigData(std::move(data));
    return;
  }
}

// With guardian 3 present, main guardian 3 changes nothing, 5 returns Guardian_3 to the pool and
// summons Guardian_5, and none returns it and resets the id to 0.
void AllyUnitManager::CheckGuardianUnit() {
  const GuardianStatusData* main = rigs_ != nullptr ? rigs_->MainGuardian() : nullptr;
  if (guardianUnit_ != nullptr) {
    if (main == nullptr) {
      ReturnObject(guardianUnit_, guardianKey_);
      guardianUnit_ = nullptr;
      guardianId_ = 0;
      return;
    }
    // Also holds while the rig is still loading, as the pointer and id are set at summoning, so a
    // repeated equipment event starts no second load.
    if (main->Id() == guardianId_) return;
    // Must run before SummonGuardianUnit, which overwrites the key this object was taken under.
    ReturnObject(guardianUnit_, guardianKey_);
    guardianUnit_ = nullptr;
  } else if (main == nullptr) {
    return;
  }
  SummonGuardianUnit();
}

// Expects a rig source and a main guardian, both checked by CheckGuardianUnit.
GuardianUnit* AllyUnitManager::SummonGuardianUnit() {
  const GuardianStatusData* main = rigs_->MainGuardian();
  guardianId_ = main->Id();
  guardianKey_ = GuardianObjectName(guardianId_);
  // Static, so the reference handed to the guardian stays valid when the state has no guardian
  // controller.
  static const GuardianStatusController kNoGuardians;
  GuardianUnit* guardian = GetObject<GuardianUnit>(guardianKey_);
  guardianUnit_ = guardian;
  guardian->Initialize(*GetHeroUnit(), *main, state_.guardians != nullptr ? *state_.guardians : kNoGuardians,
                       state_.hero);
  // Hidden until its rig arrives; ObjectUpdate skips it meanwhile, and OnAddUnit is not raised for
  // it until then.
  guardian->GetGameObject().SetActive(false);
  const int32_t summoned = guardianId_;
  rigs_->LoadGuardianRig(*main, [this, guardian, summoned](IAllyRigSource::AssetPtr data) {
    // A load overtaken by another equipment change is dropped.
    const GuardianStatusData* now = rigs_->MainGuardian();
    // Both the equipped id and the present unit must still match those of this request, otherwise
    // the late rig would show up on a guardian already replaced.
    if (now == nullptr || now->Id() != summoned || guardianUnit_ != guardian) return;
    guardian->GetGameObject().SetActive(true);
    guardian->SummonGuardian(data);
    SetGuardianUnit(guardian);
  });
  return guardian;
}

void AllyUnitManager::SetSkillValue() {
  HeroUnit* hero = GetHeroUnit();
  if (hero == nullptr || state_.skills == nullptr) return;
  const MainSkillManager& skills = *state_.skills;
  hero->SetAllEnemyAttack(skills.IsContains(Orvane::SkillType::AllEnemyAttack));
  // The cast drops the fraction, so a total of 2.7 gives 2 avoidances.
  hero->SetOneTimeAvoidanceCount(static_cast<int>(skills.GetValue(Orvane::SkillType::OneTimeAvoidance)));
  hero->SetReviveHitPointRateList(skills.GetParcents(Orvane::SkillType::Revive));
  hero->SetWithstandAndAttackUpList(skills.GetRates(Orvane::SkillType::WithstandAndAttackUp));
}

void AllyUnitManager::Reflesh() {
  SetHeroPositionX(HeroStartPositionX);
  if (HeroUnit* hero = GetHeroUnit()) hero->Reflesh();
  if (state_.comrades == nullptr || GetHeroUnit() == nullptr) return;
  // Units already on the side are kept and skipped by id, so repeated runs do not add duplicates.
  for (ComradeStatusData& comrade : state_.comrades->ComradeStatusDataList())
    if (comrade.IsOpen() && !HasComradeUnit(comrade.Id())) SummonComradeUnit(comrade);
}

void AllyUnitManager::ObjectUpdate() {
  // The hero goes first, so followers updated in the same tick can work from its new state.
  if (HeroUnit* hero = GetHeroUnit()) hero->ObjectUpdate();
  for (ComradeUnit* comrade : comradeUnitList_) comrade->ObjectUpdate();
  // A guardian still waiting for its rig stands still.
  if (guardianUnit_ != nullptr && guardianUnit_->IsActiveAndEnabled()) guardianUnit_->ObjectUpdate();
}

void AllyUnitManager::SetHeroPositionX(float positionX) {
  if (HeroUnit* hero = GetHeroUnit()) hero->SetPositionX(positionX);
  // Followers adjust after the hero has moved; the other way round they would line up with its old
  // place.
  for (ComradeUnit* comrade : comradeUnitList_) comrade->SetPositionAdjust();
  if (guardianUnit_ != nullptr) guardianUnit_->SetPositionAdjust();
}

SoldierUnitBase* AllyUnitManager::GetLeaderUnit(Vector3 position, float targetDistance) const {
  HeroUnit* hero = GetHeroUnit();
  // The limit is inclusive: a hero exactly 50 away is found with a target distance of 50. A
  // missing hero gives null.
  return hero != nullptr && hero->GetDistance(position) <= targetDistance ? hero : nullptr;
}

SoldierUnitBase* AllyUnitManager::GetLeaderUnit(const SoldierUnitBase& unit, float targetDistance) const {
  HeroUnit* hero = GetHeroUnit();
  return hero != nullptr && hero->GetDistance(unit) <= targetDistance ? hero : nullptr;
}

std::span<SoldierUnitBase* const> AllyUnitManager::GetRangeUnits(Vector3 position, float targetDistance) const {
  // The span views the manager's own array instead of a copy, so it has one element or none and
  // must not be used after the manager is gone.
  return GetLeaderUnit(position, targetDistance) != nullptr ? Heroes() : std::span<SoldierUnitBase* const>();
}

std::span<SoldierUnitBase* const> AllyUnitManager::GetRangeUnits(const SoldierUnitBase& unit,
                                                                 float targetDistance) const {
  return GetLeaderUnit(unit, targetDistance) != nullptr ? Heroes() : std::span<SoldierUnitBase* const>();
}

SoldierUnitBase* AllyUnitManager::GetHitUnit(const AttackCollision& attackCollision) const {
  HeroUnit* hero = GetHeroUnit();
  // Without a hero the collision is never tested and the answer is null, which GetHitUnits turns
  // into an empty span.
  return hero != nullptr && attackCollision.IsCollision(hero->Collision()) ? hero : nullptr;
}

std::span<SoldierUnitBase* const> AllyUnitManager::GetHitUnits(const AttackCollision& attackCollision) const {
  return GetHitUnit(attackCollision) != nullptr ? Heroes() : std::span<SoldierUnitBase* const>();
}

}  // namespace Orvane::MainGame
