/*
 * Loads, equips, counts and saves the special moves. Initialize pairs master rows with saved rows
 * and sorts them into owned items, which can be researched and equipped, and skill-fired moves,
 * which can be looked up by id. The slot row holds raw pointers into the item list, and both the
 * slot-ordered equipment list and the category counts are derived from it, so a change runs in the
 * order slots, list, counts, event. Changes to saved state mark the controller dirty, and saving
 * does nothing until that has happened.
 */
#include "state/characters/SpecialMoveStatusController.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/ColorDefine.h"
#include "core/Define.h"
#include "core/NumberUnit.h"
#include "platform/l10n/Format.h"
#include "shell/AppRootAccess.h"
#include "shell/ResourceManager.h"
#include "state/player/PlayerDataManager.h"
#include "store/groups/ItemGroups.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

namespace Store = Data::DataStore::SpecialMove;

namespace {

std::string Red(const std::string& text) {
  return Define::ColorHtmlText(text, std::optional<ColorDefine::Color>(ColorDefine::Red));
}

// A pattern that cannot be formatted is returned as it stands, so a bad translation still shows
// some text. `arg1` is empty for patterns that need one value.
std::string FormatOr(const std::string& pattern, const std::string& arg0, const std::string& arg1 = {}) {
  try {
    return platform::l10n::Format(pattern, arg0, arg1);
  } catch (const platform::l10n::FormatError&) {
    return pattern;
  }
}

// The rate is a fraction shown as a percentage: 1.5 is passed on as 150 with a percent sign. The
// second value goes through the unit pattern first, and then both red strings fill the
// description.
std::string DescriptionOf(const Data::SpecialMoveStatusMasterData& master, float attackRate, float common1) {
  const std::string part1 = Red(NumberUnit::ToReadableString(attackRate * 100.0f) + "%");
  const std::string part2 = Red(FormatOr(master.UnitName(), NumberUnit::ToReadableString(common1)));
  return FormatOr(master.Description(), part1, part2);
}

// Order kept, repeats dropped.
void RemoveRepeats(std::vector<SpecialMoveCategory>& list) {
  std::vector<SpecialMoveCategory> out;
  for (SpecialMoveCategory c : list)
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  list = std::move(out);
}

}  // namespace

// `master` is kept as a pointer and must outlive this object. The level-up callback captures
// `this`, so the object must also stay at one address; the controller holds it through a
// unique_ptr.
SpecialMoveStatusData::SpecialMoveStatusData(const Data::SpecialMoveStatusMasterData& master,
                                             Data::SpecialMoveStatusSaveData save,
                                             std::shared_ptr<platform::assets::SpriteAsset> icon)
    : master_(&master), save_(std::move(save)) {
  SetIconSprite(std::move(icon));
  LevelUpItemStatusData::Initialize();
  if (save_.ResearchLevel() < 0) save_.SetResearchLevel(0);
  // Keeps the invariant that the list has an entry for the current research level, which
  // AddAddSuccessRate indexes without a check. Research level 2 with an empty saved list gets
  // three zeros.
  auto& rates = save_.AddSuccessRateList();
  while (static_cast<int32_t>(rates.size()) <= save_.ResearchLevel()) rates.push_back(0.0f);
  CategoryUpdate();
  UpdateDescription();
  OnLevelUp += [this] { UpdateDescription(); };
}

// Level 1 gives the master value itself: with a base of 2.0 and a rise of 0.5, level 3 gives 3.0.
// Common1 and Common2 grow the same way.
float SpecialMoveStatusData::AttackRate() const {
  return master_->AttackRate() + master_->AttackRateRising() * static_cast<float>(Level() - 1);
}
float SpecialMoveStatusData::Common1() const {
  return master_->Common1() + master_->Common1Rising() * static_cast<float>(Level() - 1);
}
float SpecialMoveStatusData::Common2() const {
  return master_->Common2() + master_->Common2Rising() * static_cast<float>(Level() - 1);
}

