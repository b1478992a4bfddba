/*
 * Loads, equips and saves the tactics, and keeps the skill manager in step with what is equipped.
 * Each tactic owns its skill lines; a line reads its level and ownership back from that tactic and
 * opens once the tactic reaches the line's opening level. Equipping, unequipping and swapping all
 * change the slots first or between two skill manager calls, then recalculate the skills, then
 * raise the change event. Initialize must run before the skill manager is used, since it supplies
 * the pointer to it.
 */
#include "state/characters/TacticsStatusController.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "shell/AppRootAccess.h"
#include "shell/ResourceManager.h"
#include "state/characters/SkillContent.h"
#include "state/characters/SkillManager.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "store/groups/ItemGroups.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

namespace Store = Data::DataStore::Tactics;

namespace {
// A line whose number has no opening row never opens.
constexpr int32_t NeverOpenLevel = std::numeric_limits<int32_t>::max();
}  // namespace

// Keeps pointers to the skill row and the owner, which must outlive the line, but its own copy of
// the request. Initialize runs in the body, after all three members are set.
TacticsSkillData::TacticsSkillData(const Data::TacticsSkillMasterData& skill,
                                   Data::TacticsSkillRequestMasterData request, const TacticsStatusData& owner)
    : skill_(&skill), request_(request), owner_(&owner) {
  Initialize();
}

// A tactic that is not owned counts as level 0, whatever level it reports.
int32_t TacticsSkillData::OwnerLevel() const { return owner_->Has() ? owner_->Level() : 0; }
// The line stops growing at its own maximum: an owner at level 30 with a maximum of 20 gives 20.
int32_t TacticsSkillData::Level() const { return std::min(OwnerLevel(), skill_->MaxLevel()); }
// Level 1 gives the base value. With a base of 5, a step of 2 and a maximum level of 10, an owner
// at level 12 gives 5 + 2 * 9 = 23.
float TacticsSkillData::Value() const {
  return skill_->BaseValue() + skill_->AddValue() * static_cast<float>(Level() - 1);
}
// Compares the owner's uncapped level, so a line that opens at 20 can open even if its own maximum
// is 10. The ownership test also keeps a line with opening level 0 closed until the tactic is
// owned.
bool TacticsSkillData::IsValidity() const { return owner_->Has() && OwnerLevel() >= OpenLevel(); }

// Shows the value the line will have at the moment it opens, not today's: opening level 5 with a
// base of 10 and a step of 2 gives 10 + 2 * 4 = 18.
std::string TacticsSkillData::GetOpenValueNoneRequestSkillText(bool isSkillOnly, bool isNewline) const {
  const float open = skill_->BaseValue() + skill_->AddValue() * static_cast<float>(OpenLevel() - 1);
  return GetNoneRequestSkillText(ValueColor, open, isSkillOnly, isNewline);
}

TacticsStatusData::TacticsStatusData(const Data::TacticsStatusMasterData& master, Data::TacticsStatusSaveData save,
                                     std::shared_ptr<platform::assets::SpriteAsset> icon)
    : master_(&master), save_(std::move(save)) {
  SetIconSprite(std::move(icon));
  // Comes before the lines are built, because each line receives this object as its owner while
  // the constructor is still running.
  LevelUpItemStatusData::Initialize();
  const auto& requests = master.RequestDataList();
  bool logged = false;
  for (const auto& row : master.SkillDataList()) {
    // Skill numbers start at 1 and the opening rows at index 0, so number 3 reads row 2. A number
    // of 0 or less keeps the default request.
    const int32_t n = row.SkillNumber();
    Data::TacticsSkillRequestMasterData request;
    if (n - 1 >= 0) {
      if (n - 1 < static_cast<int32_t>(requests.size())) {
        request = requests[static_cast<size_t>(n - 1)];
      } else {
        // Past the end of the list the line is kept but given a level out of reach. The error is
        // logged once per tactic, for the first such line.
        request.a = NeverOpenLevel;
        if (!logged)
          platform::engine::Log::Error(
              fmt::format("tactic {} has no opening row for skill number {}; the line never opens", Id(), n));
        logged = true;
      }
    }
    lines_.push_back(std::make_unique<TacticsSkillData>(row, request, *this));
  }
}

// The pointers belong to this tactic and are valid as long as it lives.
std::vector<const SkillData*> TacticsStatusData::SkillDataList() const {
  std::vector<const SkillData*> list;
  for (const auto& l : lines_) list.push_back(l.get());
  return list;
}

