/*
 * Stores and reads back item, equipment and character state as typed values under text keys. A
 * save turns its key enum member into text and hands the file kind, that text and the value to
 * SaveData; the matching load repeats the same kind and key through LoadData, with a default for
 * an absent key. The functions keep no state, so a save and its load agree only through the shared
 * kind and key text. Each topic has its own namespace, which lets function names repeat. No call
 * order is required: a load before the first save gives the default.
 */
#include "store/groups/ItemGroups.h"

#include "store/DataStore.h"
#include "store/groups/GroupCommon.h"

namespace Orvane::Data::DataStore::Item {
namespace {
constexpr SaveFileKind kKind = SaveFileKind::ItemStatus;
}

// The returned text, not the enum number, is what the value is stored under. Renaming a text makes
// the load miss what was saved under the old one and fall to its default.
std::string KeyName(SaveType saveType) {
  switch (saveType) {
    case SaveType::ItemStatusList: return "ItemStatusList";
    case SaveType::PaidGem: return "PaidGem";
  }
  // Reached only by a number cast into the enum that no case names: 9 is logged with the message
  // and becomes the key "9". As the switch has no default label, compilers that check enum
  // switches can warn when a new member has no case.
  return detail::FallbackKey(detail::kUnsetKeyMessage, static_cast<int32_t>(saveType));
}

// Writes the full list under one key, so changing one item means loading, editing and saving the
// whole list. Quantities pass through as given; a caller that needs the ItemMaxCount limit applies
// it first.
void SaveItemStatusData(const std::vector<ItemStatusSaveData>& list) {
  SaveData(kKind, KeyName(SaveType::ItemStatusList), list);
}
std::vector<ItemStatusSaveData> LoadItemStatusData() {
  // The empty vector serves as the default and also fixes the type LoadData returns. An absent key
  // and a saved empty list look the same to the caller.
  return LoadData(kKind, KeyName(SaveType::ItemStatusList), std::vector<ItemStatusSaveData>{});
}
void SavePaidGem(Utility::IntegerEx paidGem) { SaveData(kKind, KeyName(SaveType::PaidGem), paidGem); }
// The default is built as an IntegerEx so the load asks for the same type that SavePaidGem wrote;
// a bare 0 would ask for an int.
Utility::IntegerEx LoadPaidGem() { return LoadData(kKind, KeyName(SaveType::PaidGem), Utility::IntegerEx(0)); }

}  // namespace Orvane::Data::DataStore::Item

namespace Orvane::Data::DataStore::Weapon {
namespace {
constexpr SaveFileKind kKind = SaveFileKind::WeaponStatus;
}

// "StatusList" and "EquipmentId" are used by other groups too. They do not collide because each
// goes with a different file kind, so keys need to be unique only within one file.
std::string KeyName(SaveType saveType) {
  switch (saveType) {
    case SaveType::StatusList: return "StatusList";
    case SaveType::AssaultLevel: return "AssaultLevel";
    case SaveType::EquipmentId: return "EquipmentId";
  }
  return detail::FallbackKey(detail::kUnsetKeyMessage, static_cast<int32_t>(saveType));
}

void SaveWeaponStatusData(const std::vector<WeaponStatusSaveData>& list) {
  SaveData(kKind, KeyName(SaveType::StatusList), list);
}
std::vector<WeaponStatusSaveData> LoadWeaponStatusData() {
  return LoadData(kKind, KeyName(SaveType::StatusList), std::vector<WeaponStatusSaveData>{});
}
void SaveAssaultLevel(int32_t level) { SaveData(kKind, KeyName(SaveType::AssaultLevel), level); }
// The template argument names the stored type outright, so it does not depend on the type of the
// literal default. An absent level reads as 0, the same as a saved 0.
int32_t LoadAssaultLevel() { return LoadData<int32_t>(kKind, KeyName(SaveType::AssaultLevel), 0); }
void SaveEquipmentId(int32_t id) { SaveData(kKind, KeyName(SaveType::EquipmentId), id); }
// Unlike the level, a missing key does not give 0 here: an unsaved choice reads as 100001, while a
// saved 0 still comes back as 0.
int32_t LoadEquipmentId() { return LoadData<int32_t>(kKind, KeyName(SaveType::EquipmentId), 100001); }

}  // namespace Orvane::Data::DataStore::Weapon

