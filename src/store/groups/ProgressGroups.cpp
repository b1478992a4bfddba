/*
 * Keeps play progress in storage as typed values, one namespace and one file kind per topic. A
 * save builds its text key and gives it with the value to SaveData; the matching load uses the
 * same kind and key and passes the answer for an absent key. Single records that must always exist
 * go through LoadRecordOrNew, which builds a new one only when none is stored. Some groups also
 * offer a Sync for their file, so a caller with several related changes makes the saves first and
 * syncs last. No state is held here between calls.
 */
#include "store/groups/ProgressGroups.h"

#include "store/DataStore.h"
#include "store/groups/GroupCommon.h"

namespace Orvane::Data::DataStore {
namespace detail {
// A record key: the stored record, or a new one made by its constructor when the key is
// absent or holds none. The stored record is read without running its constructor.
template <typename T>
T LoadRecordOrNew(SaveFileKind kind, const std::string& key) {
  // Passing T() as the default would build a record on each call, even when a stored one exists.
  // The empty optional avoids that and keeps "nothing stored" apart from a record that merely
  // holds default values.
  auto stored = LoadData<std::optional<T>>(kind, key, std::nullopt);
  // The optional is local, so its record can be moved out. T must be movable and constructible
  // without arguments; both branches give a T by value, so the caller owns the result.
  return stored ? std::move(*stored) : T();
}
}  // namespace detail
}  // namespace Orvane::Data::DataStore

namespace Orvane::Data::DataStore::Stage {
namespace {
constexpr SaveFileKind kKind = SaveFileKind::StageData;
}

// The text is the stored identity of a value: changing one makes later loads miss what was saved
// under the old text and return the default.
std::string KeyName(SaveType saveType) {
  switch (saveType) {
    case SaveType::NormalStage: return "NormalStage";
    case SaveType::MaxStageId: return "MaxStageId";
    case SaveType::DungeonDataList: return "DungeonDataList";
    case SaveType::ChallengeLotSeed: return "ChallengeLotSeed";
    case SaveType::ChallengeHighestDamage: return "ChallengeHighestDamage";
    case SaveType::ChallengeHighestLevel: return "ChallengeHighestLevel";
    case SaveType::DungeonNoticeIcon: return "DungeonNoticeIcon";
  }
  // The switch has no default label, so a compiler that checks enum switches can report a member
  // added without a case. A cast number such as 12 gets here, is logged, and yields the key "12".
  return detail::FallbackKey(detail::kUnsetKeyMessage, static_cast<int32_t>(saveType));
}

void SaveStageSaveData(const StageSaveData& data) { SaveData(kKind, KeyName(SaveType::NormalStage), data); }
// With nothing stored this gives a new StageSaveData but does not save it; the record is kept only
// after SaveStageSaveData.
StageSaveData LoadStageSaveData() {
  return detail::LoadRecordOrNew<StageSaveData>(kKind, KeyName(SaveType::NormalStage));
}
void SaveMaxStageId(int32_t id) { SaveData(kKind, KeyName(SaveType::MaxStageId), id); }
int32_t LoadMaxStageId() { return LoadData<int32_t>(kKind, KeyName(SaveType::MaxStageId), 0); }
// The list is one value under one key. To change one dungeon, load the list, edit it and save all
// of it; saving only the changed entry would drop the others.
void SaveDungeonDataList(const std::vector<DungeonSaveData>& list) {
  SaveData(kKind, KeyName(SaveType::DungeonDataList), list);
}
std::vector<DungeonSaveData> LoadDungeonDataList() {
  return LoadData(kKind, KeyName(SaveType::DungeonDataList), std::vector<DungeonSaveData>{});
}
void SaveChallengeLotSeed(int32_t seed) { SaveData(kKind, KeyName(SaveType::ChallengeLotSeed), seed); }
// An absent seed gives -1, so a saved 0 stays distinct from no seed at all. A saved -1 would read
// as absent.
int32_t LoadChallengeLotSeed() { return LoadData<int32_t>(kKind, KeyName(SaveType::ChallengeLotSeed), -1); }
void SaveChallengeHighestDamage(Utility::NumeralEx damage) {
  SaveData(kKind, KeyName(SaveType::ChallengeHighestDamage), damage);
}
Utility::NumeralEx LoadChallengeHighestDamage() {
  // The typed zero makes LoadData return a NumeralEx, matching what the save wrote. Neither
  // function compares with the earlier value, so keeping the highest is up to the caller.
  return LoadData(kKind, KeyName(SaveType::ChallengeHighestDamage), Utility::NumeralEx(0));
}
void SaveChallengeHighestLevel(int32_t level) { SaveData(kKind, KeyName(SaveType::ChallengeHighestLevel), level); }
int32_t LoadChallengeHighestLevel() { return LoadData<int32_t>(kKind, KeyName(SaveType::ChallengeHighestLevel), 0); }
void SaveDungeonNoticeIcon(bool isNotice) { SaveData(kKind, KeyName(SaveType::DungeonNoticeIcon), isNotice); }
bool LoadDungeonNoticeIcon() { return LoadData(kKind, KeyName(SaveType::DungeonNoticeIcon), false); }

}  // namespace Orvane::Data::DataStore::Stage

