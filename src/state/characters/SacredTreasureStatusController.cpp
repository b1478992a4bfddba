/*
 * Keeps the sacred treasures a player owns, their levels and the boxes not yet opened, and feeds
 * the treasures' skills to a skill manager. Initialize joins master rows with saved rows and must
 * run first, since it builds the treasures and hooks their events. GetSacredBoxDrop only computes
 * which treasures a stage yields; AddSacredBox queues ids, and OpenSacredBox turns the queue into
 * quantity through AddItem. Changes to a treasure travel up through its callbacks, which mark the
 * controller dirty, and a level-up also refreshes the skill totals. SaveSacredTreasureData writes
 * only when something is dirty.
 */
#include "state/characters/SacredTreasureStatusController.h"

#include <algorithm>
#include <limits>
#include <set>
#include <unordered_map>

#include "core/IntegerEx.h"
#include "platform/random/Random.h"
#include "shell/AppRootAccess.h"
#include "shell/ResourceManager.h"
#include "state/characters/SkillManager.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/ReincarnationController.h"
#include "store/groups/ItemGroups.h"
#include "store/master/MasterDataManager.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

namespace Store = Data::DataStore::SacredTreasure;

// RarityType::None has no entry, so a lookup has to allow for a missing key.
const std::map<RarityType, int32_t> SacredTreasureStatusController::TreasureBoxList = {
    {RarityType::Common, 0}, {RarityType::Uncommon, 0}, {RarityType::Rare, 0},    {RarityType::Epic, 1},
    {RarityType::Legend, 1}, {RarityType::Ultimate, 2}, {RarityType::God, 2},
};

SacredTreasureSkillData::SacredTreasureSkillData(const Data::SacredTreasureSkillMasterData& master,
                                                 const SacredTreasureStatusData& owner)
    : master_(&master), owner_(&owner) {
  Initialize();
}

// Level 1 gives the bare base value, because the step counts from level 1: base 10 with add 2 at
// level 4 gives 10 + 2 * 3 = 16. An unopened treasure answers the base too, which keeps a level of
// 0 from giving a value below it.
float SacredTreasureSkillData::Value() const {
  if (!owner_->IsOpen()) return master_->BaseValue();
  return master_->BaseValue() + master_->AddValue() * static_cast<float>(owner_->Level() - 1);
}

// Value is the base even for an unopened treasure, so this is what tells an active skill from a
// locked one.
bool SacredTreasureSkillData::IsValidity() const { return owner_->IsOpen(); }

SacredTreasureStatusData::SacredTreasureStatusData(const Data::SacredTreasureStatusMasterData& master,
                                                   Data::SacredTreasureStatusSaveData save,
                                                   std::shared_ptr<platform::assets::SpriteAsset> icon)
    : master_(&master), save_(std::move(save)), icon_(std::move(icon)) {
  // Each skill keeps a pointer back to this treasure, so the treasure must not move once built;
  // the controller holds it through unique_ptr for that reason.
  for (const auto& row : master.SacredTreasureMasterDataList())
    skills_.push_back(std::make_unique<SacredTreasureSkillData>(row, *this));
}

// True as soon as the sum reaches the cap, not only beyond it: 3 owned plus 2 with a cap of 5
// already counts. The sum is made on a copy, so the argument stays unchanged.
bool SacredTreasureStatusData::OverCheck(const Utility::IReadOnlyNumeralEx& value) const {
  Utility::NumeralEx total(value);
  total.Add(Quantity());
  return total >= static_cast<double>(MaxLevel());
}

std::vector<const SkillData*> SacredTreasureStatusData::SkillDataList() const {
  std::vector<const SkillData*> list;
  for (const auto& s : skills_) list.push_back(s.get());
  return list;
}

// Built on first use and cached; LevelUp and MaxLevelUp drop the cache because the values in the
// text depend on the level. The returned reference points at the cached string, which a later
// rebuild overwrites.
const std::string& SacredTreasureStatusData::SkillText() const {
  if (!hasSkillText_) {
    skillText_.clear();
    bool first = true;
    for (const auto& s : skills_) {
      // Skipped before the separator is added, so an empty skill leaves no stray pause in the
      // text.
      if (s->GetSkillType() == SkillType::None) continue;
      if (!first) skillText_ += ScriptLocalization::Common::Pause();
      skillText_ += s->GetNoneRequestSkillText(false, false);
      first = false;
    }
    hasSkillText_ = true;
  }
  return skillText_;
}

