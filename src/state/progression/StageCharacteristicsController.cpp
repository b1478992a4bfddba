/*
 * Turns the current ranking league into a pair of skill lines, one positive and one negative, and
 * keeps a damage rate for each stage type. League or class events rebuild the pair, which is then
 * passed to the skill manager for a recount. Main skill updates rebuild the damage rates.
 * SetNowStageType decides which rate is in force and tells the lines their stage, on which their
 * validity depends.
 */
#include "state/progression/StageCharacteristicsController.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/engine/Log.h"
#include "state/characters/MainSkillManager.h"
#include "state/characters/SkillManager.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/StateOrderLog.h"
#include "state/progression/RankingBattleDataController.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

namespace {
// Relies on the enum values rising with the class.
bool FromLeagueClass(Orvane::RankingClass c) {
  return static_cast<int32_t>(c) >= static_cast<int32_t>(RankingBattleDataController::BattleCharacteristicsClass);
}
}  // namespace

// Each class from the threshold up has its own entry, and classes beyond the list use the last
// one. Two classes above the threshold reads entry 2 of five, but entry 1 of a list of two.
// Without a row or values it is 0.
float RankingBattleCharacteristicsData::Value() const {
  if (!row_ || row_->SkillValueList().empty()) return 0;
  const auto& list = row_->SkillValueList();
  const int32_t index = static_cast<int32_t>(rankingClass_) -
                        static_cast<int32_t>(RankingBattleDataController::BattleCharacteristicsClass);
  return list[static_cast<size_t>(std::clamp<int32_t>(index, 0, static_cast<int32_t>(list.size()) - 1))];
}

bool RankingBattleCharacteristicsData::IsValidity() const {
  return StageCharacteristicsData::IsValidity() && FromLeagueClass(rankingClass_);
}

// Keeps a pointer into the master table, so the row must outlive this object. Both fields are set
// before Initialize() so that it works on the new pair of values.
void RankingBattleCharacteristicsData::SetData(const Data::RankingSkillContentMasterData& row,
                                               Orvane::RankingClass rankingClass) {
  row_ = &row;
  rankingClass_ = rankingClass;
  Initialize();
}

StageCharacteristicsController::StageCharacteristicsController() {
  StateOrderLog::Record(StateOrderLog::Step::Create, "StageCharacteristicsController");
}

StageCharacteristicsController::~StageCharacteristicsController() { *alive_ = false; }

void StageCharacteristicsController::Initialize(MainSkillManager& mainSkillManager, SkillManager& skillManager,
                                                RankingBattleDataController& rankingBattleDataController) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "StageCharacteristicsController");
  mainSkillManager_ = &mainSkillManager;
  skillManager_ = &skillManager;
  rankingBattleDataController_ = &rankingBattleDataController;
  // Needs the pointers set above; without them the ranking rate would stay at 1.
  UpdateDamageRate();
  std::weak_ptr<bool> alive = alive_;
  // The handlers sit in other objects' events, so each holds a weak reference and does nothing
  // once it has expired.
  mainSkillManager.OnSkillUpdateCallback.Add([this, alive] {
    if (alive.lock()) UpdateDamageRate();
  });
  skillManager.AddSkillEquip(0);
  // On a first call the list is still empty, since only the handlers added below fill it.
  UpdateSkillContent();
  auto update = [this, alive] {
    if (alive.lock()) UpdateRankingBattleCharacteristics();
  };
  rankingBattleDataController.OnUpdateNowRankingClass.Add(update);
  rankingBattleDataController.OnUpdateRankingLeagueData.Add(update);
}

// The pointers are borrowed and end when the league lines are cleared.
std::vector<const SkillData*> StageCharacteristicsController::SkillDataList() const {
  std::vector<const SkillData*> list;
  list.reserve(rankingBattleCharacteristicsDataList_.size());
  for (const auto& data : rankingBattleCharacteristicsDataList_) list.push_back(data.get());
  return list;
}

const Utility::IReadOnlyNumeralEx& StageCharacteristicsController::GetDamageRate() const {
  return damageRate_[static_cast<size_t>(nowStageType_)];
}

