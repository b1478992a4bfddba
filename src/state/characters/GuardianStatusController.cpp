/*
 * Turns the guardian master rows and the save into live guardians, and derives from their
 * placement the attack, the status rates and the open positions that other code reads. Two maps
 * carry the placement: setting_ holds what was chosen and is saved, while equipment_ is rebuilt
 * from it by StatusUpdate and holds only what counts. Changes to the placement, and level or
 * limit-break events of placed guardians, end in StatusUpdate before listeners are told. The
 * spirit level runs beside this through the item point controller. Initialize has to come first,
 * since it fills the guardian list that the lookups search.
 */
#include "state/characters/GuardianStatusController.h"

#include <algorithm>
#include <limits>

#include "core/IntegerEx.h"
#include "shell/AppRootAccess.h"
#include "shell/ResourceManager.h"
#include "state/characters/HeroStatusController.h"
#include "state/characters/SkillManager.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/StateOrderLog.h"
#include "store/groups/ItemGroups.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

namespace Store = Data::DataStore::Guardian;
using Utility::NumeralEx;

GuardianStatusController::GuardianStatusController() {
  StateOrderLog::Record(StateOrderLog::Step::Create, "GuardianStatusController");
}
GuardianStatusController::~GuardianStatusController() = default;

// Builds in dependency order: guardians first, then the placement that points at them, then the
// spirit level that takes them as point sources, and only then the first status update.
void GuardianStatusController::Initialize(HeroStatusController& heroStatusController,
                                          ItemStatusData* guardianOrbStatusData, SkillManager& skillManager) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "GuardianStatusController");
  heroGuardianAttack_ = heroStatusController.GetLevelUpData(HeroStatusType::GuardianAttack);
  guardianOrbStatusData_ = guardianOrbStatusData;
  skillManager_ = &skillManager;
  guardians_.clear();
  guardianIdList_.clear();
  setting_.clear();

  ResourceManager* resources = AppRootResource();
  if (const auto* master = PlayerDataManager::MasterData()) {
    const std::vector<Data::GuardianStatusSaveData> saved = Store::LoadGuardianStatusData();
    std::vector<const Data::GuardianStatusMasterData*> rows;
    for (const auto& r : master->GuardianStatusMasterDataList()) rows.push_back(&r);
    // Ascending id becomes the order of guardians_ and guardianIdList_, whatever order the master
    // rows come in.
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->Id() < b->Id(); });
    for (const auto* r : rows) {
      const auto it = std::find_if(saved.begin(), saved.end(), [&](const auto& s) { return s.Id() == r->Id(); });
      Data::GuardianStatusSaveData save;
      if (it != saved.end()) {
        save = *it;
      } else {
        // A guardian with no saved row starts at level 1 with no copies, so a newly added master
        // row works with an older save. Saved rows whose id has no master row are not carried
        // over.
        save.SetId(r->Id());
        save.SetLevel(1);
        save.SetQuantity(0);
      }
      auto icon = resources != nullptr ? resources->GetIconGuardian(r->FileName()) : nullptr;
      auto guardian = std::make_unique<GuardianStatusData>(*r, std::move(save), std::move(icon));
      // The callbacks below capture this raw pointer. It stays valid when guardians_ grows,
      // because the vector moves the unique_ptr and not the guardian.
      GuardianStatusData* g = guardian.get();
      g->OnHas += [this] {
        Dirty();
        OnGuardianPointsChanged();
        OnHas.Invoke();
      };
      // The status is recomputed before OnLevelUp is passed on, so listeners read the new values.
      // A guardian outside the placement adds nothing to the totals, so its level-up skips that
      // step.
      g->OnLevelUp += [this, g] {
        Dirty();
        OnGuardianPointsChanged();
        if (GetSettingIndex(g->Id()) >= 0) StatusUpdate(true);
        OnLevelUp.Invoke(g->Id());
      };
      // Shared by limit breaks and opened slots, so OnLimitBreak is raised for both. An opened
      // slot needs the recompute because openSlotList_ and possibleEquipCount_ are derived only in
      // StatusUpdate.
      auto limitBreak = [this, g] {
        Dirty();
        if (GetSettingIndex(g->Id()) >= 0) StatusUpdate(true);
        OnLimitBreak.Invoke();
      };
      g->OnLimitBreak += limitBreak;
      g->OnOpenSlot += limitBreak;
      g->OnPossibleOpenSlot += [this] { OnPossibleOpenSlot.Invoke(); };
      guardianIdList_.push_back(g->Id());
      guardians_.push_back(std::move(guardian));
    }
  }

  // The index in the saved list is the position, so gaps must be kept: {7, 0, 9} puts 7 at the
  // main position and 9 at position 2. Ids that name no guardian leave their position empty.
  const std::vector<int32_t> placed = Store::LoadEquipmentIdList();
  for (std::size_t k = 0; k < placed.size(); ++k)
    if (GuardianStatusData* g = GetData(placed[k]); g != nullptr && placed[k] != EmptyId)
      setting_[static_cast<int32_t>(k)] = g;

  std::vector<const IItemPointData*> sources;
  for (const auto& g : guardians_) sources.push_back(g.get());
  itemPointController_.Initialize(sources, Store::LoadSpiritLevel(), SpiritFirstRequestPoint, SpiritAddPoint);
  UpdateSpiritRates();
  // OnSpiritPointLevelUp refers to this same callback list, so a listener may have been added
  // ahead of this one. The rate getters compare levels themselves and don't depend on the order.
  itemPointController_.OnLevelUp += [this] {
    UpdateSpiritRates();
    Dirty();
  };

  StatusUpdate(true);
  // A change of the hero's stat only redoes the final product; the placement totals it multiplies
  // are unaffected.
  if (heroGuardianAttack_ != nullptr) heroGuardianAttack_->OnChangeValueCallback += [this] { UpdateGuardianAttack(); };
  std::vector<ISkillParent*> owners;
  for (const auto& g : guardians_) owners.push_back(g.get());
  skillManager.SetSkillData(owners);
  OnLevelUp += [this](int32_t) { skillManager_->SkillUpdate(); };
}

