/*
 * Builds the lookup from a table kind to the name of its data file. It joins the enumerators and
 * the name constants, both declared in the header, into one map that stays in memory until the
 * program ends and is handed out by const reference. A caller either looks up one kind or walks
 * the map, which yields LevelUpStatus (1) first and CooperationMissionData (44) last. No file is
 * opened here, and no folder or extension is added to a name.
 */
#include "store/master/MasterDataKind.h"

namespace Orvane::Define::MasterData {

// Look a kind up with find() or at(), since operator[] cannot be used on a const map. None has no
// entry, and neither has a number outside 1 to 44 cast to the enum: find() then returns end() and
// at() throws std::out_of_range. For example, at(MasterDataKind::Costume) gives "CostumeStatus".
const std::map<Orvane::MasterDataKind, std::string>& MasterDataList() {
  // Built on the first call; the language makes concurrent first calls wait until it is complete,
  // and as it is const afterwards, threads can read it without a lock. The order comes from
  // std::map comparing the keys, so moving a row below changes nothing. The compiler does not
  // report a kind left out, and a kind listed twice would end up as a single entry.
  static const std::map<Orvane::MasterDataKind, std::string> list = {
      {Orvane::MasterDataKind::LevelUpStatus, LevelUpStatusFileName},
      {Orvane::MasterDataKind::WeaponStatus, WeaponStatusFileName},
      {Orvane::MasterDataKind::ArmorStatus, ArmorStatusFileName},
      {Orvane::MasterDataKind::ItemStatus, ItemStatusFileName},
      {Orvane::MasterDataKind::SpecialMoveStatus, SpecialMoveStatusFileName},
      {Orvane::MasterDataKind::TacticsStatus, TacticsStatusFileName},
      {Orvane::MasterDataKind::GuardianStatus, GuardianStatusFileName},
      {Orvane::MasterDataKind::SacredTreasureStatus, SacredTreasureStatusFileName},
      {Orvane::MasterDataKind::SpecialStatus, SpecialStatusFileName},
      {Orvane::MasterDataKind::EnemyStatus, EnemyStatusFileName},
      {Orvane::MasterDataKind::ComradeStatus, ComradeStatusFileName},
      {Orvane::MasterDataKind::ComradeEvolutionQuest, ComradeEvolutionQuestFileName},
      {Orvane::MasterDataKind::KizunaBoosts, KizunaBoostFileName},
      {Orvane::MasterDataKind::Costume, CostumeStatusFileName},
      {Orvane::MasterDataKind::CostumeMission, CostumeMissionFileName},
      {Orvane::MasterDataKind::HiddenTreasureStatus, TreasureStatusFileName},
      {Orvane::MasterDataKind::SkillRequests, SkillRequestFileName},
      {Orvane::MasterDataKind::StageContents, StageContentFileName},
      {Orvane::MasterDataKind::StageStatus, StageStatusFileName},
      {Orvane::MasterDataKind::MissionData, MissionDataFileName},
      {Orvane::MasterDataKind::QuestData, QuestDataFileName},
      {Orvane::MasterDataKind::BeginnerQuestData, BeginnerQuestDataFileName},
      {Orvane::MasterDataKind::CollectionData, CollectionDataFileName},
      {Orvane::MasterDataKind::GachaEmissionRate, GachaEmissionRateFileName},
      {Orvane::MasterDataKind::GuardianGachaEmissionRate, GuardianGachaEmissionRateFileName},
      {Orvane::MasterDataKind::DungeonStatus, DungeonStatusFileName},
      {Orvane::MasterDataKind::DungeonContents, DungeonContentsFileName},
      {Orvane::MasterDataKind::DungeonLevel, DungeonLevelFileName},
      {Orvane::MasterDataKind::ChallengeDungeonRewardRate, ChallengeDungeonRewardRateFileName},
      {Orvane::MasterDataKind::ReincarnationData, ReincarnationDataFileName},
      {Orvane::MasterDataKind::RankingBattleData, RankingBattleDataFileName},
      {Orvane::MasterDataKind::RankingStageContent, RankingStageContentFileName},
      {Orvane::MasterDataKind::RankingSkillData, RankingSkillDataFileName},
      {Orvane::MasterDataKind::RankingShopData, RankingShopDataFileName},
      {Orvane::MasterDataKind::TrainingData, TrainingDataFileName},
      {Orvane::MasterDataKind::AdventureData, AdventureDataFileName},
      {Orvane::MasterDataKind::ResearchData, ResearchDataFileName},
      {Orvane::MasterDataKind::LoginBonusData, LoginBonusDataFileName},
      {Orvane::MasterDataKind::ShopData, ShopDataFileName},
      {Orvane::MasterDataKind::PassData, PassDataFileName},
      {Orvane::MasterDataKind::PassQuestData, PassQuestDataFileName},
      {Orvane::MasterDataKind::SacredBoxDropData, SacredBoxDropDataFileName},
      {Orvane::MasterDataKind::SacredBoxAdjustData, SacredBoxAdjustDataFileName},
      {Orvane::MasterDataKind::CooperationMissionData, CooperationMissionDataFileName},
  };
  // The reference outlives the call because the map has static storage, so callers can keep it, or
  // references to the names in it, without copying.
  return list;
}

}  // namespace Orvane::Define::MasterData
