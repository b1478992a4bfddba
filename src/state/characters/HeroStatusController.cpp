/*
 * Keeps the hero's stats: levelled ones, whose value and gold cost grow with a saved level, and
 * plain ones driven by a rate alone. The controller builds both kinds in Initialize(), passes
 * rates on to them and forwards their callbacks. A stat's level-up runs through its callback into
 * LevelUpdate(), which derives the hero level from the sum of all stat levels. Changes to saved
 * state raise a dirty flag, and SaveStatusData() writes when it is set. ReleaseCheck() needs the
 * stats from Initialize(), since it locks those whose release condition is not met.
 */
#include "state/characters/HeroStatusController.h"

#include <cmath>
#include <limits>

#include "platform/engine/Log.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/StateServices.h"
#include "state/player/UserStatusManager.h"
#include "store/groups/StatusGroups.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

namespace {

using Utility::NumeralEx;
namespace Store = Data::DataStore;

// For these kinds the rate is added to the base, so the neutral starting rate is 0 instead of 1.
// The list has to agree with the cases in HeroLevelUpStatusData::SetValueRate() that add.
bool IsAdditive(HeroStatusType type) {
  return type == HeroStatusType::CriticalRate || type == HeroStatusType::CriticalAttack ||
         type == HeroStatusType::SuperCriticalRate || type == HeroStatusType::SuperCriticalAttack;
}

// Tests a range, so it depends on the enum order: a type placed between Attack and GuardianAttack
// is treated as levelled.
bool IsLevelled(HeroStatusType type) {
  const auto v = static_cast<int32_t>(type);
  return v >= static_cast<int32_t>(HeroStatusType::Attack) && v <= static_cast<int32_t>(HeroStatusType::GuardianAttack);
}

}  // namespace

// ---- HeroLevelUpStatusData ----

HeroLevelUpStatusData::HeroLevelUpStatusData(const Data::LevelUpStatusMasterData& masterData,
                                             std::shared_ptr<Data::LevelUpStatusSaveData> saveData)
    : masterData_(masterData),
      saveData_(std::move(saveData)),
      valueRate_(NumeralEx(IsAdditive(masterData.StatusType()) ? 0.0 : 1.0)),
      baseValue_(NumeralEx()),
      value_(NumeralEx()),
      baseGold_(NumeralEx()),
      gold_(NumeralEx()) {
  // Nobody can have subscribed to this object yet, so the events fired from here reach no
  // listener.
  Open();
}

// Drops the calculated state but leaves the saved level alone. A level_ of 0 tells
// GoldCalculation() to start again from the master's base gold.
void HeroLevelUpStatusData::Zero() {
  baseValue_.SetValue(NumeralEx());
  value_.SetValue(NumeralEx());
  baseGold_.SetValue(NumeralEx());
  level_ = 0;
}

void HeroLevelUpStatusData::Open() {
  if (isOpen_) return;
  isOpen_ = true;
  Zero();
  RefleshValue();
  OnOpenCallback.Invoke();
}

void HeroLevelUpStatusData::Lock() {
  isOpen_ = false;
  Zero();
  RefleshValue();
}

void HeroLevelUpStatusData::RefleshValue() {
  GoldCalculation();
  NumeralEx base(masterData_.BaseValue());
  // Level 1 gives the plain base: with a base of 10 and a rise of 3, level 5 gives 10 + 3 x 4 =
  // 22.
  base.Add(NumeralEx(masterData_.RisingValue()) * (static_cast<int64_t>(Level()) - 1));
  baseValue_.SetValue(base);
  // Applies the stored rate again, which turns the new base into the final value and fires
  // OnChangeValueCallback.
  SetValueRate(valueRate_.Value());
}

void HeroLevelUpStatusData::LevelUp() {
  if (IsLevelMax()) return;
  SetLevel(Level() + 1);
  RefleshValue();
  OnLevelUpCallback.Invoke(1);
}