// The points are read from the guardians handed over as sources in Initialize, so nothing is
// passed in. The two amounts the request returns are not needed here and are dropped.
void GuardianStatusController::OnGuardianPointsChanged() {
  itemPointController_.UpdateLevelUpItemPoint();
  int64_t last = 0;
  int64_t request = 0;
  itemPointController_.RequestLevelUpTotalPoint(last, request);
}

GuardianStatusData* GuardianStatusController::GetData(int32_t id) const {
  for (const auto& g : guardians_)
    if (g->Id() == id) return g.get();
  return nullptr;
}

int32_t GuardianStatusController::HasGuardianCount() const {
  return static_cast<int32_t>(std::count_if(guardians_.begin(), guardians_.end(), [](const auto& g) { return g->Has(); }));
}

std::vector<GuardianStatusData*> GuardianStatusController::SettingGuardianStatusDataList() const {
  std::vector<GuardianStatusData*> list;
  for (const auto& [key, g] : setting_) list.push_back(g);
  return list;
}

GuardianStatusData* GuardianStatusController::MainGuardian() const {
  const auto it = setting_.find(0);
  return it != setting_.end() ? it->second : nullptr;
}

// Without a main guardian the count is 0 even when subs are placed: positions 1 and 2 filled give
// 0, positions 0, 1 and 2 give 3.
int32_t GuardianStatusController::EquipCountOf(const std::map<int32_t, GuardianStatusData*>& placement) {
  return placement.contains(0) ? static_cast<int32_t>(placement.size()) : 0;
}

int32_t GuardianStatusController::EquipCount() const { return EquipCountOf(setting_); }

// Open positions are taken to be 0 up to possibleEquipCount_ - 1.
int32_t GuardianStatusController::EmptyIndex() const {
  for (int32_t k = 0; k < possibleEquipCount_; ++k)
    if (!setting_.contains(k)) return k;
  return -1;
}

std::optional<int32_t> GuardianStatusController::KeyOf(const std::map<int32_t, GuardianStatusData*>& placement,
                                                      int32_t id) {
  for (const auto& [key, g] : placement)
    if (g->Id() == id) return key;
  return std::nullopt;
}