std::string TacticsStatusData::Description() const {
  return lines_.empty() ? std::string() : lines_.front()->GetSkillText();
}

// The contents refer to their data through the base type, so the cast finds the ones backed by a
// tactic line. Returns the first match, or null when there is none.
std::shared_ptr<SkillContent> TacticsStatusData::GetSkillContent(int32_t number) const {
  for (const auto& c : skillContentList_) {
    const auto* line = dynamic_cast<const TacticsSkillData*>(c->GetSkillData());
    if (line != nullptr && line->SkillNumber() == number) return c;
  }
  return nullptr;
}

// A number without a content counts as closed.
bool TacticsStatusData::IsValidity(int32_t number) const {
  const auto content = GetSkillContent(number);
  return content != nullptr && content->IsValidity();
}

// Returns the first line's level if several share the number. An unknown number gives 0, which
// reads the same as a line open from level 0.
int32_t TacticsStatusData::GetTacticsRequestOpenLevel(int32_t number) const {
  for (const auto& l : lines_)
    if (l->SkillNumber() == number) return l->OpenLevel();
  return 0;
}

// Several lines may share one number and are joined into one text. Open lines show their current
// value, closed ones the value they will open with.
std::string TacticsStatusData::GetSkillText(int32_t number) const {
  std::vector<const TacticsSkillData*> lines;
  for (const auto& l : lines_)
    if (l->SkillNumber() == number) lines.push_back(l.get());
  const bool isNewline = lines.size() > 1;
  std::string text;
  bool appended = false;
  for (const TacticsSkillData* l : lines) {
    if (appended) text += "\n";
    if (l->GetSkillType() == SkillType::None) continue;
    // `appended` is still false for the first line written and true for later ones, so just the
    // first is asked for its full form.
    text += l->IsValidity() ? l->GetNoneRequestSkillText(appended, isNewline)
                            : l->GetOpenValueNoneRequestSkillText(appended, isNewline);
    appended = true;
  }
  return text;
}

void TacticsStatusController::Initialize(SkillManager& skillManager) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "TacticsStatusController");
  // Kept as a plain pointer for later equip changes, so the skill manager must outlive its use
  // here.
  skillManager_ = &skillManager;
  tactics_.clear();
  const std::vector<Data::TacticsStatusSaveData> saved = Store::LoadTacticsStatusData();
  ResourceManager* resources = AppRootResource();
  if (const auto* master = PlayerDataManager::MasterData())
    PairSavedRows(master->TacticsStatusMasterDataList(), saved, [&](const auto& row, Data::TacticsStatusSaveData save) {
      auto icon = resources != nullptr ? resources->GetIconTactics(row.FileName()) : nullptr;
      tactics_.push_back(std::make_unique<TacticsStatusData>(row, std::move(save), std::move(icon)));
    });
  // Must follow the filling of `tactics_`, where the saved ids are looked up.
  slots_.Load(Store::LoadEquipmentIdList(), [this](int32_t id) { return GetTacticsStatusData(id); });
  std::vector<LevelUpItemStatusData*> items;
  for (const auto& t : tactics_) items.push_back(t.get());
  LevelUpItemStatusController::Initialize(std::move(items), Store::LoadStrategyLevel());
  tacticsRate_ = SpecialMoveStatusController::SmashRateOf(ItemPointLevel());
  OnItemPointLevelUp += [this] {
    tacticsRate_ = SpecialMoveStatusController::SmashRateOf(ItemPointLevel());
    UpdatePossibleEquipCount();
  };
  ClearDirty();
  possibleEquipCount_ = OpenSlotCountOf(ItemPointLevel());
  std::vector<ISkillParent*> owners;
  for (const auto& t : tactics_) owners.push_back(t.get());
  // The manager gets all tactics as skill owners, equipped or not, before any of them is reported
  // as equipped.
  skillManager.SetSkillData(owners);
  for (const auto& [slot, t] : slots_.Slots()) skillManager.AddSkillEquip(t->Id());
  // A level-up changes line values and may open a line, so the skills are recalculated. The
  // argument is not needed, as the update is not limited to one tactic.
  OnLevelUp += [this](int32_t) { SkillUpdate(); };
}

// A level equal to an opening level already counts as reached.
int32_t TacticsStatusController::OpenSlotCountOf(int32_t strategyLevel) {
  int32_t count = 0;
  for (int32_t open : SlotOpenLevelList)
    if (open <= strategyLevel) ++count;
  return count;
}

