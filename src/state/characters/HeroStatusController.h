#pragma once
// The hero's stats. Nine are bought level by level with gold; the fixed ones change
// only with the rates other features push in. From the bought levels come the hero
// level with its gauge and the highest hero level reached; beside them the brilliance
// attack and the level-up speed of the hero screen.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/NumeralEx.h"
#include "core/SecureValue.h"
#include "core/types/HeroStatusType.h"
#include "state/player/Callbacks.h"
#include "core/types/ReleaseRequestType.h"
#include "state/player/StateOrderLog.h"
#include "store/master/CharacterMasterData.h"
#include "store/records/CharacterRecords.h"

namespace Orvane {

class PlayerDataManager;
class UserStatusManager;
enum class SpecialStatusType : int32_t;

// One stat bought with gold.
class HeroLevelUpStatusData {
 public:
  HeroLevelUpStatusData(const Data::LevelUpStatusMasterData& masterData,
                        std::shared_ptr<Data::LevelUpStatusSaveData> saveData);

  void Open();
  // Locked: no event; the cost stays at the level-1 cost until opened.
  void Lock();
  void RefleshValue();
  void LevelUp();
  // One level more and its cost; the value and the events wait for LevelStatusUpdate.
  void LevelUpGoldCalculationOnly();
  void LevelStatusUpdate(int32_t levelup);
  void SetValueRate(const Utility::NumeralEx& valueRate);
  void SetGold();
  void SetGoldRate(float rate);

  std::string Name() const { return masterData_.Name(); }
  HeroStatusType StatusType() const { return masterData_.StatusType(); }
  int32_t Level() const { return saveData_->Level(); }
  void SetLevel(int32_t level) { saveData_->SetLevel(level); }
  int32_t MaxLevel() const { return masterData_.MaxLevel(); }
  bool IsLevelMax() const { return Level() >= MaxLevel(); }
  Orvane::ReleaseRequestType ReleaseRequestType() const { return masterData_.ReleaseRequestType(); }
  float ReleaseValue() const { return masterData_.ReleaseValue(); }
  Utility::NumeralEx ValueRate() const { return valueRate_.Value(); }
  Utility::NumeralEx Value() const { return value_.Value(); }
  float FloatValue() const { return static_cast<float>(value_.Value()); }
  float BaseValue() const { return static_cast<float>(baseValue_.Value()); }
  // The shown cost of the next level.
  Utility::NumeralEx Gold() const { return gold_.Value(); }
  bool IsOpen() const { return isOpen_; }
  float GoldRate() const { return goldRate_; }
  const Data::LevelUpStatusSaveData& LevelUpStatusSaveData() const { return *saveData_; }

  Callbacks<> OnOpenCallback;
  Callbacks<int32_t> OnLevelUpCallback;
  Callbacks<> OnChangeGold;
  Callbacks<> OnChangeValueCallback;

  // One growth step of a cost: multiplied by the factor and rounded up.
  static Utility::NumeralEx NextGold(const Utility::NumeralEx& gold, float risingGold);

 private:
  void GoldCalculation();
  void Zero();

  const Data::LevelUpStatusMasterData& masterData_;
  std::shared_ptr<Data::LevelUpStatusSaveData> saveData_;
  Utility::SecureValues::SecureNumeralEx valueRate_;
  Utility::SecureValues::SecureNumeralEx baseValue_;
  Utility::SecureValues::SecureNumeralEx value_;
  Utility::SecureValues::SecureNumeralEx baseGold_;
  Utility::SecureValues::SecureNumeralEx gold_;
  // The level up to which baseGold has been advanced; 0 when not computed.
  int64_t level_ = 0;
  float goldRate_ = 1;
  bool isOpen_ = false;
};

// One fixed stat.
class HeroNormalStatusData {
 public:
  static constexpr float AttackRange = 25.0f;
  static constexpr float MoveSpeed = 60.0f;

  explicit HeroNormalStatusData(HeroStatusType type);
  // Raises OnChangeValue only when the value changed.
  void SetValueRate(const Utility::NumeralEx& rate);
  HeroStatusType StatusType() const { return type_; }
  Utility::NumeralEx Value() const { return value_.Value(); }
  float FloatValue() const { return static_cast<float>(value_.Value()); }
  Callbacks<> OnChangeValue;