namespace Orvane::Data::DataStore::Quest {
namespace {
constexpr SaveFileKind kKind = SaveFileKind::QuestData;
}

std::string KeyName(SaveType saveType) {
  switch (saveType) {
    case SaveType::DailyQuest: return "DailyQuest";
    case SaveType::RepeatQuest: return "RepeatQuest";
    case SaveType::MissionNumber: return "MissionNumber";
    case SaveType::MissionValue: return "MissionValue";
    case SaveType::BeginnerQuest: return "BeginnerQuest";
    case SaveType::BeginnerQuestEndTime: return "BeginnerQuestEndTime";
    case SaveType::BeginnerQuestComplete: return "BeginnerQuestComplete";
  }
  return detail::FallbackKey(detail::kUnsetKeyMessage, static_cast<int32_t>(saveType));
}

void SaveDailyQuestStatusData(const std::vector<DailyQuestSaveData>& list) {
  SaveData(kKind, KeyName(SaveType::DailyQuest), list);
}
std::vector<DailyQuestSaveData> LoadDailyQuestStatusData() {
  return LoadData(kKind, KeyName(SaveType::DailyQuest), std::vector<DailyQuestSaveData>{});
}
void SaveRepeatQuestStatusData(const std::vector<RepeatQuestSaveData>& list) {
  SaveData(kKind, KeyName(SaveType::RepeatQuest), list);
}
std::vector<RepeatQuestSaveData> LoadRepeatQuestStatusData() {
  return LoadData(kKind, KeyName(SaveType::RepeatQuest), std::vector<RepeatQuestSaveData>{});
}
void SaveMissionNumber(int32_t number) { SaveData(kKind, KeyName(SaveType::MissionNumber), number); }
// An unsaved mission number reads as 1, while the mission value starts from 0, so an empty store
// gives the pair 1 and 0.
int32_t LoadMissionNumber() { return LoadData<int32_t>(kKind, KeyName(SaveType::MissionNumber), 1); }
// Number and value are separate keys; a step to another mission that also resets the value needs
// both saves.
void SaveMissionValue(int32_t value) { SaveData(kKind, KeyName(SaveType::MissionValue), value); }
int32_t LoadMissionValue() { return LoadData<int32_t>(kKind, KeyName(SaveType::MissionValue), 0); }
void SaveBeginnerQuestDataList(const std::vector<BeginnerQuestSaveData>& list) {
  SaveData(kKind, KeyName(SaveType::BeginnerQuest), list);
}
std::vector<BeginnerQuestSaveData> LoadBeginnerQuestDataList() {
  return LoadData(kKind, KeyName(SaveType::BeginnerQuest), std::vector<BeginnerQuestSaveData>{});
}
void SaveBeginnerQuestEndTime(int64_t time) { SaveData(kKind, KeyName(SaveType::BeginnerQuestEndTime), time); }
// The int64_t must be named: the literal 0 is an int, and deducing from it would ask for a
// different type than the save wrote. An absent time gives 0.
int64_t LoadBeginnerQuestEndTime() { return LoadData<int64_t>(kKind, KeyName(SaveType::BeginnerQuestEndTime), 0); }
void SaveBeginnerQuestComplete(bool isComplete) {
  SaveData(kKind, KeyName(SaveType::BeginnerQuestComplete), isComplete);
}
bool LoadBeginnerQuestComplete() { return LoadData(kKind, KeyName(SaveType::BeginnerQuestComplete), false); }

}  // namespace Orvane::Data::DataStore::Quest

