/*
 * Gives dungeon enemies their special hit points, item showers and level climbing. The gold wall
 * only sets the enemy's parameters once, in its constructor. The other two subscribe to the
 * enemy's damage callback and work from there: one turns each hit into a number of dropped items,
 * the other refills the enemy with the next level's values whenever its hit points run out. Both
 * read the enemy's parameters after the hit, so the damage must be applied before the callback is
 * raised.
 */
#include "battle/core/EnemyAttachments.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/core/AttackRelay.h"
#include "battle/core/BattleObjectManager.h"
#include "battle/core/BattleUtility.h"
#include "battle/core/ChallengeEnemyAttachment.h"
#include "battle/core/EnemyUnit.h"
#include "platform/engine/Log.h"
#include "platform/random/Random.h"
#include "state/progression/DungeonDataController.h"
#include "state/progression/StageDataController.h"

namespace Orvane::MainGame {

using Utility::NumeralEx;

GoldDungeonWallEnemyAttachment::GoldDungeonWallEnemyAttachment(EnemyUnit& enemyUnit,
                                                               const DungeonDataController& dungeonDataController) {
  const DungeonData* gold = dungeonDataController.GetStatusData(DungeonType::GoldDungeon);
  const Data::DungeonLevelMasterData* row = gold != nullptr ? gold->GetLevelData(gold->SelectLevel()) : nullptr;
  // When the selected level has no row, the row from IncrementLevelData stands in; with neither,
  // the enemy keeps the parameters it came with.
  if (row == nullptr && gold != nullptr) row = gold->IncrementLevelData();
  if (row == nullptr) {
    platform::engine::Log::Error("gold wall: no dungeon level row for the selected level");
    return;
  }
  EnemyParameter& p = enemyUnit.SoldierParameter();
  p.SetStatus(NumeralEx(static_cast<double>(row->GoldDungeonWallArmor())), NumeralEx(0));
  p.SetDefenceRate(1.0f);
}

ItemDropEnemyAttachment::ItemDropEnemyAttachment(EnemyUnit& enemyUnit, DropItemObject::ItemType itemType,
                                                 int32_t itemCount)
    : enemyUnit_(enemyUnit), itemType_(itemType), itemCount_(itemCount), totalItemCount_(itemCount) {
  // The handler holds a bare pointer to this attachment, which therefore has to live for as long
  // as the enemy can still raise the callback.
  enemyUnit.OnReceaveDamageCallback.Add([this](const AttackRelay& relay) { OnReceaveDamage(relay.Damage()); });
}

// Drops items in proportion to the damage. With 10 items and 1000 maximum hit points, a hit for
// 250 shows floor(250 * 10 / 1000) = 2 and leaves 8. If that same hit kills, the 8 left and a
// bonus of 6 are added, 16 in all. Fractions are not carried from hit to hit: a hit for 90 shows
// none, and what was lost this way comes out with the killing blow.
void ItemDropEnemyAttachment::OnReceaveDamage(const NumeralEx& damage) {
  const NumeralEx max = enemyUnit_.SoldierParameter().MaxHitPoint();
  int64_t n = 0;
  if (max > 0.0) {
    // Multiplied before the division, so a whole share is not floored one below.
    const NumeralEx share = NumeralEx::Floor(damage * itemCount_ / max);
    // Compared as big numbers before the cast, since a huge overkill would not fit in 64 bits.
    n = share >= static_cast<double>(totalItemCount_) ? totalItemCount_ : static_cast<int64_t>(share);
  }
  n = std::clamp<int64_t>(n, 0, totalItemCount_);
  totalItemCount_ -= static_cast<int32_t>(n);
  if (!enemyUnit_.IsAlive())
    // Six tenths rounded up in whole numbers: 0.6f times 100 is a hair above 60.
    n += totalItemCount_ + (static_cast<int64_t>(itemCount_) * 6 + 9) / 10;
  // Stored before the early return, so the count is right even when there is no battle to draw the
  // items in.
  lastDropCount_ = static_cast<int32_t>(n);
  BattleUtility* utility = BattleUtility::Current();
  if (utility == nullptr || utility->BattleObject() == nullptr) return;
  auto& random = platform::random::App();
  const Vector3 centre = enemyUnit_.AnimationCenter();
  for (int64_t i = 0; i < n; ++i) {
    auto* drop = utility->BattleObject()->GetBattleObject<DropItemObject>(0);
    // Drawn into locals so the shared random source is read in a fixed order; inside the call the
    // order of the arguments would be open.
    const float x = random.Range(-30.0f, 30.0f);
    const float y = random.Range(-5.0f, 85.0f);
    const float z = random.Range(-30.0f, 30.0f);
    drop->SetDropItem(itemType_, centre, Vector3{x, y, z}, random.Range(-720.0f, 720.0f));
  }
}

// ---- the challenge enemy ----

ChallengeEnemyAttachment::ChallengeEnemyAttachment(EnemyUnit& enemyUnit,
                                                   const StageDataController& stageDataController,
                                                   const DungeonData& dungeonStatusData)
    : enemyUnit_(enemyUnit), stageDataController_(stageDataController), dungeonStatusData_(dungeonStatusData) {
  // Prepares the levels already cleared and AddCount more, so most climbs need no new entries.
  AddData(dungeonStatusData.ClearMaxLevel() + AddCount);
  if (!parameterList_.empty()) {
    EnemyParameter& p = enemyUnit.SoldierParameter();
    p.SetStatus(parameterList_[0].HitPointRate, parameterList_[0].AttackRate);
    // Named through the base because EnemyParameter has its own Initialize with other arguments.
    // It must follow SetStatus, as it fills the hit points from the new values.
    p.SoldierParameterBase::Initialize();
  }
  enemyUnit.OnReceaveDamageCallback.Add([this](const AttackRelay&) { OnReceaveDamage(); });
}

// Appends entries; index i belongs to dungeon level i + 1. Hit points are stored as the growth
// over the level before, attack as the full value. Boss rates of 100, 150 and 230 give 100, 50 and
// 80; if the fourth is again 230, the growth is 0 and the last entry's 80 is repeated, so a flat
// stretch does not yield an empty level.
void ChallengeEnemyAttachment::AddData(int32_t count) {
  if (count <= 0) return;
  parameterList_.reserve(parameterList_.size() + static_cast<size_t>(count));
  auto boss = [this](int64_t dungeonLevel) {
    // Levels are counted in 64 bits and capped here, so n + 1 cannot overflow the 32-bit level.
    const auto level = static_cast<int32_t>(std::min<int64_t>(dungeonLevel, std::numeric_limits<int32_t>::max()));
    const auto& s = stageDataController_.GetStageStatusData(dungeonStatusData_.GetStageId(level));
    return std::pair<const NumeralEx&, const NumeralEx&>(s.BossHitPointRate, s.BossAttackRate);
  };
  if (parameterList_.empty()) {
    auto [hp, attack] = boss(1);
    parameterList_.push_back({hp, attack});
    --count;
  }
  for (; count > 0; --count) {
    const auto n = static_cast<int64_t>(parameterList_.size());
    auto [hp, attack] = boss(n + 1);
    const NumeralEx previous = boss(n).first;
    NumeralEx growth = hp - previous;
    if (!(growth > 0.0)) growth = parameterList_.back().HitPointRate;
    parameterList_.push_back({growth, attack});
  }
}

void ChallengeEnemyAttachment::OnReceaveDamage() {
  EnemyParameter& p = enemyUnit_.SoldierParameter();
  if (!(p.MaxHitPoint() > 0.0)) {
    // Stuck on a level without hit points: it stays there, full.
    p.SoldierParameterBase::Initialize();
    return;
  }
  if (p.HitPointRate() > 0) return;
  while (p.HitPointRate() <= 0) {
    // Hit points never fall below 0, so nothing carries over to the new level.
    ++level_;
    // The list is extended on demand, so the climb has no last level.
    if (static_cast<size_t>(level_) >= parameterList_.size()) AddData(AddCount);
    const Parameter& next = parameterList_[static_cast<size_t>(level_)];
    p.SetStatus(next.HitPointRate, next.AttackRate);
    p.SoldierParameterBase::Initialize();
    if (!(p.MaxHitPoint() > 0.0)) {
      // A level without hit points would climb for ever: stay on it, full.
      platform::engine::Log::Error("challenge enemy: level " + std::to_string(level_) + " has no hit points");
      OnChangeLevel.Invoke();
      return;
    }
    // Invoked once the new status is in place, so a listener reads the new level and its full hit
    // points.
    OnChangeLevel.Invoke();
  }
}

}  // namespace Orvane::MainGame
