/*
 * Works out the levels, fragment costs, skill values and collector points of the hidden treasures,
 * and keeps track of which are equipped. Initialize joins master rows with save rows and wires
 * each treasure's events to the controller. A change goes into the treasure's save row,
 * RefleshValue brings its cost up to that row, and the event leads to HiddenTreasureLevelUp, which
 * marks the data dirty, recounts collector points and refreshes the skills. A treasure's stored
 * costs stay undiscounted; the discount rate is applied when they are read. SaveTreasureData
 * writes only after something was marked dirty.
 */
#include "state/characters/HiddenTreasureStatusController.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "shell/AppRootAccess.h"
#include "shell/ResourceManager.h"
#include "state/characters/SkillManager.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "store/groups/ItemGroups.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

namespace Store = Data::DataStore::HiddenTreasure;
using Utility::NumeralEx;

namespace {

// A cost step: times the row's single-precision factor, as the big number takes it,
// rounded up.
NumeralEx Grown(NumeralEx value, float factor) {
  value.Multipl(NumeralEx(factor));
  value.Ceiling();
  return value;
}

// Rounds down, where Grown rounds up: a cost of 23 at rate 0.5 becomes 11. At rate 1 a whole cost
// stays as it is.
NumeralEx Discounted(NumeralEx value, float rate) {
  value.Multipl(NumeralEx(rate));
  value.Flooring();
  return value;
}

}  // namespace

// Keeps pointers to the master row and the owning treasure, so both must outlive it and stay at
// their addresses. Initialize waits until both pointers are set, because level and value are read
// through them.
HiddenTreasureSkillData::HiddenTreasureSkillData(const Data::HiddenTreasureSkillMasterData& master,
                                                 const HiddenTreasureStatusData& owner)
    : master_(&master), owner_(&owner) {
  Initialize();
}

// The extra levels raise the skill only; costs and collector points go by the saved level.
int32_t HiddenTreasureSkillData::SkillLevel() const { return owner_->Level() + owner_->AddLevel(); }

// Two slopes that meet at FirstLimitLevel. If that limit were 50, skill level 53 would add
// AddValue 49 times and LimitBreakAddValue 3 times. Extra levels count too, so they can carry a
// treasure past the limit without a limit break.
float HiddenTreasureSkillData::Value() const {
  constexpr int32_t first = HiddenTreasureStatusData::FirstLimitLevel;
  const int32_t level = SkillLevel();
  return master_->BaseValue() + master_->AddValue() * static_cast<float>(std::min(level - 1, first - 1)) +
         master_->LimitBreakAddValue() * static_cast<float>(std::max(level - first, 0));
}

// Ownership decides, not the level: an unowned treasure without a save row already stands at level
// 1.
bool HiddenTreasureSkillData::IsValidity() const { return owner_->Has(); }
int32_t HiddenTreasureSkillData::SkillRequestId() const { return owner_->MasterData().SkillRequestId(); }

// The skills are built in the body, after master_ and save_, because each one reads this treasure
// through its owner pointer.
HiddenTreasureStatusData::HiddenTreasureStatusData(const Data::HiddenTreasureStatusMasterData& master,
                                                   Data::HiddenTreasureStatusSaveData save,
                                                   std::shared_ptr<platform::assets::SpriteAsset> icon)
    : master_(&master), save_(std::move(save)), icon_(std::move(icon)) {
  for (const auto& row : master.SkillList()) skills_.push_back(std::make_unique<HiddenTreasureSkillData>(row, *this));
  RefleshValue();
}

std::vector<const SkillData*> HiddenTreasureStatusData::SkillDataList() const {
  std::vector<const SkillData*> list;
  for (const auto& s : skills_) list.push_back(s.get());
  return list;
}

NumeralEx HiddenTreasureStatusData::Fragment() const { return Discounted(fragment_.Value(), fragmentRate_); }
NumeralEx HiddenTreasureStatusData::LimitBreakFragment() const {
  return Discounted(limitBreakFragment_.Value(), fragmentRate_);
}

// Built on first use and kept until RefleshValue or SetAddLevel drops it. The returned reference
// is to that cached string, so its content changes at the next rebuild.
const std::string& HiddenTreasureStatusData::SkillText() const {
  if (!hasSkillText_) {
    skillText_.clear();
    for (const auto& s : skills_) {
      // Skipped before the separator is added, so such a line leaves no blank line in the text.
      if (s->GetSkillType() == SkillType::None) continue;
      if (!skillText_.empty()) skillText_ += "\n";
      skillText_ += s->GetSkillText();
    }
    hasSkillText_ = true;
  }
  return skillText_;
}