namespace Orvane::Data::DataStore::RankingBattle {
namespace {
constexpr SaveFileKind kKind = SaveFileKind::RankingBattleData;
}

std::string KeyName(SaveType saveType) {
  switch (saveType) {
    // The text is "SaveData", not the member's name, so the stored key cannot be worked out from
    // the enum.
    case SaveType::RankingSaveData: return "SaveData";
    case SaveType::ShopSaveData: return "ShopSaveData";
    case SaveType::DopingEffectEndTime: return "DopingEffectEndTime";
    case SaveType::UpdateLineupTime: return "UpdateLineupTime";
    case SaveType::ConsecutivePlayBonusCount: return "ConsecutivePlayBonusCount";
    case SaveType::RankingBattleChallengeBonusStatus: return "RankingBattleChallengeBonusStatus";
  }
  return detail::FallbackKey(detail::kUnsetKeyMessage, static_cast<int32_t>(saveType));
}

void SaveRankingBattleData(const RankingBattleSaveData& data) {
  SaveData(kKind, KeyName(SaveType::RankingSaveData), data);
}
RankingBattleSaveData LoadRankingBattleData() {
  return detail::LoadRecordOrNew<RankingBattleSaveData>(kKind, KeyName(SaveType::RankingSaveData));
}
void SaveRankingBattleShopDataList(const std::vector<RankingBattleShopSaveData>& list) {
  SaveData(kKind, KeyName(SaveType::ShopSaveData), list);
}
std::vector<RankingBattleShopSaveData> LoadRankingBattleShopDataList() {
  return LoadData(kKind, KeyName(SaveType::ShopSaveData), std::vector<RankingBattleShopSaveData>{});
}
void SaveDopingEffectEndTime(int64_t time) { SaveData(kKind, KeyName(SaveType::DopingEffectEndTime), time); }
int64_t LoadDopingEffectEndTime() { return LoadData<int64_t>(kKind, KeyName(SaveType::DopingEffectEndTime), 0); }
void SaveUpdateLineupUpdateTime(int64_t time) { SaveData(kKind, KeyName(SaveType::UpdateLineupTime), time); }
int64_t LoadUpdateLineupUpdateTime() { return LoadData<int64_t>(kKind, KeyName(SaveType::UpdateLineupTime), 0); }
void SaveConsecutivePlayBonusCount(int32_t count) {
  SaveData(kKind, KeyName(SaveType::ConsecutivePlayBonusCount), count);
}
int32_t LoadConsecutivePlayBonusCount() {
  return LoadData<int32_t>(kKind, KeyName(SaveType::ConsecutivePlayBonusCount), 0);
}
// The enum value itself is handed over, without a cast to a number. The enumerator of the same
// name is scoped in SaveType, so it does not hide the type.
void SaveRankingBattleChallengeBonusStatus(RankingBattleChallengeBonusStatus status) {
  SaveData(kKind, KeyName(SaveType::RankingBattleChallengeBonusStatus), status);
}
RankingBattleChallengeBonusStatus LoadRankingBattleChallengeBonusStatus() {
  // The default None also fixes the returned type; an absent key and a saved None are the same to
  // callers.
  return LoadData(kKind, KeyName(SaveType::RankingBattleChallengeBonusStatus), RankingBattleChallengeBonusStatus::None);
}

// The qualifier reaches the outer function: ordinary lookup of Sync would stop at this group's own
// one, which takes no argument. The outer one is given the file kind, so the call concerns the
// whole file and not just the value saved last.
void Sync() { DataStore::Sync(kKind); }

}  // namespace Orvane::Data::DataStore::RankingBattle