void SpecialMoveStatusData::AddAddSuccessRate(float rate) {
  auto& rates = save_.AddSuccessRateList();
  const auto index = static_cast<size_t>(ResearchLevel());
  const double sum = static_cast<double>(rates[index]) + static_cast<double>(rate);
  // std::round takes halves away from zero.
  rates[index] = static_cast<float>(std::round(sum * 10000.0) / 10000.0);
  OnAddResearchFailureCount.Invoke();
}

// The new level's bonus entry and the categories are in place before the event, because the
// controller's handler recounts categories from them. The description is left alone, as it depends
// on the item level and not on research.
void SpecialMoveStatusData::ResearchLevelUp() {
  save_.SetResearchLevel(save_.ResearchLevel() + 1);
  auto& rates = save_.AddSuccessRateList();
  while (static_cast<int32_t>(rates.size()) <= save_.ResearchLevel()) rates.push_back(0.0f);
  CategoryUpdate();
  OnResearchLevelUp.Invoke();
}

void SpecialMoveStatusData::SetSpecialMoveCategoryGrantList(const std::vector<SpecialMoveCategory>& list) {
  addSpecialMoveCategoryList_ = list;
  CategoryUpdate();
}

// Rebuilds from the master list each time, so repeated calls do not pile up entries. Research
// level 3 is the first that adds Fire to the one move with that id. If Fire is also granted or in
// the master list, RemoveRepeats leaves one, so the move counts once for it.
void SpecialMoveStatusData::CategoryUpdate() {
  category_ = master_->CategoryList();
  if (Id() == FireResearchMoveId && ResearchLevel() > FireResearchLevel) category_.push_back(SpecialMoveCategory::Fire);
  category_.insert(category_.end(), addSpecialMoveCategoryList_.begin(), addSpecialMoveCategoryList_.end());
  RemoveRepeats(category_);
}

void SpecialMoveStatusData::UpdateDescription() { description_ = DescriptionOf(*master_, AttackRate(), Common1()); }

// Uses the unraised master values, the same ones the getters return, so the description never
// needs a refresh.
SkillSpecialMoveStatusData::SkillSpecialMoveStatusData(const Data::SpecialMoveStatusMasterData& master,
                                                       std::shared_ptr<platform::assets::SpriteAsset> icon)
    : master_(&master), icon_(std::move(icon)), description_(DescriptionOf(master, master.AttackRate(), master.Common1())) {}

void SpecialMoveStatusController::Initialize() {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "SpecialMoveStatusController");
  // Destroys the moves that `equipmentList_` may still point to from an earlier run; nothing may
  // read that list until RebuildEquipmentList below.
  items_.clear();
  skillMoves_.clear();
  // The new items start without grants. If the old list stayed, setting the same grants again
  // would return early and the items would never get them.
  addSpecialMoveCategoryList_.clear();
  const std::vector<Data::SpecialMoveStatusSaveData> saved = Store::LoadSpecialMoveStatusData();
  ResourceManager* resources = AppRootResource();
  if (const auto* master = PlayerDataManager::MasterData())
    PairSavedRows(master->SpecialMoveStatusMasterDataList(), saved,
                  [&](const Data::SpecialMoveStatusMasterData& row, Data::SpecialMoveStatusSaveData save) {
                    auto icon = resources != nullptr ? resources->GetIconSpecialMove(row.FileName()) : nullptr;
                    // The saved row of a skill-fired move is dropped here and is not written back
                    // by a save.
                    if (!row.IsItem()) {
                      skillMoves_.push_back(std::make_unique<SkillSpecialMoveStatusData>(row, std::move(icon)));
                      return;
                    }
                    auto item = std::make_unique<SpecialMoveStatusData>(row, std::move(save), std::move(icon));
                    item->OnAddResearchFailureCount += [this] { Dirty(); };
                    // The recount comes before the controller's own event, so its listeners read
                    // the new counts.
                    item->OnResearchLevelUp += [this] {
                      Dirty();
                      UpdateCategoryCount();
                      OnResearchLevelUp.Invoke();
                    };
                    items_.push_back(std::move(item));
                  });
  // Only items fill slots: a skill-fired move's id loads as an empty slot.
  slots_.Load(Store::LoadEquipmentIdList(), [this](int32_t id) { return GetItem(id); });
  RebuildEquipmentList();
  isAuto_ = Store::LoadAutoFlag();
  std::vector<LevelUpItemStatusData*> items;
  for (const auto& m : items_) items.push_back(m.get());
  LevelUpItemStatusController::Initialize(std::move(items), Store::LoadSmashLevel());
  // ItemPointLevel is read after the base Initialize has received the saved smash level.
  smashRate_ = SmashRateOf(ItemPointLevel());
  OnItemPointLevelUp += [this] {
    smashRate_ = SmashRateOf(ItemPointLevel());
    UpdatePossibleEquipCount();
  };
  ClearDirty();
  // Assigned directly rather than through UpdatePossibleEquipCount, so loading raises no slot
  // event.
  possibleEquipCount_ = OpenSlotCountOf(ItemPointLevel());
  categoryCountList_.clear();
  UpdateCategoryCount();
}

