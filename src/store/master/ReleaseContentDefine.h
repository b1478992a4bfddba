#pragma once
// When each feature of the game opens. A condition is a request kind and a
// threshold, tested by PlayerDataManager::IsRelease; every user of a feature gets
// the same condition object. Eight conditions follow the main mission chain: such a
// feature opens when the player reaches the first mission that asks to use it.
#include <cstdint>
#include <map>

#include "core/types/MissionType.h"
#include "core/types/ReleaseRequestType.h"
#include "core/types/DungeonType.h"
#include "core/types/GachaType.h"

namespace Orvane::Utility {
class MasterDataManager;
}

namespace Orvane {

struct ReleaseCondition {
  ReleaseRequestType Type = ReleaseRequestType::None;
  float Value = 0;
};

class ReleaseContentDefine {
 public:
  // Stage thresholds of the main screen, compared with the highest stage id reached.
  static constexpr int32_t DeliveryItem = 9;
  static constexpr int32_t Canning = 11;
  static constexpr int32_t LoginBonus = 13;
  static constexpr int32_t OfflineReward = 15;
  static constexpr int32_t Message = 15;
  static constexpr int32_t OptionNotice = 15;
  static constexpr int32_t SpeedUp = 9;
  static constexpr int32_t Quest = 17;
  static constexpr int32_t BeginnerQuest = 19;
  static constexpr int32_t Pass = 25;

  static const ReleaseCondition HiddenTreasureContent;
  static const ReleaseCondition KizunaContent;
  static const ReleaseCondition CostumeContent;
  static const ReleaseCondition GuardianContent;
  static const ReleaseCondition SacredTreasureContent;
  static const ReleaseCondition AdventureContent;
  static const ReleaseCondition TrainingContent;
  static const ReleaseCondition LabContent;
  static const ReleaseCondition CollectionContent;
  static const ReleaseCondition MissionContent;
  static const ReleaseCondition RankingBattleContent;
  static const ReleaseCondition AppCooperationContent;

  // Derived from the mission master rows on first request, then kept for the app's
  // life. Weapons and armour share one condition.
  static const ReleaseCondition& WeaponContent();
  static const ReleaseCondition& ArmorContent();
  static const ReleaseCondition& SpecialMoveContent();
  static const ReleaseCondition& TacticsContent();
  static const ReleaseCondition& ComradeContent();
  static const ReleaseCondition& DungeonContent();
  static const ReleaseCondition& MatatabiDungeonContent();
  static const ReleaseCondition& BossRushDungeonContent();

  static const std::map<DungeonType, const ReleaseCondition*>& DungeonContentList();
  static const std::map<GachaType, const ReleaseCondition*>& GachaContentList();

  // The master data the mission-derived conditions read; none set: the app root's.
  static void SetMasterData(const Utility::MasterDataManager* masterData);
  // Forgets the derived conditions (a new master data set in tests and tools).
  static void ResetDerivedConditions();

 private:
  static const ReleaseCondition& Derived(MissionType missionType);
};

}  // namespace Orvane
