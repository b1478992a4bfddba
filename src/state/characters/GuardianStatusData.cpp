/*
 * Works out what a guardian's saved level and copy count are worth: the orb cost of the next
 * level, the attack and status values, and whether a slot can be opened. These results are cached,
 * so code that changes the level or the quantity must also redo the ones that depend on it. Skill
 * lines point back at their guardian and read its level on demand, so they need no refresh.
 */
#include "state/characters/GuardianStatusData.h"

#include <algorithm>
#include <limits>

namespace Orvane {

using Utility::NumeralEx;

GuardianSkillData::GuardianSkillData(const Data::GuardianSkillMasterData& master, const GuardianStatusData& owner)
    : master_(&master), owner_(&owner) {
  Initialize();
}

// Linear from level 1: with a base of 10 and an add of 2, level 5 gives 10 + 2 x 4 = 18. Level 0
// lands one step below the base, at 8.
float GuardianSkillData::SkillValue() const {
  return master_->BaseValue() + master_->AddValue() * static_cast<float>(owner_->Level() - 1);
}

float GuardianSkillData::Value() const {
  const float value = SkillValue();
  if (isMain_) return value;
  // A kind missing from this list falls to the half weight: a skill value of 18 counts as 36 when
  // listed and as 9 otherwise.
  switch (GetSkillType()) {
    case SkillType::CommonSpecialMoveRandomInvocation:
    case SkillType::UncommonSpecialMoveRandomInvocation:
    case SkillType::RareSpecialMoveRandomInvocation:
    case SkillType::EpicSpecialMoveRandomInvocation:
    case SkillType::LegendSpecialMoveRandomInvocation:
    case SkillType::UltimateSpecialMoveRandomInvocation:
    case SkillType::GodSpecialMoveRandomInvocation:
    case SkillType::SpecialMoveCoolTimeInvocation:
    case SkillType::SpecialMoveComradeAttackInvocation:
      return value * 2.0f;
    default:
      return value * 0.5f;
  }
}

bool GuardianSkillData::IsValidity() const { return owner_->Has(); }

GuardianStatusData::GuardianStatusData(const Data::GuardianStatusMasterData& master, Data::GuardianStatusSaveData save,
                                       std::shared_ptr<platform::assets::SpriteAsset> icon)
    : master_(&master), save_(std::move(save)), icon_(std::move(icon)) {
  // Built in the body, once master_ and save_ are set, because each line receives this object and
  // may ask for its level.
  for (const auto& row : master.GuardianSkillMasterDataList())
    skills_.push_back(std::make_unique<GuardianSkillData>(row, *this));
  CalculateOrb();
  CheckPossibleOpenSlot();
  CalculateBaseValues();
}

bool GuardianStatusData::OverCheck(const Utility::IReadOnlyNumeralEx& value) const {
  NumeralEx total(value);
  total.Add(Quantity());
  // Exactly reaching the cap is allowed: with 5 limit breaks the cap is 6 copies, so holding 3 and
  // adding 3 passes, while adding 4 is over.
  return total > NumeralEx(static_cast<int64_t>(MaxLimitBreak()) + 1);
}

std::vector<const SkillData*> GuardianStatusData::SkillDataList() const {
  std::vector<const SkillData*> list;
  for (const auto& s : skills_) list.push_back(s.get());
  return list;
}

float GuardianStatusData::GuardianAttack() const { return std::max(guardianAttack_ * guardianAttackRate_, 0.0f); }
float GuardianStatusData::StatusAttack() const { return std::max(statusAttack_ * statusAttackRate_, 0.0f); }
float GuardianStatusData::StatusHp() const { return std::max(statusHp_ * statusHpRate_, 0.0f); }

// Levels 0 and 1 both give no level growth. With a base of 100, 0.5 per level and 0.25 per limit
// break, level 3 and limit break 2 give 100 + 100 + 50 = 250.
void GuardianStatusData::CalculateBaseValues() {
  const float l = static_cast<float>(std::max(Level() - 1, 0));
  const float b = static_cast<float>(std::max(LimitBreak(), 0));
  // Growth per level and per limit break, each taken from the base, in single precision.
  auto grown = [l, b](float base, float perLevel, float perLimitBreak) {
    float value = base + base * perLevel * l;
    value = value + base * perLimitBreak * b;
    return value;
  };
  const auto& m = *master_;
  guardianAttack_ = grown(m.BaseGuardianAttack(), m.LevelRisingGuardianAttack(), m.LimitBreakRisingGuardianAttack());
  statusAttack_ = grown(m.BaseStatusAttack(), m.LevelRisingStatusAttack(), m.LimitBreakRisingStatusAttack());
  // The maximum bounds the value before the rate, so StatusHp() can still exceed it when the rate
  // is above 1.
  statusHp_ = std::min(grown(m.BaseStatusHp(), m.LevelRisingStatusHp(), m.LimitBreakRisingStatusHp()), m.MaxStatusHp());
}

void GuardianStatusData::CalculateOrb() {
  const NumeralEx cap(master_->MaxGuardianOrbUseValue());
  // Once the cost has reached the cap it stays there, and later levels skip the calculation.
  if (orb_.Value() >= cap) return;
  const float base = master_->BaseGuardianOrbUseValue();
  // A base of 100 with a rise of 0.5 costs 200 at level 3: 100 + 0.5 x 100 x 2.
  const float cost = base + master_->RisingGuardianOrbUseValue() * base * static_cast<float>(Level() - 1);
  orb_.SetValue(NumeralEx::Min(cap, NumeralEx(cost)));
}

void GuardianStatusData::CheckPossibleOpenSlot() {
  const auto& levels = OpenSlotLevelList();
  const auto& opened = OpenSlotIndexList();
  isPossibleOpenSlot_ = false;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int32_t need = levels[i];
    if (need > 0 && LimitBreak() >= need &&
        std::find(opened.begin(), opened.end(), static_cast<int32_t>(i)) == opened.end()) {
      isPossibleOpenSlot_ = true;
      return;
    }
  }
}