// Level 0 and below give 1. Above that the result is 1 plus a tenth of 1.175 to the power of the
// level: level 1 gives 1.1175, level 2 gives 1.1380625. The tactics controller uses this curve
// too.
Utility::NumeralEx SpecialMoveStatusController::SmashRateOf(int32_t level) {
  if (level <= 0) return Utility::NumeralEx(1);
  Utility::NumeralEx rate = Utility::NumeralEx::Pow(Utility::NumeralEx(AttackUpperRate), static_cast<double>(level));
  rate.Division(10.0f);
  rate.Add(int32_t{1});
  return rate;
}

// Smash level 13 has reached 0, 6 and 12, so three slots are open; from level 24 on all six are.
int32_t SpecialMoveStatusController::OpenSlotCountOf(int32_t smashLevel) {
  int32_t count = 0;
  for (int32_t open : SlotOpenLevelList)
    if (open <= smashLevel) ++count;
  return count;
}

IItemStatusData* SpecialMoveStatusController::GetData(int32_t id) const { return GetSpecialMoveStatusData(id); }

// Owned items are searched first, so an item wins if a skill-fired move has the same id. An
// unknown id gives null.
ISpecialMoveStatusData* SpecialMoveStatusController::GetSpecialMoveStatusData(int32_t id) const {
  if (SpecialMoveStatusData* item = GetItem(id)) return item;
  for (const auto& m : skillMoves_)
    if (m->Id() == id) return m.get();
  return nullptr;
}

SpecialMoveStatusData* SpecialMoveStatusController::GetItem(int32_t id) const {
  for (const auto& m : items_)
    if (m->Id() == id) return m.get();
  return nullptr;
}

// Returns false for an unknown or unowned move and when no slot can take it. The move leaves its
// old slot before the target is chosen, so it never sits in two slots.
bool SpecialMoveStatusController::AddEquipmentId(int32_t equipmentId, int32_t index) {
  SpecialMoveStatusData* item = GetItem(equipmentId);
  if (item == nullptr || !item->Has()) return false;
  const int32_t old = slots_.IndexOf(equipmentId);
  if (old >= 0) slots_.Take(old);
  Dirty();
  const int32_t slot = slots_.Target(index, possibleEquipCount_);
  if (slot < 0) {
    // The move taken out above goes back where it was.
    if (old >= 0) slots_.Put(old, item);
    return false;
  }
  // A move already in the slot is simply unequipped.
  slots_.Put(slot, item);
  // The count walks `equipmentList_`, so the list is rebuilt first, and listeners are told last.
  RebuildEquipmentList();
  UpdateCategoryCount();
  OnChangeEquipment.Invoke();
  return true;
}