// One step of a bulk purchase: the level and the next cost move on, while the value stays as it
// was and no callback fires. The caller finishes with LevelStatusUpdate(), so ten levels cost one
// value calculation and one callback with a count of 10.
void HeroLevelUpStatusData::LevelUpGoldCalculationOnly() {
  if (IsLevelMax()) return;
  SetLevel(Level() + 1);
  GoldCalculation();
}

void HeroLevelUpStatusData::LevelStatusUpdate(int32_t levelup) {
  if (levelup < 1) return;
  RefleshValue();
  OnLevelUpCallback.Invoke(levelup);
}

void HeroLevelUpStatusData::SetValueRate(const NumeralEx& valueRate) {
  valueRate_.SetValue(valueRate);
  const NumeralEx base = baseValue_.Value();
  NumeralEx value;
  // How the rate combines depends on the kind. An attack of 22 at rate 1.5 becomes 33, rounded
  // down to a whole number and at least 1. For the critical rates the rate is a fraction added as
  // hundredths: 5 with 0.25 becomes 30. For the critical attacks it is added as it is: 1.5 with
  // 0.5 becomes 2.
  switch (StatusType()) {
    case HeroStatusType::Attack:
    case HeroStatusType::HitPoint:
    case HeroStatusType::GuardianAttack:
      value = NumeralEx::Max(NumeralEx(1.0), NumeralEx::Floor(base * valueRate));
      break;
    case HeroStatusType::HitPointRecovery:
      value = NumeralEx::Max(NumeralEx(0.0), NumeralEx::Floor(base * valueRate));
      break;
    case HeroStatusType::AttackSpeed:
      // Not rounded, and held above 0 however low the rate falls.
      value = NumeralEx::Max(NumeralEx(0.01), base * valueRate);
      break;
    case HeroStatusType::CriticalRate:
    case HeroStatusType::SuperCriticalRate:
      value = NumeralEx::Max(NumeralEx(0.0), base + valueRate * int32_t{100});
      break;
    case HeroStatusType::CriticalAttack:
    case HeroStatusType::SuperCriticalAttack:
      value = NumeralEx::Max(NumeralEx(1.0), base + valueRate);
      break;
    default:
      value = base * valueRate;
      break;
  }
  value_.SetValue(value);
  // Fires on each call, even when the value comes out the same.
  OnChangeValueCallback.Invoke();
}

// Rounds up at each step, and the next step builds on the rounded cost. With a rise of 1.25, 10
// goes to 13 and then to 17, where a plain power would give 15.625.
NumeralEx HeroLevelUpStatusData::NextGold(const NumeralEx& gold, float risingGold) {
  NumeralEx next = gold;
  next.Multipl(risingGold);
  return NumeralEx::Ceil(next);
}

// baseGold_ is the cost at level_, which lets the work go on from there: with level_ at 4 and a
// saved level of 7, three steps are taken. A closed stat skips the walk, and Open() restarts it
// from the base gold.
void HeroLevelUpStatusData::GoldCalculation() {
  const int64_t saved = Level();
  if (saved == 0 || level_ == saved) return;
  if (level_ == 0) {
    baseGold_.SetValue(NumeralEx(masterData_.BaseGold()));
    level_ = 1;
  }
  if (isOpen_) {
    // Each level's cost from the previous one: there is no closed form. Once a step
    // leaves the cost as it is, every later step does too.
    NumeralEx gold = baseGold_.Value();
    const float rising = masterData_.RisingGold();
    for (int64_t n = level_; n < saved; ++n) {
      const NumeralEx next = NextGold(gold, rising);
      if (next == gold) break;
      gold = next;
    }
    baseGold_.SetValue(gold);
    level_ = saved;
  }
  SetGold();
}