namespace Orvane::Data::DataStore::Training {
namespace {
constexpr SaveFileKind kKind = SaveFileKind::TrainingData;
}

// The Comrade group keeps its scroll scale in the same file, so a new text here must also differ
// from "KizunaBoostScrollScale".
std::string GetKey(SaveType saveType) {
  switch (saveType) {
    case SaveType::IsOpenTraining: return "IsOpenTraining";
    case SaveType::TrainingSaveData: return "TrainingSaveData";
    case SaveType::TrainingTimeSaveDataList: return "TrainingTimeSaveDataList";
    case SaveType::TrainingShortCount: return "TrainingShortCount";
    case SaveType::TrainingScrollScale: return "TrainingScrollScale";
  }
  return detail::FallbackKey(detail::kUnsetKeyMessage, static_cast<int32_t>(saveType));
}

void SaveOpenTrainingFlag(bool isOpen) { SaveData(kKind, GetKey(SaveType::IsOpenTraining), isOpen); }
bool LoadOpenTrainingFlag() { return LoadData(kKind, GetKey(SaveType::IsOpenTraining), false); }
void SaveTrainingData(const std::vector<TrainingSaveData>& list) {
  SaveData(kKind, GetKey(SaveType::TrainingSaveData), list);
}
std::vector<TrainingSaveData> LoadTrainingData() {
  return LoadData(kKind, GetKey(SaveType::TrainingSaveData), std::vector<TrainingSaveData>{});
}
void SaveTrainingTimeData(const std::vector<TrainingTimeSaveData>& array) {
  SaveData(kKind, GetKey(SaveType::TrainingTimeSaveDataList), array);
}
std::vector<TrainingTimeSaveData> LoadTrainingTimeDataList() {
  return LoadData(kKind, GetKey(SaveType::TrainingTimeSaveDataList), std::vector<TrainingTimeSaveData>{});
}
void SaveTrainingShortCount(int32_t count) { SaveData(kKind, GetKey(SaveType::TrainingShortCount), count); }
int32_t LoadTrainingShortCount() { return LoadData<int32_t>(kKind, GetKey(SaveType::TrainingShortCount), 0); }
void SaveTrainingScrollScale(float scale) { SaveData(kKind, GetKey(SaveType::TrainingScrollScale), scale); }
// Written as 1.0f because the default sets the loaded type; 1.0 would ask for a double although a
// float was saved.
float LoadTrainingScrollScale() { return LoadData(kKind, GetKey(SaveType::TrainingScrollScale), 1.0f); }

}  // namespace Orvane::Data::DataStore::Training

namespace Orvane::Data::DataStore::Adventure {
namespace {
constexpr SaveFileKind kKind = SaveFileKind::Adventure;
}

std::string KeyName(SaveType saveType) {
  switch (saveType) {
    case SaveType::DataList: return "DataList";
    case SaveType::TotalItemCount: return "TotalItemCount";
  }
  return detail::FallbackKey(detail::kUnsetKeyMessage, static_cast<int32_t>(saveType));
}

void SaveAdventureData(const std::vector<AdventureSaveData>& list) {
  SaveData(kKind, KeyName(SaveType::DataList), list);
}
std::vector<AdventureSaveData> LoadAdventureData() {
  return LoadData(kKind, KeyName(SaveType::DataList), std::vector<AdventureSaveData>{});
}
// The total is a key of its own and is not recomputed when the data list is saved, so a caller
// changing both saves both.
void SaveTotalItemCount(int32_t count) { SaveData(kKind, KeyName(SaveType::TotalItemCount), count); }
int32_t LoadTotalItemCount() { return LoadData<int32_t>(kKind, KeyName(SaveType::TotalItemCount), 0); }

}  // namespace Orvane::Data::DataStore::Adventure

