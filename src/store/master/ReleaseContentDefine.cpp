/*
 * Supplies the conditions that open game features, some fixed and some worked out from the mission
 * rows. The fixed ones are constants; the others go through Derived, which finds the feature's
 * mission, builds a condition and caches it by mission type. The two list methods gather pointers
 * to these shared objects by dungeon and by gacha type. The cache and the master data pointer are
 * shared state, so set the master data first and reset the cache when it changes.
 */
#include "store/master/ReleaseContentDefine.h"

#include <limits>
#include <memory>

#include "core/AppHooks.h"
#include "platform/engine/Log.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

const ReleaseCondition ReleaseContentDefine::HiddenTreasureContent{ReleaseRequestType::HeroLevel, 75};
const ReleaseCondition ReleaseContentDefine::KizunaContent{ReleaseRequestType::HeroLevel, 65};
const ReleaseCondition ReleaseContentDefine::CostumeContent{ReleaseRequestType::OpenCostume, 1};
const ReleaseCondition ReleaseContentDefine::GuardianContent{ReleaseRequestType::GuardianCount, 1};
const ReleaseCondition ReleaseContentDefine::SacredTreasureContent{ReleaseRequestType::GetSacredTreasure, 1};
const ReleaseCondition ReleaseContentDefine::AdventureContent{ReleaseRequestType::HeroLevel, 200};
const ReleaseCondition ReleaseContentDefine::TrainingContent{ReleaseRequestType::OpenTraining, 0};
const ReleaseCondition ReleaseContentDefine::LabContent{ReleaseRequestType::OpenLag, 0};
const ReleaseCondition ReleaseContentDefine::CollectionContent{ReleaseRequestType::HeroLevel, 50};
const ReleaseCondition ReleaseContentDefine::MissionContent{ReleaseRequestType::StageProgress, 10};
const ReleaseCondition ReleaseContentDefine::RankingBattleContent{ReleaseRequestType::OpenRankingBattle, 0};
const ReleaseCondition ReleaseContentDefine::AppCooperationContent{ReleaseRequestType::StageProgress, 20};

namespace {

const ReleaseCondition kChallengeDungeon{ReleaseRequestType::HeroLevel, 140};
// Used in two ways: Derived copies it as its starting value, and the dungeon list points straight
// at it.
const ReleaseCondition kAlwaysOpen{ReleaseRequestType::None, 0};
// Read before the master data has loaded: closed, and not kept.
const ReleaseCondition kNotYetKnown{ReleaseRequestType::MissionProgress, std::numeric_limits<float>::max()};

// Returns a reference to the pointer so that SetMasterData can assign through it. The pointer does
// not own the master data, which must live for as long as conditions are derived from it.
const Utility::MasterDataManager*& MasterData() {
  static const Utility::MasterDataManager* masterData = nullptr;
  return masterData;
}

std::map<MissionType, std::unique_ptr<ReleaseCondition>>& DerivedCache() {
  static std::map<MissionType, std::unique_ptr<ReleaseCondition>> cache;
  return cache;
}

}  // namespace

// Leaves the cache alone: conditions derived earlier keep their old thresholds until
// ResetDerivedConditions is called.
void ReleaseContentDefine::SetMasterData(const Utility::MasterDataManager* masterData) { MasterData() = masterData; }

// Destroys the cached conditions, so references and list pointers obtained earlier must be fetched
// again afterwards.
void ReleaseContentDefine::ResetDerivedConditions() { DerivedCache().clear(); }

// The result is a reference into the cache that stays valid until the cache is reset. If the
// mission rows are not loaded, the closed placeholder is returned without being cached, so a later
// call tries again.
const ReleaseCondition& ReleaseContentDefine::Derived(MissionType missionType) {
  auto& cache = DerivedCache();
  if (auto it = cache.find(missionType); it != cache.end()) return *it->second;
  const auto* master = MasterData();
  if (master == nullptr) master = AppHooks::RootMasterData();
  if (master == nullptr || !master->HasMasterData(MasterDataKind::MissionData)) {
    platform::engine::Log::Error("unlock conditions asked for before the master data loaded");
    return kNotYetKnown;
  }
  // A feature no mission asks for is not held back by the chain.
  auto condition = std::make_unique<ReleaseCondition>(kAlwaysOpen);
  // The first matching row in list order decides. If it has id 12, the threshold is 11, the
  // mission before it; with id 1 it is 0.
  for (const auto& row : master->MissionMasterDataList()) {
    if (row.MissionType() == missionType) {
      *condition = {ReleaseRequestType::MissionProgress, static_cast<float>(row.Id() - 1)};
      // Without this stop, a later mission of the same type would overwrite the threshold and open
      // the feature later.
      break;
    }
  }
  // The always-open result for a type without a mission is cached as well, so the rows are not
  // searched again for it.
  return *cache.emplace(missionType, std::move(condition)).first->second;
}

const ReleaseCondition& ReleaseContentDefine::WeaponContent() { return Derived(MissionType::WeaponArmorSummon); }
// Uses the same mission type as WeaponContent, so both return the very same object.
const ReleaseCondition& ReleaseContentDefine::ArmorContent() { return Derived(MissionType::WeaponArmorSummon); }
const ReleaseCondition& ReleaseContentDefine::SpecialMoveContent() { return Derived(MissionType::SpecialMoveSummon); }
const ReleaseCondition& ReleaseContentDefine::TacticsContent() { return Derived(MissionType::TacticsSummon); }
const ReleaseCondition& ReleaseContentDefine::ComradeContent() { return Derived(MissionType::Comrade1Level); }
const ReleaseCondition& ReleaseContentDefine::DungeonContent() {
  return Derived(MissionType::GoldDungeonClearProgress);
}
const ReleaseCondition& ReleaseContentDefine::MatatabiDungeonContent() {
  return Derived(MissionType::MatatabiDungeonClearProgress);
}
const ReleaseCondition& ReleaseContentDefine::BossRushDungeonContent() {
  return Derived(MissionType::BossRushDungeonClearProgress);
}

const std::map<DungeonType, const ReleaseCondition*>& ReleaseContentDefine::DungeonContentList() {
  // The keys never change; the values are refreshed in place, so they follow the
  // derived conditions once the mission rows are known and no iterator goes stale.
  static std::map<DungeonType, const ReleaseCondition*> list;
  // Asking again on every call replaces a pointer to the closed placeholder as soon as the real
  // condition can be derived.
  list[DungeonType::GoldDungeon] = &DungeonContent();
  list[DungeonType::MatatabiDungeon] = &MatatabiDungeonContent();
  list[DungeonType::TreasureDungeon] = &HiddenTreasureContent;
  list[DungeonType::BossRushDungeon] = &BossRushDungeonContent();
  list[DungeonType::ChallengeDungeon] = &kChallengeDungeon;
  list[DungeonType::PreviousLifeDungeon] = &kAlwaysOpen;
  return list;
}

// Refreshed in place like the dungeon list. Guardian is the one entry with a fixed condition;
// weapons and armour have a single entry.
const std::map<GachaType, const ReleaseCondition*>& ReleaseContentDefine::GachaContentList() {
  static std::map<GachaType, const ReleaseCondition*> list;
  list[GachaType::WeaponArmor] = &WeaponContent();
  list[GachaType::SpecialMove] = &SpecialMoveContent();
  list[GachaType::Tactics] = &TacticsContent();
  list[GachaType::Guardian] = &GuardianContent;
  return list;
}

}  // namespace Orvane
