#pragma once
// The player's side as the enemies see it: the hero alone answers every query, so
// enemies target, reach and hit only the hero. The hero unit exists only once the
// battle made it. Comrades and the guardian follow the hero at fixed places and are
// never targets; whatever their shots or slashes hit is reported to one listener list.
// The units come from the side's keyed pool and are kept in step with the game state:
// comrades that open, the equipped guardian, costume changes and the hero's skills.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/core/ComradeUnit.h"
#include "battle/core/GuardianUnit.h"
#include "battle/core/HeroUnit.h"
#include "battle/core/ISoldierUnitManager.h"
#include "battle/core/ObjectManager.h"
#include "core/Reference.h"
#include "core/types/CostumeType.h"
#include "state/BattleEvents.h"
#include "state/player/Callbacks.h"

namespace Orvane {
class ComradeStatusController;
class GuardianStatusController;
class GuardianStatusData;
class MainSkillManager;
class PlayerDataManager;
class WeaponStatusController;
}  // namespace Orvane

namespace Orvane::MainGame {

// Where the side gets its looks: the unit rig of each worn costume (and word when one
// changes), the main guardian's record and its rig, which loads later.
class IAllyRigSource {
 public:
  using AssetPtr = std::shared_ptr<platform::rig::RigDataAsset>;
  virtual ~IAllyRigSource() = default;
  virtual AssetPtr GetUnitRigData(CostumeType costumeType) = 0;
  virtual Callbacks<CostumeType>& OnChangeUnitRigData() = 0;
  // The guardian in the main slot, or none.
  virtual const GuardianStatusData* MainGuardian() = 0;
  // Completes on the main thread at a later frame; never, when the rig cannot load.
  virtual void LoadGuardianRig(const GuardianStatusData& guardian, std::function<void(AssetPtr)> completed) = 0;
};

// What the side reads of the game state.
struct AllySideState {
  HeroStatusRecords hero;
  ComradeStatusController* comrades = nullptr;
  GuardianStatusController* guardians = nullptr;
  MainSkillManager* skills = nullptr;
  // The state's attack-rate push, run again whenever the hero's condition factor changes.
  std::function<void()> updateAttackRate;
  IAllyRigSource* rigs = nullptr;
  // The hero stat controller's level-up event and the weapon controller, for the hero's
  // sparkle and weapon picture; either may be missing.
  Callbacks<int32_t>* heroLevelUp = nullptr;
  WeaponStatusController* weapons = nullptr;
};

class AllyUnitManager : public ObjectManager<SoldierUnitBase, std::string>, public ISoldierUnitManager, public IAllyBattleSide {
 public:
  static constexpr float HeroStartPositionX = 35.0f;
  static constexpr const char* HeroName = "Hero";
  static constexpr const char* ComradeName = "Comrade";
  static std::string GuardianObjectName(int32_t id) { return "Guardian_" + std::to_string(id); }
  // The rigs of hero and comrade templates are drawn a little smaller.
  static constexpr float TemplateRigScale = 0.925f;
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
  platform::engine::Signal<SoldierUnitBase&> OnComradeAttackUnit;

  HeroUnit* GetHeroUnit() const { return heroUnitList_[0]; }
  // IAllyBattleSide.
  std::optional<float> HeroConditionAttackRate() const override {
    const HeroUnit* hero = GetHeroUnit();
    return hero != nullptr ? std::optional<float>(hero->UnitConditionAttackRate()) : std::nullopt;
  }
  // The hero joins the side (OnAddUnit is raised).
  void SetHeroUnit(HeroUnit* heroUnit);

  // Keeps the enemy side and the hero's invincibility; places the hero at its start.
  void Initialize(ISoldierUnitManager* opponentUnitManager, Reference<bool> isHeroInvincible);
  // Once per scene: summons the hero, the opened comrades and the main guardian from
  // the state and follows its changes. Without a rig source set first, the looks come
  // from the state's costume and guardian controllers and the app's rig cache.
  void Initialize(ISoldierUnitManager* opponentUnitManager, PlayerDataManager& playerDataManager,
                  Reference<bool> isHeroInvincible);
  void Initialize(ISoldierUnitManager* opponentUnitManager, const AllySideState& state,
                  Reference<bool> isHeroInvincible);
  void SetRigSource(IAllyRigSource* rigs) { rigs_ = rigs; }
  IAllyRigSource* RigSource() const { return rigs_; }
  // The hero's level-up sparkle, set in the scene.
  BattleRigAnimation* reinforceEffect = nullptr;
  // First in the battle tick.
  void ObjectUpdate();
  // A new run: the hero back at its start, comrades opened since summoned.
  void Reflesh();
  // The hero's passive-skill values from the skill totals.
  void SetSkillValue();
  // Brings the guardian in line with the main guardian.
  void CheckGuardianUnit();
  // A costume change of this comrade type swaps its comrade's rig.
  void RigUpdate(Orvane::ComradeType comradeType);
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
  struct ComradeLook {
    ComradeUnit* unit;
    std::shared_ptr<platform::rig::RigDataAsset> source;
  };
  HeroUnit* SummonHeroUnit();
  ComradeUnit* SummonComradeUnit(const ComradeStatusData& comradeStatusData);
  GuardianUnit* SummonGuardianUnit();
  void OnChangeUnitRigData(CostumeType costumeType);
  bool HasComradeUnit(int32_t comradeId) const;
  void PrepareUnitObject(SoldierUnitBase& unit) const;
  void CreateOriginalCallback(SoldierUnitBase* original, const std::string& key) override;
  std::string GetName(const std::string& key) const override { return key; }

  AllySideState state_;
  IAllyRigSource* rigs_ = nullptr;
  std::unique_ptr<IAllyRigSource> stateRigs_;
  std::shared_ptr<platform::rig::RigDataAsset> heroRigSource_;
  std::vector<ComradeLook> comradeLooks_;
  std::string guardianKey_;
  int32_t guardianId_ = 0;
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
