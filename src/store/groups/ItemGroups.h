/*
 * Declares typed save and load pairs for the state of items, equipment and characters, one
 * namespace per topic. In each group the SaveType enum lists the keys, the key function turns a
 * member into the text used in storage, and every save has a load that uses the same key. Loads
 * take no arguments and have no separate failure result; they answer with a default when nothing
 * was stored. Function names repeat between groups, so the namespace decides which file a call
 * reaches.
 */
#pragma once
// The files of items, equipment and characters: ItemStatus to HiddenTreasureStatus.
// All writes are marked; none of these groups writes its file by itself.
#include <cstdint>
#include <string>
#include <vector>

#include "core/IntegerEx.h"
#include "store/records/CharacterRecords.h"
#include "store/records/ProgressRecords.h"

namespace Orvane::Data::DataStore::Item {

// The numbers matter only to the key fallback. Named members are stored by their text, so a new
// member also needs a case in KeyName.
enum class SaveType : int32_t { ItemStatusList = 0, PaidGem = 1 };
std::string KeyName(SaveType saveType);

// The largest quantity of an inventory item.
inline constexpr int64_t ItemMaxCount = 99999999;

void SaveItemStatusData(const std::vector<ItemStatusSaveData>& list);
std::vector<ItemStatusSaveData> LoadItemStatusData();
void SavePaidGem(Utility::IntegerEx paidGem);
// Gives 0 when absent. The amount has a key of its own, so it is saved and loaded apart from the
// item list.
Utility::IntegerEx LoadPaidGem();

}  // namespace Orvane::Data::DataStore::Item

namespace Orvane::Data::DataStore::Weapon {

enum class SaveType : int32_t { StatusList = 0, AssaultLevel = 1, EquipmentId = 2 };
std::string KeyName(SaveType saveType);

void SaveWeaponStatusData(const std::vector<WeaponStatusSaveData>& list);
std::vector<WeaponStatusSaveData> LoadWeaponStatusData();
// The level has its own key beside the list, so a caller that changes both must make both save
// calls.
void SaveAssaultLevel(int32_t level);
int32_t LoadAssaultLevel();
void SaveEquipmentId(int32_t id);
int32_t LoadEquipmentId();  // 100001, the first weapon, when absent

}  // namespace Orvane::Data::DataStore::Weapon

namespace Orvane::Data::DataStore::Armor {

enum class SaveType : int32_t { StatusList = 0, HeartLevel = 1, EquipmentId = 2 };
std::string KeyName(SaveType saveType);

void SaveArmorStatusData(const std::vector<ArmorStatusSaveData>& list);
std::vector<ArmorStatusSaveData> LoadArmorStatusData();
void SaveHeartLevel(int32_t level);
int32_t LoadHeartLevel();
// Takes one id, unlike the lists that SpecialMove, Tactics and Guardian use for their equipment.
void SaveEquipmentId(int32_t id);
int32_t LoadEquipmentId();  // 200001, the first armour, when absent

}  // namespace Orvane::Data::DataStore::Armor

namespace Orvane::Data::DataStore::SpecialMove {

enum class SaveType : int32_t {
  StatusList = 0,
  AutoFlag = 1,
  SmashLevel = 2,
  EquipmentIdList = 3,
  OpenLabFlag = 4,
  ResearchLevel = 5,
};
std::string KeyName(SaveType saveType);

void SaveSpecialMoveStatusData(const std::vector<SpecialMoveStatusSaveData>& list);
std::vector<SpecialMoveStatusSaveData> LoadSpecialMoveStatusData();
void SaveAutoFlag(bool isAuto);
// True when absent, unlike the other flags in this header, which start from false.
bool LoadAutoFlag();
void SaveSmashLevel(int32_t level);
int32_t LoadSmashLevel();
// Item ids of the equipped special moves, indexed by slot.
void SaveEquipmentIdList(const std::vector<int32_t>& idList);
// Empty when absent, so check a slot number against the size before indexing.
std::vector<int32_t> LoadEquipmentIdList();
void SaveOpenLabFlag(bool isOpen);
bool LoadOpenLabFlag();
void SaveResearchLevel(int32_t level);
int32_t LoadResearchLevel();

}  // namespace Orvane::Data::DataStore::SpecialMove

namespace Orvane::Data::DataStore::Tactics {

enum class SaveType : int32_t { StatusList = 0, StrategyLevel = 1, EquipmentIdList = 2 };
std::string KeyName(SaveType saveType);

void SaveTacticsStatusData(const std::vector<TacticsStatusSaveData>& list);
std::vector<TacticsStatusSaveData> LoadTacticsStatusData();
void SaveStrategyLevel(int32_t level);
int32_t LoadStrategyLevel();
void SaveEquipmentIdList(const std::vector<int32_t>& idList);
// Returned by value: edits to the result are kept only after a call to SaveEquipmentIdList.
std::vector<int32_t> LoadEquipmentIdList();

}  // namespace Orvane::Data::DataStore::Tactics