namespace Orvane::Data::DataStore::Armor {
namespace {
constexpr SaveFileKind kKind = SaveFileKind::ArmorStatus;
}

std::string KeyName(SaveType saveType) {
  switch (saveType) {
    case SaveType::StatusList: return "StatusList";
    case SaveType::HeartLevel: return "HeartLevel";
    case SaveType::EquipmentId: return "EquipmentId";
  }
  return detail::FallbackKey(detail::kUnsetKeyMessage, static_cast<int32_t>(saveType));
}

void SaveArmorStatusData(const std::vector<ArmorStatusSaveData>& list) {
  SaveData(kKind, KeyName(SaveType::StatusList), list);
}
std::vector<ArmorStatusSaveData> LoadArmorStatusData() {
  return LoadData(kKind, KeyName(SaveType::StatusList), std::vector<ArmorStatusSaveData>{});
}
void SaveHeartLevel(int32_t level) { SaveData(kKind, KeyName(SaveType::HeartLevel), level); }
int32_t LoadHeartLevel() { return LoadData<int32_t>(kKind, KeyName(SaveType::HeartLevel), 0); }
void SaveEquipmentId(int32_t id) { SaveData(kKind, KeyName(SaveType::EquipmentId), id); }
int32_t LoadEquipmentId() { return LoadData<int32_t>(kKind, KeyName(SaveType::EquipmentId), 200001); }

}  // namespace Orvane::Data::DataStore::Armor

namespace Orvane::Data::DataStore::SpecialMove {
namespace {
constexpr SaveFileKind kKind = SaveFileKind::SpecialMoveStatus;
}

// These values share one file, so each text must stay distinct; reusing one would make a save
// overwrite another value, possibly of a different type.
std::string KeyName(SaveType saveType) {
  switch (saveType) {
    case SaveType::StatusList: return "StatusList";
    case SaveType::AutoFlag: return "AutoFlag";
    case SaveType::SmashLevel: return "SmashLevel";
    case SaveType::EquipmentIdList: return "EquipmentIdList";
    case SaveType::OpenLabFlag: return "OpenLabFlag";
    case SaveType::ResearchLevel: return "ResearchLevel";
  }
  return detail::FallbackKey(detail::kUnsetKeyMessage, static_cast<int32_t>(saveType));
}

void SaveSpecialMoveStatusData(const std::vector<SpecialMoveStatusSaveData>& list) {
  SaveData(kKind, KeyName(SaveType::StatusList), list);
}
std::vector<SpecialMoveStatusSaveData> LoadSpecialMoveStatusData() {
  return LoadData(kKind, KeyName(SaveType::StatusList), std::vector<SpecialMoveStatusSaveData>{});
}
void SaveAutoFlag(bool isAuto) { SaveData(kKind, KeyName(SaveType::AutoFlag), isAuto); }
// Absent reads as true, so the flag counts as on until false is saved; LoadOpenLabFlag below
// starts from false instead.
bool LoadAutoFlag() { return LoadData(kKind, KeyName(SaveType::AutoFlag), true); }
void SaveSmashLevel(int32_t level) { SaveData(kKind, KeyName(SaveType::SmashLevel), level); }
int32_t LoadSmashLevel() { return LoadData<int32_t>(kKind, KeyName(SaveType::SmashLevel), 0); }
// The position in the list is the slot, so order matters. Erasing an entry instead of replacing it
// shifts the later ids: without index 0, the id of slot 1 moves to slot 0.
void SaveEquipmentIdList(const std::vector<int32_t>& idList) {
  SaveData(kKind, KeyName(SaveType::EquipmentIdList), idList);
}
std::vector<int32_t> LoadEquipmentIdList() {
  return LoadData(kKind, KeyName(SaveType::EquipmentIdList), std::vector<int32_t>{});
}
void SaveOpenLabFlag(bool isOpen) { SaveData(kKind, KeyName(SaveType::OpenLabFlag), isOpen); }
bool LoadOpenLabFlag() { return LoadData(kKind, KeyName(SaveType::OpenLabFlag), false); }
void SaveResearchLevel(int32_t level) { SaveData(kKind, KeyName(SaveType::ResearchLevel), level); }
int32_t LoadResearchLevel() { return LoadData<int32_t>(kKind, KeyName(SaveType::ResearchLevel), 0); }

}  // namespace Orvane::Data::DataStore::SpecialMove