// Advances the stored cost from the level and break count it was last computed for, instead of
// starting over. Level growth comes first, then break growth. With a base of 10, a level factor of
// 1.5 and a break factor of 2, a first run at saved level 3 with one break gives 10, 15, 23 (from
// 22.5), then 46.
void HiddenTreasureStatusData::RefleshValue() {
  const int32_t savedLevel = save_.Level();
  const int32_t savedBreak = save_.LimitBreak();
  if ((savedLevel == 0 || savedLevel == level_) && savedBreak == limitBreak_) return;
  NumeralEx fragment = fragment_.Value();
  if (level_ == 0) {
    fragment = NumeralEx(master_->BaseFragment());
    level_ = 1;
  }
  for (int32_t l = level_; l < savedLevel; ++l) fragment = Grown(fragment, master_->RisingFragment());
  for (int32_t b = limitBreak_; b < savedBreak; ++b) fragment = Grown(fragment, master_->LimitBreakRigingFragment());
  fragment_.SetValue(fragment);
  hasSkillText_ = false;
  // Refreshed only at the level cap, from the cost just computed; below the cap the old amount
  // stays.
  if (IsMaxLevel()) limitBreakFragment_.SetValue(GetLimitBreakFragment(fragment, savedBreak));
  level_ = savedLevel;
  limitBreak_ = savedBreak;
}

// Takes no fragments; the caller pays. The save row is changed before the event, so listeners
// already see the treasure as owned.
void HiddenTreasureStatusData::Open() {
  if (Has()) return;
  save_.SetLevel(1);
  save_.SetIsOpen(true);
  RefleshValue();
  OnOpenCallback.Invoke();
}

// Does nothing at the cap, without an event; LimitBreakUp is the step that applies there.
void HiddenTreasureStatusData::LevelUp() {
  if (IsMaxLevel()) return;
  save_.SetLevel(save_.Level() + 1);
  RefleshValue();
  OnLevelUpCallback.Invoke();
}

void HiddenTreasureStatusData::LimitBreakUp() {
  if (!IsMaxLevel()) return;
  save_.SetLimitBreak(save_.LimitBreak() + 1);
  RefleshValue();
  OnLimitBreakCallback.Invoke();
}

// Raises level and breaks together, so RefleshValue runs once for both. Neither cap is tested
// here, so the amounts must fit each other. All three events fire, even for an amount of 0.
void HiddenTreasureStatusData::ReincarnationLevelUp(int32_t addLevel, int32_t addLimitBreak) {
  save_.SetIsOpen(true);
  save_.SetLevel(save_.Level() + addLevel);
  save_.SetLimitBreak(save_.LimitBreak() + addLimitBreak);
  RefleshValue();
  OnOpenCallback.Invoke();
  OnLevelUpCallback.Invoke();
  OnLimitBreakCallback.Invoke();
}

// The factor rises by 20 with each break already made: 20 times the level cost for the first, 40
// for the second, 60 for the third.
NumeralEx HiddenTreasureStatusData::GetLimitBreakFragment(const NumeralEx& fragment, int32_t limitBreak) {
  NumeralEx cost = fragment;
  cost.Multipl(static_cast<int64_t>(20) * limitBreak + 20);
  return cost;
}

// Total cost of raising a treasure from level 1 to the target, breaks included. With base 10 and
// factor 1.5, target level 4 sums 10, 15 and 23 to 48. A target below 2 costs nothing.
NumeralEx HiddenTreasureStatusData::GetUseHiddenTreasureFlagment(int32_t targetLevel, int32_t targetLimitBreak) const {
  if (targetLevel < 2) return NumeralEx(int32_t{0});
  NumeralEx cost(master_->BaseFragment());
  NumeralEx total = cost;
  int32_t breaks = 0;
  int32_t limit = FirstLimitLevel;
  for (int32_t i = 2; i < targetLevel; ++i) {
    cost = Grown(cost, master_->RisingFragment());
    total.Add(cost);
    // i + 1 is the level this step reaches, so a target equal to the limit level includes the
    // break and a target one lower does not.
    if (i + 1 == limit && breaks < targetLimitBreak) {
      // The break at a limit level is charged on the next level's cost, with no break
      // growth after it.
      total.Add(GetLimitBreakFragment(Grown(cost, master_->RisingFragment()), breaks));
      ++breaks;
      limit = FirstLimitLevel + breaks * AddLimitLevel;
    }
  }
  // Discounted once on the sum, not per step: 10, 15 and 23 at rate 0.5 give 24, while rounding
  // each step down first would give 23.
  return Discounted(total, fragmentRate_);
}