void SacredTreasureStatusData::AddQuantity(int64_t count) {
  if (count <= 0) return;
  // Taken before the quantity changes, so that OnHas fires only when ownership really flips.
  const bool had = Has();
  // Added in 64 bits and capped before narrowing, so a large count cannot overflow the saved
  // int32_t. With 4 owned, a cap of 5 and 3 more, the result is 5 and the surplus is dropped.
  const int64_t total = std::min<int64_t>(static_cast<int64_t>(Quantity()) + count, MaxLevel());
  save_.SetQuantity(static_cast<int32_t>(total));
  // The first copy also opens the treasure at level 1, so listeners hear OnLevelUp before
  // OnChangeQuantity and OnHas.
  if (Level() == 0) {
    save_.SetLevel(1);
    OnLevelUp.Invoke();
  }
  OnChangeQuantity.Invoke();
  if (Has() != had) OnHas.Invoke();
}

void SacredTreasureStatusData::LevelUp() {
  if (IsMaxLevel() || !IsPossibleLevelUp()) return;
  save_.SetLevel(Level() + 1);
  hasSkillText_ = false;
  OnLevelUp.Invoke();
}

void SacredTreasureStatusData::MaxLevelUp() {
  if (IsMaxLevel() || !IsPossibleLevelUp()) return;
  // Each copy is worth one level, so level 1 with 4 copies jumps straight to 4 and raises a single
  // OnLevelUp. AddQuantity's cap keeps this within the maximum level.
  save_.SetLevel(Quantity());
  hasSkillText_ = false;
  OnLevelUp.Invoke();
}

void SacredTreasureStatusController::Initialize(ReincarnationController& reincarnationController,
                                                SkillManager& skillManager) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "SacredTreasureStatusController");
  const Data::ReincarnationMasterData* row = reincarnationController.ReincarnationMasterData();
  // Caps the stages that can drop boxes: a previous level stage of 300 gives 250. Without a row
  // the cap is 0, so no positive stage drops anything.
  sacredTreasureDropMaxStageId_ = row != nullptr ? row->PreviousDungeonLevelStageId() - 50 : 0;
  skillManager_ = &skillManager;
  treasures_.clear();
  const std::vector<Data::SacredTreasureStatusSaveData> saved = Store::LoadSacredTreasureStatusData();
  std::unordered_map<int32_t, const Data::SacredTreasureStatusSaveData*> savedById;
  // Points into saved, which must stay alive and unchanged while the map is used. If an id is
  // saved twice, the first row wins.
  for (const auto& s : saved) savedById.try_emplace(s.Id(), &s);
  ResourceManager* resources = AppRootResource();
  if (const auto* master = PlayerDataManager::MasterData()) {
    std::vector<const Data::SacredTreasureStatusMasterData*> rows;
    for (const auto& r : master->SacredTreasureStatusMasterDataList()) rows.push_back(&r);
    // Fixes treasures_ in ascending id order whatever the master order is; the seeded picks in
    // GetSacredBoxDrop index into lists built in this order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->Id() < b->Id(); });
    for (const auto* r : rows) {
      Data::SacredTreasureStatusSaveData save;
      if (const auto it = savedById.find(r->Id()); it != savedById.end()) {
        save = *it->second;
      } else {
        save.SetId(r->Id());
        save.SetLevel(0);
        save.SetQuantity(0);
      }
      auto icon = resources != nullptr ? resources->GetIconSacred(r->FileName()) : nullptr;
      auto treasure = std::make_unique<SacredTreasureStatusData>(*r, std::move(save), std::move(icon));
      // The hooks capture this controller, so it must stay at one address while its treasures
      // live. Each marks the data dirty before passing the event on, so a listener that saves at
      // once still gets the change written.
      treasure->OnHas += [this] {
        Dirty();
        OnHas.Invoke();
      };
      treasure->OnLevelUp += [this] {
        Dirty();
        OnLevelUp.Invoke();
      };
      treasure->OnChangeQuantity += [this] {
        Dirty();
        OnChangeQuantity.Invoke();
      };
      treasures_.push_back(std::move(treasure));
    }
  }
  boxList_ = Store::LoadSacredTreasureBoxData();
  sacredBoxDropSeed_ = Store::LoadBoxDropSeed();
  std::vector<ISkillParent*> owners;
  std::vector<int32_t> ids;
  for (const auto& t : treasures_) {
    owners.push_back(t.get());
    ids.push_back(t->Id());
  }
  skillManager.SetSkillData(owners);
  // Every treasure is equipped, opened or not; IsValidity on its skills marks the locked ones.
  skillManager.SetSkillEquip(ids);
  OnLevelUp += [this] { skillManager_->SkillUpdate(); };
  // Loading is not a change, so a save right after it writes nothing.
  isDirty_ = false;
}