void GuardianStatusData::LevelUp() {
  if (IsMaxLevel()) return;
  save_.SetLevel(Level() + 1);
  // Cost and values are redone before the callback, so listeners read those of the new level.
  CalculateOrb();
  CalculateBaseValues();
  OnLevelUp.Invoke();
}

void GuardianStatusData::OpenSlot(int32_t index) {
  const auto& levels = OpenSlotLevelList();
  if (index < 0 || index >= static_cast<int32_t>(levels.size())) return;
  if (LimitBreak() < levels[static_cast<std::size_t>(index)]) return;
  std::vector<int32_t> opened = save_.OpenSlotIndexList();
  opened.push_back(index);
  save_.SetOpenSlotIndexList(std::move(opened));
  CheckPossibleOpenSlot();
  // Fires whether the flag is now up or down, so listeners have to read IsPossibleOpenSlot().
  OnPossibleOpenSlot.Invoke();
  OnOpenSlot.Invoke();
}

void GuardianStatusData::AddQuantity(int64_t count, int64_t& overCount) {
  overCount = 0;
  if (count < 0) return;
  // Both states are taken before the quantity changes, to tell afterwards what has flipped.
  const bool had = Has();
  const bool couldOpen = isPossibleOpenSlot_;
  // Wide enough for any count on top of any saved quantity.
  const __int128 cap = static_cast<__int128>(MaxLimitBreak()) + 1;
  // With a cap of 6, holding 4 and adding 5 gives 9: 6 are kept and overCount is 3.
  __int128 total = static_cast<__int128>(Quantity()) + count;
  if (total > cap) {
    overCount = static_cast<int64_t>(std::min<__int128>(total - cap, std::numeric_limits<int64_t>::max()));
    total = cap;
  }
  save_.SetQuantity(static_cast<int32_t>(std::clamp<__int128>(total, std::numeric_limits<int32_t>::min(),
                                                              std::numeric_limits<int32_t>::max())));
  if (count > 0) {
    if (Level() == 0) {
      save_.SetLevel(1);
      CalculateOrb();
      OnLevelUp.Invoke();
    }
    CalculateBaseValues();
    OnLimitBreak.Invoke();
  }
  if (had != Has()) OnHas.Invoke();
  if (!couldOpen) {
    CheckPossibleOpenSlot();
    if (isPossibleOpenSlot_) OnPossibleOpenSlot.Invoke();
  }
}

void GuardianStatusData::SetStatusRate(float guardianAttackRate, float statusAttackRate, float statusHpRate) {
  // Compared before the rates are overwritten. Nothing is recalculated, because the getters
  // multiply by the rate on each read.
  const bool changed = guardianAttackRate != guardianAttackRate_ || statusAttackRate != statusAttackRate_ ||
                       statusHpRate != statusHpRate_;
  guardianAttackRate_ = guardianAttackRate;
  statusAttackRate_ = statusAttackRate;
  statusHpRate_ = statusHpRate;
  if (changed) OnUpdateStatusRate.Invoke();
}

void GuardianStatusData::SetMainFlag(bool flag) {
  for (const auto& s : skills_) s->SetMain(flag);
}

}  // namespace Orvane