void HiddenTreasureStatusData::SetAddLevel(int32_t addLevel) {
  if (addLevel == addLevel_) return;
  addLevel_ = addLevel;
  hasSkillText_ = false;
}

// Beyond the linear part, a level past the first limit earns the rising points once for every
// limit level below it. With a first limit of 100 and steps of 20, level 130 gives t = 30 and 10,
// so 40 times the rising points. Sources other than hidden treasures get the linear part only.
int32_t CollectorPointController::GetPoint(const IItemPointData& treasure, int32_t level) {
  // 32-bit, wrapping as the treasures' own sums do.
  auto wrap = [](int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); };
  int32_t points = wrap(static_cast<int64_t>(treasure.GetItemPoint()) +
                        static_cast<int64_t>(level - 1) * treasure.LevelUpItemPoint());
  const auto* hidden = dynamic_cast<const HiddenTreasureStatusData*>(&treasure);
  const int32_t rising = hidden != nullptr ? hidden->LimitBreakRisingPoint() : 0;
  for (int32_t t = level - HiddenTreasureStatusData::FirstLimitLevel; t > 0; t -= HiddenTreasureStatusData::AddLimitLevel)
    points = wrap(static_cast<int64_t>(points) + static_cast<int64_t>(t) * rising);
  return points;
}

// The maximum counts every treasure at MaxLimitLevel, owned or not.
void CollectorPointController::Initialize(const std::vector<const IItemPointData*>& itemPointDataList, int32_t level,
                                          int32_t firstRequestPoint, int32_t addPoint) {
  maxPoint_ = 0;
  for (const IItemPointData* t : itemPointDataList)
    if (t != nullptr) maxPoint_ += GetPoint(*t, HiddenTreasureStatusData::MaxLimitLevel);
  ItemPointController::Initialize(itemPointDataList, level, firstRequestPoint, addPoint);
}

// Summed anew from the owned treasures instead of adding differences, so repeated calls cannot
// drift; the event fires only when the total moved.
void CollectorPointController::UpdateLevelUpItemPoint() {
  const int64_t before = TotalPoint();
  int64_t total = 0;
  for (const IItemPointData* t : ItemPointDataList())
    if (t != nullptr && t->Has()) total += GetPoint(*t, t->Level());
  SetTotalPoint(total);
  if (total != before) OnChangeItemPoint.Invoke();
}

// The order matters: the treasures must exist before the collector sums them, before saved
// equipment ids are looked up, and before they are handed to the skill manager as owners.
void HiddenTreasureStatusController::Initialize(SkillManager& skillManager,
                                                SpecialStatusData* hiddenTreasureFragmentDiscount) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "HiddenTreasureStatusController");
  skillManager_ = &skillManager;
  discountStatus_ = hiddenTreasureFragmentDiscount;
  treasures_.clear();
  equipped_.clear();
  addLevelList_.clear();
  const std::vector<Data::HiddenTreasureStatusSaveData> saved = Store::LoadHiddenTreasureStatusData();
  std::unordered_map<int32_t, const Data::HiddenTreasureStatusSaveData*> savedById;
  // The map points into saved, which therefore has to stay unchanged during the loop. With
  // duplicate ids the first row wins.
  for (const auto& s : saved) savedById.try_emplace(s.Id(), &s);
  ResourceManager* resources = AppRootResource();
  if (const auto* master = PlayerDataManager::MasterData()) {
    for (const auto& row : master->HiddenTreasureStatusMasterDataList()) {
      Data::HiddenTreasureStatusSaveData save;
      if (const auto it = savedById.find(row.Id()); it != savedById.end()) {
        save = *it->second;
      } else {
        save.SetId(row.Id());
        save.SetLevel(1);
        save.SetIsOpen(false);
      }
      auto icon = resources != nullptr ? resources->GetIconTreasure(row.FileName()) : nullptr;
      auto treasure = std::make_unique<HiddenTreasureStatusData>(row, std::move(save), std::move(icon));
      // The price of the next opening depends on the number owned, so it is renewed before OnOpen
      // tells listeners.
      treasure->OnOpenCallback += [this] {
        UpdateReleaseUseFragmentCount();
        HiddenTreasureLevelUp();
        OnOpen.Invoke();
      };
      treasure->OnLevelUpCallback += [this] { HiddenTreasureLevelUp(); };
      treasure->OnLimitBreakCallback += [this] { HiddenTreasureLevelUp(); };
      treasures_.push_back(std::move(treasure));
    }
  }
  std::vector<const IItemPointData*> sources;
  for (const auto& t : treasures_) sources.push_back(t.get());
  collector_.Initialize(sources, Store::LoadCollectorLevel(), CollectorFirstRequestPoint, CollectorAddPoint);
  for (int32_t id : Store::LoadEquipmentId()) {
    if (HiddenTreasureStatusData* t = GetData(id))
      equipped_.push_back(t);
    else
      platform::engine::Log::Error(fmt::format("saved equipped hidden treasure {} is no treasure; left out", id));
  }
  UpdateRates();
  collector_.OnLevelUp += [this] { UpdateRates(); };
  UpdateReleaseUseFragmentCount();
  if (discountStatus_ != nullptr) discountStatus_->OnChangeActive() += [this] { UpdateHiddenTreasureFragmentRate(); };
  UpdateHiddenTreasureFragmentRate();
  std::vector<ISkillParent*> owners;
  for (const auto& t : treasures_) owners.push_back(t.get());
  // All owners are registered before any of them is marked as equipped.
  skillManager.SetSkillData(owners);
  for (const HiddenTreasureStatusData* t : equipped_) skillManager.AddSkillEquip(t->Id());
  isDirty_ = false;
}