namespace Orvane::Data::DataStore::Guardian {

// The equipped guardians are stored under "EquipmentId" although they are an array.
enum class SaveType : int32_t { StatusList = 0, SpiritLevel = 1, EquipmentId = 2 };
std::string KeyName(SaveType saveType);

void SaveGuardianStatusData(const std::vector<GuardianStatusSaveData>& list);
std::vector<GuardianStatusSaveData> LoadGuardianStatusData();
void SaveSpiritLevel(int32_t level);
int32_t LoadSpiritLevel();
void SaveEquipmentIdList(const std::vector<int32_t>& idList);
std::vector<int32_t> LoadEquipmentIdList();

}  // namespace Orvane::Data::DataStore::Guardian

namespace Orvane::Data::DataStore::SacredTreasure {

enum class SaveType : int32_t { StatusList = 0, BoxList = 1, BoxDropSeed = 2 };
std::string KeyName(SaveType saveType);

void SaveSacredTreasureStatusData(const std::vector<SacredTreasureStatusSaveData>& list);
std::vector<SacredTreasureStatusSaveData> LoadSacredTreasureStatusData();
// The unopened sacred boxes: the treasure id inside each, in the order gained.
void SaveSacredTreasureBoxData(const std::vector<int32_t>& boxList);
std::vector<int32_t> LoadSacredTreasureBoxData();
void SaveBoxDropSeed(int32_t seed);
// Gives 0 when absent, the same answer as for a saved 0.
int32_t LoadBoxDropSeed();

}  // namespace Orvane::Data::DataStore::SacredTreasure

namespace Orvane::Data::DataStore::SpecialStatus {

// The only key of this group; its value is still reached by file kind and key text like the
// others.
enum class SaveType : int32_t { StatusList = 0 };
std::string KeyName(SaveType saveType);

void SaveSpecialStatusData(const std::vector<SpecialStatusSaveData>& list);
std::vector<SpecialStatusSaveData> LoadSpecialStatusData();

}  // namespace Orvane::Data::DataStore::SpecialStatus

namespace Orvane::Data::DataStore::Comrade {

// KizunaBoostScrollScale lives in the TrainingData file, not in ComradeStatus.
enum class SaveType : int32_t { ComradeStatusSaveData = 0, KizunaBoostSaveData = 1, KizunaBoostScrollScale = 2 };
// Named GetKey rather than KeyName, as in the Training group, so a template over the groups cannot
// rely on one name.
std::string GetKey(SaveType saveType);

void SaveComradeStatusData(const std::vector<ComradeStatusSaveData>& list);
std::vector<ComradeStatusSaveData> LoadComradeStatusData();
void SaveKizunaBoostData(const std::vector<KizunaBoostSaveData>& list);
std::vector<KizunaBoostSaveData> LoadKizunaBoostData();
void SaveKizunaBoostScrollScale(float scale);
// Gives 1.0 when absent, where the levels and the seed in this header start from 0.
float LoadKizunaBoostScrollScale();

}  // namespace Orvane::Data::DataStore::Comrade

namespace Orvane::Data::DataStore::Costume {

// CostumeMission holds one record and the two list members hold vectors, while the rest are plain
// values. The type belongs to the key and must match between save and load.
enum class SaveType : int32_t {
  StatusList = 0,
  FashionLevel = 1,
  EquipmentList = 2,
  IsOpen = 3,
  CostumeMission = 4,
  ShopNotice = 5,
};
std::string KeyName(SaveType saveType);

void SaveCostumeStatusData(const std::vector<CostumeStatusSaveData>& list);
std::vector<CostumeStatusSaveData> LoadCostumeStatusData();
void SaveFashionLevel(int32_t level);
int32_t LoadFashionLevel();
void SaveEquipmentList(const std::vector<CostumeEquipSaveData>& list);
std::vector<CostumeEquipSaveData> LoadEquipmentList();
void SaveOpenFlag(bool isOpen);
bool LoadOpenFlag();
void SaveCostumeMissionData(const CostumeMissionSaveData& data);
CostumeMissionSaveData LoadCostumeMissionData();  // a new record when absent
void SaveShopNoticeFlag(bool isNotice);
bool LoadShopNoticeFlag();

}  // namespace Orvane::Data::DataStore::Costume

namespace Orvane::Data::DataStore::HiddenTreasure {

enum class SaveType : int32_t { StatusList = 0, CollectorLevel = 1, EquipmentList = 2 };
std::string KeyName(SaveType saveType);

void SaveHiddenTreasureStatusData(const std::vector<HiddenTreasureStatusSaveData>& list);
std::vector<HiddenTreasureStatusSaveData> LoadHiddenTreasureStatusData();
void SaveCollectorLevel(int32_t level);
int32_t LoadCollectorLevel();
// Item ids of the equipped hidden treasures (a list, despite the name).
void SaveEquipmentId(const std::vector<int32_t>& idList);
// Empty when absent; there is no default id as in Weapon and Armor. The result is a vector, so
// code carried over from those groups cannot treat it as one id.
std::vector<int32_t> LoadEquipmentId();

}  // namespace Orvane::Data::DataStore::HiddenTreasure
