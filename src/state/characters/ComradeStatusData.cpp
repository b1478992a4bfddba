/*
 * Turns a comrade's saved level and evolution count into attack, speed, matatabi cost and active
 * knowledge. RefleshValue is the centre: it finds the level-limit stage, steps the cost up to the
 * level, matches a hero attack level to that cost and derives the attack from it. Open, LevelUp
 * and Evolution write the save first, recompute, and raise their own callback last, so its
 * listeners read finished values. Knowledge slots live in the save as indices, and
 * SetKnowledgeList has to run after the slots or the open lines change.
 */
#include "state/characters/ComradeStatusData.h"

#include <algorithm>
#include <cmath>

namespace Orvane {

using Utility::NumeralEx;

KnowledgeStatusData::KnowledgeStatusData(const Data::KnowledgeStatusMasterData& master,
                                         const Data::ComradeStatusSaveData& owner)
    : master_(&master), owner_(&owner) {
  // Runs in the body, once both pointers are set, because the overrides of this class read through
  // them.
  SkillData::Initialize();
}

// Level 1 gives the base value. With base 10, rise 2 and limit 50, level 11 gives 30, while level
// 30 would give 68 and is held at 50.
float KnowledgeStatusData::Value() const {
  const float value = master_->BaseValue() + master_->RisingValue() * static_cast<float>(owner_->Level() - 1);
  // The limit is a ceiling for growing lines and a floor for shrinking ones.
  return master_->RisingValue() > 0 ? std::min(value, master_->ValueLimit()) : std::max(value, master_->ValueLimit());
}

ComradeStatusData::ComradeStatusData(const Data::ComradeStatusMasterData& master, Data::ComradeStatusSaveData save,
                                     const Data::LevelUpStatusMasterData* attackStatus)
    : master_(&master), save_(std::move(save)), attackStatus_(attackStatus) {
  // A damaged save with level 0 would never compute anything.
  if (save_.Level() < 1) save_.SetLevel(1);
  auto& slots = save_.EquipKnowledgeIndexList();
  if (slots.size() < static_cast<std::size_t>(MaxSelectCount)) slots.assign(MaxSelectCount, NoneSelect);
  isEvolutionMax_ = save_.EvolutionCount() >= static_cast<int32_t>(master_->EvolutionDataList().size());
  // Each line keeps the address of save_, so it follows later level changes. The lines must exist
  // before the slot check below, which measures indices against their number.
  for (const auto& row : master_->KnowledgeDataList()) knowledge_.push_back(std::make_unique<KnowledgeStatusData>(row, save_));
  // An index past the list would select nothing real: it reads as an empty slot.
  for (int32_t& index : slots)
    if (index != NoneSelect && !IsKnowledgeIndex(index)) index = NoneSelect;
  if (save_.IsOpen()) OpenKnowledgeUpTo(save_.EvolutionCount());
  SetAttackSpeedRate(NumeralEx(1.0));
  RefleshValue();
  SetKnowledgeList();
}

std::vector<const SkillData*> ComradeStatusData::SkillDataList() const {
  std::vector<const SkillData*> list;
  list.reserve(knowledge_.size());
  for (const auto& k : knowledge_) list.push_back(k.get());
  return list;
}

bool ComradeStatusData::IsKnowledgeIndex(int32_t index) const {
  return index >= 0 && static_cast<std::size_t>(index) < knowledge_.size();
}

void ComradeStatusData::OpenKnowledgeUpTo(int32_t index) {
  for (int32_t i = 0; i <= index && IsKnowledgeIndex(i); ++i) knowledge_[static_cast<std::size_t>(i)]->SetOpen(true);
}

// Reached rows multiply together instead of replacing each other: with 2.0 at level 10 and 1.5 at
// level 25, level 12 gives 2.0 and level 30 gives 3.0.
float ComradeStatusData::LevelFactor() const {
  float p = 1.0f;
  for (const auto& row : master_->ComradeLevelAttackDataList())
    if (row.RequestLevel() <= Level()) p *= row.AttackRate();
  return p;
}

NumeralEx ComradeStatusData::AttackBase(int32_t evolution) const {
  const auto& rates = master_->AttackRateList();
  // An evolution past the list uses the last rate, so with three rates evolution 5 reads the
  // third.
  const float rate = rates.empty() ? 1.0f : rates[static_cast<std::size_t>(std::clamp(evolution, 0, static_cast<int32_t>(rates.size()) - 1))];
  const NumeralEx base = attackStatus_ != nullptr ? NumeralEx(attackStatus_->BaseValue()) : NumeralEx(0.0);
  const NumeralEx rising = attackStatus_ != nullptr ? NumeralEx(attackStatus_->RisingValue()) : NumeralEx(0.0);
  NumeralEx value = base + rising * std::max(statusLevel_ - 1, 0);
  value = value * LevelFactor();
  return value * rate;
}

void ComradeStatusData::RefleshValue() {
  const int32_t level = Level();
  if (level < 1) return;
  const int32_t evolution = EvolutionCount();
  UpdateLevelData();
  if (level_ == 0) {
    baseMatatabi_ = NumeralEx(master_->BaseMatatabi());
    level_ = 1;
  }
  const int64_t target = static_cast<int64_t>(level) + adjustLevel_;
  // Only the steps since the last call are applied, rounding up after each one. Base 10 at rate
  // 1.5 goes 10, 15, 23 by level 3, so a single power (22.5) would not give the same cost.
  for (int64_t c = level_; c < target; ++c) {
    baseMatatabi_ = baseMatatabi_ * master_->RisingMatatabiRate();
    baseMatatabi_.Ceiling();
  }
  level_ = static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(target, level_), MaxLevel));
  evolutionCount_ = evolution;
  if (attackStatus_ != nullptr) {
    if (statusLevel_ == 0) {
      statusGold_ = NumeralEx(attackStatus_->BaseGold());
      statusLevel_ = 1;
    }
    // A gold cost that cannot grow would never catch up.
    const bool grows = attackStatus_->RisingGold() > 1.0f || statusGold_ <= 0.0;
    // Compares with the cost before matatabiRate_, so a discount does not lower the attack. With
    // gold 5 doubling per level and a cost of 23, it goes 5, 10, 20, 40 and stops at status level
    // 4.
    while (grows && statusGold_ < baseMatatabi_ && statusLevel_ < MaxLevel) {
      statusGold_ = statusGold_ * attackStatus_->RisingGold();
      statusGold_.Ceiling();
      ++statusLevel_;
      if (statusGold_ <= 0.0) break;
    }
  } else if (statusLevel_ == 0) {
    statusLevel_ = 1;
  }
  attackRate_ = AttackBase(evolution);
  const auto& rows = master_->EvolutionDataList();
  // The row at index n holds the requirement for going from evolution n to n + 1, so a count equal
  // to the row count has no next row to read.
  if (isEvolutionMax_ || evolution >= static_cast<int32_t>(rows.size()))
    isPossibleEvolution_ = false;
  else
    isPossibleEvolution_ = level >= rows[static_cast<std::size_t>(evolution)].RequestLevel();
  UpdatePossibleLevelUp();
  SetAttackRate(valueRate_);
  SetMatatabi();
}