// Also moves a guardian that is already placed, as its old position is given up first. With two
// open positions holding A and B, adding B at -1 finds one guardian left, picks position 1 and
// puts B back there.
bool GuardianStatusController::AddEquipmentId(int32_t equipmentId, int32_t index) {
  GuardianStatusData* guardian = GetData(equipmentId);
  if (guardian == nullptr || !guardian->Has()) return false;
  // The room test looks at the placement without this guardian, before anything moves,
  // so a refusal leaves the placement, its effect and the save as they were.
  std::map<int32_t, GuardianStatusData*> without = setting_;
  if (const auto key = KeyOf(without, equipmentId)) without.erase(*key);
  const bool openPosition = index >= 0 && index < possibleEquipCount_;
  if (!openPosition) {
    // With no main guardian the count is 0, so this passes and the search below settles on
    // position 0.
    if (EquipCountOf(without) >= possibleEquipCount_) return false;
    index = -1;
    for (int32_t k = 0; k < possibleEquipCount_ && index < 0; ++k)
      if (!without.contains(k)) index = k;
    if (index < 0) return false;
  }
  setting_ = std::move(without);
  Dirty();
  if (openPosition) {
    // Removing the occupant runs its own status update and raises OnChangeEquipment, so replacing
    // a guardian notifies listeners twice: once with the position empty and once with it filled.
    if (const auto it = setting_.find(index); it != setting_.end()) RemoveEquipmentId(it->second->Id());
  }
  setting_[index] = guardian;
  StatusUpdate(true);
  OnChangeEquipment.Invoke();
  return true;
}

// Leaves the other positions as they are. Taking out the main guardian keeps the subs in setting_,
// but they stop counting until a main guardian is placed again.
void GuardianStatusController::RemoveEquipmentId(int32_t equipmentId) {
  const GuardianStatusData* guardian = GetData(equipmentId);
  if (guardian == nullptr || !guardian->Has()) return;
  const auto key = KeyOf(setting_, equipmentId);
  if (!key) return;
  Dirty();
  setting_.erase(*key);
  StatusUpdate(true);
  OnChangeEquipment.Invoke();
}

void GuardianStatusController::SwapIndexId(int32_t index1, int32_t index2) {
  // Positions are never negative; one would break the saved array.
  if (index1 < 0 || index2 < 0) return;
  Dirty();
  // Both guardians are lifted out before either is written back, otherwise the first write would
  // overwrite the second guardian. Equal indexes put the guardian back where it was, and an empty
  // side turns the swap into a move.
  GuardianStatusData* first = nullptr;
  GuardianStatusData* second = nullptr;
  if (const auto it = setting_.find(index1); it != setting_.end()) {
    first = it->second;
    setting_.erase(it);
  }
  if (const auto it = setting_.find(index2); it != setting_.end()) {
    second = it->second;
    setting_.erase(it);
  }
  if (first != nullptr) setting_[index2] = first;
  if (second != nullptr) setting_[index1] = second;
  StatusUpdate(true);
  OnChangeEquipment.Invoke();
}

int32_t GuardianStatusController::GetSettingIndex(int32_t id) const { return KeyOf(setting_, id).value_or(-1); }

// Asks about the chosen placement, so a sub at a closed slot is still reported. Both flags are
// false when the guardian is not placed.
bool GuardianStatusController::IsSetting(int32_t id, bool& isMain, bool& isSub) const {
  const auto key = KeyOf(setting_, id);
  isMain = key && *key == 0;
  isSub = key && *key != 0;
  return key.has_value();
}

// Asks about the placement that counts: a sub at a closed slot, or any sub without a main
// guardian, is not found here although IsSetting finds it.
bool GuardianStatusController::IsEquip(int32_t id, bool& isMain, bool& isSub) const {
  const auto key = KeyOf(equipment_, id);
  isMain = key && *key == 0;
  isSub = key && *key != 0;
  return key.has_value();
}