void SpecialMoveStatusController::RemoveEquipmentId(int32_t equipmentId) {
  SpecialMoveStatusData* item = GetItem(equipmentId);
  if (item == nullptr || !item->Has()) return;
  const int32_t slot = slots_.IndexOf(equipmentId);
  if (slot < 0) return;
  Dirty();
  slots_.Take(slot);
  RebuildEquipmentList();
  UpdateCategoryCount();
  OnChangeEquipment.Invoke();
}

// No recount here: a swap changes the order of the equipped moves, not which moves they are.
void SpecialMoveStatusController::SwapIndexId(int32_t index1, int32_t index2) {
  Dirty();
  slots_.Swap(index1, index2);
  RebuildEquipmentList();
  OnChangeEquipment.Invoke();
}

int32_t SpecialMoveStatusController::GetEquipIndex(int32_t id) const { return slots_.IndexOf(id); }

void SpecialMoveStatusController::SetAuto(bool isAuto) {
  isAuto_ = isAuto;
  Dirty();
}

void SpecialMoveStatusController::SetSpecialMoveCategoryGrantList(const std::vector<SpecialMoveCategory>& list) {
  // The comparison respects order, so the same categories in another order count as a change.
  // Grants are not part of the save, so nothing is marked dirty.
  if (list == addSpecialMoveCategoryList_) return;
  addSpecialMoveCategoryList_ = list;
  for (const auto& m : items_) m->SetSpecialMoveCategoryGrantList(list);
  UpdateCategoryCount();
  OnChangeSpecialMoveCategory.Invoke();
}

// Raises the event just when the number changes: smash level 5 to 6 goes from one slot to two, 6
// to 7 does nothing.
void SpecialMoveStatusController::UpdatePossibleEquipCount() {
  const int32_t count = OpenSlotCountOf(ItemPointLevel());
  if (count == possibleEquipCount_) return;
  possibleEquipCount_ = count;
  slots_.Opened(count);
  OnPossibleEquipCount.Invoke();
}

// Zeroing first leaves an entry for every category from None to Magic and discards any count set
// by hand. A move adds one to each of its categories: moves with Fire and Sky, and with Fire
// alone, give Fire 2 and Sky 1.
void SpecialMoveStatusController::UpdateCategoryCount() {
  for (int32_t c = static_cast<int32_t>(SpecialMoveCategory::None); c <= static_cast<int32_t>(SpecialMoveCategory::Magic);
       ++c)
    categoryCountList_[static_cast<SpecialMoveCategory>(c)] = 0;
  for (const SpecialMoveStatusData* move : equipmentList_)
    for (SpecialMoveCategory c : move->CategoryList()) ++categoryCountList_[c];
}

// The map is walked in slot order and empty slots leave no gap, so with slots 0 and 2 filled the
// second move is at position 1. A list position is therefore not a slot number.
void SpecialMoveStatusController::RebuildEquipmentList() {
  equipmentList_.clear();
  for (const auto& [slot, move] : slots_.Slots()) equipmentList_.push_back(move);
}

void SpecialMoveStatusController::SaveSpecialMoveData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "SpecialMoveStatusController");
  if (!isDirty) return;
  Store::SaveEquipmentIdList(slots_.SavedIds(possibleEquipCount_));
  std::vector<Data::SpecialMoveStatusSaveData> rows;
  rows.reserve(items_.size());
  for (const auto& m : items_) rows.push_back(m->SpecialMoveStatusSaveData());
  Store::SaveSpecialMoveStatusData(rows);
  Store::SaveAutoFlag(isAuto_);
  Store::SaveSmashLevel(ItemPointLevel());
  // Comes last, so if a store call throws, the state stays dirty and the next save tries again.
  ClearDirty();
}

}  // namespace Orvane