SacredTreasureStatusData* SacredTreasureStatusController::GetData(int32_t id) const {
  for (const auto& t : treasures_)
    if (t->Id() == id) return t.get();
  return nullptr;
}

std::optional<AddedItemData> SacredTreasureStatusController::AddItem(int32_t id, int64_t count) {
  SacredTreasureStatusData* treasure = GetData(id);
  if (treasure == nullptr) return std::nullopt;
  // Built before AddQuantity so that it records the quantity held beforehand. It also takes the
  // requested count, not the part left after the cap.
  AddedItemData added(*treasure, count, static_cast<int64_t>(treasure->Quantity()));
  treasure->AddQuantity(count);
  return added;
}

std::vector<AddedItemData> SacredTreasureStatusController::AddItem(const std::vector<AddItemData>& list) {
  std::vector<AddedItemData> results;
  for (const AddItemData& data : list) {
    const Utility::INumeralEx* amount = data.Count();
    // A missing amount counts as 0: the entry still yields a result but adds nothing. Unknown ids
    // yield no result at all.
    const int64_t count = amount != nullptr ? Utility::IntegerEx(*amount).Value() : 0;
    if (auto added = AddItem(data.Id(), count)) results.push_back(std::move(*added));
  }
  return results;
}

// Only every tenth stage up to the cap can drop, and only after at least one reincarnation. The
// draws follow from the saved seed and the stage, so asking again with the same treasures, boxes
// and add rate gives the same answer instead of a new roll.
std::vector<int32_t> SacredTreasureStatusController::GetSacredBoxDrop(int32_t stageId, int32_t reincarnationCount) const {
  std::vector<int32_t> result;
  if (stageId % 10 > 0 || reincarnationCount < 1 || stageId > sacredTreasureDropMaxStageId_) return result;
  const auto* master = PlayerDataManager::MasterData();
  if (master == nullptr) return result;
  const Data::SacredBoxDropMasterData* drop = nullptr;
  // The last row at or below the stage wins, so the list has to be in ascending order: with rows
  // 10, 100 and 200, stage 150 uses row 100. The adjust rows below are chosen the same way by
  // reincarnation count.
  for (const auto& r : master->SacredBoxDropMasterDataList())
    if (r.StageId() <= stageId) drop = &r;
  const Data::SacredBoxAdjustMasterData* adjust = nullptr;
  for (const auto& r : master->SacredBoxAdjustMasterDataList())
    if (r.ReincarnationCount() <= reincarnationCount) adjust = &r;
  if (drop == nullptr || adjust == nullptr) return result;
  const TreasureBoxDropData rates(*drop, *adjust);

  platform::random::Generator& random = platform::random::App();
  // The generator is shared with the rest of the app. Its state is put back at the end, so the
  // seeded draws here do not disturb other rolls; a return added in between would have to restore
  // it too.
  const platform::random::State saved = random.GetState();
  random.InitState(sacredBoxDropSeed_);
  constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
  constexpr int32_t highest = std::numeric_limits<int32_t>::max();
  const int32_t hundreds = stageId / 100;
  const int32_t tens = stageId / 10 - 10 * hundreds;
  // Gives each stage its own point in the sequence: stage 230 has tens 3 and hundreds 2, so it
  // reseeds three times from its own output and then discards two draws. Changing the number or
  // order of draws changes what every saved seed yields.
  for (int32_t k = 0; k < tens; ++k) random.InitState(random.Range(lowest, highest));
  if (stageId >= 100)
    for (int32_t k = 0; k < hundreds; ++k) random.Range(lowest, highest);

  // The add rate moves the threshold, not the draw: with 0.02 extra, a roll of 0.06 passes where
  // 0.05 alone would fail.
  int32_t count = random.Value() <= sacredBoxDropAddRate_ + 0.05f ? 1 : 0;
  // Every hundredth stage gets a second roll at better odds plus one further box. That box goes
  // straight to a random treasure of the row's rarity that is neither owned nor waiting in a box,
  // or becomes an ordinary draw when there is none.
  if (stageId % 100 == 0) {
    if (random.Value() <= sacredBoxDropAddRate_ + 0.1f) ++count;
    bool guaranteed = false;
    if (drop->NeverGottenRarity() != RarityType::None) {
      std::vector<const SacredTreasureStatusData*> unseen;
      for (const auto& t : treasures_)
        if (t->Rarity() == drop->NeverGottenRarity() && t->Quantity() == 0 &&
            std::find(boxList_.begin(), boxList_.end(), t->Id()) == boxList_.end())
          unseen.push_back(t.get());
      if (!unseen.empty()) {
        result.push_back(unseen[static_cast<size_t>(random.Range(0, static_cast<int32_t>(unseen.size())))]->Id());
        guaranteed = true;
      }
    }
    if (!guaranteed) ++count;
  }

  const std::map<RarityType, float> table = rates.GetRateList();
  const auto total = table.find(RarityType::None);
  // Counts the copies already promised, both in unopened boxes and in this result, so the draws
  // below cannot exceed a treasure's cap.
  std::unordered_map<int32_t, int32_t> waiting;
  for (int32_t id : boxList_) ++waiting[id];
  for (int32_t id : result) ++waiting[id];
  for (int32_t box = 0; box < count; ++box) {
    const float x = random.Range(0.0f, total != table.end() ? total->second : 0.0f);
    RarityType rarity = RarityType::Common;
    // Walks from the rarest down and takes the first entry that reaches x, so the entries act as
    // cumulative thresholds. With God 1 and Ultimate 3, an x of 2 passes over God and picks
    // Ultimate; Common is what remains when none reaches x.
    for (RarityType r : {RarityType::God, RarityType::Ultimate, RarityType::Legend, RarityType::Epic, RarityType::Rare,
                         RarityType::Uncommon}) {
      const auto it = table.find(r);
      if (it != table.end() && it->second >= x) {
        rarity = r;
        break;
      }
    }
    std::vector<const SacredTreasureStatusData*> candidates;
    // With a cap of 5, 3 owned and 2 waiting make 5, so that treasure is no longer a candidate.
    for (const auto& t : treasures_)
      if (t->Rarity() == rarity && static_cast<int64_t>(t->Quantity()) + waiting[t->Id()] < t->MaxLevel())
        candidates.push_back(t.get());
    if (candidates.empty()) continue;  // this box is lost
    const int32_t id = candidates[static_cast<size_t>(random.Range(0, static_cast<int32_t>(candidates.size())))]->Id();
    result.push_back(id);
    ++waiting[id];
  }
  random.SetState(saved);
  return result;
}

