#pragma once
// The guardians: their copies, levels and sub slots, the placement of one main guardian
// and the sub guardians in its slots, the guardian attack that fights beside the hero,
// the status rates the hero's attack and hit points take, and the spirit level over all
// guardians.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/NumeralEx.h"
#include "state/characters/GuardianStatusData.h"
#include "state/player/AddItemData.h"
#include "state/player/Callbacks.h"
#include "state/player/ItemPointController.h"

namespace Orvane {
class HeroLevelUpStatusData;
class HeroStatusController;
class ItemStatusData;
class SkillManager;

class GuardianStatusController {
 public:
  static constexpr float AttackUpperRate = 1.175f;
  static constexpr float HitPointUpperRate = 1.12f;
  // The id saved for a position with no guardian.
  static constexpr int32_t EmptyId = 0;
  static constexpr int32_t SpiritFirstRequestPoint = 200;
  static constexpr int32_t SpiritAddPoint = 50;

  GuardianStatusController();
  ~GuardianStatusController();
  GuardianStatusController(const GuardianStatusController&) = delete;
  GuardianStatusController& operator=(const GuardianStatusController&) = delete;

  void Initialize(HeroStatusController& heroStatusController, ItemStatusData* guardianOrbStatusData,
                  SkillManager& skillManager);
  void SaveGuardianData();
  void Dirty() { isDirty_ = true; }
  bool IsDirty() const { return isDirty_; }

  const std::vector<std::unique_ptr<GuardianStatusData>>& GuardianStatusDataList() const { return guardians_; }
  GuardianStatusData* GetData(int32_t id) const;
  // The guardians' ids in list order.
  const std::vector<int32_t>& GuardianIdList() const { return guardianIdList_; }
  int32_t HasGuardianCount() const;

  // The chosen placement, by position (0 is the main guardian).
  const std::map<int32_t, GuardianStatusData*>& SettingGuardianStatusDataDictionary() const { return setting_; }
  std::vector<GuardianStatusData*> SettingGuardianStatusDataList() const;
  // The placement that counts: the main guardian and the subs at slots it has open.
  const std::map<int32_t, GuardianStatusData*>& EquipmentGuardianStatusDataList() const { return equipment_; }
  bool IsSetMainGuardian() const { return setting_.contains(0); }
  GuardianStatusData* MainGuardian() const;
  int32_t EquipCount() const;
  int32_t PossibleEquipCount() const { return possibleEquipCount_; }
  const std::vector<bool>& OpenSlotList() const { return openSlotList_; }
  // The lowest open position with no guardian, -1 when all are taken.
  int32_t EmptyIndex() const;
  // Places an owned guardian at `index`, or at the lowest empty position when `index` is
  // no open position. False, changing nothing, when it cannot be placed.
  bool AddEquipmentId(int32_t equipmentId, int32_t index);
  void RemoveEquipmentId(int32_t equipmentId);
  void SwapIndexId(int32_t index1, int32_t index2);
  int32_t GetSettingIndex(int32_t id) const;
  bool IsSetting(int32_t id, bool& isMain, bool& isSub) const;
  bool IsEquip(int32_t id, bool& isMain, bool& isSub) const;

  // The guardian attack in battle and its attacks per second.
  const Utility::NumeralEx& GuardianAttack() const { return guardianAttack_; }
  float GuardianAttackSpeed() const { return guardianAttackSpeed_; }
  // For a battle run without a game state: the next status update replaces them.
  void SetGuardianAttack(const Utility::NumeralEx& attack, float attackSpeed) {
    guardianAttack_ = attack;
    guardianAttackSpeed_ = attackSpeed;
  }
  const Utility::NumeralEx& TotalGuardianAttack() const { return totalGuardianAttack_; }
  const Utility::NumeralEx& StatusAttackRate() const { return statusAttackRate_; }
  const Utility::NumeralEx& StatusHpRate() const { return statusHpRate_; }
  const Utility::NumeralEx& SpiritAttackRate() const;
  const Utility::NumeralEx& SpiritHitPointRate() const;