namespace Orvane::Data::DataStore::Message {
namespace {
constexpr SaveFileKind kKind = SaveFileKind::Message;
}

std::string KeyName(SaveType saveType) {
  switch (saveType) {
    case SaveType::MessageList: return "MessageList";
  }
  return detail::FallbackKey(detail::kUnsetKeyMessage, static_cast<int32_t>(saveType));
}

void SaveMessageList(const std::vector<MessageSaveData>& list) {
  SaveData(kKind, KeyName(SaveType::MessageList), list);
}
std::vector<MessageSaveData> LoadMessageList() {
  return LoadData(kKind, KeyName(SaveType::MessageList), std::vector<MessageSaveData>{});
}

// Call it after SaveMessageList; a sync made before the save cannot contain the new list.
void Sync() { DataStore::Sync(kKind); }

}  // namespace Orvane::Data::DataStore::Message

namespace Orvane::Data::DataStore::Pass {
namespace {
constexpr SaveFileKind kKind = SaveFileKind::Pass;
}

std::string KeyName(SaveType saveType) {
  switch (saveType) {
    case SaveType::PassQuest: return "PassQuest";
    case SaveType::SeasonPoint: return "SeasonPoint";
    case SaveType::SeasonRank: return "SeasonRank";
    case SaveType::PassId: return "PassId";
    // The spelling is part of the stored key, so it must stay as it is for existing data to be
    // found.
    case SaveType::PassReceave: return "PassReceave";
    case SaveType::PassToken: return "PassToken";
  }
  return detail::FallbackKey(detail::kUnsetKeyMessage, static_cast<int32_t>(saveType));
}

void SavePassQuestDataList(const std::vector<PassQuestSaveData>& list) {
  SaveData(kKind, KeyName(SaveType::PassQuest), list);
}
std::vector<PassQuestSaveData> LoadPassQuestDataList() {
  return LoadData(kKind, KeyName(SaveType::PassQuest), std::vector<PassQuestSaveData>{});
}
// Point and rank are stored apart, and neither is derived from the other here; both read 0 when
// absent.
void SaveSeasonPoint(int32_t point) { SaveData(kKind, KeyName(SaveType::SeasonPoint), point); }
int32_t LoadSeasonPoint() { return LoadData<int32_t>(kKind, KeyName(SaveType::SeasonPoint), 0); }
void SaveSeasonRank(int32_t rank) { SaveData(kKind, KeyName(SaveType::SeasonRank), rank); }
int32_t LoadSeasonRank() { return LoadData<int32_t>(kKind, KeyName(SaveType::SeasonRank), 0); }
void SavePassReceaveSaveDataList(const std::vector<PassReceaveSaveData>& list) {
  SaveData(kKind, KeyName(SaveType::PassReceave), list);
}
std::vector<PassReceaveSaveData> LoadPassReceaveSaveDataList() {
  return LoadData(kKind, KeyName(SaveType::PassReceave), std::vector<PassReceaveSaveData>{});
}
void SavePassTokenTime(const std::string& token) { SaveData(kKind, KeyName(SaveType::PassToken), token); }
// The std::string is named because a string literal alone would not deduce to it, and the save
// wrote a std::string.
std::string LoadPassTokenTime() { return LoadData<std::string>(kKind, KeyName(SaveType::PassToken), ""); }

}  // namespace Orvane::Data::DataStore::Pass

