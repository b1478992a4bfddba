/*
 * Builds collections out of weapons, armours, special moves and tactics and raises their skill
 * level as the members grow. A member's level-up or acquisition makes its collection check whether
 * a level is possible, and the controller passes that news on; the level itself rises only through
 * LevelUp. A level-up marks the controller dirty and has the skill manager recompute. The four
 * item controllers must hold their items before Initialize runs, since members are looked up there
 * once and kept as pointers.
 */
#include "state/characters/CollectionDataController.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Define.h"
#include "platform/engine/Log.h"
#include "state/characters/ArmorStatusController.h"
#include "state/characters/SkillManager.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/characters/TacticsStatusController.h"
#include "state/characters/WeaponStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "store/groups/StatusGroups.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

CollectionData::CollectionData(const Data::CollectionMasterData& master, Data::CollectionSaveData save,
                               WeaponStatusController& weapons, ArmorStatusController& armors,
                               SpecialMoveStatusController& specialMoves, TacticsStatusController& tactics)
    : master_(&master), save_(std::move(save)) {
  for (int32_t id : master.CollectionIdList()) {
    LevelUpItemStatusData* item = nullptr;
    switch (Define::GetItemKind(id)) {
      case ItemKind::Weapon: item = weapons.GetDataLevelUpData(id); break;
      case ItemKind::Armor: item = armors.GetDataLevelUpData(id); break;
      case ItemKind::SpecialMove: item = specialMoves.GetDataLevelUpData(id); break;
      case ItemKind::Tactics: item = tactics.GetDataLevelUpData(id); break;
      default: break;
    }
    if (item == nullptr) {
      // Logs just the first bad id of a collection; the remaining ids are still looked up.
      if (!isBroken_)
        platform::engine::Log::Error(
            fmt::format("collection {} lists {}, which is no item; it can never level up", master.Id(), id));
      isBroken_ = true;
      continue;
    }
    // The handlers keep a raw this, so the collection must stay at one address and live as long as
    // the items can fire. The controller therefore holds collections by unique_ptr.
    item->OnLevelUp += [this] { CheckPossibleLevelUp(); };
    item->OnHas += [this] { CheckPossibleLevelUp(); };
    members_.push_back(item);
  }
  // Orders members by rarity, lowest first, then by id, whatever order the master row lists them
  // in.
  std::stable_sort(members_.begin(), members_.end(), [](const LevelUpItemStatusData* a, const LevelUpItemStatusData* b) {
    if (a->Rarity() != b->Rarity()) return a->Rarity() < b->Rarity();
    return a->Id() < b->Id();
  });
  CheckMaxLevel();
  // Nobody can have subscribed to OnPossibleLevelUp yet, so a level that is possible from the
  // start is seen only through IsPossibleLevelUp().
  CheckPossibleLevelUp();
  Initialize();
}

// The member with the lowest cap decides: with caps 10 and 20 the collection is finished at level
// 10. The test is for equality, which works because LevelUp moves one level at a time. Once set,
// the flag stays set.
void CollectionData::CheckMaxLevel() {
  if (isMaxLevel_) return;
  isMaxLevel_ = std::any_of(members_.begin(), members_.end(),
                            [this](const LevelUpItemStatusData* m) { return m->MaxLevel() == Level(); });
  if (isMaxLevel_) isPossibleLevelUp_ = false;
}

void CollectionData::CheckPossibleLevelUp() {
  if (isMaxLevel_) return;
  // A collection at level 2 needs every member owned and at level 3 or more. The empty test is
  // needed because all_of is true for an empty list.
  isPossibleLevelUp_ = !isBroken_ && !members_.empty() &&
                       std::all_of(members_.begin(), members_.end(), [this](const LevelUpItemStatusData* m) {
                         return m->Has() && m->Level() > Level();
                       });
  // Fires on each check that passes, not only when the answer changes, so handlers must cope with
  // repeats.
  if (isPossibleLevelUp_) OnPossibleLevelUp.Invoke();
}