// One entry per box, so an id may repeat.
void SacredTreasureStatusController::AddSacredBox(const std::vector<int32_t>& idList) {
  boxList_.insert(boxList_.end(), idList.begin(), idList.end());
  Dirty();
  OnAddSacredBox.Invoke();
}

std::vector<int32_t> SacredTreasureStatusController::OpenSacredBox() {
  std::vector<AddItemData> grants;
  std::vector<int32_t> fresh;
  std::set<int32_t> seen;
  for (int32_t id : boxList_) {
    grants.emplace_back(id, int64_t{1});
    const SacredTreasureStatusData* t = GetData(id);
    // Checked before the grants, since AddItem makes these treasures owned. Boxes 7, 7 and 9 with
    // only 9 already owned return just 7, once.
    if (t != nullptr && !t->Has() && seen.insert(id).second) fresh.push_back(id);
  }
  AddItem(grants);
  boxList_.clear();
  Dirty();
  return fresh;
}

bool SacredTreasureStatusController::HasAnySacredTreasure() const {
  return std::any_of(treasures_.begin(), treasures_.end(), [](const auto& t) { return t->Has(); });
}

void SacredTreasureStatusController::SaveSacredTreasureData() {
  // Recorded even when nothing is dirty, so the log shows the call and not whether data was
  // written.
  StateOrderLog::Record(StateOrderLog::Step::Save, "SacredTreasureStatusController");
  if (!isDirty_) return;
  std::vector<Data::SacredTreasureStatusSaveData> rows;
  rows.reserve(treasures_.size());
  for (const auto& t : treasures_) rows.push_back(t->SaveData());
  Store::SaveSacredTreasureStatusData(rows);
  Store::SaveSacredTreasureBoxData(boxList_);
  isDirty_ = false;
}

}  // namespace Orvane
