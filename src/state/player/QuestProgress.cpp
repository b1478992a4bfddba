// The two bindings of the quests to the game events their progress kinds name: the
// level binding (daily, beginner and pass quests) writes the state it reads, the
// counting binding (repeat quests) adds what each event reports. Every write goes
// through the quest's SetValue, so caps, release gates and events apply.
#include <algorithm>
#include <limits>

#include "services/AdManager.h"
#include "shell/AppRootAccess.h"
#include "state/characters/ArmorStatusController.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/HeroStatusController.h"
#include "state/characters/HiddenTreasureStatusController.h"
#include "state/characters/KizunaBoostController.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/characters/TacticsStatusController.h"
#include "state/characters/WeaponStatusController.h"
#include "state/player/QuestDataController.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/CanningController.h"
#include "state/progression/DungeonDataController.h"
#include "state/progression/GachaDataController.h"
#include "state/progression/StageDataController.h"

namespace Orvane {

namespace {

using M = MissionType;

// Totals are built in 64 bits and pinned to the int32_t range here: 3,000,000,000 becomes
// 2,147,483,647 instead of wrapping to a negative number.
int32_t Clamped(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// "+ n": added in 64 bits, so a large count cannot wrap before the cap holds it.
void Add(IQuestData& quest, int64_t count) { quest.SetValue(Clamped(int64_t{quest.Value()} + count)); }

// Names the controller whose item-point level the type follows. Both bindings use the result as an
// else-if condition, so nullptr for any other type passes the choice on to the branches below it.
LevelUpItemStatusController* ItemPointOwner(M type, WeaponStatusController& weapon, ArmorStatusController& armor,
                                            SpecialMoveStatusController& move, TacticsStatusController& tactics) {
  switch (type) {
    case M::AssauleLevel: return &weapon;
    case M::HeartLevel: return &armor;
    case M::SmashLevel: return &move;
    case M::StrategyLevel: return &tactics;
    default: return nullptr;
  }
}

}  // namespace

// Chooses one branch by progress kind and subscribes handlers to the event behind it. Where a
// handler re-reads state, a repeated event writes the same number again; where it calls Add, each
// event counts, so binding one quest twice would double its gains. The handlers keep the raw quest
// pointer, so the quest must stay at its address while those events can fire. A kind that matches
// no branch leaves the quest unbound.
void QuestDataController::LevelBinding(IQuestData& quest) {
  IQuestData* q = &quest;
  const M type = quest.MissionType();
  // Several kinds are numbered in runs, and subtracting a run's offset gives the enum value or id
  // of the object to watch.
  const auto number = static_cast<int32_t>(type);
  // Writes the current state at once, then re-reads it at every event. The event's arguments are
  // ignored, so one helper fits events of any signature.
  auto bindState = [q](auto read, auto& event) {
    q->SetValue(read());
    event += [q, read](auto&&...) { q->SetValue(read()); };
  };
  // Like bindState but without the first write: the quest keeps the value it has until the event
  // next fires.
  auto followState = [q](auto read, auto& event) { event += [q, read](auto&&...) { q->SetValue(read()); }; };
  // For events that report an amount: n is added to the quest's value, and nothing is read at
  // binding.
  auto count = [q](auto& event) { event += [q](int32_t n) { Add(*q, n); }; };

  if (type == M::StageProgress) {
    StageDataController* stage = stageDataController_;
    bindState([stage] { return stage->MaxStageId(); }, stage->OnChangeMaxStage);
  } else if (number >= 2 && number <= 9) {
    // Kinds 2 to 9 map to status types 1 to 8, so kind 4 follows type 3. A type without data
    // leaves the quest unbound.
    if (HeroLevelUpStatusData* stat = heroStatusController_->GetLevelUpData(static_cast<HeroStatusType>(number - 1)))
      bindState([stat] { return stat->Level(); }, stat->OnLevelUpCallback);
  } else if (type == M::EnemyClash) {
    // Without an event source the quest simply does not move. The weak token expires with the
    // controller, and the handler tests it before touching q, which would be gone by then.
    if (enemyEvents_ != nullptr)
      enemyEvents_->OnEnemyDefeated() += [q, alive = std::weak_ptr<bool>(alive_)](MainGame::SoldierUnitBase&) {
        if (!alive.expired()) Add(*q, 1);
      };
  } else if (number >= 11 && number <= 15) {
    // Kinds 11 to 15 map to dungeon types 1 to 5. These add the count each clear reports, unlike
    // kinds 46 to 49 below, which read the highest level cleared.
    if (DungeonData* dungeon = dungeonDataController_->GetStatusData(static_cast<DungeonType>(number - 10)))
      count(dungeon->OnDungeonClear);
  } else if (number >= 16 && number <= 25) {
    // Kinds 16 to 25 map to comrade ids 1 to 10.
    if (ComradeStatusData* comrade = comradeStatusController_->GetComrade(number - 15))
      bindState([comrade] { return comrade->Level(); }, comrade->OnLevelUpCallback);
  } else if (type == M::ComradeLevel) {
    ComradeStatusController* comrades = comradeStatusController_;
    // Counts levels gained above the first, over open comrades only: open ones at levels 5 and 3
    // beside a closed one give 4 + 2 = 6.
    auto gained = [comrades] {
      int64_t sum = 0;
      for (const ComradeStatusData& c : comrades->ComradeStatusDataList())
        if (c.IsOpen()) sum += c.Level() - 1;
      return Clamped(sum);
    };
    // Each comrade has its own event, so the quest subscribes to all of them; whichever fires, the
    // whole sum is taken again.
    for (ComradeStatusData& comrade : comrades->ComradeStatusDataList()) followState(gained, comrade.OnLevelUpCallback);
  } else if (LevelUpItemStatusController* owner = ItemPointOwner(type, *weaponStatusController_, *armorStatusController_,
                                                                  *specialMoveStatusController_,
                                                                  *tacticsStatusController_)) {
    followState([owner] { return owner->ItemPointLevel(); }, owner->OnItemPointLevelUp);
  } else if (type == M::CollectorLevel) {
    HiddenTreasureStatusController* hidden = hiddenTreasureStatusController_;
    followState([hidden] { return hidden->CollectorLevel(); }, hidden->OnCollectorLevelUp);
  } else if (number >= 32 && number <= 34) {
    // Kinds 32 to 34 map to gacha types 1 to 3, each following the total of its own pool.
    if (GachaData* gacha = gachaDataController_->GetGachaData(static_cast<GachaType>(number - 31)))
      bindState([gacha] { return gacha->TotalCount(); }, gacha->OnLottery);
  } else if (type == M::LoginCount) {
    // Written once, at binding, with no event behind it: a login count that changes later reaches
    // the quest only when it is bound again.
    quest.SetValue(userStatusManager_->LoginCount());
  } else if (type == M::AdVideoCount) {
    if (AdManager* ads = CurrentAdManager())
      ads->OnCompletedAdVideo().Connect([q, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired()) Add(*q, 1);
      });
  } else if (type == M::KizunaboostReinforceCount) {
    KizunaBoostController* bonds = kizunaBoostController_;
    bindState(
        [bonds] {
          // Unlike the comrade and treasure sums, this takes each node's full level, with nothing
          // subtracted.
          int64_t sum = 0;
          for (const KizunaBoostData& node : bonds->KizunaBoostDataList()) sum += node.Level();
          return Clamped(sum);
        },
        bonds->OnLevelUpCallback);
  } else if (type == M::HiddenTreasureReleaseCount) {
    HiddenTreasureStatusController* hidden = hiddenTreasureStatusController_;
    bindState(
        [hidden] {
          return static_cast<int32_t>(std::count_if(hidden->HiddenTreasureStatusDataList().begin(),
                                                    hidden->HiddenTreasureStatusDataList().end(),
                                                    [](const auto& t) { return t->Has(); }));
        },
        hidden->OnOpen);
  } else if (type == M::HiddenTreasureReinforceCount) {
    HiddenTreasureStatusController* hidden = hiddenTreasureStatusController_;
    bindState(
        [hidden] {
          // Only owned treasures count, each by its levels above the first: owned ones at levels 4
          // and 1 give 3 + 0 = 3.
          int64_t sum = 0;
          for (const auto& t : hidden->HiddenTreasureStatusDataList())
            if (t->Has()) sum += t->Level() - 1;
          return Clamped(sum);
        },
        hidden->OnLevelUp);
  } else if (type == M::CanningCount) {
    CanningController* cans = canningController_;
    bindState([cans] { return cans->TotalCount(); }, cans->OnActive);
  } else if (type == M::Summon) {
    // The pools of the three kinds as they are at binding; a guardian draw re-reads
    // the same sum.
    std::vector<GachaData*> pools;
    // A kind without pool data is left out here, so the reader below can dereference every pointer
    // it holds.
    for (int32_t kind = 1; kind <= 3; ++kind)
      if (GachaData* gacha = gachaDataController_->GetGachaData(static_cast<GachaType>(kind))) pools.push_back(gacha);
    // The reader carries its own copy of the pointer list, since the local vector ends with this
    // call. It hangs on the controller's event rather than on each pool's, so one subscription is
    // enough.
    bindState(
        [pools] {
          int64_t sum = 0;
          for (const GachaData* gacha : pools) sum += gacha->TotalCount();
          return Clamped(sum);
        },
        gachaDataController_->OnLottery);
  } else if (type == M::DailyQuest) {
    auto claimed = [this] { return DailyReceiveCount(); };
    // Written once before the loop, which then subscribes to every daily quest without writing
    // again. dailyView_ must be filled before this runs, or no claim would be followed.
    q->SetValue(claimed());
    for (DailyQuestData* daily : dailyView_) followState(claimed, daily->OnGetReward);
  } else if (type == M::WeaponArmorLevelUp) {
    // The casts give both controllers one common type, which the braced list needs. All four
    // events feed the same quest: 3 reported by weapons and 2 by armour raise it by 5.
    for (LevelUpItemStatusController* owner :
         {static_cast<LevelUpItemStatusController*>(weaponStatusController_),
          static_cast<LevelUpItemStatusController*>(armorStatusController_)}) {
      count(owner->OnLevelUp);
      count(owner->OnExchange);
    }
  } else if (type == M::SpecialMoveLevelUp) {
    count(specialMoveStatusController_->OnLevelUp);
    count(specialMoveStatusController_->OnExchange);
  } else if (type == M::TacticsLevelUp) {
    count(tacticsStatusController_->OnLevelUp);
    count(tacticsStatusController_->OnExchange);
  } else if (number >= 46 && number <= 49) {
    // Kinds 46 to 49 map to dungeon types 1 to 4 and take the highest level cleared, so clearing a
    // lower level again does not raise the quest.
    if (DungeonData* dungeon = dungeonDataController_->GetStatusData(static_cast<DungeonType>(number - 45)))
      bindState([dungeon] { return dungeon->ClearMaxLevel(); }, dungeon->OnDungeonClear);
  }
}

// Mirrors the branches of LevelBinding, but adds to the quest's own value rather than copying
// state, so what happened before binding is not counted. The stage kind and kinds 46 to 49 are set
// instead of added, and the login kind is settled during binding. As there, binding a quest twice
// would count its events twice.
void QuestDataController::CountingBinding(IQuestData& quest) {
  IQuestData* q = &quest;
  const M type = quest.MissionType();
  const auto number = static_cast<int32_t>(type);
  auto count = [q](auto& event) { event += [q](int32_t n) { Add(*q, n); }; };
  // Adds 1 per event whatever the event reports, for events whose arguments are not an amount to
  // add.
  auto once = [q](auto& event) { event += [q](auto&&...) { Add(*q, 1); }; };

  if (type == M::StageProgress) {
    // Set, not raised: the id of the stage just passed.
    StageDataController* stage = stageDataController_;
    // When the stage id becomes 8, the quest is set to 7. Nothing is written at binding, so the
    // value stands until the stage next changes.
    stage->OnChangeStage += [q, stage] { q->SetValue(stage->StageId() - 1); };
  } else if (number >= 2 && number <= 9) {
    if (HeroLevelUpStatusData* stat = heroStatusController_->GetLevelUpData(static_cast<HeroStatusType>(number - 1)))
      count(stat->OnLevelUpCallback);
  } else if (type == M::EnemyClash) {
    if (enemyEvents_ != nullptr)
      enemyEvents_->OnEnemyDefeated() += [q, alive = std::weak_ptr<bool>(alive_)](MainGame::SoldierUnitBase&) {
        if (!alive.expired()) Add(*q, 1);
      };
  } else if (number >= 11 && number <= 15) {
    if (DungeonData* dungeon = dungeonDataController_->GetStatusData(static_cast<DungeonType>(number - 10)))
      count(dungeon->OnDungeonClear);
  } else if (number >= 16 && number <= 25) {
    // One per level-up event, where LevelBinding would copy the comrade's level.
    if (ComradeStatusData* comrade = comradeStatusController_->GetComrade(number - 15)) once(comrade->OnLevelUpCallback);
  } else if (type == M::ComradeLevel) {
    for (ComradeStatusData& comrade : comradeStatusController_->ComradeStatusDataList())
      once(comrade.OnLevelUpCallback);
  } else if (LevelUpItemStatusController* owner = ItemPointOwner(type, *weaponStatusController_, *armorStatusController_,
                                                                  *specialMoveStatusController_,
                                                                  *tacticsStatusController_)) {
    once(owner->OnItemPointLevelUp);
  } else if (type == M::CollectorLevel) {
    once(hiddenTreasureStatusController_->OnCollectorLevelUp);
  } else if (number >= 32 && number <= 34) {
    if (GachaData* gacha = gachaDataController_->GetGachaData(static_cast<GachaType>(number - 31)))
      count(gacha->OnLottery);
  } else if (type == M::LoginCount) {
    // Added during binding, since no event is subscribed. The two flags share one condition, so a
    // login that sets both still counts once.
    if (userStatusManager_->IsNormalFirstLogin() || userStatusManager_->IsReincarnationFirstLogin()) Add(quest, 1);
  } else if (type == M::AdVideoCount) {
    if (AdManager* ads = CurrentAdManager())
      ads->OnCompletedAdVideo().Connect([q, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired()) Add(*q, 1);
      });
  } else if (type == M::KizunaboostReinforceCount) {
    once(kizunaBoostController_->OnLevelUpCallback);
  } else if (type == M::HiddenTreasureReleaseCount) {
    once(hiddenTreasureStatusController_->OnOpen);
  } else if (type == M::HiddenTreasureReinforceCount) {
    once(hiddenTreasureStatusController_->OnLevelUp);
  } else if (type == M::CanningCount) {
    once(canningController_->OnActive);
  } else if (type == M::Summon) {
    // A draw at any pool, the guardian pool included.
    gachaDataController_->OnLottery += [q](GachaType, int32_t n) { Add(*q, n); };
  } else if (type == M::DailyQuest) {
    // One per claim made after binding; claims already standing are not added, whereas
    // LevelBinding starts from DailyReceiveCount.
    for (DailyQuestData* daily : dailyView_) once(daily->OnGetReward);
  } else if (type == M::WeaponArmorLevelUp) {
    for (LevelUpItemStatusController* owner :
         {static_cast<LevelUpItemStatusController*>(weaponStatusController_),
          static_cast<LevelUpItemStatusController*>(armorStatusController_)}) {
      count(owner->OnLevelUp);
      count(owner->OnExchange);
    }
  } else if (type == M::SpecialMoveLevelUp) {
    count(specialMoveStatusController_->OnLevelUp);
    count(specialMoveStatusController_->OnExchange);
  } else if (type == M::TacticsLevelUp) {
    count(tacticsStatusController_->OnLevelUp);
    count(tacticsStatusController_->OnExchange);
  } else if (number >= 46 && number <= 49) {
    // Set from the dungeon's record, not added: the clear count in the event is ignored, and a
    // clear that leaves the record alone writes the same value.
    if (DungeonData* dungeon = dungeonDataController_->GetStatusData(static_cast<DungeonType>(number - 45)))
      dungeon->OnDungeonClear += [q, dungeon](int32_t) { q->SetValue(dungeon->ClearMaxLevel()); };
  }
}

}  // namespace Orvane