TacticsStatusData* TacticsStatusController::GetTacticsStatusData(int32_t id) const {
  for (const auto& t : tactics_)
    if (t->Id() == id) return t.get();
  return nullptr;
}

std::vector<TacticsStatusData*> TacticsStatusController::EquipmentTacticsDataList() const {
  std::vector<TacticsStatusData*> list;
  for (const auto& [slot, t] : slots_.Slots()) list.push_back(t);
  return list;
}

// Does nothing before Initialize has supplied the manager.
void TacticsStatusController::SkillUpdate() {
  if (skillManager_ != nullptr) skillManager_->SkillUpdate();
}

// Returns false for an unknown or unowned tactic and when no slot can take it; in the last case
// the tactic goes back to its old slot and the skill manager hears nothing.
bool TacticsStatusController::AddEquipmentId(int32_t equipmentId, int32_t index) {
  TacticsStatusData* tactic = GetTacticsStatusData(equipmentId);
  if (tactic == nullptr || !tactic->Has()) return false;
  const int32_t old = slots_.IndexOf(equipmentId);
  // Its id stays in the equipped set: it goes straight into another slot.
  if (old >= 0) slots_.Take(old);
  Dirty();
  const int32_t slot = slots_.Target(index, possibleEquipCount_);
  if (slot < 0) {
    if (old >= 0) slots_.Put(old, tactic);
    return false;
  }
  // The tactic it replaces leaves through its own unequip, with its own event.
  if (TacticsStatusData* other = slots_.At(slot)) RemoveEquipmentId(other->Id());
  slots_.Put(slot, tactic);
  if (skillManager_ != nullptr) skillManager_->AddSkillEquip(equipmentId);
  SkillUpdate();
  OnChangeEquipment.Invoke();
  return true;
}

// An unknown, unowned or unequipped tactic is ignored without an event.
void TacticsStatusController::RemoveEquipmentId(int32_t equipmentId) {
  TacticsStatusData* tactic = GetTacticsStatusData(equipmentId);
  if (tactic == nullptr || !tactic->Has()) return;
  const int32_t slot = slots_.IndexOf(equipmentId);
  if (slot < 0) return;
  Dirty();
  slots_.Take(slot);
  if (skillManager_ != nullptr) skillManager_->RemoveSkillEquip(equipmentId);
  SkillUpdate();
  OnChangeEquipment.Invoke();
}

void TacticsStatusController::SwapIndexId(int32_t index1, int32_t index2) {
  Dirty();
  // Both occupants are read before the swap, and either may be null for an empty slot. They leave
  // the skill manager before the slots change and return afterwards, with a single recalculation
  // once both are back.
  TacticsStatusData* first = slots_.At(index1);
  TacticsStatusData* second = slots_.At(index2);
  if (skillManager_ != nullptr) {
    for (TacticsStatusData* t : {first, second})
      if (t != nullptr) skillManager_->RemoveSkillEquip(t->Id());
  }
  slots_.Swap(index1, index2);
  if (skillManager_ != nullptr) {
    for (TacticsStatusData* t : {first, second})
      if (t != nullptr) skillManager_->AddSkillEquip(t->Id());
  }
  SkillUpdate();
  OnChangeEquipment.Invoke();
}

int32_t TacticsStatusController::GetEquipIndex(int32_t id) const { return slots_.IndexOf(id); }

void TacticsStatusController::UpdatePossibleEquipCount() {
  const int32_t count = OpenSlotCountOf(ItemPointLevel());
  if (count == possibleEquipCount_) return;
  // Stored before the event, so listeners that ask for the count get the new one.
  possibleEquipCount_ = count;
  slots_.Opened(count);
  OnPossibleEquipCount.Invoke();
}

// Writes slots, tactic rows and strategy level together. The dirty mark is cleared last, so an
// exception from the store leaves it set.
void TacticsStatusController::SaveTacticsData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "TacticsStatusController");
  if (!isDirty) return;
  Store::SaveEquipmentIdList(slots_.SavedIds(possibleEquipCount_));
  std::vector<Data::TacticsStatusSaveData> rows;
  rows.reserve(tactics_.size());
  for (const auto& t : tactics_) rows.push_back(t->TacticsStatusSaveData());
  Store::SaveTacticsStatusData(rows);
  Store::SaveStrategyLevel(ItemPointLevel());
  ClearDirty();
}

}  // namespace Orvane