namespace Orvane::Data::DataStore::Tactics {
namespace {
constexpr SaveFileKind kKind = SaveFileKind::TacticsStatus;
}

std::string KeyName(SaveType saveType) {
  switch (saveType) {
    case SaveType::StatusList: return "StatusList";
    case SaveType::StrategyLevel: return "StrategyLevel";
    case SaveType::EquipmentIdList: return "EquipmentIdList";
  }
  return detail::FallbackKey(detail::kUnsetKeyMessage, static_cast<int32_t>(saveType));
}

void SaveTacticsStatusData(const std::vector<TacticsStatusSaveData>& list) {
  SaveData(kKind, KeyName(SaveType::StatusList), list);
}
std::vector<TacticsStatusSaveData> LoadTacticsStatusData() {
  return LoadData(kKind, KeyName(SaveType::StatusList), std::vector<TacticsStatusSaveData>{});
}
void SaveStrategyLevel(int32_t level) { SaveData(kKind, KeyName(SaveType::StrategyLevel), level); }
int32_t LoadStrategyLevel() { return LoadData<int32_t>(kKind, KeyName(SaveType::StrategyLevel), 0); }
void SaveEquipmentIdList(const std::vector<int32_t>& idList) {
  SaveData(kKind, KeyName(SaveType::EquipmentIdList), idList);
}
std::vector<int32_t> LoadEquipmentIdList() {
  return LoadData(kKind, KeyName(SaveType::EquipmentIdList), std::vector<int32_t>{});
}

}  // namespace Orvane::Data::DataStore::Tactics

namespace Orvane::Data::DataStore::Guardian {
namespace {
constexpr SaveFileKind kKind = SaveFileKind::GuardianStatus;
}

std::string KeyName(SaveType saveType) {
  switch (saveType) {
    case SaveType::StatusList: return "StatusList";
    case SaveType::SpiritLevel: return "SpiritLevel";
    // One key holds a whole list here, while the Weapon and Armor groups keep a single int32_t
    // under the same text; the value type must stay a vector in both the save and the load.
    case SaveType::EquipmentId: return "EquipmentId";
  }
  return detail::FallbackKey(detail::kUnsetKeyMessage, static_cast<int32_t>(saveType));
}

void SaveGuardianStatusData(const std::vector<GuardianStatusSaveData>& list) {
  SaveData(kKind, KeyName(SaveType::StatusList), list);
}
std::vector<GuardianStatusSaveData> LoadGuardianStatusData() {
  return LoadData(kKind, KeyName(SaveType::StatusList), std::vector<GuardianStatusSaveData>{});
}
void SaveSpiritLevel(int32_t level) { SaveData(kKind, KeyName(SaveType::SpiritLevel), level); }
int32_t LoadSpiritLevel() { return LoadData<int32_t>(kKind, KeyName(SaveType::SpiritLevel), 0); }
void SaveEquipmentIdList(const std::vector<int32_t>& idList) {
  SaveData(kKind, KeyName(SaveType::EquipmentId), idList);
}
std::vector<int32_t> LoadEquipmentIdList() {
  return LoadData(kKind, KeyName(SaveType::EquipmentId), std::vector<int32_t>{});
}

}  // namespace Orvane::Data::DataStore::Guardian

namespace Orvane::Data::DataStore::SacredTreasure {
namespace {
constexpr SaveFileKind kKind = SaveFileKind::SacredStatus;
}

std::string KeyName(SaveType saveType) {
  switch (saveType) {
    case SaveType::StatusList: return "StatusList";
    case SaveType::BoxList: return "BoxList";
    case SaveType::BoxDropSeed: return "BoxDropSeed";
  }
  return detail::FallbackKey(detail::kUnsetKeyMessage, static_cast<int32_t>(saveType));
}

void SaveSacredTreasureStatusData(const std::vector<SacredTreasureStatusSaveData>& list) {
  SaveData(kKind, KeyName(SaveType::StatusList), list);
}
std::vector<SacredTreasureStatusSaveData> LoadSacredTreasureStatusData() {
  return LoadData(kKind, KeyName(SaveType::StatusList), std::vector<SacredTreasureStatusSaveData>{});
}
// Saved whole on each call: taking out one box means loading the list, removing its entry and
// saving the rest in the same order.
void SaveSacredTreasureBoxData(const std::vector<int32_t>& boxList) {
  SaveData(kKind, KeyName(SaveType::BoxList), boxList);
}
std::vector<int32_t> LoadSacredTreasureBoxData() {
  return LoadData(kKind, KeyName(SaveType::BoxList), std::vector<int32_t>{});
}
void SaveBoxDropSeed(int32_t seed) { SaveData(kKind, KeyName(SaveType::BoxDropSeed), seed); }
// An absent seed gives 0, the same answer as a saved 0.
int32_t LoadBoxDropSeed() { return LoadData<int32_t>(kKind, KeyName(SaveType::BoxDropSeed), 0); }

}  // namespace Orvane::Data::DataStore::SacredTreasure

