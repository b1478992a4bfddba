/*
 * Gives the master tables their numbers, their file names and a macro list from which code for the
 * whole set can be generated. The enumerator is the link between the parts: MasterDataList() maps
 * it to a file name, and ORVANE_MASTER_TABLES passes its bare name to a four-argument macro X
 * together with the list, the record type and a 0 or 1 sort flag. The macro expands to plain
 * tokens, so the place that uses it must qualify the enumerator and have the record types
 * declared. A new table needs an enumerator, a name constant, a map entry and a macro row, and
 * nothing here checks these against one another.
 */
#pragma once
// The 44 master tables and the asset file each is read from.
#include <cstdint>
#include <map>
#include <string>

namespace Orvane {

// The values are written out, so a new enumerator placed in the middle does not shift the others.
// They also set the iteration order of MasterDataList(), whose map sorts by them. With the fixed
// int32_t type, a cast from any 32-bit integer is well defined even when no enumerator has that
// value, so a number from outside has to be tested by a lookup, not by the cast.
enum class MasterDataKind : int32_t {
  // The value of a zero-initialized kind. It stands for no table: it has neither a map entry nor a
  // macro row, so loops over either start at 1.
  None = 0,
  LevelUpStatus = 1,
  WeaponStatus = 2,
  ArmorStatus = 3,
  ItemStatus = 4,
  SpecialMoveStatus = 5,
  TacticsStatus = 6,
  GuardianStatus = 7,
  SacredTreasureStatus = 8,
  SpecialStatus = 9,
  EnemyStatus = 10,
  ComradeStatus = 11,
  ComradeEvolutionQuest = 12,
  // The spelling differs from the file name, which is the singular "KizunaBoost". Turning the
  // enumerator into a string would therefore give the wrong name; go through MasterDataList().
  KizunaBoosts = 13,
  // Read from "CostumeStatus", and its record type is CostumeStatusMasterData, while the list is
  // called CostumeMasterDataList without "Status".
  Costume = 14,
  CostumeMission = 15,
  HiddenTreasureStatus = 16,
  SkillRequests = 17,
  // Plural here but singular in the file name, "StageContent"; DungeonContents, by contrast, is
  // plural in both.
  StageContents = 18,
  StageStatus = 19,
  MissionData = 20,
  QuestData = 21,
  BeginnerQuestData = 22,
  CollectionData = 23,
  GachaEmissionRate = 24,
  // Shares the record type GachaEmissionRateMasterData with GachaEmissionRate. Code generated from
  // the macro can therefore not tell tables apart by record type alone, and an overload or
  // specialization made per record type would be defined twice; use the kind or the list name as
  // the key.
  GuardianGachaEmissionRate = 25,
  DungeonStatus = 26,
  DungeonContents = 27,
  DungeonLevel = 28,
  ChallengeDungeonRewardRate = 29,
  ReincarnationData = 30,
  RankingBattleData = 31,
  RankingStageContent = 32,
  RankingSkillData = 33,
  RankingShopData = 34,
  TrainingData = 35,
  AdventureData = 36,
  ResearchData = 37,
  LoginBonusData = 38,
  ShopData = 39,
  PassData = 40,
  PassQuestData = 41,
  SacredBoxDropData = 42,
  SacredBoxAdjustData = 43,
  // The highest value in use. A table added after it takes 45, and its macro row goes last to keep
  // the rows in kind order.
  CooperationMissionData = 44,
};

}  // namespace Orvane

