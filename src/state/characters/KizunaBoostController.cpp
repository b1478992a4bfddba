/*
 * Runs a tree of boost nodes that are levelled with points earned from comrades. Neither the
 * points earned nor those spent are stored: both are summed anew from comrade levels and node
 * levels, and SetAvailable publishes the difference. Initialize builds the nodes, links each to
 * its prerequisites, and registers the controller as a single owner of all their skill lines. A
 * node's level-up then flows back through its callback to renew points, total level and skills.
 */
#include "state/characters/KizunaBoostController.h"

#include <algorithm>
#include <limits>

#include "state/characters/ComradeStatusController.h"
#include "state/characters/SkillManager.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/StateOrderLog.h"
#include "store/groups/ItemGroups.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

namespace Store = Data::DataStore::Comrade;

// Fits the saved level to the master row before the skill is initialized: above the maximum it is
// lowered, below 0 it becomes 0. Infinite nodes have no upper trim.
KizunaBoostData::KizunaBoostData(const Data::KizunaBoostMasterData& master, Data::KizunaBoostSaveData save)
    : master_(&master), save_(std::move(save)) {
  if (!IsInfinite() && save_.Level() > master_->MaxLevel()) save_.SetLevel(master_->MaxLevel());
  if (save_.Level() < 0) save_.SetLevel(0);
  SkillData::Initialize();
}

// Level 1 gives the base alone. With base 5 and rising 2, level 0 gives 0, level 1 gives 5 and
// level 3 gives 9.
float KizunaBoostData::Value() const {
  if (Level() <= 0) return 0.0f;
  return BaseValue() + RisingValue() * static_cast<float>(Level() - 1);
}

// The value one level up, so a node at level 0 shows its base value; a maxed node shows its
// present one.
float KizunaBoostData::GetNextValue() const {
  if (IsMaxLevel()) return Value();
  return BaseValue() + RisingValue() * static_cast<float>(Level());
}

// Infinite nodes stop at the largest int, which keeps Level() + 1 in LevelUp from overflowing.
bool KizunaBoostData::IsMaxLevel() const {
  return IsInfinite() ? Level() == std::numeric_limits<int32_t>::max() : Level() >= MaxLevel();
}

// True for a node without prerequisites, since all_of accepts an empty list.
bool KizunaBoostData::IsActive() const {
  return std::all_of(sources_.begin(), sources_.end(), [](const KizunaBoostData* s) { return s->IsMaxLevel(); });
}

// Tests the level cap alone; prerequisites and the point balance are for the caller to check
// first.
void KizunaBoostData::LevelUp() {
  if (IsMaxLevel()) return;
  save_.SetLevel(Level() + 1);
  OnLevelUpCallback.Invoke();
}

void KizunaBoostData::SetSourceBoost(const std::vector<KizunaBoostData*>& sources) {
  sources_ = sources;
  if (IsActive()) return;
  // A maxed node cannot level again, so this fires once: when the last prerequisite maxes.
  for (KizunaBoostData* source : sources_)
    source->OnLevelUpCallback += [this] {
      if (IsActive()) OnOpen.Invoke();
    };
}

KizunaBoostController::KizunaBoostController() {
  StateOrderLog::Record(StateOrderLog::Step::Create, "KizunaBoostController");
}
KizunaBoostController::~KizunaBoostController() = default;