namespace Orvane::Data::DataStore::SpecialStatus {

std::string KeyName(SaveType saveType) {
  switch (saveType) {
    case SaveType::StatusList: return "StatusList";
  }
  return detail::FallbackKey(detail::kUnsetKeyMessage, static_cast<int32_t>(saveType));
}

void SaveSpecialStatusData(const std::vector<SpecialStatusSaveData>& list) {
  // This group has no kKind constant; the save and the load each name the kind themselves, so both
  // must change together.
  SaveData(SaveFileKind::SpecialStatus, KeyName(SaveType::StatusList), list);
}
std::vector<SpecialStatusSaveData> LoadSpecialStatusData() {
  return LoadData(SaveFileKind::SpecialStatus, KeyName(SaveType::StatusList), std::vector<SpecialStatusSaveData>{});
}

}  // namespace Orvane::Data::DataStore::SpecialStatus

namespace Orvane::Data::DataStore::Comrade {
namespace {
constexpr SaveFileKind kKind = SaveFileKind::ComradeStatus;
}

// Does the work KeyName does in the other groups here. One of its texts is used with a second file
// kind, so the key alone does not tell which file holds the value.
std::string GetKey(SaveType saveType) {
  switch (saveType) {
    case SaveType::ComradeStatusSaveData: return "ComradeStatusSaveData";
    case SaveType::KizunaBoostSaveData: return "KizunaBoostSaveData";
    case SaveType::KizunaBoostScrollScale: return "KizunaBoostScrollScale";
  }
  return detail::FallbackKey(detail::kUnsetKeyMessage, static_cast<int32_t>(saveType));
}

void SaveComradeStatusData(const std::vector<ComradeStatusSaveData>& list) {
  SaveData(kKind, GetKey(SaveType::ComradeStatusSaveData), list);
}
std::vector<ComradeStatusSaveData> LoadComradeStatusData() {
  return LoadData(kKind, GetKey(SaveType::ComradeStatusSaveData), std::vector<ComradeStatusSaveData>{});
}
void SaveKizunaBoostData(const std::vector<KizunaBoostSaveData>& list) {
  SaveData(kKind, GetKey(SaveType::KizunaBoostSaveData), list);
}
std::vector<KizunaBoostSaveData> LoadKizunaBoostData() {
  return LoadData(kKind, GetKey(SaveType::KizunaBoostSaveData), std::vector<KizunaBoostSaveData>{});
}
// Passes TrainingData instead of kKind, which puts the value beside the Training group's keys. The
// text must therefore differ from those too, as "KizunaBoostScrollScale" does from
// "TrainingScrollScale".
void SaveKizunaBoostScrollScale(float scale) {
  SaveData(SaveFileKind::TrainingData, GetKey(SaveType::KizunaBoostScrollScale), scale);
}
float LoadKizunaBoostScrollScale() {
  // The f suffix matters: the default fixes the loaded type, and 1.0 would ask for a double where
  // a float was saved.
  return LoadData(SaveFileKind::TrainingData, GetKey(SaveType::KizunaBoostScrollScale), 1.0f);
}

}  // namespace Orvane::Data::DataStore::Comrade