namespace Orvane::Define::MasterData {

// The names are inline so that all source files including this header share one object; a plain
// const at namespace scope would give each of them its own copy. They are std::string objects
// built at program start, and MasterDataList() copies them, so a static initializer that calls it
// should stand in a source file below the include of this header.
inline const std::string LevelUpStatusFileName = "LevelUpStatus";
inline const std::string WeaponStatusFileName = "WeaponStatus";
inline const std::string ArmorStatusFileName = "ArmorStatus";
inline const std::string ItemStatusFileName = "ItemStatus";
inline const std::string SpecialMoveStatusFileName = "SpecialMoveStatus";
inline const std::string TacticsStatusFileName = "TacticsStatus";
inline const std::string GuardianStatusFileName = "GuardianStatus";
inline const std::string SacredTreasureStatusFileName = "SacredTreasureStatus";
inline const std::string SpecialStatusFileName = "SpecialStatus";
inline const std::string EnemyStatusFileName = "EnemyStatus";
inline const std::string ComradeStatusFileName = "ComradeStatus";
inline const std::string ComradeEvolutionQuestFileName = "ComradeEvolutionQuest";
// Together with CostumeStatusFileName and StageContentFileName, one of the three names whose text
// is not the same as the enumerator it belongs to.
inline const std::string KizunaBoostFileName = "KizunaBoost";
inline const std::string CostumeStatusFileName = "CostumeStatus";
inline const std::string CostumeMissionFileName = "CostumeMission";
// The constant lacks the "Hidden" that both its text and its enumerator, HiddenTreasureStatus,
// carry. Only the text reaches the map, so a search for the file name finds this line but not the
// uses of the constant.
inline const std::string TreasureStatusFileName = "HiddenTreasureStatus";
// The reverse of the stage contents case: the constant is singular, while the text and the
// enumerator are both "SkillRequests".
inline const std::string SkillRequestFileName = "SkillRequests";
inline const std::string StageContentFileName = "StageContent";
inline const std::string StageStatusFileName = "StageStatus";
inline const std::string MissionDataFileName = "MissionData";
inline const std::string QuestDataFileName = "QuestData";
inline const std::string BeginnerQuestDataFileName = "BeginnerQuestData";
inline const std::string CollectionDataFileName = "CollectionData";
inline const std::string GachaEmissionRateFileName = "GachaEmissionRate";
// Has its own file although its rows use the same record type as GachaEmissionRate, so swapping
// the two names would still compile and would load each table from the other's file.
inline const std::string GuardianGachaEmissionRateFileName = "GuardianGachaEmissionRate";
inline const std::string DungeonStatusFileName = "DungeonStatus";
inline const std::string DungeonContentsFileName = "DungeonContents";
inline const std::string DungeonLevelFileName = "DungeonLevel";
inline const std::string ChallengeDungeonRewardRateFileName = "ChallengeDungeonRewardRate";
inline const std::string ReincarnationDataFileName = "ReincarnationData";
inline const std::string RankingBattleDataFileName = "RankingBattleData";
inline const std::string RankingStageContentFileName = "RankingStageContent";
inline const std::string RankingSkillDataFileName = "RankingSkillData";
inline const std::string RankingShopDataFileName = "RankingShopData";
inline const std::string TrainingDataFileName = "TrainingData";
inline const std::string AdventureDataFileName = "AdventureData";
inline const std::string ResearchDataFileName = "ResearchData";
inline const std::string LoginBonusDataFileName = "LoginBonusData";
inline const std::string ShopDataFileName = "ShopData";
inline const std::string PassDataFileName = "PassData";
inline const std::string PassQuestDataFileName = "PassQuestData";
inline const std::string SacredBoxDropDataFileName = "SacredBoxDropData";
inline const std::string SacredBoxAdjustDataFileName = "SacredBoxAdjustData";
inline const std::string CooperationMissionDataFileName = "CooperationMissionData";

// Kind to file name, in ascending kind order.
const std::map<Orvane::MasterDataKind, std::string>& MasterDataList();

}  // namespace Orvane::Define::MasterData