HiddenTreasureStatusData* HiddenTreasureStatusController::GetData(int32_t id) const {
  for (const auto& t : treasures_)
    if (t->Id() == id) return t.get();
  return nullptr;
}

float HiddenTreasureStatusController::HiddenTreasureFragmentRate() const {
  return discountStatus_ != nullptr && discountStatus_->IsActive() ? HiddenTreasureFragmentDiscountRate : 1.0f;
}

// Level 0 needs its own case: the formula would give 1.1 there, since any factor to the power 0 is
// 1, and a tenth of that is added to 1.
float HiddenTreasureStatusController::AttackRateOf(int32_t collectorLevel) {
  if (collectorLevel <= 0) return 1;
  return std::pow(AttackUpperRate, static_cast<float>(collectorLevel)) / 10.0f + 1.0f;
}

float HiddenTreasureStatusController::HitPointRateOf(int32_t collectorLevel) {
  if (collectorLevel <= 0) return 1;
  return std::pow(HitPointUpperRate, static_cast<float>(collectorLevel)) / 10.0f + 1.0f;
}

void HiddenTreasureStatusController::UpdateRates() {
  attackRate_ = AttackRateOf(collector_.Level());
  hitPointRate_ = HitPointRateOf(collector_.Level());
}

// Price of the count-th opening: the base multiplied by the rate count - 1 times, so the third
// costs base times rate squared, then discounted and rounded down.
NumeralEx HiddenTreasureStatusController::GetReleaseUseFragmentCount(int32_t count) const {
  if (count < 1) return NumeralEx(int32_t{0});
  NumeralEx cost(OpenFragmentBaseCount);
  for (int32_t k = 1; k < count; ++k) cost.Multipl(OpenFragmentCountRate);
  return Discounted(cost, HiddenTreasureFragmentRate());
}

// Prices the next opening: with four treasures owned, the fifth.
void HiddenTreasureStatusController::UpdateReleaseUseFragmentCount() {
  int32_t owned = 0;
  for (const auto& t : treasures_)
    if (t->Has()) ++owned;
  releaseUseFragmentCount_.SetValue(GetReleaseUseFragmentCount(owned + 1));
}

// The opening price and every treasure get the new rate before the event, so listeners read costs
// that agree.
void HiddenTreasureStatusController::UpdateHiddenTreasureFragmentRate() {
  UpdateReleaseUseFragmentCount();
  const float rate = HiddenTreasureFragmentRate();
  for (const auto& t : treasures_) t->SetHiddenTreasureFragmentRate(rate);
  OnChangeHiddenTreasureFragmentRate.Invoke();
}