// The rate goes into gold_ alone. Keeping baseGold_ free of it lets the cost chain continue
// unchanged and stops repeated rates from piling up. A cost of 17 at rate 0.5 shows as 8.
void HeroLevelUpStatusData::SetGold() { gold_.SetValue(NumeralEx::Floor(baseGold_.Value() * goldRate_)); }

void HeroLevelUpStatusData::SetGoldRate(float rate) {
  if (rate == goldRate_) return;
  goldRate_ = rate;
  SetGold();
  OnChangeGold.Invoke();
}

// ---- HeroNormalStatusData ----

HeroNormalStatusData::HeroNormalStatusData(HeroStatusType type) : type_(type), value_(NumeralEx(1.0)) {
  SetValueRate(NumeralEx(1.0));
}

void HeroNormalStatusData::SetValueRate(const NumeralEx& rate) {
  NumeralEx value = rate;
  // These two scale a fixed base, while the other types use the rate itself as their value. A rate
  // of 0 still leaves a move speed of 1 because of the lower bound below.
  if (type_ == HeroStatusType::MoveSpeed) value = NumeralEx(MoveSpeed) * rate;
  if (type_ == HeroStatusType::AttackRange) value = NumeralEx(AttackRange) * rate;
  switch (type_) {
    case HeroStatusType::NormalAttack:
    case HeroStatusType::SpecialMoveDamage:
      value = NumeralEx::Max(NumeralEx(0.0), value);
      break;
    case HeroStatusType::MoveSpeed:
    case HeroStatusType::AttackRange:
    case HeroStatusType::BossDamage:
      value = NumeralEx::Max(NumeralEx(1.0), value);
      break;
    default:
      break;
  }
  // An unchanged value is dropped here, so setting the same rate again does not wake listeners.
  if (value == value_.Value()) return;
  value_.SetValue(value);
  OnChangeValue.Invoke();
}

// ---- HeroStatusController ----

const std::vector<std::pair<SpecialStatusType, int32_t>>& HeroStatusController::LevelUpSpeedStatusList() {
  // Must stay in ascending order, since UpdateLevelupSpeedList() stops at the first inactive
  // entry.
  static const std::vector<std::pair<SpecialStatusType, int32_t>> list = {
      {SpecialStatusType::LevelupSpeed5, 5},
      {SpecialStatusType::LevelupSpeed10, 10},
      {SpecialStatusType::LevelupSpeed20, 20},
      {SpecialStatusType::LevelupSpeed50, 50},
  };
  return list;
}

HeroStatusController::HeroStatusController() {
  StateOrderLog::Record(StateOrderLog::Step::Create, "HeroStatusController");
}