void CollectionData::LevelUp() {
  // Checks afresh instead of relying on the stored flag; a call that is not allowed changes
  // nothing and fires no OnLevelUp.
  CheckPossibleLevelUp();
  if (!isPossibleLevelUp_) return;
  save_.SetLevel(Level() + 1);
  CheckMaxLevel();
  // Members may be several levels ahead: at level 1 with members at 3 and 4, the first call
  // reaches 2 and finds another level possible, the second reaches 3 and stops. OnPossibleLevelUp
  // then fires before OnLevelUp.
  CheckPossibleLevelUp();
  OnLevelUp.Invoke();
}

float CollectionData::ValueAt(int32_t level) const {
  if (level <= 0) return 0.0f;
  // The first level gives the base value alone: base 5 with rising 2 gives 5 at level 1 and 9 at
  // level 3. Level 0 gives nothing.
  return master_->BaseValue() + master_->RisingValue() * static_cast<float>(level - 1);
}

// The lowest member level is as far as repeated LevelUp calls could go, so members at 4 and 6 give
// the value of level 4. Ownership is not looked at.
float CollectionData::GetLevelUpValue() const {
  if (members_.empty()) return 0.0f;
  int32_t lowest = members_.front()->Level();
  for (const auto* m : members_) lowest = std::min(lowest, m->Level());
  return ValueAt(lowest);
}

void CollectionDataController::Initialize(SkillManager& skillManager, WeaponStatusController& weapons,
                                          ArmorStatusController& armors, SpecialMoveStatusController& specialMoves,
                                          TacticsStatusController& tactics) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "CollectionDataController");
  skillManager_ = &skillManager;
  collections_.clear();
  const std::vector<Data::CollectionSaveData> saved = Data::DataStore::Collection::LoadCollectionDataList();
  if (const auto* master = PlayerDataManager::MasterData()) {
    for (const auto& row : master->CollectionMasterDataList()) {
      const auto it = std::find_if(saved.begin(), saved.end(), [&](const auto& s) { return s.Id() == row.Id(); });
      Data::CollectionSaveData save;
      if (it != saved.end()) {
        save = *it;
      } else {
        // Without a saved row the collection starts at level 0, worth 0, and this alone does not
        // mark the controller dirty.
        save.SetId(row.Id());
        save.SetLevel(0);
      }
      auto data = std::make_unique<CollectionData>(row, std::move(save), weapons, armors, specialMoves, tactics);
      data->OnPossibleLevelUp += [this] { OnPossibleLevelUp.Invoke(); };
      // Skills are recomputed at once because the collection's Value() follows its level.
      data->OnLevelUp += [this] {
        Dirty();
        if (skillManager_ != nullptr) skillManager_->SkillUpdate();
      };
      collections_.push_back(std::move(data));
    }
  }
  // Comes after the loop because the skill manager is given this object as a skill parent, and
  // SkillDataList() reads collections_.
  skillManager.SetSkillData(*this);
  skillManager.AddSkillEquip(Id());
}

CollectionData* CollectionDataController::GetCollectionData(int32_t id) const {
  for (const auto& c : collections_)
    if (c->Id() == id) return c.get();
  return nullptr;
}

// The collections are themselves the skill data; the pointers are borrowed and end with the next
// Initialize.
std::vector<const SkillData*> CollectionDataController::SkillDataList() const {
  std::vector<const SkillData*> list;
  for (const auto& c : collections_) list.push_back(c.get());
  return list;
}

void CollectionDataController::SaveCollectionData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "CollectionDataController");
  if (!isDirty_) return;
  isDirty_ = false;
  // The whole list is written, including collections still at level 0.
  std::vector<Data::CollectionSaveData> rows;
  for (const auto& c : collections_) rows.push_back(c->SaveData());
  Data::DataStore::Collection::SaveCollectionDataList(rows);
}

}  // namespace Orvane