void ComradeStatusData::UpdateLevelData() {
  const int32_t level = Level();
  // A level equal to the limit still belongs to the stage. The early return also keeps
  // adjustLevel_, which is otherwise summed again from zero.
  if (nowLevelData_ && nowLevelData_->LevelLimit() >= level) return;
  nowLevelData_.reset();
  adjustLevel_ = 0;
  const auto& rows = master_->LevelDataList();
  if (rows.size() < 2) return;
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    if (rows[i].LevelLimit() >= level) {
      nowLevelData_ = rows[i];
      break;
    }
    adjustLevel_ += rows[i].AdjustLevel();
  }
  if (!nowLevelData_) {
    const auto& p = rows[rows.size() - 2];
    const auto& q = rows.back();
    // Past the explicit rows the last row acts as a repeating step. With p limited at 100 and q at
    // 50, level 150 gives g = 1 and limit 150, and level 151 gives g = 2 and limit 200.
    const int32_t g = q.LevelLimit() > 0
                          ? static_cast<int32_t>(std::ceil(static_cast<float>(level - p.LevelLimit()) /
                                                           static_cast<float>(q.LevelLimit())))
                          : 1;
    // The explicit scan already added p's adjust once.
    adjustLevel_ += p.AdjustLevel() * (g - 1);
    const int64_t limit = static_cast<int64_t>(p.LevelLimit()) + static_cast<int64_t>(g) * q.LevelLimit();
    const int64_t value = static_cast<int64_t>(p.RequestValue()) + static_cast<int64_t>(g) * q.RequestValue();
    nowLevelData_ = Data::ComradeLevelMasterData(static_cast<int32_t>(std::min<int64_t>(limit, MaxLevel)), p.AdjustLevel(),
                                                 p.RequestEvolutionCount(), p.RequestType(),
                                                 static_cast<int32_t>(std::min<int64_t>(value, MaxLevel)));
  }
  // During LevelUp this fires before RefleshValue, so listeners still read the previous level's
  // attack and cost.
  OnChangeLevelLimitCallback.Invoke();
}