// X(kind, list property, record type, sorted by field a) for every table, in kind order.
#define ORVANE_MASTER_TABLES(X) \
  X(LevelUpStatus, LevelUpStatusMasterDataList, LevelUpStatusMasterData, 0) \
  X(WeaponStatus, WeaponStatusMasterDataList, WeaponStatusMasterData, 0) \
  X(ArmorStatus, ArmorStatusMasterDataList, ArmorStatusMasterData, 0) \
  X(ItemStatus, ItemStatusMasterDataList, ItemStatusMasterData, 0) \
  X(SpecialMoveStatus, SpecialMoveStatusMasterDataList, SpecialMoveStatusMasterData, 0) \
  X(TacticsStatus, TacticsStatusMasterDataList, TacticsStatusMasterData, 0) \
  X(GuardianStatus, GuardianStatusMasterDataList, GuardianStatusMasterData, 0) \
  X(SacredTreasureStatus, SacredTreasureStatusMasterDataList, SacredTreasureStatusMasterData, 0) \
  X(SpecialStatus, SpecialStatusMasterDataList, SpecialStatusMasterData, 0) \
  X(EnemyStatus, EnemyStatusMasterDataList, EnemyStatusMasterData, 0) \
  X(ComradeStatus, ComradeStatusMasterDataList, ComradeStatusMasterData, 0) \
  X(ComradeEvolutionQuest, ComradeEvolutionQuestMasterDataList, ComradeEvolutionQuestMasterData, 0) \
  X(KizunaBoosts, KizunaBoostMasterDataList, KizunaBoostMasterData, 1) \
  X(Costume, CostumeMasterDataList, CostumeStatusMasterData, 1) \
  X(CostumeMission, CostumeMissionMasterDataList, CostumeMissionMasterData, 1) \
  X(HiddenTreasureStatus, HiddenTreasureStatusMasterDataList, HiddenTreasureStatusMasterData, 0) \
  X(SkillRequests, SkillRequestMasterDataList, SkillRequestMasterData, 0) \
  X(StageContents, StageContentMasterDataList, StageContentMasterData, 0) \
  X(StageStatus, StageStatusMasterDataList, StageStatusMasterData, 0) \
  X(MissionData, MissionMasterDataList, MissionMasterData, 1) \
  X(QuestData, QuestMasterDataList, QuestMasterData, 0) \
  X(BeginnerQuestData, BeginnerQuestMasterDataList, BeginnerQuestMasterData, 0) \
  X(CollectionData, CollectionMasterDataList, CollectionMasterData, 0) \
  X(GachaEmissionRate, GachaEmissionRateMasterDataList, GachaEmissionRateMasterData, 1) \
  X(GuardianGachaEmissionRate, GuardianGachaEmissionRateMasterDataList, GachaEmissionRateMasterData, 1) \
  X(DungeonStatus, DungeonStatusMasterDataList, DungeonStatusMasterData, 0) \
  X(DungeonContents, DungeonContentMasterDataList, DungeonContentMasterData, 0) \
  X(DungeonLevel, DungeonLevelMasterDataList, DungeonLevelMasterData, 1) \
  X(ChallengeDungeonRewardRate, ChallengeDungeonRewardRateMasterDataList, ChallengeDungeonRewardRateMasterData, 0) \
  X(ReincarnationData, ReincarnationMasterDataList, ReincarnationMasterData, 0) \
  X(RankingBattleData, RankingBattleMasterDataList, RankingBattleMasterData, 0) \
  X(RankingStageContent, RankingStageContentMasterDataList, RankingStageContentMasterData, 0) \
  X(RankingSkillData, RankingSkillMasterDataList, RankingSkillMasterData, 0) \
  X(RankingShopData, RankingShopMasterDataList, RankingShopMasterData, 0) \
  X(TrainingData, TrainingMasterDataList, TrainingMasterData, 1) \
  X(AdventureData, AdventureMasterDataList, AdventureMasterData, 0) \
  X(ResearchData, ResearchMasterDataList, ResearchMasterData, 0) \
  X(LoginBonusData, LoginBonusMasterDataList, LoginBonusMasterData, 0) \
  X(ShopData, ShopMasterDataList, ShopMasterData, 0) \
  X(PassData, PassMasterDataList, PassMasterData, 0) \
  X(PassQuestData, PassQuestMasterDataList, PassQuestMasterData, 0) \
  X(SacredBoxDropData, SacredBoxDropMasterDataList, SacredBoxDropMasterData, 0) \
  X(SacredBoxAdjustData, SacredBoxAdjustMasterDataList, SacredBoxAdjustMasterData, 0) \
  X(CooperationMissionData, CooperationMissionMasterDataList, CooperationMissionMasterData, 0)