void KizunaBoostController::Initialize(ComradeStatusController& comradeStatusController, SkillManager& skillManager) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "KizunaBoostController");
  skillManager_ = &skillManager;
  comrades_ = &comradeStatusController;
  for (ComradeStatusData& comrade : comradeStatusController.ComradeStatusDataList()) {
    comrade.OnOpenCallback += [this] { UpdateKizunaPoint(); };
    comrade.OnLevelUpCallback += [this] { UpdateKizunaPoint(); };
  }
  nodes_.clear();
  if (const auto* master = PlayerDataManager::MasterData()) {
    const std::vector<Data::KizunaBoostSaveData> saved = Store::LoadKizunaBoostData();
    for (const auto& row : master->KizunaBoostMasterDataList()) {
      const auto it = std::find_if(saved.begin(), saved.end(), [&](const auto& s) { return s.Id() == row.Id(); });
      Data::KizunaBoostSaveData save;
      if (it != saved.end()) {
        save = *it;
      } else {
        save.SetId(row.Id());
        save.SetLevel(0);
      }
      KizunaBoostData& node = nodes_.emplace_back(row, std::move(save));
      // Points, total level and skills are renewed before the controller's own event, so its
      // listeners see finished figures.
      node.OnLevelUpCallback += [this] {
        Dirty();
        UpdateUseKizunaPoint();
        UpdateTotalLevel();
        if (skillManager_ != nullptr) skillManager_->SkillUpdate();
        OnLevelUpCallback.Invoke();
      };
    }
  }
  // A second pass, because a node may name one that comes later in the table. The links are raw
  // pointers, so nodes_ must not move its elements from here on.
  for (KizunaBoostData& node : nodes_) {
    std::vector<KizunaBoostData*> sources;
    for (KizunaBoostData& other : nodes_) {
      const auto& ids = node.ConnectIdList();
      if (std::find(ids.begin(), ids.end(), other.Id()) != ids.end()) sources.push_back(&other);
    }
    node.SetSourceBoost(sources);
  }
  scrollScale_ = Store::LoadKizunaBoostScrollScale();
  UpdateKizunaPoint();
  UpdateUseKizunaPoint();
  UpdateTotalLevel();
  skillManager.SetSkillData(*this);
  // The controller is the only owner of its source, hence id 0; it is equipped for good once its
  // lines are registered.
  skillManager.AddSkillEquip(0);
}

std::vector<const SkillData*> KizunaBoostController::SkillDataList() const {
  std::vector<const SkillData*> list;
  for (const KizunaBoostData& node : nodes_) list.push_back(&node);
  return list;
}

KizunaBoostData* KizunaBoostController::Get(int32_t id) {
  for (KizunaBoostData& node : nodes_)
    if (node.Id() == id) return &node;
  return nullptr;
}

// Raises the event only when the balance really changed.
void KizunaBoostController::SetAvailable() {
  const int64_t available = totalKizunaPoint_ - useKizunaPoint_;
  if (available == kizunaPoint_) return;
  kizunaPoint_ = available;
  OnChangeKizunaPoint.Invoke();
}

void KizunaBoostController::UpdateKizunaPoint() {
  // 64 bits: levels reach the int limit on several comrades at once.
  int64_t total = 0;
  if (comrades_ != nullptr)
    for (const ComradeStatusData& comrade : comrades_->ComradeStatusDataList()) {
      if (!comrade.IsOpen()) continue;
      const auto& rows = comrade.EvolutionDataList();
      const int64_t half = rows.empty() ? 0 : rows.front().RequestLevel() / 2;
      // An open comrade gives its level plus half its first evolution's request level, less 1:
      // level 30 with a request level of 20 gives 39. Without evolution rows, level 1 gives 0.
      total += static_cast<int64_t>(comrade.Level()) + half - 1;
    }
  totalKizunaPoint_ = total;
  SetAvailable();
}

void KizunaBoostController::UpdateUseKizunaPoint() {
  int64_t used = 0;
  // Each level of a node costs the same, so the spent points follow from the level; the product is
  // widened before it can overflow.
  for (const KizunaBoostData& node : nodes_) used += static_cast<int64_t>(node.ConsumPoint()) * node.Level();
  useKizunaPoint_ = used;
  SetAvailable();
}

void KizunaBoostController::UpdateTotalLevel() {
  int64_t total = 0;
  for (const KizunaBoostData& node : nodes_) total += node.Level();
  // Held at the largest int, because a few infinite nodes can exceed it together.
  totalLevel_ = static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
}

void KizunaBoostController::SetScrollScale(float scale) {
  scrollScale_ = scale;
  Dirty();
}

// Writes every node, including those at level 0, and clears the flag only after both store calls.
void KizunaBoostController::SaveKizunaBoostData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "KizunaBoostController");
  if (!isDirty_) return;
  Store::SaveKizunaBoostScrollScale(scrollScale_);
  std::vector<Data::KizunaBoostSaveData> rows;
  for (const KizunaBoostData& node : nodes_) rows.push_back(node.SaveData());
  Store::SaveKizunaBoostData(rows);
  isDirty_ = false;
}

}  // namespace Orvane
