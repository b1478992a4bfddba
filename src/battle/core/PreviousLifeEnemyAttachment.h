#pragma once
// The former life's hero on the enemies' side: it wears the former hero's costume and
// weapon, shares its attack with the former comrades that follow it, and they fall and
// fade with it. The comrades are not enemies: nothing targets or hits them.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/core/EnemyAttachment.h"
#include "battle/core/EnemyComradeUnit.h"
#include "battle/core/EnemyUnitManager.h"
#include "platform/engine/Math.h"
#include "store/records/ProgressRecords.h"

namespace platform::assets {
class Material;
class SpriteAsset;
}  // namespace platform::assets

namespace Orvane {
class CostumeStatusController;
class WeaponStatusController;
}  // namespace Orvane

namespace Orvane::MainGame {

class EnemyUnit;

class PreviousLifeEnemyAttachment final : public EnemyAttachment, public IEnemyComradeLeader {
 public:
  static constexpr int32_t HeroEnemyMasterDataId = 49;
  static constexpr int32_t AdjustId = 100'000'000;
  static constexpr platform::engine::Color UnitColor{0.34117648f, 0.50980395f, 0.8509804f, 1.0f};
  using RigList = std::map<int32_t, EnemyUnitManager::RigData>;
  using FileNameList = std::map<int32_t, std::pair<std::string, std::string>>;

  PreviousLifeEnemyAttachment(EnemyUnit& enemyUnit, ISoldierUnitManager* opponentUnitManager,
                              WeaponStatusController* weaponStatusController,
                              const Data::PreviousLifeDungeonSaveData& saveData, const RigList& loadRigDataList);
  ~PreviousLifeEnemyAttachment() override;

  void Update() override;
  void Clear() override;

  // ILeaderUnit and what the comrades shoot at.
  Vector3 Position() const override;
  float MoveDirection() const override;
  bool IsStageMovement() const override;
  SoldierUnitBase* TargetUnit() const override;
  ISoldierUnitManager* OpponentUnitManager() const override { return opponentUnitManager_; }

  const std::vector<EnemyComradeUnit*>& EnemyComradeUnitList() const { return enemyComradeUnitList_; }
  const std::shared_ptr<platform::assets::SpriteAsset>& WeaponSprite() const { return weaponSprite_; }

  // The rigs the previous-life wave needs: the hero's costume under the hero enemy's
  // id, each comrade's under its type plus AdjustId.
  static FileNameList GetRigFileNameList(const CostumeStatusController& costumeStatusController,
                                         const Data::PreviousLifeDungeonSaveData& saveData);

 private:
  void OnSoldierDead();
  void Destroy();
  void SetWeapon();

  EnemyUnit& enemyUnit_;
  ISoldierUnitManager* opponentUnitManager_;
  WeaponStatusController* weaponStatusController_;
  mutable SoldierUnitBase* targetUnit_ = nullptr;
  std::vector<EnemyComradeUnit*> enemyComradeUnitList_;
  std::string weaponFileName_;
  std::shared_ptr<platform::assets::Material> weaponMaterial_;
  std::shared_ptr<platform::assets::SpriteAsset> weaponSprite_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Orvane::MainGame
