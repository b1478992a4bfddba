/*
 * Pairs comrade master rows with their saved state and reacts to what happens to each comrade.
 * Opening, evolving, changing knowledge or levelling marks the data dirty, brings the skill
 * manager up to date and then tells outside listeners. Initialize builds the list and must come
 * before ReleaseCheck, which ties locks and level limits to the player's progress. The rest
 * answers queries, among them building the battle stage of an evolution quest.
 */
#include "state/characters/ComradeStatusController.h"

#include <algorithm>

#include "state/characters/SkillManager.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/StateOrderLog.h"
#include "state/progression/StageDataController.h"
#include "store/groups/ItemGroups.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

namespace Store = Data::DataStore::Comrade;
using Utility::NumeralEx;

ComradeStatusController::ComradeStatusController() {
  StateOrderLog::Record(StateOrderLog::Step::Create, "ComradeStatusController");
}
ComradeStatusController::~ComradeStatusController() = default;

void ComradeStatusController::Initialize(StageDataController& stageDataController, SkillManager& skillManager) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "ComradeStatusController");
  stageDataController_ = &stageDataController;
  skillManager_ = &skillManager;
  comradeStatusDataList_.clear();
  const auto* master = PlayerDataManager::MasterData();
  if (master != nullptr) {
    // The first Attack row is shared by all comrades; it stays null when the master has none.
    const Data::LevelUpStatusMasterData* attackRow = nullptr;
    for (const auto& row : master->LevelUpStatusMasterDataList())
      if (row.StatusType() == HeroStatusType::Attack) {
        attackRow = &row;
        break;
      }
    std::vector<Data::ComradeStatusSaveData> saved = Store::LoadComradeStatusData();
    for (const auto& row : master->ComradeStatusMasterDataList()) {
      const auto it = std::find_if(saved.begin(), saved.end(), [&](const auto& s) { return s.Type() == row.Type(); });
      // A comrade without a saved row starts closed, at level 1 and with no evolution.
      Data::ComradeStatusSaveData save;
      if (it != saved.end()) {
        save = *it;
      } else {
        save.SetType(row.Type());
        save.SetLevel(1);
        save.SetEvolutionCount(0);
        save.SetIsOpen(false);
      }
      // The handlers below capture this reference, so the list must not move its elements when it
      // grows.
      ComradeStatusData& comrade = comradeStatusDataList_.emplace_back(row, std::move(save), attackRow);
      // The skill equipment and knowledge counts are brought up to date before OnComradeOpen, so
      // its listeners see the comrade already included.
      comrade.OnOpenCallback += [this] {
        OpenComrade();
        UpdateKnowledgeCount();
        OnComradeOpen.Invoke();
      };
      comrade.OnEvolutionCallback += [this, &comrade] {
        Dirty();
        UpdateKnowledgeCount();
        OnComradeEvolution.Invoke(comrade.Id());
      };
      comrade.OnChangeKnowledgeCallback += [this] {
        Dirty();
        UpdateKnowledgeCount();
      };
      comrade.OnLevelUpCallback += [this, &comrade] { UpdateComradeLevel(comrade); };
    }
  }
  knowleadgeCountList_.clear();
  // Gives each kind from None to Dark an entry, so a kind that nobody equips reads as 0 instead of
  // being absent.
  for (int32_t k = static_cast<int32_t>(KnowledgeType::None); k <= static_cast<int32_t>(KnowledgeType::Dark); ++k)
    knowleadgeCountList_[static_cast<KnowledgeType>(k)] = 0;
  UpdateKnowledgeCount();
  // Every comrade is registered as a skill owner, open or not; only the open ones are then
  // equipped.
  std::vector<ISkillParent*> owners;
  for (ComradeStatusData& comrade : comradeStatusDataList_) owners.push_back(&comrade);
  skillManager.SetSkillData(owners);
  skillManager.SetSkillEquip(OpenIds());
  SetMatatabiRate(1.0f);
}

std::vector<int32_t> ComradeStatusController::OpenIds() const {
  std::vector<int32_t> ids;
  for (const ComradeStatusData& comrade : comradeStatusDataList_)
    if (comrade.IsOpen()) ids.push_back(comrade.Id());
  return ids;
}

