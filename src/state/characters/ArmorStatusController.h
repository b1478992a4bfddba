/*
 * Gives the armours two faces: the LevelUpItem bases handle levels and level-ups, while the
 * IWeaponArmorStatus interfaces let callers treat armour like any other equipment with a value,
 * here its hit points. The controller owns the armours and hands out raw pointers to them, which
 * hold only until Initialize rebuilds the list. The heart rate is cached apart from the armours
 * and depends on the controller's item point level alone.
 */
#pragma once
// The armour: each armour's hit points by level, the equipped one and the heart
// level's rate.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/NumeralEx.h"
#include "state/characters/IWeaponArmorStatus.h"
#include "state/characters/LevelUpItemStatusController.h"
#include "state/player/Callbacks.h"
#include "state/player/ItemPointController.h"
#include "state/player/StateOrderLog.h"

namespace Orvane {

class ArmorStatusData final : public LevelUpItemStatusData, public IWeaponArmorStatus {
 public:
  ArmorStatusData(const Data::ArmorStatusMasterData& master, Data::ArmorStatusSaveData save,
                  std::shared_ptr<platform::assets::SpriteAsset> icon);

  const Data::ILevelUpItemMasterData& MasterData() const override { return *master_; }
  Data::ILevelUpItemSaveData& SaveData() override { return save_; }
  const Data::ILevelUpItemSaveData& SaveData() const override { return save_; }
  const Data::ArmorStatusSaveData& ArmorStatusSaveData() const { return save_; }

  float HitPoint() const;
  // A multiplier that starts at 1: 50 hit points give 1.5 and 100 give 2.0.
  float HitPointRate() const { return HitPoint() / 100.0f + 1.0f; }

  float Value() const override { return HitPoint(); }
  int32_t Level() const override { return LevelUpItemStatusData::Level(); }
  bool IsPossibleLevelUp() const override { return LevelUpItemStatusData::IsPossibleLevelUp(); }
  std::string Description() const override;

 private:
  // Borrowed, so the master row must outlive this object; save_ is the object's own copy and the
  // one that gets written back.
  const Data::ArmorStatusMasterData* master_;
  Data::ArmorStatusSaveData save_;
};

class ArmorStatusController final : public LevelUpItemStatusController, public IWeaponArmorStatusController {
 public:
  static constexpr float HitPointUpperRate = 1.12f;
  // Negative, so each further block of levels multiplies the rate by less.
  static constexpr float HitPointUpperRisingRate = -0.01f;
  static constexpr int32_t DefaultEquipmentId = 200001;

  ArmorStatusController();

  void Initialize();
  void SaveArmorData();

  const std::vector<std::unique_ptr<ArmorStatusData>>& ArmorStatusDataList() const { return armors_; }
  ArmorStatusData* EquipmentArmorData() const { return equipment_; }
  IWeaponArmorStatus* EquipmentData() const override { return equipment_; }
  // 0 means that nothing is equipped.
  int32_t EquipmentId() const override { return equipment_ != nullptr ? equipment_->Id() : 0; }
  // Returns false only when the armour is unknown or not owned.
  bool SetEquipmentId(int32_t equipmentId) override;
  ArmorStatusData* GetHighestHitPointData() const;
  IWeaponArmorStatus* GetHighestStatusData() const override { return GetHighestHitPointData(); }
  int32_t GetDataIndex(int32_t id) const override { return LevelUpItemStatusController::GetDataIndex(id); }
  int32_t GetDataIndex(const IWeaponArmorStatus& status) const override { return GetDataIndex(status.Id()); }

  const Utility::NumeralEx& HeartRate() const { return heartRate_; }
  // HeartRate() returns the cached value, so this has to run after each change of the item point
  // level; Initialize hooks it to the level-up event.
  void SetHeartRate() { heartRate_ = HeartRateOf(ItemPointLevel()); }
  // 1 + the product of the block factors / 10: blocks of 100 levels, each factor 0.01
  // below the one before, never below 1.05.
  static Utility::NumeralEx HeartRateOf(int32_t level);

  // Fires after equipment_ has switched, so a handler that asks for the equipment gets the new
  // armour.
  Callbacks<> OnChangeEquipment;

 private:
  std::vector<std::unique_ptr<ArmorStatusData>> armors_;
  // Not owned: points into armors_, or is null.
  ArmorStatusData* equipment_ = nullptr;
  // The same value as HeartRateOf(0), so the rate is usable before Initialize.
  Utility::NumeralEx heartRate_{1.1};
};

}  // namespace Orvane