void ComradeStatusData::UpdatePossibleLevelUp() {
  // At the limit both the cleared condition and the evolution count are needed; below it neither
  // matters. Without a stage only MaxLevel stops levelling.
  if (nowLevelData_ && Level() >= nowLevelData_->LevelLimit() &&
      (!isClearLevelLimitRequest_ || EvolutionCount() < nowLevelData_->RequestEvolutionCount())) {
    isPossibleLevelUp_ = false;
    return;
  }
  isPossibleLevelUp_ = !IsLevelMax();
}

// Takes no matatabi; payment is left to the caller. The IsLevelMax test also keeps Level() + 1
// from overflowing.
void ComradeStatusData::LevelUp() {
  if (IsLevelMax() || !isPossibleLevelUp_) return;
  save_.SetLevel(Level() + 1);
  UpdateLevelData();
  RefleshValue();
  OnLevelUpCallback.Invoke();
}

void ComradeStatusData::Open() {
  if (IsOpen()) return;
  save_.SetIsOpen(true);
  OpenKnowledgeUpTo(0);
  RefleshValue();
  SetKnowledgeList();
  OnOpenCallback.Invoke();
}

// Takes the new total count, not an increment, and does not consult IsPossibleEvolution. The new
// line is opened before the notice flag is set, because IsMaxSelectKnowledge looks for open lines
// that are still unused.
void ComradeStatusData::Evolution(int32_t evolutionCount) {
  const int32_t rows = static_cast<int32_t>(master_->EvolutionDataList().size());
  if (evolutionCount > rows || evolutionCount < 0) return;
  save_.SetEvolutionCount(evolutionCount);
  OpenKnowledgeUpTo(evolutionCount);
  isEvolutionMax_ = evolutionCount >= rows;
  save_.SetIsKnowledgeNoticeFlag(!IsMaxSelectKnowledge());
  // The rate is unchanged, but the speed also depends on the evolution count just saved.
  SetAttackSpeedRate(NumeralEx(attackSpeedRate_));
  RefleshValue();
  UpdatePossibleLevelUp();
  SetKnowledgeList();
  OnEvolutionCallback.Invoke();
}

void ComradeStatusData::Unlock() {
  isLock_ = false;
  OnUnlockCallback.Invoke();
}

void ComradeStatusData::SetClearLevelLimitRequest(bool clear) {
  isClearLevelLimitRequest_ = clear;
  UpdatePossibleLevelUp();
}

// An attackRate_ of 7.5 at value rate 1.5 gives 11.25, stored as 11; the result never drops below
// 1.
void ComradeStatusData::SetAttackRate(const NumeralEx& valueRate) {
  valueRate_ = valueRate;
  attack_ = NumeralEx::Max(NumeralEx(1.0), NumeralEx::Floor(attackRate_ * valueRate_));
  OnChangeAttackCallback.Invoke();
}

void ComradeStatusData::SetAttackSpeedRate(const NumeralEx& valueRate) {
  attackSpeedRate_ = static_cast<float>(static_cast<double>(valueRate));
  attackSpeed_ = std::max(0.01f, attackSpeedRate_ * master_->BaseAttackSpeed() *
                                     (master_->RisingAttackSpeed() * static_cast<float>(EvolutionCount()) + 1.0f));
  OnChangeAttackSpeedCallback.Invoke();
}