// Rebuilds all values derived from setting_. The main guardian counts in full and each sub at an
// open slot by half, in percent: a main status attack of 40 with a sub of 20 gives 50, a rate of
// 1.5.
void GuardianStatusController::StatusUpdate(bool isSkillUpdate) {
  equipment_.clear();
  if (GuardianStatusData* main = MainGuardian()) {
    for (const auto& g : guardians_) g->SetMainFlag(g->Id() == main->Id());
    float ga = main->GuardianAttack();
    float sa = main->StatusAttack();
    float hp = main->StatusHp();
    openSlotList_.assign(1, true);
    std::vector<int32_t> ids{main->Id()};
    equipment_[0] = main;
    const auto& levels = main->OpenSlotLevelList();
    const auto& opened = main->OpenSlotIndexList();
    for (std::size_t i = 0; i < levels.size(); ++i) {
      const int32_t slot = static_cast<int32_t>(i);
      // Slot i of the main guardian is position i + 1. A required level of 0 means open from the
      // start; others must be in the opened list. Levels {0, 50, 100} with slot 1 opened give
      // three open positions, the main one included.
      const bool open = levels[i] == 0 || std::find(opened.begin(), opened.end(), slot) != opened.end();
      openSlotList_.push_back(open);
      const auto it = setting_.find(slot + 1);
      // A guardian at a closed slot is passed over but stays in setting_, so it counts as soon as
      // the slot opens.
      if (!open || it == setting_.end()) continue;
      GuardianStatusData* sub = it->second;
      ids.push_back(sub->Id());
      ga += 0.5f * sub->GuardianAttack();
      sa += 0.5f * sub->StatusAttack();
      hp += 0.5f * sub->StatusHp();
      equipment_[slot + 1] = sub;
    }
    if (skillManager_ != nullptr) skillManager_->SetSkillEquip(ids);
    totalGuardianAttack_ = NumeralEx(ga / 100.0f);
    statusAttackRate_ = NumeralEx(sa / 100.0f + 1.0f);
    statusHpRate_ = NumeralEx(hp / 100.0f + 1.0f);
    possibleEquipCount_ = static_cast<int32_t>(std::count(openSlotList_.begin(), openSlotList_.end(), true));
  } else {
    for (const auto& g : guardians_) g->SetMainFlag(false);
    if (skillManager_ != nullptr) skillManager_->ClearSkillEquip();
    // Neutral values: no guardian attack, and rates of 1 that leave the hero's attack and hit
    // points unchanged. Only the main position is open.
    totalGuardianAttack_ = NumeralEx(0.0);
    statusAttackRate_ = NumeralEx(1.0);
    statusHpRate_ = NumeralEx(1.0);
    possibleEquipCount_ = 1;
    openSlotList_.assign(1, true);
  }
  // Needs the new total from above. The event comes last so that listeners read finished values.
  UpdateGuardianAttack();
  UpdateGuardianAttackSpeed();
  if (isSkillUpdate && skillManager_ != nullptr) skillManager_->SkillUpdate();
  OnStatusUpdate.Invoke();
}

void GuardianStatusController::UpdateGuardianAttack() {
  const NumeralEx stat = heroGuardianAttack_ != nullptr ? heroGuardianAttack_->Value() : NumeralEx(0.0);
  guardianAttack_ = totalGuardianAttack_ * stat;
}

void GuardianStatusController::UpdateGuardianAttackSpeed() {
  const GuardianStatusData* main = MainGuardian();
  // Without a main guardian the speed is 1, whatever the shared rate.
  guardianAttackSpeed_ = main != nullptr ? attackSpeedRate_ * main->AttackSpeed() : 1.0f;
}

void GuardianStatusController::SetGuardainAttackSpeedRate(float rate) {
  attackSpeedRate_ = rate;
  UpdateGuardianAttackSpeed();
}

// Guardians missing from the map keep the rates they had. Passing false recomputes the totals
// without starting another skill update.
void GuardianStatusController::SetStatusRate(const std::map<int32_t, std::array<float, 3>>& rates) {
  for (const auto& g : guardians_)
    if (const auto it = rates.find(g->Id()); it != rates.end())
      g->SetStatusRate(it->second[0], it->second[1], it->second[2]);
  StatusUpdate(false);
}

