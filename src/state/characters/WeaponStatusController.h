#pragma once
// The weapons: each weapon's attack by level, the equipped one, the assault level's
// rate, the total attack of the owned weapons and the equipped weapon's battle picture.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/NumeralEx.h"
#include "core/SecureValue.h"
#include "platform/assets/Assets.h"
#include "state/characters/IWeaponArmorStatus.h"
#include "state/characters/LevelUpItemStatusController.h"
#include "state/player/Callbacks.h"
#include "state/player/ItemPointController.h"
#include "state/player/StateOrderLog.h"

namespace Orvane {

class ResourceManager;

class WeaponStatusData final : public LevelUpItemStatusData, public IWeaponArmorStatus {
 public:
  WeaponStatusData(const Data::WeaponStatusMasterData& master, Data::WeaponStatusSaveData save,
                   std::shared_ptr<platform::assets::SpriteAsset> icon);

  const Data::ILevelUpItemMasterData& MasterData() const override { return *master_; }
  Data::ILevelUpItemSaveData& SaveData() override { return save_; }
  const Data::ILevelUpItemSaveData& SaveData() const override { return save_; }
  const Data::WeaponStatusSaveData& WeaponStatusSaveData() const { return save_; }

  // Level 1 gives the base attack; each further level adds rising x base.
  float DefaultAttack() const;
  float Attack() const { return attackRate_ * DefaultAttack(); }
  // The attack as a rate: 250 gives 3.5.
  float AttackRate() const { return Attack() / 100.0f + 1.0f; }
  void SetAttackRate(float rate) { attackRate_ = rate; }
  const std::string& BattleFileName() const { return master_->BattleFileName(); }

  float DefaultValue() const override { return DefaultAttack(); }
  float Value() const override { return Attack(); }
  int32_t Level() const override { return LevelUpItemStatusData::Level(); }
  bool IsPossibleLevelUp() const override { return LevelUpItemStatusData::IsPossibleLevelUp(); }
  std::string Description() const override;

 private:
  const Data::WeaponStatusMasterData* master_;
  Data::WeaponStatusSaveData save_;
  float attackRate_ = 1.0f;
};

class WeaponStatusController final : public LevelUpItemStatusController, public IWeaponArmorStatusController {
 public:
  static constexpr float AttackUpperRate = 1.175f;
  static constexpr int32_t DefaultEquipmentId = 100001;

  WeaponStatusController();
  ~WeaponStatusController() override;

  // Pairs every weapon row with its save row, equips the saved weapon and computes
  // the rates.
  void Initialize();
  // Writes the weapons, the assault level and the equipped id when something changed.
  void SaveWeaponData();

  const std::vector<std::unique_ptr<WeaponStatusData>>& WeaponStatusDataList() const { return weapons_; }
  WeaponStatusData* EquipmentWeaponData() const { return equipment_; }
  IWeaponArmorStatus* EquipmentData() const override { return equipment_; }
  int32_t EquipmentId() const override { return equipment_ != nullptr ? equipment_->Id() : 0; }
  bool SetEquipmentId(int32_t equipmentId) override;
  // The owned weapon of the greatest attack, the earliest among equals; none when
  // nothing is owned.
  WeaponStatusData* GetHighestAttackData() const;
  IWeaponArmorStatus* GetHighestStatusData() const override { return GetHighestAttackData(); }
  int32_t GetDataIndex(int32_t id) const override { return LevelUpItemStatusController::GetDataIndex(id); }
  int32_t GetDataIndex(const IWeaponArmorStatus& status) const override { return GetDataIndex(status.Id()); }

  // The weapons' rates from the skill totals, by weapon id.
  void SetAttackRate(const std::map<int32_t, float>& valueList);
  Utility::NumeralEx TotalAttackValue() const { return totalAttackValue_.Value(); }
  const Utility::NumeralEx& AssultRate() const { return assultRate_; }
  // The rate an assault level gives.
  static Utility::NumeralEx AssultRateOf(int32_t level);

  const std::shared_ptr<platform::assets::SpriteAsset>& BattleWeaponSprite() const { return battleWeaponSprite_; }
  // Where the pictures come from; the app root's loader unless set.
  void SetResourceManager(ResourceManager* resourceManager) { resourceManager_ = resourceManager; }

  Callbacks<> OnChangeEquipment;
  Callbacks<> OnChangeBattleWeaponSprite;
  Callbacks<> OnAddAttackValue;

 private:
  ResourceManager* Resources() const;
  void SetEquipBattleWeaponSprite();
  void UpdateTotalAttackValue();

  std::vector<std::unique_ptr<WeaponStatusData>> weapons_;
  WeaponStatusData* equipment_ = nullptr;
  Utility::NumeralEx assultRate_{1};
  Utility::SecureValues::SecureNumeralEx totalAttackValue_{Utility::NumeralEx(0)};
  std::shared_ptr<platform::assets::SpriteAsset> battleWeaponSprite_;
  std::string battleWeaponFileName_;
  ResourceManager* resourceManager_ = nullptr;
  // Loads in flight check it, so a load that lands after the controller is gone does nothing.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Orvane
