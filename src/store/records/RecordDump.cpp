/*
 * Turns the stored JSON of a save file into a view a person can read. ReadableValues walks the
 * top-level keys and looks each one up, together with the file kind, in the table from Converters.
 * The converter found there parses the value into its record type, and the matching Readable
 * overload builds new JSON from that record's accessors. Lists take the same path row by row
 * through ReadableList. Keys without a converter pass through as stored, and an exception in one
 * converter affects that key alone.
 */
#include "store/records/RecordDump.h"

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "store/records/CharacterRecords.h"
#include "store/records/MessageRecords.h"
#include "store/records/ProgressRecords.h"

namespace Orvane::Data::RecordDump {
namespace {

using Json = nlohmann::json;
using DataStore::SaveFileKind;

// Keeps the two parts apart instead of multiplying them out, so a large exponent cannot overflow a
// JSON number. With a at 1.5 and DigitIndex() at 3 the result is {"mantissa": 1.5, "exponent": 3}.
Json Num(const Utility::NumeralEx& v) { return Json{{"mantissa", v.a}, {"exponent", v.DigitIndex()}}; }
Json Int(const Utility::IntegerEx& v) { return v.Value(); }

// ---- One readable form per record ---------------------------------------------------

// Declared ahead for ReadableList, which is used before their definitions.
Json Readable(const PreviousLifeDungeonCharacterSaveData& r);
Json Readable(const MessageItemSaveData& r);
Json Readable(const MessageSaveData& r);

// Also serves as the shared part of SpecialMoveStatusSaveData, so a key added or renamed here
// changes that record's output too.
Json Readable(const LevelUpItemSaveData& r) {
  // A braced list in which every element is a pair starting with a string becomes a JSON object;
  // the other overloads rely on the same rule. An element that breaks this shape would turn the
  // whole result into an array.
  return {{"Id", r.Id()}, {"Quantity", r.Quantity()}, {"Level", r.Level()}, {"Has", r.Has()}};
}
Json Readable(const SpecialMoveStatusSaveData& r) {
  // The cast selects the base overload. Without it the call would resolve to this same function
  // and recurse without end.
  Json j = Readable(static_cast<const LevelUpItemSaveData&>(r));
  j["ResearchLevel"] = r.ResearchLevel();
  j["AddSuccessRateList"] = r.AddSuccessRateList();
  return j;
}
Json Readable(const ComradeStatusSaveData& r) {
  return {{"Type", r.Type()},
          {"Level", r.Level()},
          {"EquipKnowledgeIndexList", r.EquipKnowledgeIndexList()},
          {"IsOpen", r.IsOpen()},
          {"EvolutionCount", r.EvolutionCount()},
          {"IsKnowledgeNoticeFlag", r.IsKnowledgeNoticeFlag()}};
}
Json Readable(const KizunaBoostSaveData& r) { return {{"Id", r.Id()}, {"Level", r.Level()}}; }
Json Readable(const GuardianStatusSaveData& r) {
  return {{"Id", r.Id()}, {"Level", r.Level()}, {"Quantity", r.Quantity()}, {"OpenSlotIndexList", r.OpenSlotIndexList()}};
}
Json Readable(const HiddenTreasureStatusSaveData& r) {
  return {{"Id", r.Id()}, {"Level", r.Level()}, {"IsOpen", r.IsOpen()}, {"LimitBreak", r.LimitBreak()}};
}
Json Readable(const SacredTreasureStatusSaveData& r) {
  return {{"Id", r.Id()}, {"Level", r.Level()}, {"Quantity", r.Quantity()}};
}
Json Readable(const CostumeStatusSaveData& r) {
  return {{"Id", r.Id()}, {"HasList", r.HasList()}, {"NoticeList", r.NoticeList()}};
}
Json Readable(const CostumeEquipSaveData& r) { return {{"CostumeType", r.CostumeType()}, {"CostumeId", r.CostumeId()}}; }
Json Readable(const CollectionSaveData& r) { return {{"Id", r.Id()}, {"Level", r.Level()}}; }
// The two quantities have different number types: FinQuantity goes through Int and shows as a
// plain value, while InfQuantity goes through Num and shows as a mantissa and exponent object.
Json Readable(const ItemStatusSaveData& r) {
  return {{"Id", r.Id()}, {"FinQuantity", Int(r.FinQuantity())}, {"InfQuantity", Num(r.InfQuantity())}};
}
Json Readable(const LevelUpStatusSaveData& r) { return {{"StatusType", r.StatusType()}, {"Level", r.Level()}}; }
Json Readable(const SpecialStatusSaveData& r) {
  return {{"Id", r.Id()}, {"IsUnlimited", r.IsUnlimited()}, {"LimitTime", r.LimitTime()}};
}
Json Readable(const StageSaveData& r) { return {{"Cycle", r.Cycle()}, {"Stage", r.Stage()}, {"IsLoop", r.IsLoop()}}; }
// Times are passed on just as the accessors return them; nothing here formats them as dates.
Json Readable(const AdventureSaveData& r) {
  return {{"Id", r.Id()},
          {"StartTime", r.StartTime()},
          {"AdventureComradeList", r.AdventureComradeList()},
          {"IsAdventure", r.IsAdventure()},
          {"IsEfficient", r.IsEfficient()},
          {"EfficientStartTime", r.EfficientStartTime()},
          {"CalculationStartTime", r.CalculationStartTime()},
          {"AutoAdventureCount", r.AutoAdventureCount()}};
}
Json Readable(const DungeonSaveData& r) {
  return {{"Type", r.Type()},
          {"ClearMaxLevel", r.ClearMaxLevel()},
          {"RemainingAdCount", r.RemainingAdCount()},
          {"SelectLevel", r.SelectLevel()},
          {"IsDungeonSkip", r.IsDungeonSkip()},
          {"AdUseTime", r.AdUseTime()},
          {"IsAdCountTime", r.IsAdCountTime()}};
}
Json Readable(const TrainingSaveData& r) {
  return {{"Id", r.Id()}, {"Level", r.Level()}, {"IsForceOpen", r.IsForceOpen()}};
}
Json Readable(const TrainingTimeSaveData& r) {
  return {{"Id", r.Id()}, {"TrainingTime", r.TrainingTime()}, {"StartTime", r.StartTime()}, {"AddTime", r.AddTime()}};
}
Json Readable(const CanningSaveData& r) {
  return {{"CanningType", r.CanningType()}, {"Count", r.Count()}, {"EndTime", r.EndTime()}, {"FreeCount", r.FreeCount()}};
}
// Rows are held by pointer because their concrete type varies. A null row becomes JSON null rather
// than being skipped, so the other rows keep their positions in the list.
Json Readable(const std::shared_ptr<GachaSaveData>& row) {
  if (!row) return nullptr;
  Json j{{"$type", row->StoredTypeName()},
         {"GachaType", row->GachaType()},
         {"Level", row->Level()},
         {"Count", row->Count()},
         {"Seed", row->Seed()},
         {"AddCount", row->AddCount()}};
  // The fields beyond the shared ones depend on the runtime type, not on the $type text. A row
  // that is neither of these two types still shows $type and the shared fields, so a new subclass
  // needs its own branch here before its extra fields appear.
  if (const auto* normal = dynamic_cast<const NormalGachaSaveData*>(row.get())) {
    j["AdGachaLotCount"] = normal->AdGachaLotCount();
    j["AdRemainingCount"] = normal->AdRemainingCount();
    j["NextAdLotTime"] = normal->NextAdLotTime();
    j["LostGachaCount"] = normal->LostGachaCount();
  } else if (const auto* guardian = dynamic_cast<const GuardianGachaSaveData*>(row.get())) {
    j["RemainingCount"] = guardian->RemainingCount();
    j["AdGachaLotCount"] = guardian->AdGachaLotCount();
    j["AdRemainingCount"] = guardian->AdRemainingCount();
  }
  return j;
}
Json Readable(const QuestProgressSaveData& r) {
  return {{"Id", r.Id()}, {"Value", r.Value()}, {"IsReceive", r.IsReceive()}};
}
Json Readable(const RepeatQuestSaveData& r) { return {{"Id", r.Id()}, {"Value", r.Value()}, {"Count", r.Count()}}; }
Json Readable(const PassQuestSaveData& r) {
  return {{"Id", r.Id()}, {"Value", r.Value()}, {"IsReceive", r.IsReceive()}, {"IsActive", r.IsActive()}};
}
Json Readable(const PassReceaveSaveData& r) { return {{"Rank", r.Rank()}, {"IsPass", r.IsPass()}}; }
Json Readable(const CostumeMissionSaveData& r) {
  return {{"Token", r.Token()},
          {"TodayProgress", r.TodayProgress()},
          {"Progress", r.Progress()},
          {"IsRecieve", r.IsRecieve()}};
}
Json Readable(const ShopSaveData& r) {
  return {{"Group", r.Group()},
          {"Version", r.Version()},
          {"BuyCount", r.BuyCount()},
          {"Token", r.Token()},
          {"SaleId", r.SaleId()}};
}
// LastScore and Score are nested mantissa and exponent objects; the remaining fields are written
// as their accessors return them.
Json Readable(const RankingBattleSaveData& r) {
  return {{"IsEntry", r.IsEntry()},
          {"IsDailyReward", r.IsDailyReward()},
          {"AdBattleCount", r.AdBattleCount()},
          {"GemBattleCount", r.GemBattleCount()},
          {"NowRankingClass", r.NowRankingClass()},
          {"HighestRankingClass", r.HighestRankingClass()},
          {"IsClassUpReward", r.IsClassUpReward()},
          {"IsTopOrderReward", r.IsTopOrderReward()},
          {"LastRankingClass", r.LastRankingClass()},
          {"LastClassOrder", r.LastClassOrder()},
          {"ClassChangeDirection", r.ClassChangeDirection()},
          {"LastScore", Num(r.LastScore())},
          {"Score", Num(r.Score())},
          {"IsLastEntry", r.IsLastEntry()},
          {"IsFirstEntry", r.IsFirstEntry()}};
}
Json Readable(const RankingBattleShopSaveData& r) { return {{"Id", r.Id()}, {"IsSale", r.IsSale()}}; }
Json Readable(const NoticeIconSaveData& r) {
  return {{"NoticeSetting", r.NoticeSetting()}, {"NoticeStatus", r.NoticeStatus()}};
}
Json Readable(const PreviousLifeContentSaveData& r) { return {{"Id", r.Id()}, {"Value", r.Value()}}; }
Json Readable(const PreviousLifeContent2SaveData& r) {
  return {{"Id", r.Id()}, {"Value", r.Value()}, {"Value2", r.Value2()}};
}
Json Readable(const PreviousLifeContentFlagSaveData& r) {
  return {{"Id", r.Id()}, {"Value", r.Value()}, {"Flag", r.Flag()}};
}
Json Readable(const PreviousLifeContentItemSaveData& r) {
  return {{"Id", r.Id()}, {"NumeralValue", Num(r.NumeralValue())}, {"IntegerValue", Int(r.IntegerValue())}};
}

// Starts from an explicit array so that an empty vector gives [] and not null. Ordinary name
// lookup from a template body sees only the overloads declared above it, so a record type that is
// kept in a list needs its Readable overload, or a declaration of it, before this point.
template <typename T>
Json ReadableList(const std::vector<T>& rows) {
  Json out = Json::array();
  for (const T& row : rows) out.push_back(Readable(row));
  return out;
}

// Here the record is an object of lists, each converted row by row, so a list without rows still
// shows its key with [].
Json Readable(const PreviousLifeSaveData& r) {
  return {{"WeaponDataList", ReadableList(r.WeaponDataList())},
          {"ArmorDataList", ReadableList(r.ArmorDataList())},
          {"SpecialMoveDataList", ReadableList(r.SpecialMoveDataList())},
          {"TacticsDataList", ReadableList(r.TacticsDataList())},
          {"HiddenTreasureDataList", ReadableList(r.HiddenTreasureDataList())},
          {"TrainingDataList", ReadableList(r.TrainingDataList())},
          {"ItemDataList", ReadableList(r.ItemDataList())}};
}
Json Readable(const PreviousLifeDungeonCharacterSaveData& r) {
  return {{"Id", r.Id()}, {"EvolutionCount", r.EvolutionCount()}, {"CostumeId", r.CostumeId()}};
}
// Two kinds of absence stay visible: an empty optional gives null for the whole record, while a
// present record without a party list gives null for that key only. A party list that exists but
// has no rows shows as [].
Json Readable(const std::optional<PreviousLifeDungeonSaveData>& r) {
  if (!r) return nullptr;
  const auto& party = r->PreviousLifeDungeonCharacterSaveDataList();
  return {{"WeaponId", r->WeaponId()},
          {"PreviousLifeDungeonCharacterSaveDataList", party ? ReadableList(*party) : Json(nullptr)}};
}
Json Readable(const MessageItemSaveData& r) {
  return {{"Id", r.Id()}, {"Quantity", r.Quantity()}, {"IsPackItem", r.IsPackItem()}};
}
Json Readable(const MessageTitleSaveText& r) { return {{"Title", r.Title()}, {"Body", r.Body()}}; }
Json Readable(const MessageLocalizeSaveText& r) {
  return {{"Japanese", Readable(r.Japanese())},
          {"Korean", Readable(r.Korean())},
          {"English", Readable(r.English())},
          {"TraditionalChinese", Readable(r.TraditionalChinese())},
          {"SimplifiedChinese", Readable(r.SimplifiedChinese())},
          {"Individual", Readable(r.Individual())},
          {"Spanish", Readable(r.Spanish())},
          {"French", Readable(r.French())},
          {"Portuguese", Readable(r.Portuguese())},
          {"German", Readable(r.German())},
          {"Italian", Readable(r.Italian())},
          {"Vietnamese", Readable(r.Vietnamese())},
          {"Thai", Readable(r.Thai())},
          {"Indonesian", Readable(r.Indonesian())}};
}
// Items are expanded through the overload for MessageItemSaveData. MessageText may be absent, so
// it is tested before being dereferenced and shows as null in that case; Json(nullptr) gives both
// arms of the conditional the same type.
Json Readable(const MessageSaveData& r) {
  return {{"Id", r.Id()},
          {"TermTime", r.TermTime()},
          {"ReceiveDate", r.ReceiveDate()},
          {"Items", ReadableList(r.Items())},
          {"IsCollectivelyRecieve", r.IsCollectivelyRecieve()},
          {"MessageType", r.MessageType()},
          {"IsAd", r.IsAd()},
          {"MessageText", r.MessageText() ? Readable(*r.MessageText()) : Json(nullptr)}};
}

// ---- Which key holds which record -----------------------------------------------------

using Converter = std::function<Json(const Json&)>;

// Builds a converter for a key whose value is an array of T. The whole array is parsed before any
// row is shown, so a value that is not an array, or an exception from a single row, fails the
// entire list; ReadableValues catches that.
template <typename T>
Converter ListOf() {
  return [](const Json& stored) { return ReadableList(stored.get<std::vector<T>>()); };
}
// Counterpart of ListOf for a key that holds a single record. It also accepts an optional record
// type, though a stored null is copied by ReadableValues before any converter runs.
template <typename T>
Converter One() {
  return [](const Json& stored) { return Readable(stored.get<T>()); };
}

// The file kind is part of the lookup key because names repeat between files: "StatusList" appears
// under several kinds with a different row type for each. Some row types, such as
// WeaponStatusSaveData and DailyQuestSaveData, have no overload under their own name and use
// whichever one accepts them, so a field that only such a type has is not shown until it gets its
// own overload.
const std::map<std::pair<SaveFileKind, std::string>, Converter>& Converters() {
  using K = SaveFileKind;
  // Built once, on the first call, and then shared by reference. If the same kind and key were
  // listed twice, the map would keep the first entry and silently drop the second.
  static const std::map<std::pair<SaveFileKind, std::string>, Converter> converters = {
      {{K::UserStatus, "LevelUpStatusList"}, ListOf<LevelUpStatusSaveData>()},
      {{K::UserStatus, "GachaSaveData"}, ListOf<std::shared_ptr<GachaSaveData>>()},
      {{K::UserStatus, "CanningList"}, ListOf<CanningSaveData>()},
      {{K::UserStatus, "CollectionLevelList"}, ListOf<CollectionSaveData>()},
      {{K::UserStatus, "ShopData"}, ListOf<ShopSaveData>()},
      {{K::UserSetting, "NoticeSaveData"}, ListOf<NoticeIconSaveData>()},
      {{K::ItemStatus, "ItemStatusList"}, ListOf<ItemStatusSaveData>()},
      {{K::WeaponStatus, "StatusList"}, ListOf<WeaponStatusSaveData>()},
      {{K::ArmorStatus, "StatusList"}, ListOf<ArmorStatusSaveData>()},
      {{K::SpecialMoveStatus, "StatusList"}, ListOf<SpecialMoveStatusSaveData>()},
      {{K::TacticsStatus, "StatusList"}, ListOf<TacticsStatusSaveData>()},
      {{K::GuardianStatus, "StatusList"}, ListOf<GuardianStatusSaveData>()},
      {{K::SacredStatus, "StatusList"}, ListOf<SacredTreasureStatusSaveData>()},
      {{K::SpecialStatus, "StatusList"}, ListOf<SpecialStatusSaveData>()},
      {{K::ComradeStatus, "ComradeStatusSaveData"}, ListOf<ComradeStatusSaveData>()},
      {{K::ComradeStatus, "KizunaBoostSaveData"}, ListOf<KizunaBoostSaveData>()},
      {{K::CostumeStatus, "StatusList"}, ListOf<CostumeStatusSaveData>()},
      {{K::CostumeStatus, "EquipmentList"}, ListOf<CostumeEquipSaveData>()},
      {{K::CostumeStatus, "CostumeMission"}, One<CostumeMissionSaveData>()},
      {{K::HiddenTreasureStatus, "StatusList"}, ListOf<HiddenTreasureStatusSaveData>()},
      {{K::StageData, "NormalStage"}, One<StageSaveData>()},
      {{K::StageData, "DungeonDataList"}, ListOf<DungeonSaveData>()},
      {{K::StageData, "ChallengeHighestDamage"}, [](const Json& j) { return Num(j.get<Utility::NumeralEx>()); }},
      {{K::ItemStatus, "PaidGem"}, [](const Json& j) { return Int(j.get<Utility::IntegerEx>()); }},
      {{K::QuestData, "DailyQuest"}, ListOf<DailyQuestSaveData>()},
      {{K::QuestData, "RepeatQuest"}, ListOf<RepeatQuestSaveData>()},
      {{K::QuestData, "BeginnerQuest"}, ListOf<BeginnerQuestSaveData>()},
      {{K::RankingBattleData, "SaveData"}, One<RankingBattleSaveData>()},
      {{K::RankingBattleData, "ShopSaveData"}, ListOf<RankingBattleShopSaveData>()},
      {{K::TrainingData, "TrainingSaveData"}, ListOf<TrainingSaveData>()},
      {{K::TrainingData, "TrainingTimeSaveDataList"}, ListOf<TrainingTimeSaveData>()},
      {{K::Adventure, "DataList"}, ListOf<AdventureSaveData>()},
      {{K::Message, "MessageList"}, ListOf<MessageSaveData>()},
      {{K::Pass, "PassQuest"}, ListOf<PassQuestSaveData>()},
      {{K::Pass, "PassReceave"}, ListOf<PassReceaveSaveData>()},
      {{K::Reincarnation, "ItemData"}, One<PreviousLifeSaveData>()},
      {{K::Reincarnation, "PreviousLifeDungeonData"}, One<std::optional<PreviousLifeDungeonSaveData>>()},
  };
  return converters;
}

}  // namespace

// Builds a new object and leaves the input untouched. For kind StageData, a "NormalStage" object
// is rebuilt with Cycle, Stage and IsLoop, whereas a key the table lacks keeps its stored value.
Json ReadableValues(SaveFileKind kind, const Json& stored) {
  // Without top-level keys there is nothing to look up, so an array, a plain value or null is
  // returned unchanged.
  if (!stored.is_object()) return stored;
  Json out = Json::object();
  const auto& converters = Converters();
  for (const auto& [key, value] : stored.items()) {
    const auto it = converters.find({kind, key});
    // The end check must come first, as the iterator is used below only when a converter exists.
    // Null is copied as it is because parsing it as a list would throw and make an absent value
    // look unreadable.
    if (it == converters.end() || value.is_null()) {
      out[key] = value;
      continue;
    }
    // The try sits inside the loop so that a failure costs one key and the remaining keys are
    // still converted.
    try {
      out[key] = it->second(value);
    } catch (const std::exception& e) {
      // Keeps the stored value beside the reason, so no data is lost from the view. For kind
      // WeaponStatus, a "StatusList" of 5 is not an array, so parsing throws and the key becomes
      // {"unreadable": the error text, "stored": 5}. Only exceptions derived from std::exception
      // are caught, which includes those of the JSON library.
      out[key] = Json{{"unreadable", e.what()}, {"stored", value}};
    }
  }
  return out;
}

}  // namespace Orvane::Data::RecordDump