// Decides whether the comrade's present level stage is cleared. If its condition is unmet, it
// registers itself to run again once that condition is released, and then reads the stage afresh,
// since the comrade may have moved on.
void ComradeStatusController::LevelLimitCheck(PlayerDataManager& root, ComradeStatusData& comrade) {
  const Data::ComradeLevelMasterData* stage = comrade.NowLevelData();
  // No stage row means there is no condition to meet, so the limit counts as cleared.
  if (stage == nullptr) {
    comrade.SetClearLevelLimitRequest(true);
    return;
  }
  const ReleaseRequestType type = stage->RequestType();
  const float value = static_cast<float>(stage->RequestValue());
  const bool met = root.IsRelease(type, value);
  comrade.SetClearLevelLimitRequest(met);
  // The callback holds references to root and comrade, so both must still exist when it fires.
  if (!met) root.ReleaseCallback(type, value, [this, &root, &comrade] { LevelLimitCheck(root, comrade); });
}

// Locks or unlocks each comrade by its release condition and starts the watch on its level limit.
// It adds handlers on every call, so it belongs once after each Initialize.
void ComradeStatusController::ReleaseCheck(PlayerDataManager& root) {
  for (ComradeStatusData& comrade : comradeStatusDataList_) {
    if (root.IsRelease(comrade.GetReleaseRequestType(), comrade.ReleaseValue())) {
      comrade.Unlock();
    } else {
      // An unmet condition leaves a callback that unlocks the comrade later without another
      // ReleaseCheck.
      root.ReleaseCallback(comrade.GetReleaseRequestType(), comrade.ReleaseValue(), [&comrade] { comrade.Unlock(); });
      comrade.Lock();
    }
    LevelLimitCheck(root, comrade);
    // Needed because each new level stage has its own condition; the direct call above covers only
    // the present one.
    comrade.OnChangeLevelLimitCallback += [this, &root, &comrade] { LevelLimitCheck(root, comrade); };
  }
}

void ComradeStatusController::SetMatatabiRate(float rate) {
  // An unchanged rate is not passed on to the comrades.
  if (rate == matatabiRate_) return;
  matatabiRate_ = rate;
  for (ComradeStatusData& comrade : comradeStatusDataList_) comrade.SetMatatabiRate(rate);
}

ComradeStatusData* ComradeStatusController::GetComrade(int32_t id) {
  for (ComradeStatusData& comrade : comradeStatusDataList_)
    if (comrade.Id() == id) return &comrade;
  return nullptr;
}
const ComradeStatusData* ComradeStatusController::GetComrade(int32_t id) const {
  for (const ComradeStatusData& comrade : comradeStatusDataList_)
    if (comrade.Id() == id) return &comrade;
  return nullptr;
}

void ComradeStatusController::GetStrengRate(int32_t stageId, NumeralEx& hitPointRate, NumeralEx& attackRate,
                                            NumeralEx& bossHitPointRate, NumeralEx& bossAttackRate) const {
  // Leaves the four rates as the caller set them, so callers should give them usable values first.
  if (stageDataController_ == nullptr) return;
  const BattleStageStatusData v = stageDataController_->GetBattleStageStatusData(stageId);
  hitPointRate = v.HitPointRate;
  attackRate = v.AttackRate;
  bossHitPointRate = v.BossHitPointRate;
  bossAttackRate = v.BossAttackRate;
}