void HeroStatusController::Initialize(UserStatusManager& userStatusManager) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "HeroStatusController");
  // 1.
  userStatusManager_ = &userStatusManager;
  levelUpStatusDataList_.clear();
  levelUpStatusOrder_.clear();
  heroNormalStatusDataList_.clear();
  saveRows_.clear();
  const std::vector<Data::LevelUpStatusSaveData> saved = Store::LevelUpStatus::LoadLevelUpStatusData();
  brillianceAttackLevel_ = Store::LevelUpStatus::LoadBrillianceAttackLevel();
  isBrillianceAttackOpen_ = Store::LevelUpStatus::LoadOpenBrillianceAttackFlag();
  levelUpSpeed_ = Store::LevelUpStatus::LoadLevelUpSpeed();
  // 2.
  UpdateLevelupSpeedList();
  for (const auto& [type, speed] : LevelUpSpeedStatusList()) {
    SpecialStatusData* status = userStatusManager.GetData(type);
    if (status == nullptr) continue;
    // The list is rebuilt first, because SetLevelUpSpeed() accepts a speed only if it is listed.
    // Switching a status on selects its speed, and switching it off falls back to 1. The
    // init-capture is there because C++17 lambdas cannot capture a structured binding by name.
    status->OnChangeActive().Add([this, speed = speed] {
      UpdateLevelupSpeedList();
      SetLevelUpSpeed(speed);
    });
  }
  // The saved speed may belong to a status that is no longer active. The list starts with 1, so
  // front() exists.
  if (std::find(levelUpSpeedList_.begin(), levelUpSpeedList_.end(), levelUpSpeed_) == levelUpSpeedList_.end())
    levelUpSpeed_ = levelUpSpeedList_.front();
  // 3.
  const Utility::MasterDataManager* master = PlayerDataManager::MasterData();
  if (master == nullptr) {
    platform::engine::Log::Error("hero stats: no master data");
  } else {
    for (const Data::LevelUpStatusMasterData& row : master->LevelUpStatusMasterDataList()) {
      // The first master row of a type wins, and later duplicates are skipped.
      if (levelUpStatusDataList_.count(row.StatusType()) != 0) continue;
      auto save = std::make_shared<Data::LevelUpStatusSaveData>();
      save->SetStatusType(row.StatusType());
      // A stat without a saved row starts at level 1.
      save->SetLevel(1);
      for (const auto& s : saved)
        if (s.StatusType() == row.StatusType()) {
          *save = s;
          break;
        }
      auto data = std::make_unique<HeroLevelUpStatusData>(row, save);
      HeroLevelUpStatusData* raw = data.get();
      // Added after construction, so building the stats does not mark the controller dirty. The
      // hero level is updated before the event is passed on, so outside listeners see both levels
      // in step.
      raw->OnLevelUpCallback.Add([this](int32_t count) {
        Dirty();
        LevelUpdate();
        OnLevelUpCallback.Invoke(count);
      });
      raw->OnChangeValueCallback.Add([this, type = row.StatusType()] { OnChangeValueCallback.Invoke(type); });
      saveRows_.push_back(std::move(save));
      // A bare pointer in master data order. The map owns the object, and moving the unique_ptr
      // into it leaves the address unchanged.
      levelUpStatusOrder_.push_back(raw);
      levelUpStatusDataList_[row.StatusType()] = std::move(data);
    }
  }
  // 4.
  for (HeroStatusType type : {HeroStatusType::Attack, HeroStatusType::HitPoint, HeroStatusType::HitPointRecovery,
                              HeroStatusType::AttackSpeed, HeroStatusType::CriticalRate,
                              HeroStatusType::CriticalAttack, HeroStatusType::SuperCriticalRate,
                              HeroStatusType::SuperCriticalAttack, HeroStatusType::GuardianAttack,
                              HeroStatusType::NormalAttack, HeroStatusType::MoveSpeed, HeroStatusType::AttackRange,
                              HeroStatusType::BossDamage, HeroStatusType::SpecialMoveDamage,
                              HeroStatusType::SpecialMoveCoolTime, HeroStatusType::DropGold,
                              HeroStatusType::DropMatatabi, HeroStatusType::Defence, HeroStatusType::EnemyMoveSpeed}) {
    // A type that already has levelled data gets no plain data, so each type sits in one of the
    // two maps.
    if (levelUpStatusDataList_.count(type) != 0) continue;
    heroNormalStatusDataList_[type] = std::make_unique<HeroNormalStatusData>(type);
  }
  // 5.
  maxHeroLevel_ = Store::LevelUpStatus::LoadHeroMaxLevel();
  LevelUpdate();
  SetGoldRate(1);
  SetBrillianceAttackRate();
}

void HeroStatusController::ReleaseCheck(PlayerDataManager& playerDataManager) {
  for (HeroLevelUpStatusData* data : levelUpStatusOrder_) {
    if (playerDataManager.IsRelease(data->ReleaseRequestType(), data->ReleaseValue())) {
      data->Open();
    } else {
      // Stats come out of construction open, so a condition not yet met has to close them. Locking
      // before registering means the lock cannot undo an Open() from the callback. That callback
      // holds a bare pointer, so the stat must live for as long as it can fire.
      data->Lock();
      playerDataManager.ReleaseCallback(data->ReleaseRequestType(), data->ReleaseValue(), [data] { data->Open(); });
    }
  }
}