namespace Orvane::Data::DataStore::Reincarnation {
namespace {
constexpr SaveFileKind kKind = SaveFileKind::Reincarnation;
}

std::string KeyName(SaveType saveType) {
  switch (saveType) {
    case SaveType::ReincarnationCount: return "ReincarnationCount";
    case SaveType::ItemData: return "ItemData";
    case SaveType::ClearPreviousLifeDungeon: return "ClearPreviousLifeDungeon";
    case SaveType::PreviousLifeDungeonData: return "PreviousLifeDungeonData";
    case SaveType::ReincarnationReset: return "ReincarnationReset";
    case SaveType::AfterReincarnationTutorial: return "AfterReincarnationTutorial";
  }
  return detail::FallbackKey(detail::kUnsetKeyMessage, static_cast<int32_t>(saveType));
}

void SaveReincarnationCount(int32_t count) { SaveData(kKind, KeyName(SaveType::ReincarnationCount), count); }
int32_t LoadReincarnationCount() { return LoadData<int32_t>(kKind, KeyName(SaveType::ReincarnationCount), 0); }
// Stored under "ItemData"; the previous life dungeon has its own key, so each of the two records
// needs its own save.
void SavePreviousLifeData(const PreviousLifeSaveData& data) { SaveData(kKind, KeyName(SaveType::ItemData), data); }
PreviousLifeSaveData LoadPreviousLifeData() {
  return detail::LoadRecordOrNew<PreviousLifeSaveData>(kKind, KeyName(SaveType::ItemData));
}
void SaveClearPreviousLifeDungeon(bool isClear) {
  SaveData(kKind, KeyName(SaveType::ClearPreviousLifeDungeon), isClear);
}
bool LoadClearPreviousLifeDungeon() { return LoadData(kKind, KeyName(SaveType::ClearPreviousLifeDungeon), false); }
// Passing nullopt is how a caller clears the record: a stored none and an absent key both load as
// nullopt.
void SavePreviousLifeDungeonData(const std::optional<PreviousLifeDungeonSaveData>& data) {
  SaveData(kKind, KeyName(SaveType::PreviousLifeDungeonData), data);
}
// Unlike LoadPreviousLifeData, this hands absence on to the caller instead of building a new
// record, so the result must be tested before use.
std::optional<PreviousLifeDungeonSaveData> LoadPreviousLifeDungeonData() {
  return LoadData<std::optional<PreviousLifeDungeonSaveData>>(kKind, KeyName(SaveType::PreviousLifeDungeonData),
                                                              std::nullopt);
}
void SaveReincarnationReset(bool isReset) { SaveData(kKind, KeyName(SaveType::ReincarnationReset), isReset); }
bool LoadReincarnationReset() { return LoadData(kKind, KeyName(SaveType::ReincarnationReset), false); }

}  // namespace Orvane::Data::DataStore::Reincarnation

namespace Orvane::Data::DataStore::Cooperation {
namespace {
constexpr SaveFileKind kKind = SaveFileKind::Cooperation;
}

std::string KeyName(SaveType saveType) {
  switch (saveType) {
    case SaveType::Password: return "Password";
    case SaveType::ClearMissionList: return "ClearMissionList";
    case SaveType::NoticeIconFlag: return "NoticeIconFlag";
  }
  return detail::FallbackKey(detail::kUnsetKeyMessage, static_cast<int32_t>(saveType));
}

void SavePassword(const std::string& password) { SaveData(kKind, KeyName(SaveType::Password), password); }
std::string LoadPassword() { return LoadData<std::string>(kKind, KeyName(SaveType::Password), ""); }
// Partner of LoadClearMissionList; both use the "ClearMissionList" key. To add a mission, load the
// list, append to it and save it whole; duplicates are not filtered here.
void SaveClearMissionListList(const std::vector<CooperationMissionType>& list) {
  SaveData(kKind, KeyName(SaveType::ClearMissionList), list);
}
std::vector<CooperationMissionType> LoadClearMissionList() {
  return LoadData(kKind, KeyName(SaveType::ClearMissionList), std::vector<CooperationMissionType>{});
}
void SaveNoticeIconFlag(bool isNotice) { SaveData(kKind, KeyName(SaveType::NoticeIconFlag), isNotice); }
// Absent reads as true, so the flag is on until false is saved; LoadDungeonNoticeIcon in the Stage
// group starts from false.
bool LoadNoticeIconFlag() { return LoadData(kKind, KeyName(SaveType::NoticeIconFlag), true); }

// Make the saves that belong together first, since this works on the whole file and not on one
// key.
void Sync() { DataStore::Sync(kKind); }

}  // namespace Orvane::Data::DataStore::Cooperation