namespace Orvane::Data::DataStore::Costume {
namespace {
constexpr SaveFileKind kKind = SaveFileKind::CostumeStatus;
}

std::string KeyName(SaveType saveType) {
  switch (saveType) {
    case SaveType::StatusList: return "StatusList";
    case SaveType::FashionLevel: return "FashionLevel";
    case SaveType::EquipmentList: return "EquipmentList";
    case SaveType::IsOpen: return "IsOpen";
    case SaveType::CostumeMission: return "CostumeMission";
    case SaveType::ShopNotice: return "ShopNotice";
  }
  return detail::FallbackKey(detail::kUnsetKeyMessage, static_cast<int32_t>(saveType));
}

void SaveCostumeStatusData(const std::vector<CostumeStatusSaveData>& list) {
  SaveData(kKind, KeyName(SaveType::StatusList), list);
}
std::vector<CostumeStatusSaveData> LoadCostumeStatusData() {
  return LoadData(kKind, KeyName(SaveType::StatusList), std::vector<CostumeStatusSaveData>{});
}
void SaveFashionLevel(int32_t level) { SaveData(kKind, KeyName(SaveType::FashionLevel), level); }
int32_t LoadFashionLevel() { return LoadData<int32_t>(kKind, KeyName(SaveType::FashionLevel), 0); }
void SaveEquipmentList(const std::vector<CostumeEquipSaveData>& list) {
  SaveData(kKind, KeyName(SaveType::EquipmentList), list);
}
std::vector<CostumeEquipSaveData> LoadEquipmentList() {
  return LoadData(kKind, KeyName(SaveType::EquipmentList), std::vector<CostumeEquipSaveData>{});
}
void SaveOpenFlag(bool isOpen) { SaveData(kKind, KeyName(SaveType::IsOpen), isOpen); }
bool LoadOpenFlag() { return LoadData(kKind, KeyName(SaveType::IsOpen), false); }
void SaveCostumeMissionData(const CostumeMissionSaveData& data) {
  SaveData(kKind, KeyName(SaveType::CostumeMission), data);
}
CostumeMissionSaveData LoadCostumeMissionData() {
  // Asks for an optional so that an absent record can be told from a stored one. The type must be
  // written out, because nullopt alone does not say which record to read.
  auto stored = LoadData<std::optional<CostumeMissionSaveData>>(kKind, KeyName(SaveType::CostumeMission), std::nullopt);
  // Moves the stored record out of the local optional instead of copying it; a default-constructed
  // record is built only when nothing was stored.
  return stored ? std::move(*stored) : CostumeMissionSaveData();
}
void SaveShopNoticeFlag(bool isNotice) { SaveData(kKind, KeyName(SaveType::ShopNotice), isNotice); }
bool LoadShopNoticeFlag() { return LoadData(kKind, KeyName(SaveType::ShopNotice), false); }

}  // namespace Orvane::Data::DataStore::Costume

namespace Orvane::Data::DataStore::HiddenTreasure {
namespace {
constexpr SaveFileKind kKind = SaveFileKind::HiddenTreasureStatus;
}

std::string KeyName(SaveType saveType) {
  switch (saveType) {
    case SaveType::StatusList: return "StatusList";
    case SaveType::CollectorLevel: return "CollectorLevel";
    case SaveType::EquipmentList: return "EquipmentList";
  }
  return detail::FallbackKey(detail::kUnsetKeyMessage, static_cast<int32_t>(saveType));
}

void SaveHiddenTreasureStatusData(const std::vector<HiddenTreasureStatusSaveData>& list) {
  SaveData(kKind, KeyName(SaveType::StatusList), list);
}
std::vector<HiddenTreasureStatusSaveData> LoadHiddenTreasureStatusData() {
  return LoadData(kKind, KeyName(SaveType::StatusList), std::vector<HiddenTreasureStatusSaveData>{});
}
void SaveCollectorLevel(int32_t level) { SaveData(kKind, KeyName(SaveType::CollectorLevel), level); }
int32_t LoadCollectorLevel() { return LoadData<int32_t>(kKind, KeyName(SaveType::CollectorLevel), 0); }
void SaveEquipmentId(const std::vector<int32_t>& idList) {
  SaveData(kKind, KeyName(SaveType::EquipmentList), idList);
}
// Reads the "EquipmentList" key, not an "EquipmentId" one as Weapon, Armor and Guardian use.
// Before the first save the list is empty and no default id is supplied.
std::vector<int32_t> LoadEquipmentId() {
  return LoadData(kKind, KeyName(SaveType::EquipmentList), std::vector<int32_t>{});
}

}  // namespace Orvane::Data::DataStore::HiddenTreasure