// Builds the stage of one evolution step, or returns null when the comrade, the master data, the
// step or its quest is not found. Whether the comrade is open plays no part.
std::unique_ptr<ComradeEvolutionBattleStageData> ComradeStatusController::GetEvolutionQuestBattleStageData(
    ComradeType type, int32_t evolutionCount) const {
  const ComradeStatusData* comrade = GetComrade(static_cast<int32_t>(type));
  const auto* master = PlayerDataManager::MasterData();
  if (comrade == nullptr || master == nullptr) return nullptr;
  const auto& rows = comrade->EvolutionDataList();
  // Steps count from 1: with three rows, 1 to 3 are valid and step 1 reads rows[0].
  if (evolutionCount < 1 || evolutionCount > static_cast<int32_t>(rows.size())) return nullptr;
  const auto& r = rows[static_cast<std::size_t>(evolutionCount - 1)];
  const auto& quests = master->ComradeEvolutionQuestMasterDataList();
  const auto quest = std::find_if(quests.begin(), quests.end(), [&](const auto& q) { return q.Id() == r.EvolutionQuestId(); });
  if (quest == quests.end()) return nullptr;
  // Neutral factors, which remain when no stage controller is set.
  NumeralEx hp(1.0), atk(1.0), bossHp(1.0), bossAtk(1.0);
  GetStrengRate(quest->StrongStageId(), hp, atk, bossHp, bossAtk);
  std::vector<EnemyGroupData> groups;
  for (const auto& g : quest->NormalGroup()) groups.emplace_back(g.EnemyAppearanceDataList(), EnemyType::Normal, false);
  // The boss group goes last, after the normal groups in their master order, and is the only one
  // built with true.
  groups.emplace_back(quest->BossGroup().EnemyAppearanceDataList(), EnemyType::Normal, true);
  return std::make_unique<ComradeEvolutionBattleStageData>(type, evolutionCount, quest->BattleTime(), std::move(groups),
                                                           quest->BackgroundFileName(), r.QuestName(), hp, atk, bossHp,
                                                           bossAtk);
}

void ComradeStatusController::OpenComrade() {
  Dirty();
  // Passes the full list of open ids, not just the new one.
  if (skillManager_ != nullptr) skillManager_->SetSkillEquip(OpenIds());
  UpdateKnowledgeCount();
}

void ComradeStatusController::UpdateComradeLevel(ComradeStatusData& comrade) {
  Dirty();
  // Skills are updated before the two events, so listeners read values that already include the
  // new level.
  if (skillManager_ != nullptr) skillManager_->SkillUpdate();
  OnComradeLevelUp.Invoke(comrade);
  OnComradeLevelUpCallback.Invoke(comrade.Type());
}

// Counts equipped knowledge by kind over open comrades: two open ones with Dark and a closed one
// with Dark give 2. It recounts from zero, so it can run after any change without drifting.
void ComradeStatusController::UpdateKnowledgeCount() {
  // Zeroes the values and keeps the keys, so the entries made in Initialize survive.
  for (auto& entry : knowleadgeCountList_) entry.second = 0;
  for (const ComradeStatusData& comrade : comradeStatusDataList_) {
    if (!comrade.IsOpen()) continue;
    // The cast is unchecked: every entry of this list must be a KnowledgeStatusData.
    for (const SkillData* knowledge : comrade.EquipKnowledgeStatusDataList())
      ++knowleadgeCountList_[static_cast<const KnowledgeStatusData*>(knowledge)->GetKnowledgeType()];
  }
  // Follows the recount, so an update that reads the counts gets the new ones. The event after it
  // fires even if no count changed.
  if (skillManager_ != nullptr) skillManager_->SkillUpdate();
  OnChangeKnowledge.Invoke();
}

int32_t ComradeStatusController::OpenComradeCount() const { return static_cast<int32_t>(OpenIds().size()); }

// An unknown id gives 0, the same as a comrade that has not evolved.
int32_t ComradeStatusController::GetComradeEvolutionCount(int32_t id) const {
  const ComradeStatusData* comrade = GetComrade(id);
  return comrade != nullptr ? comrade->EvolutionCount() : 0;
}

int32_t ComradeStatusController::GetComradeLevel(ComradeType comradeType) const {
  const ComradeStatusData* comrade = GetComrade(static_cast<int32_t>(comradeType));
  // 0 means closed or unknown. A closed comrade's own row may already say level 1, so the open
  // test matters.
  return comrade != nullptr && comrade->IsOpen() ? comrade->Level() : 0;
}

void ComradeStatusController::SaveComradeData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "ComradeStatusController");
  if (!isDirty_) return;
  std::vector<Data::ComradeStatusSaveData> rows;
  for (const ComradeStatusData& comrade : comradeStatusDataList_) rows.push_back(comrade.SaveData());
  Store::SaveComradeStatusData(rows);
  // Cleared only after the write, so an exception in it leaves the data marked for the next save.
  isDirty_ = false;
}

}  // namespace Orvane