 private:
  HeroStatusType type_;
  Utility::SecureValues::SecureNumeralEx value_;
};

class HeroStatusController {
 public:
  static constexpr int32_t HeroMaxLevel = 1'000'000'000;
  static constexpr int32_t BrillianceAttackMaxLevel = 1'000'000'000;
  static constexpr int32_t BrillianceAttackLevelUpUseMackerel = 10;

  HeroStatusController();
  void Initialize(UserStatusManager& userStatusManager);
  // Opens every stat whose unlock condition holds; locks the others until it does.
  void ReleaseCheck(PlayerDataManager& playerDataManager);
  void SaveStatusData();
  void Dirty() { isDirty_ = true; }

  // Levelled types go to their stat, the others to the fixed stat.
  void SetValueRate(HeroStatusType type, const Utility::NumeralEx& value);
  void SetGoldRate(float rate);
  HeroLevelUpStatusData* GetLevelUpData(HeroStatusType type) const;
  HeroNormalStatusData* GetNormalData(HeroStatusType type) const;
  const std::map<HeroStatusType, std::unique_ptr<HeroLevelUpStatusData>>& LevelUpStatusDataList() const {
    return levelUpStatusDataList_;
  }
  const std::map<HeroStatusType, std::unique_ptr<HeroNormalStatusData>>& HeroNormalStatusDataList() const {
    return heroNormalStatusDataList_;
  }
  // The stats in master-table order.
  const std::vector<HeroLevelUpStatusData*>& LevelUpStatusOrder() const { return levelUpStatusOrder_; }

  void LevelUpdate();
  int32_t HeroLevel() const { return heroLevel_; }
  float HeroLevelNextRate() const { return heroLevelNextRate_; }
  int32_t MaxHeroLevel() const { return maxHeroLevel_; }

  void OpenBrillianceAttack();
  void BrillianceAttackLevelUp();
  void SetBrillianceAttackRate();
  bool IsBrillianceAttackOpen() const { return isBrillianceAttackOpen_; }
  int32_t BrillianceAttackLevel() const { return brillianceAttackLevel_; }
  const Utility::NumeralEx& BrillianceAttackRate() const { return brillianceAttackRate_; }
  bool IsBrillianceAttackLevelMax() const { return brillianceAttackLevel_ >= BrillianceAttackMaxLevel; }
  // 1.5 to the level: the double power while it is finite, else from the level's
  // logarithm, held at the largest number.
  static Utility::NumeralEx BrillianceRate(int32_t level);

  void UpdateLevelupSpeedList();
  void NextLevelUpSpeed();
  void SetLevelUpSpeed(int32_t speed);
  int32_t LevelUpSpeed() const { return levelUpSpeed_; }
  const std::vector<int32_t>& LevelUpSpeedList() const { return levelUpSpeedList_; }
  // The four speed statuses and their speeds, in rising order.
  static const std::vector<std::pair<SpecialStatusType, int32_t>>& LevelUpSpeedStatusList();

  Callbacks<> OnOpenBrillianceAttack;
  Callbacks<> OnBrillianceAttackLevelUpCallback;
  Callbacks<int32_t> OnLevelUpCallback;
  Callbacks<> OnHeroLevelGaugeUpCallback;
  Callbacks<> OnHeroLevelUpCallback;
  Callbacks<> OnHeroMaxLevelUpCallback;
  Callbacks<HeroStatusType> OnChangeValueCallback;
  Callbacks<> OnChangeLevelUpSpeedList;
  Callbacks<> OnChangeLevelUpSpeed;

 private:
  UserStatusManager* userStatusManager_ = nullptr;
  bool isDirty_ = false;
  float goldRate_ = 0;
  std::map<HeroStatusType, std::unique_ptr<HeroLevelUpStatusData>> levelUpStatusDataList_;
  std::vector<HeroLevelUpStatusData*> levelUpStatusOrder_;
  std::map<HeroStatusType, std::unique_ptr<HeroNormalStatusData>> heroNormalStatusDataList_;
  std::vector<std::shared_ptr<Data::LevelUpStatusSaveData>> saveRows_;
  std::vector<int32_t> levelUpSpeedList_{1};
  int32_t heroLevel_ = 0;
  float heroLevelNextRate_ = 0;
  int32_t maxHeroLevel_ = 0;
  bool isBrillianceAttackOpen_ = false;
  int32_t brillianceAttackLevel_ = 0;
  Utility::NumeralEx brillianceAttackRate_{1.0};
  int32_t levelUpSpeed_ = 1;
};

}  // namespace Orvane