// Shared end of opening, levelling and limit breaks; OnLevelUp comes last, after points and skills
// are renewed.
void HiddenTreasureStatusController::HiddenTreasureLevelUp() {
  Dirty();
  collector_.UpdateLevelUpItemPoint();
  if (skillManager_ != nullptr) skillManager_->SkillUpdate();
  OnLevelUp.Invoke();
}

bool HiddenTreasureStatusController::CollectorLevelUp(int64_t& lastRequestPoint, int64_t& requestPoint) {
  Dirty();
  return collector_.LevelUp(lastRequestPoint, requestPoint);
}

// One treasure per group: the new one replaces any equipped one of its group. Returns false for an
// unknown or unowned id, and true without any event when it is already equipped.
bool HiddenTreasureStatusController::SetEquipId(int32_t id) {
  HiddenTreasureStatusData* treasure = GetData(id);
  if (treasure == nullptr || !treasure->Has()) return false;
  if (std::find(equipped_.begin(), equipped_.end(), treasure) != equipped_.end()) return true;
  Dirty();
  // For a vector the predicate runs exactly once per element, so the skill removal inside it
  // happens once for each treasure taken off.
  std::erase_if(equipped_, [&](HiddenTreasureStatusData* t) {
    if (t->Group() != treasure->Group()) return false;
    if (skillManager_ != nullptr) skillManager_->RemoveSkillEquip(t->Id());
    return true;
  });
  equipped_.push_back(treasure);
  if (skillManager_ != nullptr) {
    skillManager_->AddSkillEquip(id);
    skillManager_->SkillUpdate();
  }
  OnChangeEquipment.Invoke();
  return true;
}

void HiddenTreasureStatusController::RemoveEquipId(int32_t id) {
  HiddenTreasureStatusData* treasure = GetData(id);
  if (treasure == nullptr || !treasure->Has()) return;
  if (std::find(equipped_.begin(), equipped_.end(), treasure) == equipped_.end()) return;
  Dirty();
  std::erase_if(equipped_, [&](HiddenTreasureStatusData* t) {
    if (t->Group() != treasure->Group()) return false;
    if (skillManager_ != nullptr) skillManager_->RemoveSkillEquip(t->Id());
    return true;
  });
  if (skillManager_ != nullptr) skillManager_->SkillUpdate();
  OnChangeEquipment.Invoke();
}

// At the level cap the break cost is compared, elsewhere the level cost; a capped treasure with
// all breaks made is passed over. Ownership is not looked at, so the caller picks the list.
bool HiddenTreasureStatusController::IsPossibleLevelUp(const std::vector<HiddenTreasureStatusData*>& list,
                                                       const Utility::IReadOnlyNumeralEx& fragments) {
  const NumeralEx held(fragments);
  for (const HiddenTreasureStatusData* t : list) {
    if (t->IsMaxLevel()) {
      if (t->LimitBreak() >= HiddenTreasureStatusData::MaxLimitBreakCount) continue;
      if (t->LimitBreakFragment() <= held) return true;
    } else if (t->Fragment() <= held) {
      return true;
    }
  }
  return false;
}

// Groups count from 1, so group 1 reads levelList[0]; a group outside the list gets 0. The list is
// stored before SkillUpdate, so if that update hands the same list back, the call ends at once.
// Nothing is marked dirty, because extra levels are not saved.
void HiddenTreasureStatusController::SetHiddenTreasureAddLevel(const std::vector<int32_t>& levelList) {
  if (levelList == addLevelList_) return;
  addLevelList_ = levelList;
  for (const auto& t : treasures_) {
    const int32_t group = t->Group();
    t->SetAddLevel(group >= 1 && group <= static_cast<int32_t>(levelList.size()) ? levelList[group - 1] : 0);
  }
  if (skillManager_ != nullptr) skillManager_->SkillUpdate();
}

void HiddenTreasureStatusController::SaveTreasureData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "HiddenTreasureStatusController");
  if (!isDirty_) return;
  std::vector<int32_t> ids;
  for (const HiddenTreasureStatusData* t : equipped_) ids.push_back(t->Id());
  Store::SaveEquipmentId(ids);
  std::vector<Data::HiddenTreasureStatusSaveData> rows;
  rows.reserve(treasures_.size());
  for (const auto& t : treasures_) rows.push_back(t->SaveData());
  Store::SaveHiddenTreasureStatusData(rows);
  Store::SaveCollectorLevel(collector_.Level());
  // Cleared last, so an exception from a store call leaves the data marked for the next save.
  isDirty_ = false;
}

}  // namespace Orvane