// Only the ranking rate varies. A skill rate of 1.5 with a bonus count of 20 gives 1.5 * 1.2 =
// 1.8, multiplied again by the doping rate while the latched flag is set.
void StageCharacteristicsController::UpdateDamageRate() {
  Utility::NumeralEx ranking(1);
  if (mainSkillManager_ && rankingBattleDataController_) {
    ranking = mainSkillManager_->GetMultiplRate(SkillType::RankingBattleDamageUp) *
              (1.0f + static_cast<float>(rankingBattleDataController_->ConsecutivePlayBonusCount()) / 100.0f);
    ranking = ranking * (isRankingBattleDoping_ ? RankingBattleDataController::DopingAttackRate : 1.0f);
  }
  damageRate_[static_cast<size_t>(StageType::Normal)].value = Utility::NumeralEx(1);
  damageRate_[static_cast<size_t>(StageType::Dungeon)].value = Utility::NumeralEx(1);
  damageRate_[static_cast<size_t>(StageType::Ranking)].value = ranking;
  damageRate_[static_cast<size_t>(StageType::ComradeEvolution)].value = Utility::NumeralEx(1);
  OnDamageUpdate.Invoke();
}

void StageCharacteristicsController::UpdateRankingBattleCharacteristics() {
  if (!rankingBattleDataController_) return;
  const auto& league = rankingBattleDataController_->RankingLeagueData();
  // Without league data the present lines are left as they are.
  if (!league) return;
  const Orvane::RankingClass now = rankingBattleDataController_->NowRankingClass();
  if (!FromLeagueClass(now)) {
    rankingBattleCharacteristicsDataList_.clear();
  } else {
    // Stays null both without master data and without a matching id; either way the lines are
    // cleared.
    const Data::RankingSkillMasterData* row = nullptr;
    if (const auto* master = PlayerDataManager::MasterData()) {
      const auto& rows = master->RankingSkillMasterDataList();
      const auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.Id() == league->SkillId(); });
      if (it != rows.end()) row = &*it;
    }
    if (!row) {
      // A league skill the tables do not know grants nothing rather than a stale pair.
      platform::engine::Log::Error(fmt::format("ranking league skill {} has no row", league->SkillId()));
      rankingBattleCharacteristicsDataList_.clear();
    } else {
      // The pair is created once and then refilled in place, so its addresses hold until the next
      // clear.
      if (rankingBattleCharacteristicsDataList_.empty()) {
        rankingBattleCharacteristicsDataList_.push_back(std::make_unique<RankingBattleCharacteristicsData>());
        rankingBattleCharacteristicsDataList_.push_back(std::make_unique<RankingBattleCharacteristicsData>());
      }
      const auto& first = *rankingBattleCharacteristicsDataList_[0];
      // Both lines are always set together, so checking the first is enough. An unchanged pair
      // skips the recount.
      if (first.RankingSkillContentMasterData() == &row->Positive() && first.RankingClass() == now) return;
      rankingBattleCharacteristicsDataList_[0]->SetData(row->Positive(), now);
      rankingBattleCharacteristicsDataList_[1]->SetData(row->Negative(), now);
    }
  }
  // Must also follow a clear: the list of raw pointers still names the destroyed lines until it is
  // rebuilt here.
  UpdateSkillContent();
}

void StageCharacteristicsController::UpdateSkillContent() {
  stageCharacteristicsDataList_.clear();
  for (const auto& data : rankingBattleCharacteristicsDataList_) stageCharacteristicsDataList_.push_back(data.get());
  // The stage type goes in before the recount, because fresh lines have not been told it and their
  // validity depends on it.
  for (StageCharacteristicsData* data : stageCharacteristicsDataList_) data->SetNowStageType(nowStageType_);
  if (!skillManager_) return;
  skillManager_->SetSkillData(*this);
  skillManager_->SkillUpdate();
}

// The doping flag is read only on entering a ranking stage and then held, so a change during the
// stage does not alter the rate. OnDamageUpdate goes out once on either path, even when the type
// is unchanged.
void StageCharacteristicsController::SetNowStageType(Orvane::StageType type) {
  // Compared before nowStageType_ is overwritten below.
  const bool changed = type != nowStageType_;
  const bool latch = type == StageType::Ranking && changed;
  if (latch && rankingBattleDataController_) isRankingBattleDoping_ = rankingBattleDataController_->IsDopingEffect();
  nowStageType_ = type;
  for (StageCharacteristicsData* data : stageCharacteristicsDataList_) data->SetNowStageType(type);
  // The lines' validity follows the stage type, and the counter reads it only when it
  // recounts.
  if (changed && !stageCharacteristicsDataList_.empty() && skillManager_) skillManager_->SkillUpdate();
  // The ranking rate read the doping flag at its last rebuild: rebuild it with the latch.
  if (latch) UpdateDamageRate();
  else OnDamageUpdate.Invoke();
}

}  // namespace Orvane
