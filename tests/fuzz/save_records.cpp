// Every save record read from a stored JSON value and written again: reading never
// fails beyond its checked fields, and what was written reads back to the same record.
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/savefile/SaveFile.h"
#include "store/records/CharacterRecords.h"
#include "store/records/MessageRecords.h"
#include "store/records/ProgressRecords.h"

namespace {

using namespace Orvane::Data;
using Json = nlohmann::json;

template <typename T>
void RoundTrip(const Json& stored) {
  std::optional<Json> first;
  try {
    first = Json(platform::savefile::ReadChecked<T>(stored));
  } catch (const Json::exception&) {
    return;  // not a record at all: the load's default
  }
  const Json second = Json(platform::savefile::ReadChecked<T>(*first));
  if (second != *first) fuzz::Fail("a record reads back differently from what it wrote");
}

template <typename... T>
void All(const Json& stored) {
  (RoundTrip<T>(stored), ...);
  (RoundTrip<std::vector<T>>(stored), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto text = fuzz::Text(data, size);
  // Stored values arrive through a save file, which bounds their nesting.
  if (platform::savefile::NestingDepth(text) > platform::savefile::kMaxNestingDepth) return 0;
  const Json stored = Json::parse(text, nullptr, false);
  if (stored.is_discarded()) return 0;
  All<WeaponStatusSaveData, ArmorStatusSaveData, TacticsStatusSaveData, SpecialMoveStatusSaveData,
      ComradeStatusSaveData, KizunaBoostSaveData, GuardianStatusSaveData, HiddenTreasureStatusSaveData,
      SacredTreasureStatusSaveData, CostumeStatusSaveData, CostumeEquipSaveData, CollectionSaveData,
      ItemStatusSaveData, LevelUpStatusSaveData, SpecialStatusSaveData, MessageItemSaveData, MessageSaveData,
      StageSaveData, AdventureSaveData, DungeonSaveData, TrainingSaveData, TrainingTimeSaveData, CanningSaveData,
      DailyQuestSaveData, BeginnerQuestSaveData, RepeatQuestSaveData, PassQuestSaveData, PassReceaveSaveData,
      CostumeMissionSaveData, ShopSaveData, RankingBattleSaveData, RankingBattleShopSaveData, NoticeIconSaveData,
      PreviousLifeContentSaveData, PreviousLifeContent2SaveData, PreviousLifeContentFlagSaveData,
      PreviousLifeContentItemSaveData, PreviousLifeSaveData, PreviousLifeDungeonCharacterSaveData,
      PreviousLifeDungeonSaveData>(stored);
  return 0;
}