void HeroStatusController::SaveStatusData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "HeroStatusController");
  if (!isDirty_) return;
  Store::LevelUpStatus::SaveLevelUpSpeed(levelUpSpeed_);
  Store::LevelUpStatus::SaveHeroMaxLevel(maxHeroLevel_);
  Store::LevelUpStatus::SaveOpenBrillianceAttackFlag(isBrillianceAttackOpen_);
  Store::LevelUpStatus::SaveBrillianceAttackLevel(brillianceAttackLevel_);
  std::vector<Data::LevelUpStatusSaveData> rows;
  rows.reserve(levelUpStatusDataList_.size());
  // Rows go out in map order. Initialize() matches them by type, so their order carries no
  // meaning.
  for (const auto& [type, data] : levelUpStatusDataList_) rows.push_back(data->LevelUpStatusSaveData());
  Store::LevelUpStatus::SaveLevelUpStatusData(rows);
  // Cleared last, after all the values have been handed to the store.
  isDirty_ = false;
}

void HeroStatusController::SetValueRate(HeroStatusType type, const NumeralEx& value) {
  if (IsLevelled(type)) {
    if (HeroLevelUpStatusData* data = GetLevelUpData(type)) data->SetValueRate(value);
  } else if (HeroNormalStatusData* data = GetNormalData(type)) {
    data->SetValueRate(value);
  }
}

void HeroStatusController::SetGoldRate(float rate) {
  if (rate == goldRate_) return;
  goldRate_ = rate;
  for (HeroLevelUpStatusData* data : levelUpStatusOrder_) data->SetGoldRate(rate);
}

HeroLevelUpStatusData* HeroStatusController::GetLevelUpData(HeroStatusType type) const {
  const auto it = levelUpStatusDataList_.find(type);
  return it == levelUpStatusDataList_.end() ? nullptr : it->second.get();
}

HeroNormalStatusData* HeroStatusController::GetNormalData(HeroStatusType type) const {
  const auto it = heroNormalStatusDataList_.find(type);
  return it == heroNormalStatusDataList_.end() ? nullptr : it->second.get();
}

// The hero level is the whole square root of the levels gained above 1, plus 1. With 12 gained,
// the root is 3 and the level is 4; the gauge is (12 - 9) / (16 - 9), about 0.43, and the next
// level comes at 16. Once the maximum is reached, later calls return at once.
void HeroStatusController::LevelUpdate() {
  if (heroLevel_ == HeroMaxLevel) return;
  // Summed in 64 bits: one stat alone may reach the int range's end.
  int64_t s = 0;
  for (HeroLevelUpStatusData* data : levelUpStatusOrder_) s += static_cast<int64_t>(data->Level()) - 1;
  const auto a = static_cast<int64_t>(std::sqrt(static_cast<double>(s)));
  int32_t level = 0;
  float rate = 0;
  if (a + 1 < HeroMaxLevel) {
    level = static_cast<int32_t>(a + 1);
    rate = static_cast<float>(static_cast<double>(s - a * a) / static_cast<double>((a + 1) * (a + 1) - a * a));
  } else {
    level = HeroMaxLevel;
    rate = 1;
  }
  if (level == heroLevel_ && rate == heroLevelNextRate_) return;
  const bool levelChanged = level != heroLevel_;
  heroLevel_ = level;
  heroLevelNextRate_ = rate;
  // The gauge event comes first and also fires when just the fraction moved. Both fields are
  // already set, so listeners read matching values.
  OnHeroLevelGaugeUpCallback.Invoke();
  if (!levelChanged) return;
  // The record and its event come before the plain level-up event, whose listeners can therefore
  // rely on the new maximum.
  if (level > maxHeroLevel_) {
    StateServices::TrackEventHeroLevel(level);
    maxHeroLevel_ = level;
    Dirty();
    OnHeroMaxLevelUpCallback.Invoke();
  }
  OnHeroLevelUpCallback.Invoke();
}