// The rate is base^level / 10 + 1: at level 1 the attack rate is 1.1175 and the hit point rate
// 1.112. Level 0 is handled apart, as the formula would already give 1.1 there.
void GuardianStatusController::UpdateSpiritRates() const {
  const int32_t level = itemPointController_.Level();
  spiritRateLevel_ = level;
  auto rate = [level](float base) {
    if (level <= 0) return NumeralEx(1);
    NumeralEx r = NumeralEx::Pow(NumeralEx(base), static_cast<double>(level));
    r.Division(10.0f);
    r.Add(int32_t{1});
    return r;
  };
  spiritAttackRate_ = rate(AttackUpperRate);
  spiritHitPointRate_ = rate(HitPointUpperRate);
}

const NumeralEx& GuardianStatusController::SpiritAttackRate() const {
  if (spiritRateLevel_ != itemPointController_.Level()) UpdateSpiritRates();
  return spiritAttackRate_;
}

const NumeralEx& GuardianStatusController::SpiritHitPointRate() const {
  if (spiritRateLevel_ != itemPointController_.Level()) UpdateSpiritRates();
  return spiritHitPointRate_;
}

std::optional<AddedItemData> GuardianStatusController::AddItem(int32_t id, int64_t count) {
  GuardianStatusData* guardian = GetData(id);
  if (guardian == nullptr || count < 0) return std::nullopt;
  // The quantity and the limit break are read before the copies go in, so the result can report
  // the change.
  AddedItemData added(*guardian, count, static_cast<int64_t>(guardian->Quantity()));
  const int32_t lastLimitBreak = guardian->LimitBreak();
  int64_t overCount = 0;
  guardian->AddQuantity(count, overCount);
  if (guardian->LimitBreak() > lastLimitBreak)
    added.AddOption(
        std::make_shared<LimitBreakItemData>(guardian->LimitBreak(), lastLimitBreak, guardian->IsMaxLimitBreak()));
  if (overCount > 0) {
    // The product is taken in 128 bits and clamped, so a huge count pays the largest int64 instead
    // of overflowing. Three surplus copies at 10 orbs each pay 30.
    const __int128 wide = static_cast<__int128>(overCount) * guardian->OverLimitBreakGetOrb();
    const int64_t orbs = static_cast<int64_t>(
        std::clamp<__int128>(wide, 0, std::numeric_limits<int64_t>::max()));
    if (guardianOrbStatusData_ != nullptr) {
      guardianOrbStatusData_->Add(Utility::IntegerEx(orbs), PaymentType::Free);
      added.AddOption(std::make_shared<ChangeItemData>(*guardianOrbStatusData_, orbs));
    }
  }
  return added;
}

std::optional<AddedItemData> GuardianStatusController::AddItem(const AddItemData& data) {
  const Utility::INumeralEx* amount = data.Count();
  if (amount == nullptr) return std::nullopt;
  return AddItem(data.Id(), Utility::IntegerEx(*amount).Value());
}

// Entries that cannot be added are left out, so the results may be fewer than the list and don't
// match it by index.
std::vector<AddedItemData> GuardianStatusController::AddItem(const std::vector<AddItemData>& list) {
  std::vector<AddedItemData> results;
  for (const AddItemData& data : list)
    if (auto added = AddItem(data)) results.push_back(std::move(*added));
  return results;
}

// Writes only after a change, and clears the flag once all three parts are stored.
void GuardianStatusController::SaveGuardianData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "GuardianStatusController");
  if (!isDirty_) return;
  std::vector<int32_t> placed;
  if (!setting_.empty()) {
    // Sized by the highest position used, with gaps holding EmptyId: guardians 7 at 0 and 9 at 2
    // are saved as {7, 0, 9}, the form Initialize reads back.
    placed.assign(static_cast<std::size_t>(setting_.rbegin()->first) + 1, EmptyId);
    for (const auto& [key, g] : setting_) placed[static_cast<std::size_t>(key)] = g->Id();
  }
  Store::SaveEquipmentIdList(placed);
  std::vector<Data::GuardianStatusSaveData> rows;
  for (const auto& g : guardians_) rows.push_back(g->SaveData());
  Store::SaveGuardianStatusData(rows);
  Store::SaveSpiritLevel(itemPointController_.Level());
  isDirty_ = false;
}

}  // namespace Orvane
