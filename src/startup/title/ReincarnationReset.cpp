/*
 * Starts the player's next life in the saved data and writes down what the old life leaves behind.
 * ApplyReincarnationReset runs only while the saved reset flag is up: it loads each list it still
 * needs, saves the emptied or restarted version, and then builds the previous-life record and the
 * dungeon party from the loaded copies. The loads therefore have to stay ahead of the saves that
 * replace the same data. The helpers convert rows between the save, master and record forms, and
 * one commit at the end closes the whole change.
 */
#include "startup/title/ReincarnationReset.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/Define.h"
#include "core/EnumExtension.h"
#include "core/UserCommonManager.h"
#include "state/player/ItemType.h"
#include "state/player/SpecialStatusData.h"
#include "store/DataStore.h"
#include "store/groups/ItemGroups.h"
#include "store/groups/ProgressGroups.h"
#include "store/groups/StatusGroups.h"
#include "store/master/MasterDataManager.h"
#include "store/records/DeviceClock.h"

namespace Orvane::Startup {
namespace {

namespace Store = Data::DataStore;

// Items listed here are passed over by the reset and keep their saved amount. An item the master
// knows that is in neither this list nor the next is removed without a record.
constexpr ItemType kKeptItems[] = {
    ItemType::Gem,                   ItemType::GoldDungeonTicket,      ItemType::MatatabiDungeonTicket,
    ItemType::TreasureDungeonTicket, ItemType::BossRushDungeonTicket, ItemType::ChallengeDungeonTicket,
    ItemType::BoiledMackerel,        ItemType::GuardianOrb,            ItemType::MuscleDoping,
};
constexpr ItemType kCarriedItems[] = {
    ItemType::Protein,        ItemType::CleanShell,  ItemType::ShiningOre, ItemType::BurningMagma,
    ItemType::GiantTreeBranch, ItemType::MermaidTear, ItemType::MoonSand,
};
// The previous-life dungeon pays treasures and trainings back up to these.
constexpr int32_t kHiddenTreasureLevelCap = 170;
constexpr int32_t kHiddenTreasureLimitBreakCap = 4;
constexpr int64_t kBeginnerQuestDays = 20;

template <size_t N>
bool Contains(const ItemType (&list)[N], int32_t id) {
  return std::any_of(std::begin(list), std::end(list), [id](ItemType t) { return static_cast<int32_t>(t) == id; });
}

// Ids that Define::IsInfinity accepts are judged by their NumeralValue, the others by their
// integer, so the right one has to be read to tell whether anything is held.
bool HasAmount(const Data::PreviousLifeContentItemSaveData& item) {
  if (Define::IsInfinity(item.Id())) return item.NumeralValue() > 0.0;
  return item.IntegerValue().Value() > 0;
}

// The first row with the matching id decides. A timed status must end strictly after now, so one
// ending at exactly now no longer counts.
bool IsKeepAdGachaLotCountActive(int64_t now) {
  for (const auto& status : Store::SpecialStatus::LoadSpecialStatusData())
    if (status.Id() == static_cast<int32_t>(SpecialStatusType::KeepAdGachaLotCount))
      return status.IsUnlimited() || status.LimitTime() > now;
  return false;
}

// Makes the summon list for the new life. Weapon and armour, special move and tactics rows start
// afresh but remember how many summons were lost; the guardian row is carried over with one more
// of each remaining count. Null entries and other types are dropped.
Data::GachaSaveDataList RebuildSummons(bool keepAdLotCount) {
  Data::GachaSaveDataList rebuilt;
  for (const auto& old : Store::Gacha::LoadGachaDataList()) {
    if (!old) continue;
    switch (old->GachaType()) {
      case GachaType::WeaponArmor:
      case GachaType::SpecialMove:
      case GachaType::Tactics: {
        auto row = std::make_shared<Data::NormalGachaSaveData>(old->GachaType());
        // The lost total grows from life to life: a count of 30, an added count of 5 and 100
        // already lost give 135.
        int32_t lost = old->Count() + old->AddCount();
        const auto* normal = dynamic_cast<const Data::NormalGachaSaveData*>(old.get());
        if (normal != nullptr) lost += normal->LostGachaCount();
        row->SetLostGachaCount(lost);
        // The fresh row otherwise starts with its own default, so the advertisement lot count
        // survives only while the special status is active.
        if (keepAdLotCount && normal != nullptr) row->SetAdGachaLotCount(normal->AdGachaLotCount());
        rebuilt.push_back(std::move(row));
        break;
      }
      case GachaType::Guardian: {
        auto row = old->Clone();
        if (auto* guardian = dynamic_cast<Data::GuardianGachaSaveData*>(row.get())) {
          guardian->SetRemainingCount(guardian->RemainingCount() + 1);
          guardian->SetAdRemainingCount(guardian->AdRemainingCount() + 1);
        }
        rebuilt.push_back(std::move(row));
        break;
      }
      default: break;
    }
  }
  return rebuilt;
}

// The master's first row, owned once and equipped.
template <typename Record, typename MasterRow>
std::vector<Record> FirstRowOnly(const std::vector<MasterRow>& rows, int32_t* equipped) {
  std::vector<Record> list;
  // With no master rows, equipped is left untouched; the callers start it at 0 and save an
  // equipment id only when it is not 0.
  if (rows.empty()) return list;
  // The first row means the lowest id, so the order of the master list does not matter.
  const auto first = std::min_element(rows.begin(), rows.end(), [](const auto& x, const auto& y) { return x.Id() < y.Id(); });
  Record row;
  row.SetId(first->Id());
  row.SetLevel(1);
  row.SetQuantity(1);
  list.push_back(row);
  *equipped = first->Id();
  return list;
}

template <typename Row>
Row& FindOrAppend(std::vector<Row>& rows, int32_t id) {
  // The returned reference points into the vector, and a later append may move the rows, so
  // callers finish with one row before asking for the next.
  for (Row& row : rows)
    if (row.Id() == id) return row;
  Row& added = rows.emplace_back();
  added.SetId(id);
  return added;
}

template <typename Row>
void AddRecordedCopies(std::vector<Row>& rows, const std::vector<Data::PreviousLifeContentSaveData>& recorded) {
  // Recorded values are added as plain copies: 6 held and 4 recorded become 10. An id no longer
  // held gets a row of its own.
  for (const auto& entry : recorded) {
    Row& row = FindOrAppend(rows, entry.Id());
    row.SetQuantity(row.Quantity() + entry.Value());
  }
}

template <typename Row, typename MasterRow>
std::vector<Data::PreviousLifeContentSaveData> RecordCopies(const std::vector<Row>& rows,
                                                            const std::vector<MasterRow>& master) {
  std::vector<Data::PreviousLifeContentSaveData> out;
  // Rows the master does not list are left out, since their rarity cannot be known, and so are
  // rows worth nothing, which covers the special moves and other rows with quantity 0.
  for (const Row& row : rows) {
    const auto it = std::find_if(master.begin(), master.end(), [&](const MasterRow& m) { return m.Id() == row.Id(); });
    if (it == master.end()) continue;
    const int32_t value = PreviousLifeValue(it->Rarity(), row.Quantity());
    if (value <= 0) continue;
    Data::PreviousLifeContentSaveData entry;
    entry.SetId(row.Id());
    entry.SetValue(value);
    out.push_back(entry);
  }
  return out;
}

template <typename Entry>
void SortById(std::vector<Entry>& list) {
  // Stable, so entries sharing an id keep their order.
  std::stable_sort(list.begin(), list.end(), [](const Entry& x, const Entry& y) { return x.Id() < y.Id(); });
}

int32_t CostumeOf(const std::vector<Data::CostumeEquipSaveData>& equipment, ComradeType comrade, bool hero) {
  // The hero is matched by costume type alone and the comrade argument is ignored. For a comrade
  // the hero's row is ruled out before its type is converted. The first match wins, and 0 means no
  // costume was found.
  for (const auto& e : equipment) {
    if (hero ? e.CostumeType() == CostumeType::Hero
             : e.CostumeType() != CostumeType::Hero && EnumExtension::GetComradeType(e.CostumeType()) == comrade)
      return e.CostumeId();
  }
  return 0;
}

}  // namespace

// Says how many copies of a row pass into the record. Epic pays two fifths rounded up: 15 gives
// (30 + 4) / 5 = 6, 7 gives 18 / 5 = 3, and a single copy still gives 1. The 64-bit product keeps
// a large quantity from overflowing when doubled. The three rarities below it pass whole, and the
// rest give 0.
int32_t PreviousLifeValue(RarityType rarity, int32_t quantity) {
  switch (rarity) {
    // ceil(quantity x 0.4) in whole numbers: a double product lands above 6 for 15.
    case RarityType::Epic: return quantity > 0 ? static_cast<int32_t>((int64_t{quantity} * 2 + 4) / 5) : 0;
    case RarityType::Legend:
    case RarityType::Ultimate:
    case RarityType::God: return quantity;
    default: return 0;
  }
}

// Each part has its own decimal places, so different times within an hour give different seeds: 12
// minutes, 34 seconds and 567 milliseconds make 1234567. The largest, 5959999, fits easily in 32
// bits.
int32_t SacredBoxSeed(int32_t minute, int32_t second, int32_t millisecond) {
  return minute * 100000 + second * 1000 + millisecond;
}

ReincarnationResetResult ApplyReincarnationReset(const Utility::MasterDataManager& master, int64_t now) {
  ReincarnationResetResult result;
  // With the flag down nothing is touched and applied stays false, so calling this on every start
  // costs no data. The flag is lowered near the end, which makes a finished reset run once.
  if (!Store::Reincarnation::LoadReincarnationReset()) return result;

  Store::Login::SaveReincarnationFirstLogin(true);
  Store::Other::SaveReceaveBoiledMackerelFlag(true);
  // The hero's highest level stays; its stats start over.
  Store::LevelUpStatus::SaveLevelUpStatusData({});

  Store::Gacha::SaveGachaDataList(RebuildSummons(IsKeepAdGachaLotCountActive(now)));
  Store::Gacha::SaveGachaReconstructionFlag(true);

  Store::Other::SaveOfflineRewardTime(0);
  Store::Other::SaveAdOfflineRewardTime(0);
  // The rows themselves stay; only their end times are cleared.
  std::vector<Data::CanningSaveData> canning = Store::Other::LoadCanningDataList();
  for (auto& row : canning) row.SetEndTime(0);
  Store::Other::SaveCanningDataList(canning);
  Store::Collection::SaveCollectionDataList({});
  Store::Other::SaveSpeedUpFlag(false);
  Store::Other::SaveSpeedUpEndTime(0);
  Store::Tutorial::SaveTutorial(0);
  Store::Tutorial::SaveAlwaysResetTutorial(0);

  // Items: kept, carried to the record, or removed; rows the master does not know stay.
  std::vector<Data::ItemStatusSaveData> items = Store::Item::LoadItemStatusData();
  std::vector<Data::PreviousLifeContentItemSaveData> carried;
  for (const auto& masterRow : master.ItemStatusMasterDataList()) {
    const int32_t id = masterRow.Id();
    // Walking the master list rather than the saved one is what leaves unknown rows alone.
    if (Contains(kKeptItems, id)) continue;
    const auto saved = std::find_if(items.begin(), items.end(), [id](const auto& r) { return r.Id() == id; });
    if (saved == items.end()) continue;
    if (Contains(kCarriedItems, id)) {
      // The entry is filled before the erase below, which invalidates the saved iterator. A
      // carried item with nothing in it is removed without a record.
      Data::PreviousLifeContentItemSaveData entry;
      entry.SetData(*saved);
      if (HasAmount(entry)) carried.push_back(entry);
    }
    items.erase(std::remove_if(items.begin(), items.end(), [id](const auto& r) { return r.Id() == id; }), items.end());
  }
  Store::Item::SaveItemStatusData(items);

  // These copies feed the record further down, so they have to be loaded before the starting gear
  // replaces the lists.
  std::vector<Data::WeaponStatusSaveData> weapons = Store::Weapon::LoadWeaponStatusData();
  std::vector<Data::ArmorStatusSaveData> armour = Store::Armor::LoadArmorStatusData();
  // Read before the starting weapon is equipped, because the dungeon party carries the weapon of
  // the old life.
  const int32_t equippedWeapon = Store::Weapon::LoadEquipmentId();

  int32_t firstWeapon = 0;
  Store::Weapon::SaveWeaponStatusData(
      FirstRowOnly<Data::WeaponStatusSaveData>(master.WeaponStatusMasterDataList(), &firstWeapon));
  if (firstWeapon != 0) Store::Weapon::SaveEquipmentId(firstWeapon);
  int32_t firstArmour = 0;
  Store::Armor::SaveArmorStatusData(
      FirstRowOnly<Data::ArmorStatusSaveData>(master.ArmorStatusMasterDataList(), &firstArmour));
  if (firstArmour != 0) Store::Armor::SaveEquipmentId(firstArmour);
  Store::Weapon::SaveAssaultLevel(0);
  Store::Armor::SaveHeartLevel(0);

  std::vector<Data::SpecialMoveStatusSaveData> moves = Store::SpecialMove::LoadSpecialMoveStatusData();
  std::vector<Data::SpecialMoveStatusSaveData> newMoves;
  // Known moves stay in the list at level 1 with no copies, keeping only their added success
  // rates. The old rows in moves are left unchanged, as their quantities go into the record.
  for (const auto& old : moves) {
    Data::SpecialMoveStatusSaveData row;
    row.SetId(old.Id());
    row.SetLevel(1);
    row.SetQuantity(0);
    row.SetAddSuccessRateList(old.AddSuccessRateList());
    row.SetResearchLevel(0);
    newMoves.push_back(row);
  }
  Store::SpecialMove::SaveSpecialMoveStatusData(newMoves);
  Store::SpecialMove::SaveSmashLevel(0);
  Store::SpecialMove::SaveEquipmentIdList({});
  Store::SpecialMove::SaveResearchLevel(0);
  Store::SpecialMove::SaveOpenLabFlag(false);

  std::vector<Data::TacticsStatusSaveData> tactics = Store::Tactics::LoadTacticsStatusData();
  Store::Tactics::SaveTacticsStatusData({});
  Store::Tactics::SaveStrategyLevel(0);
  Store::Tactics::SaveEquipmentIdList({});

  // Loaded only for the dungeon party, which needs each open comrade's type and evolution count
  // after the saved list is emptied.
  const std::vector<Data::ComradeStatusSaveData> comrades = Store::Comrade::LoadComradeStatusData();
  Store::Comrade::SaveComradeStatusData({});
  Store::Comrade::SaveKizunaBoostData({});

  std::vector<Data::HiddenTreasureStatusSaveData> treasures = Store::HiddenTreasure::LoadHiddenTreasureStatusData();
  Store::HiddenTreasure::SaveHiddenTreasureStatusData({});
  Store::HiddenTreasure::SaveCollectorLevel(0);
  Store::HiddenTreasure::SaveEquipmentId({});

  Store::Stage::SaveStageSaveData(Data::StageSaveData());
  Store::Stage::SaveMaxStageId(0);
  Store::Stage::SaveDungeonDataList({});
  Store::Stage::SaveChallengeHighestDamage(Utility::NumeralEx(int64_t{0}, int16_t{0}));
  Store::Stage::SaveChallengeHighestLevel(0);
  Store::Stage::SaveDungeonNoticeIcon(false);

  Store::Quest::SaveDailyQuestStatusData({});
  Store::Quest::SaveRepeatQuestStatusData({});
  Store::Quest::SaveMissionNumber(1);
  Store::Quest::SaveMissionValue(0);
  Store::Quest::SaveBeginnerQuestDataList({});
  // The beginner quests open again for 20 days counted from now, the same time the summon status
  // was checked against.
  Store::Quest::SaveBeginnerQuestEndTime(now + kBeginnerQuestDays * Utility::UserCommonManager::Day);
  Store::Quest::SaveBeginnerQuestComplete(false);

  Store::RankingBattle::SaveRankingBattleShopDataList({});
  Store::RankingBattle::SaveDopingEffectEndTime(0);
  Store::RankingBattle::SaveUpdateLineupUpdateTime(0);

  std::vector<Data::TrainingSaveData> trainings = Store::Training::LoadTrainingData();
  Store::Training::SaveOpenTrainingFlag(false);
  Store::Training::SaveTrainingData({});
  Store::Training::SaveTrainingTimeData({});
  Store::Training::SaveTrainingShortCount(0);

  Store::Adventure::SaveAdventureData({});

  // One reading supplies all three parts, so the seed cannot mix two moments.
  const Data::DeviceClock::Reading clock = Data::DeviceClock::Now();
  Store::SacredTreasure::SaveBoxDropSeed(SacredBoxSeed(clock.minute, clock.second, clock.millisecond));

  // A record the previous-life dungeon never paid out joins the old life before the new
  // record is made of it.
  if (!Store::Reincarnation::LoadClearPreviousLifeDungeon()) {
    // Has to be read before SavePreviousLifeData replaces it below.
    const Data::PreviousLifeSaveData unclaimed = Store::Reincarnation::LoadPreviousLifeData();
    // Merged copies go through the rarity rate again with the rest. An epic recorded as 4 and
    // joined by 6 new copies makes 10, which is recorded as 4; a legend recorded as 4 joined by 6
    // stays 10.
    AddRecordedCopies(weapons, unclaimed.WeaponDataList());
    AddRecordedCopies(armour, unclaimed.ArmorDataList());
    AddRecordedCopies(moves, unclaimed.SpecialMoveDataList());
    AddRecordedCopies(tactics, unclaimed.TacticsDataList());
    for (const auto& entry : unclaimed.HiddenTreasureDataList()) {
      auto& row = FindOrAppend(treasures, entry.Id());
      // Marked open because the record skips closed treasures, and an appended row would otherwise
      // be lost. Level and limit break take the higher value instead of a sum: 30 held against 50
      // recorded gives 50.
      row.SetIsOpen(true);
      row.SetLevel(std::max(row.Level(), entry.Value()));
      row.SetLimitBreak(std::max(row.LimitBreak(), entry.Value2()));
    }
    for (const auto& entry : unclaimed.TrainingDataList()) {
      auto& row = FindOrAppend(trainings, entry.Id());
      row.SetLevel(std::max(row.Level(), entry.Value()));
      // A training forced open in either life stays so.
      row.SetIsForceOpen(row.IsForceOpen() || entry.Flag());
    }
    for (const auto& entry : unclaimed.ItemDataList()) {
      // Amounts of the same item are added into one entry, so the merge does not give an id a
      // second one.
      const auto same = std::find_if(carried.begin(), carried.end(), [&](const auto& c) { return c.Id() == entry.Id(); });
      if (same != carried.end())
        same->AddData(entry);
      else
        carried.push_back(entry);
    }
  }

  Data::PreviousLifeSaveData record;
  record.SetWeaponDataList(RecordCopies(weapons, master.WeaponStatusMasterDataList()));
  record.SetArmorDataList(RecordCopies(armour, master.ArmorStatusMasterDataList()));
  record.SetSpecialMoveDataList(RecordCopies(moves, master.SpecialMoveStatusMasterDataList()));
  record.SetTacticsDataList(RecordCopies(tactics, master.TacticsStatusMasterDataList()));
  std::vector<Data::PreviousLifeContent2SaveData> treasureRecord;
  for (const auto& row : treasures) {
    if (!row.IsOpen()) continue;
    Data::PreviousLifeContent2SaveData entry;
    entry.SetId(row.Id());
    // A treasure at level 200 with limit break 5 is recorded as 170 and 4; lower values pass
    // unchanged.
    entry.SetValue(std::min(row.Level(), kHiddenTreasureLevelCap));
    entry.SetValue2(std::min(row.LimitBreak(), kHiddenTreasureLimitBreakCap));
    treasureRecord.push_back(entry);
  }
  SortById(treasureRecord);
  record.SetHiddenTreasureDataList(std::move(treasureRecord));
  std::vector<Data::PreviousLifeContentFlagSaveData> trainingRecord;
  const auto& trainingMaster = master.TrainingMasterDataList();
  for (const auto& row : trainings) {
    const auto it = std::find_if(trainingMaster.begin(), trainingMaster.end(),
                                 [&](const auto& m) { return m.Id() == row.Id(); });
    if (it == trainingMaster.end()) continue;
    Data::PreviousLifeContentFlagSaveData entry;
    entry.SetId(row.Id());
    // With a maximum level the record stops one short of it: a maximum of 10 turns level 10 into
    // 9, while level 6 stays 6. The flag is set for a training that was forced open or had any
    // level. Without a maximum the level is kept as it is and the flag stays false.
    if (it->MaxLevel() >= 1) {
      entry.SetValue(std::min(row.Level(), it->MaxLevel() - 1));
      entry.SetFlag(row.IsForceOpen() || row.Level() > 0);
    } else {
      entry.SetValue(row.Level());
      entry.SetFlag(false);
    }
    trainingRecord.push_back(entry);
  }
  SortById(trainingRecord);
  record.SetTrainingDataList(std::move(trainingRecord));
  SortById(carried);
  record.SetItemDataList(std::move(carried));
  // These four were set in the order of the saved rows, with merged ids at the end, and are sorted
  // in place inside the record.
  for (auto* list : {&record.WeaponDataList(), &record.ArmorDataList(), &record.SpecialMoveDataList(),
                     &record.TacticsDataList()})
    SortById(*list);

  const std::vector<Data::CostumeEquipSaveData> costumes = Store::Costume::LoadEquipmentList();
  Data::PreviousLifeDungeonSaveData party;
  party.SetWeaponId(equippedWeapon);
  std::vector<Data::PreviousLifeDungeonCharacterSaveData> characters;
  for (const auto& comrade : comrades) {
    // Comrades the player never opened do not join the party.
    if (!comrade.IsOpen()) continue;
    Data::PreviousLifeDungeonCharacterSaveData c;
    c.SetId(static_cast<int32_t>(comrade.Type()));
    c.SetEvolutionCount(comrade.EvolutionCount());
    c.SetCostumeId(CostumeOf(costumes, comrade.Type(), false));
    characters.push_back(c);
  }
  // The hero comes last and is added whatever the comrades are, so the party list is never empty.
  // Only the costume is set; the other fields keep their defaults.
  Data::PreviousLifeDungeonCharacterSaveData hero;
  hero.SetCostumeId(CostumeOf(costumes, ComradeType::None, true));
  characters.push_back(hero);
  party.SetPreviousLifeDungeonCharacterSaveDataList(characters);

  result.reincarnationCount = Store::Reincarnation::LoadReincarnationCount() + 1;
  Store::Reincarnation::SavePreviousLifeData(record);
  // Marks the new record as not yet paid out. If it is still so at the next reset, that reset
  // merges it as above.
  Store::Reincarnation::SaveClearPreviousLifeDungeon(false);
  Store::Reincarnation::SaveReincarnationCount(result.reincarnationCount);
  Store::Reincarnation::SavePreviousLifeDungeonData(party);
  Store::Reincarnation::SaveReincarnationReset(false);

  // All changed files, the cleared flag with them, or none.
  Store::CommitTogether();
  result.applied = true;
  return result;
}

}  // namespace Orvane::Startup