void HeroStatusController::OpenBrillianceAttack() {
  isBrillianceAttackOpen_ = true;
  Dirty();
  OnOpenBrillianceAttack.Invoke();
}

void HeroStatusController::BrillianceAttackLevelUp() {
  if (IsBrillianceAttackLevelMax()) return;
  ++brillianceAttackLevel_;
  // The rate is cached, so it has to follow the level before listeners are told.
  SetBrillianceAttackRate();
  Dirty();
  OnBrillianceAttackLevelUpCallback.Invoke();
}

// Gives 1.5 to the power of the level, so level 2 gives 2.25. A double holds this up to level
// 1750. At 1751 the exponent is about 308.34, which becomes a mantissa near 2.17 x 10^8 with index
// 300.
NumeralEx HeroStatusController::BrillianceRate(int32_t level) {
  const double power = std::pow(1.5, static_cast<double>(level));
  if (std::isfinite(power)) return NumeralEx(power);
  // Past the double range: nine digits of 10^(level x log10 1.5) and its exponent.
  const double exponent = static_cast<double>(level) * std::log10(1.5);
  const double whole = std::floor(exponent);
  const double digitIndex = whole - NumeralEx::DigitIndexCount;
  // Checked while still a double, because the cast to int16_t below could not hold a larger index.
  if (digitIndex > std::numeric_limits<int16_t>::max()) return NumeralEx::MaxValue;
  auto mantissa = static_cast<int64_t>(std::floor(std::pow(10.0, exponent - whole + NumeralEx::DigitIndexCount)));
  int16_t index = static_cast<int16_t>(digitIndex);
  // Rounding may give ten digits.
  if (mantissa >= 1'000'000'000) {
    // Dropping a digit is balanced by raising the index by one, which needs its own check at the
    // top of the range.
    mantissa /= 10;
    if (index == std::numeric_limits<int16_t>::max()) return NumeralEx::MaxValue;
    ++index;
  }
  return NumeralEx(mantissa, index);
}

void HeroStatusController::SetBrillianceAttackRate() { brillianceAttackRate_ = BrillianceRate(brillianceAttackLevel_); }

// With 5 and 20 active but not 10, the list is 1 and 5. The chosen speed is not touched here, so a
// caller that may have removed it must follow with SetLevelUpSpeed().
void HeroStatusController::UpdateLevelupSpeedList() {
  levelUpSpeedList_ = {1};
  // A higher speed needs every lower one.
  for (const auto& [type, speed] : LevelUpSpeedStatusList()) {
    const SpecialStatusData* status = userStatusManager_ ? userStatusManager_->GetData(type) : nullptr;
    if (status == nullptr || !status->IsActive()) break;
    levelUpSpeedList_.push_back(speed);
  }
  OnChangeLevelUpSpeedList.Invoke();
}

void HeroStatusController::SetLevelUpSpeed(int32_t speed) {
  const bool listed = std::find(levelUpSpeedList_.begin(), levelUpSpeedList_.end(), speed) != levelUpSpeedList_.end();
  // An unlisted speed falls back to 1, the first entry.
  levelUpSpeed_ = listed ? speed : levelUpSpeedList_.front();
  Dirty();
  OnChangeLevelUpSpeed.Invoke();
}

void HeroStatusController::NextLevelUpSpeed() {
  auto it = std::find(levelUpSpeedList_.begin(), levelUpSpeedList_.end(), levelUpSpeed_);
  // Wraps round: with 1, 5 and 10 listed, 10 is followed by 1. The end test comes before the
  // increment, since advancing an end iterator is undefined.
  if (it == levelUpSpeedList_.end() || ++it == levelUpSpeedList_.end()) it = levelUpSpeedList_.begin();
  SetLevelUpSpeed(*it);
}

}  // namespace Orvane
