// The stored names of every record's fields: the save files' format. A record that
// wrote a field under another letter would still read its own files back, so the
// round trips alone would not notice.
#include <set>

#include "store/records/CharacterRecords.h"
#include "store/records/MessageRecords.h"
#include "store/records/ProgressRecords.h"

#include <gtest/gtest.h>

namespace savetest {
namespace {

using namespace Orvane;
using namespace Orvane::Data;
using Json = nlohmann::json;
using Names = std::set<std::string>;

// Collects the names at the top level only; the fields of nested records are covered by those
// records' own rows in the table. The set drops the order, so the comparison does not depend on
// how the fields are arranged.
Names FieldsOf(const Json& j) {
  Names names;
  for (const auto& [key, value] : j.items()) names.insert(key);
  return names;
}

// Converts a freshly built record of each type to JSON and compares its field names with a fixed
// list. Since the records are not filled first, this also shows that fields at their default
// values are written and not left out. A renamed letter fails twice over, as one missing and one
// extra name.
TEST(StoredFieldsTest, EveryRecordStoresExactlyItsLetters) {
  // Shared by weapons, armor and tactics, whose stored fields are the same. Special moves add d
  // and f and so have a list of their own.
  const Names equipment{"seed", "a", "b", "c"};
  const struct {
    const char* name;
    // The record is converted when the table is built, so the later comparison works on plain JSON
    // and one loop can serve records of unrelated types.
    Json stored;
    // Gaps in the letters are part of the format: special status has no b, training time no c and
    // the shop no d. They must not be closed up, because files already written use the letters as
    // they stand. Records listed without seed must not gain one either.
    Names fields;
  } cases[] = {
      {"WeaponStatusSaveData", WeaponStatusSaveData(), equipment},
      {"ArmorStatusSaveData", ArmorStatusSaveData(), equipment},
      {"TacticsStatusSaveData", TacticsStatusSaveData(), equipment},
      {"SpecialMoveStatusSaveData", SpecialMoveStatusSaveData(), {"seed", "a", "b", "c", "d", "f"}},
      {"ComradeStatusSaveData", ComradeStatusSaveData(), {"seed", "a", "b", "c", "d", "e", "f", "g"}},
      {"KizunaBoostSaveData", KizunaBoostSaveData(), {"seed", "a", "b"}},
      {"GuardianStatusSaveData", GuardianStatusSaveData(), {"seed", "a", "b", "c", "d"}},
      {"HiddenTreasureStatusSaveData", HiddenTreasureStatusSaveData(), {"seed", "a", "b", "c", "d"}},
      {"SacredTreasureStatusSaveData", SacredTreasureStatusSaveData(), {"seed", "a", "b", "c"}},
      {"CostumeStatusSaveData", CostumeStatusSaveData(), {"a", "b", "c"}},
      {"CostumeEquipSaveData", CostumeEquipSaveData(), {"a", "b"}},
      {"CollectionSaveData", CollectionSaveData(), {"seed", "a", "b"}},
      {"ItemStatusSaveData", ItemStatusSaveData(), {"seed", "a", "b", "c"}},
      {"LevelUpStatusSaveData", LevelUpStatusSaveData(), {"seed", "a", "b"}},
      {"SpecialStatusSaveData", SpecialStatusSaveData(), {"seed", "a", "c", "d"}},
      {"StageSaveData", StageSaveData(), {"seed", "a", "b", "c"}},
      {"AdventureSaveData", AdventureSaveData(), {"seed", "a", "b", "c", "d", "e", "f", "g", "h"}},
      {"DungeonSaveData", DungeonSaveData(), {"seed", "a", "b", "c", "d", "e", "f", "g"}},
      {"TrainingSaveData", TrainingSaveData(), {"seed", "a", "b", "c"}},
      {"TrainingTimeSaveData", TrainingTimeSaveData(), {"seed", "a", "b", "d", "e"}},
      {"CanningSaveData", CanningSaveData(), {"seed", "a", "b", "c", "d"}},
      {"NormalGachaSaveData", NormalGachaSaveData(GachaType::WeaponArmor),
       {"seed", "f", "a", "b", "c", "z", "d", "e", "g", "h"}},
      {"GuardianGachaSaveData", GuardianGachaSaveData(GachaType::Guardian),
       {"seed", "f", "a", "b", "c", "z", "d", "e", "g"}},
      {"DailyQuestSaveData", DailyQuestSaveData(), {"seed", "a", "b", "c"}},
      {"BeginnerQuestSaveData", BeginnerQuestSaveData(), {"seed", "a", "b", "c"}},
      {"RepeatQuestSaveData", RepeatQuestSaveData(), {"seed", "a", "b", "c"}},
      {"PassQuestSaveData", PassQuestSaveData(), {"seed", "a", "b", "c", "d"}},
      {"PassReceaveSaveData", PassReceaveSaveData(), {"seed", "a", "b"}},
      {"CostumeMissionSaveData", CostumeMissionSaveData(), {"seed", "a", "b", "c", "d"}},
      {"ShopSaveData", ShopSaveData(), {"seed", "a", "b", "c", "e", "f"}},
      {"RankingBattleSaveData", RankingBattleSaveData(),
       {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o"}},
      {"RankingBattleShopSaveData", RankingBattleShopSaveData(1), {"a", "b"}},
      {"NoticeIconSaveData", NoticeIconSaveData(), {"a", "b"}},
      {"PreviousLifeSaveData", PreviousLifeSaveData(), {"a", "b", "c", "d", "e", "f", "g"}},
      {"PreviousLifeContentSaveData", PreviousLifeContentSaveData(), {"seed", "a", "b"}},
      {"PreviousLifeContent2SaveData", PreviousLifeContent2SaveData(), {"seed", "a", "b", "c"}},
      {"PreviousLifeContentFlagSaveData", PreviousLifeContentFlagSaveData(), {"seed", "a", "b", "c"}},
      {"PreviousLifeContentItemSaveData", PreviousLifeContentItemSaveData(), {"seed", "a", "b", "c"}},
      {"PreviousLifeDungeonSaveData", PreviousLifeDungeonSaveData(), {"a", "b"}},
      {"PreviousLifeDungeonCharacterSaveData", PreviousLifeDungeonCharacterSaveData(), {"a", "b", "c"}},
      {"MessageSaveData", MessageSaveData(1, MessageType::Local, {}, false),
       {"a", "b", "c", "d", "e", "f", "g", "h", "i"}},
      {"MessageItemSaveData", MessageItemSaveData(1, 2), {"a", "b"}},
      {"MessageTitleSaveText", MessageTitleSaveText(Data::Network::MessageTitleBodyText{}), {"a", "b"}},
      {"MessageLocalizeSaveText", MessageLocalizeSaveText(Data::Network::MessageLocalizeText{}),
       {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n"}},
  };
  // Set equality catches both a missing and an additional field. The dump in the message shows the
  // stored record, so the differing letter can be read from the failure.
  for (const auto& c : cases) EXPECT_EQ(FieldsOf(c.stored), c.fields) << c.name << ": " << c.stored.dump();
}

// The table above proves only that the letters a to n exist for this record. This test proves
// which language each one holds, as two exchanged languages would leave the set of letters
// unchanged.
TEST(StoredFieldsTest, TheServerTextsKeepTheirLanguageOrder) {
  Data::Network::MessageLocalizeText wire;
  // Each title is set to the name of its own language, so that a text stored under the wrong
  // letter identifies itself in the failure message.
  wire.jp.title = "jp";
  wire.kr.title = "kr";
  wire.en.title = "en";
  wire.tw.title = "tw";
  wire.cn.title = "cn";
  // The one entry that is not a language; its title is the word default, and it is expected in
  // sixth place, between cn and es.
  wire.individual.title = "default";
  wire.es.title = "es";
  wire.fr.title = "fr";
  wire.pt.title = "pt";
  wire.de.title = "de";
  wire.it.title = "it";
  wire.vi.title = "vi";
  wire.th.title = "th";
  wire.id.title = "id";
  const Json stored = MessageLocalizeSaveText(wire);
  // The position in this array decides the letter: jp at index 0 is a, default at index 5 is f and
  // id at index 13 is n. A new language belongs at the end, since inserting one would shift the
  // letters of those behind it.
  const char* order[] = {"jp", "kr", "en", "tw", "cn", "default", "es", "fr", "pt", "de", "it", "vi", "th", "id"};
  char letter = 'a';
  for (const char* language : order) {
    // The outer key is the language's letter and the inner a is the title. Calling at on a missing
    // key throws, so an absent language fails the test and is not taken for an empty text.
    EXPECT_EQ(stored.at(std::string(1, letter)).at("a"), language) << letter;
    ++letter;
  }
}

}  // namespace
}  // namespace savetest