void ComradeStatusData::SetMatatabiRate(float rate) {
  if (rate == matatabiRate_) return;
  matatabiRate_ = rate;
  SetMatatabi();
  OnChangeMatatabi.Invoke();
}

void ComradeStatusData::SetMatatabi() { matatabi_ = NumeralEx::Floor(baseMatatabi_ * matatabiRate_); }

NumeralEx ComradeStatusData::GetAttack(int32_t evolution) const {
  return NumeralEx::Max(NumeralEx(1.0), NumeralEx::Floor(AttackBase(evolution) * valueRate_));
}

float ComradeStatusData::GetUiSpeed(int32_t evolution) const {
  return std::max(0.01f, master_->BaseAttackSpeed() * (master_->RisingAttackSpeed() * static_cast<float>(evolution) + 1.0f) *
                             attackSpeedRate_) *
         static_cast<float>(master_->AttackCount());
}

bool ComradeStatusData::AddKnowledgeIndex(int32_t index) {
  if (!IsKnowledgeIndex(index) || IsMaxSelectKnowledge()) return false;
  auto& slots = save_.EquipKnowledgeIndexList();
  if (std::find(slots.begin(), slots.end(), index) != slots.end()) return false;
  // An Innocence line works as soon as it is open, so a slot would be wasted on it.
  if (knowledge_[static_cast<std::size_t>(index)]->GetKnowledgeType() == KnowledgeType::Innocence) return false;
  const auto free = std::find(slots.begin(), slots.end(), NoneSelect);
  if (free == slots.end()) return false;
  *free = index;
  SetKnowledgeList();
  // Adding can only clear the notice, never raise it. SetKnowledgeList has to come first, since
  // the check reads the refreshed selection.
  save_.SetIsKnowledgeNoticeFlag(save_.IsKnowledgeNoticeFlag() && !IsMaxSelectKnowledge());
  OnChangeKnowledgeCallback.Invoke();
  return true;
}

void ComradeStatusData::RemoveKnowledgeIndex(int32_t index) {
  auto& slots = save_.EquipKnowledgeIndexList();
  const auto it = std::find(slots.begin(), slots.end(), index);
  if (it != slots.end()) *it = NoneSelect;
  SetKnowledgeList();
  OnChangeKnowledgeCallback.Invoke();
}

void ComradeStatusData::SetKnowledgeIndex(const std::vector<int32_t>& list) {
  save_.EquipKnowledgeIndexList().assign(MaxSelectCount, NoneSelect);
  // The slots are already empty here; these calls refresh the selection flags. With stale flags
  // IsMaxSelectKnowledge could report every open line as used, and AddKnowledgeIndex would refuse
  // the new ones.
  for (int32_t i = 0; i < static_cast<int32_t>(knowledge_.size()); ++i) RemoveKnowledgeIndex(i);
  for (int32_t index : list) AddKnowledgeIndex(index);
}

void ComradeStatusData::SortKnowledgeIndex() {
  auto& slots = save_.EquipKnowledgeIndexList();
  // Moves empty slots to the end, so {-1, 4} becomes {4, -1}. The same lines stay selected, so the
  // lists need no rebuild.
  std::stable_partition(slots.begin(), slots.end(), [](int32_t i) { return i != -1; });
}

// Both lists follow the order of knowledge_, not of the slots, and borrow their pointers from it.
void ComradeStatusData::SetKnowledgeList() {
  const auto& slots = save_.EquipKnowledgeIndexList();
  select_.clear();
  equip_.clear();
  for (std::size_t i = 0; i < knowledge_.size(); ++i) {
    KnowledgeStatusData& k = *knowledge_[i];
    k.SetSelect(std::find(slots.begin(), slots.end(), static_cast<int32_t>(i)) != slots.end());
    if (k.IsSelect()) select_.push_back(&k);
    if (k.IsValidity()) equip_.push_back(&k);
  }
}

// Also true with a free slot when every open line is already in effect, meaning there is nothing
// left to choose.
bool ComradeStatusData::IsMaxSelectKnowledge() const {
  const auto& slots = save_.EquipKnowledgeIndexList();
  if (std::find(slots.begin(), slots.end(), NoneSelect) == slots.end()) return true;
  for (const auto& k : knowledge_)
    if (k->IsOepn() && !k->IsValidity()) return false;
  return true;
}

}  // namespace Orvane