  // Per guardian id: its guardian-attack, status-attack and status-hit-point rates.
  void SetStatusRate(const std::map<int32_t, std::array<float, 3>>& rates);
  // The comrades' attack-speed rate, which the guardian shares.
  void SetGuardainAttackSpeedRate(float rate);
  float GuardainAttackSpeedRate() const { return attackSpeedRate_; }

  int32_t SpiritLevel() const { return itemPointController_.Level(); }
  bool IsSpiritPointMaxLevel() const { return itemPointController_.IsMaxLevel(); }
  bool IsPossibleSpiritPointLevelUp() const { return itemPointController_.IsPossibleLevelUp(); }
  ItemPointController& GetItemPointController() { return itemPointController_; }
  const ItemPointController& GetItemPointController() const { return itemPointController_; }
  void UpdateLevelUpItemPoint() { itemPointController_.UpdateLevelUpItemPoint(); }
  void RequestLevelUpItemTotalPoint(int64_t& lastRequestPoint, int64_t& requestPoint) {
    itemPointController_.RequestLevelUpTotalPoint(lastRequestPoint, requestPoint);
  }
  bool SpiritPointLevelUp(int64_t& lastRequestPoint, int64_t& requestPoint) {
    return itemPointController_.LevelUp(lastRequestPoint, requestPoint);
  }

  // Copies of a guardian, with a limit-break note when the limit break rose and the
  // copies past the last limit break paid out as free orbs. None for an unknown id or
  // a negative count.
  std::optional<AddedItemData> AddItem(int32_t id, int64_t count);
  std::optional<AddedItemData> AddItem(int32_t id, int32_t count) { return AddItem(id, static_cast<int64_t>(count)); }
  std::optional<AddedItemData> AddItem(const AddItemData& data);
  std::vector<AddedItemData> AddItem(const std::vector<AddItemData>& list);

  void StatusUpdate(bool isSkillUpdate);

  Callbacks<> OnHas;
  // Raised with the guardian's id.
  Callbacks<int32_t> OnLevelUp;
  Callbacks<> OnLimitBreak;
  Callbacks<> OnPossibleOpenSlot;
  Callbacks<> OnChangeEquipment;
  Callbacks<> OnStatusUpdate;

 private:
  void UpdateGuardianAttack();
  void UpdateGuardianAttackSpeed();
  void UpdateSpiritRates() const;
  void OnGuardianPointsChanged();
  // The first position holding the guardian, or none.
  static std::optional<int32_t> KeyOf(const std::map<int32_t, GuardianStatusData*>& placement, int32_t id);
  static int32_t EquipCountOf(const std::map<int32_t, GuardianStatusData*>& placement);

  HeroLevelUpStatusData* heroGuardianAttack_ = nullptr;
  ItemStatusData* guardianOrbStatusData_ = nullptr;
  SkillManager* skillManager_ = nullptr;
  ItemPointController itemPointController_;
  std::vector<std::unique_ptr<GuardianStatusData>> guardians_;
  std::vector<int32_t> guardianIdList_;
  std::map<int32_t, GuardianStatusData*> setting_;
  std::map<int32_t, GuardianStatusData*> equipment_;
  Utility::NumeralEx totalGuardianAttack_{0.0};
  Utility::NumeralEx guardianAttack_{0.0};
  float attackSpeedRate_ = 1.0f;
  float guardianAttackSpeed_ = 1.0f;
  Utility::NumeralEx statusAttackRate_{1.0};
  Utility::NumeralEx statusHpRate_{1.0};
  // Follow the spirit level whoever asks first after it rose.
  mutable int32_t spiritRateLevel_ = 0;
  mutable Utility::NumeralEx spiritAttackRate_{1.0};
  mutable Utility::NumeralEx spiritHitPointRate_{1.0};
  int32_t possibleEquipCount_ = 1;
  std::vector<bool> openSlotList_{true};
  bool isDirty_ = false;

 public:
  // Adding to these subscribes to the spirit level itself.
  Callbacks<>& OnSpiritPointLevelUp = itemPointController_.OnLevelUp;
  Callbacks<>& OnChangeSpiritPoint = itemPointController_.OnChangeItemPoint;
};

}  // namespace Orvane
