#pragma once
// The files of stages, quests and timed content: StageData to Cooperation. All writes
// are marked; RankingBattle, Message and Cooperation also have a Sync() that writes
// their file now.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/NumeralEx.h"
#include "store/records/MessageRecords.h"
#include "store/records/ProgressRecords.h"
#include "store/records/SaveEnums.h"

namespace Orvane::Data::DataStore::Stage {

enum class SaveType : int32_t {
  NormalStage = 0,
  MaxStageId = 1,
  DungeonDataList = 2,
  ChallengeLotSeed = 3,
  ChallengeHighestDamage = 4,
  ChallengeHighestLevel = 5,
  DungeonNoticeIcon = 6,
};
std::string KeyName(SaveType saveType);

void SaveStageSaveData(const StageSaveData& data);
StageSaveData LoadStageSaveData();  // a new record (cycle 1, stage 1) when absent
void SaveMaxStageId(int32_t id);
int32_t LoadMaxStageId();
void SaveDungeonDataList(const std::vector<DungeonSaveData>& list);
std::vector<DungeonSaveData> LoadDungeonDataList();
void SaveChallengeLotSeed(int32_t seed);
int32_t LoadChallengeLotSeed();  // -1: no seed yet
void SaveChallengeHighestDamage(Utility::NumeralEx damage);
Utility::NumeralEx LoadChallengeHighestDamage();
void SaveChallengeHighestLevel(int32_t level);
int32_t LoadChallengeHighestLevel();
void SaveDungeonNoticeIcon(bool isNotice);
bool LoadDungeonNoticeIcon();

}  // namespace Orvane::Data::DataStore::Stage

namespace Orvane::Data::DataStore::Quest {

enum class SaveType : int32_t {
  DailyQuest = 0,
  RepeatQuest = 1,
  MissionNumber = 2,
  MissionValue = 3,
  BeginnerQuest = 4,
  BeginnerQuestEndTime = 5,
  BeginnerQuestComplete = 6,
};
std::string KeyName(SaveType saveType);

void SaveDailyQuestStatusData(const std::vector<DailyQuestSaveData>& list);
std::vector<DailyQuestSaveData> LoadDailyQuestStatusData();
void SaveRepeatQuestStatusData(const std::vector<RepeatQuestSaveData>& list);
std::vector<RepeatQuestSaveData> LoadRepeatQuestStatusData();
void SaveMissionNumber(int32_t number);
int32_t LoadMissionNumber();  // the chain starts at 1
void SaveMissionValue(int32_t value);
int32_t LoadMissionValue();
void SaveBeginnerQuestDataList(const std::vector<BeginnerQuestSaveData>& list);
std::vector<BeginnerQuestSaveData> LoadBeginnerQuestDataList();
void SaveBeginnerQuestEndTime(int64_t time);
int64_t LoadBeginnerQuestEndTime();
void SaveBeginnerQuestComplete(bool isComplete);
bool LoadBeginnerQuestComplete();

}  // namespace Orvane::Data::DataStore::Quest

namespace Orvane::Data::DataStore::RankingBattle {

// The league record is stored under "SaveData".
enum class SaveType : int32_t {
  RankingSaveData = 0,
  ShopSaveData = 1,
  DopingEffectEndTime = 2,
  UpdateLineupTime = 3,
  ConsecutivePlayBonusCount = 4,
  RankingBattleChallengeBonusStatus = 5,
};
std::string KeyName(SaveType saveType);

void SaveRankingBattleData(const RankingBattleSaveData& data);
RankingBattleSaveData LoadRankingBattleData();  // a new record when absent
void SaveRankingBattleShopDataList(const std::vector<RankingBattleShopSaveData>& list);
std::vector<RankingBattleShopSaveData> LoadRankingBattleShopDataList();
void SaveDopingEffectEndTime(int64_t time);
int64_t LoadDopingEffectEndTime();
void SaveUpdateLineupUpdateTime(int64_t time);
int64_t LoadUpdateLineupUpdateTime();
void SaveConsecutivePlayBonusCount(int32_t count);
int32_t LoadConsecutivePlayBonusCount();
void SaveRankingBattleChallengeBonusStatus(RankingBattleChallengeBonusStatus status);
RankingBattleChallengeBonusStatus LoadRankingBattleChallengeBonusStatus();

// Writes the RankingBattleData file now; the kind stays marked.
void Sync();

}  // namespace Orvane::Data::DataStore::RankingBattle

namespace Orvane::Data::DataStore::Training {

enum class SaveType : int32_t {
  IsOpenTraining = 0,
  TrainingSaveData = 1,
  TrainingTimeSaveDataList = 2,
  TrainingShortCount = 3,
  TrainingScrollScale = 4,
};
std::string GetKey(SaveType saveType);

void SaveOpenTrainingFlag(bool isOpen);
bool LoadOpenTrainingFlag();
void SaveTrainingData(const std::vector<TrainingSaveData>& list);
std::vector<TrainingSaveData> LoadTrainingData();
// The running timers, kept as an array.
void SaveTrainingTimeData(const std::vector<TrainingTimeSaveData>& array);
std::vector<TrainingTimeSaveData> LoadTrainingTimeDataList();
void SaveTrainingShortCount(int32_t count);
int32_t LoadTrainingShortCount();
void SaveTrainingScrollScale(float scale);
float LoadTrainingScrollScale();

}  // namespace Orvane::Data::DataStore::Training

namespace Orvane::Data::DataStore::Adventure {

enum class SaveType : int32_t { DataList = 0, TotalItemCount = 1 };
std::string KeyName(SaveType saveType);

void SaveAdventureData(const std::vector<AdventureSaveData>& list);
std::vector<AdventureSaveData> LoadAdventureData();
void SaveTotalItemCount(int32_t count);
int32_t LoadTotalItemCount();

}  // namespace Orvane::Data::DataStore::Adventure

namespace Orvane::Data::DataStore::Message {

enum class SaveType : int32_t { MessageList = 0 };
std::string KeyName(SaveType saveType);

void SaveMessageList(const std::vector<MessageSaveData>& list);
std::vector<MessageSaveData> LoadMessageList();

// Writes the Message file now; the kind stays marked.
void Sync();

}  // namespace Orvane::Data::DataStore::Message

namespace Orvane::Data::DataStore::Pass {

// PassId has no operation: no key of that name is ever written.
enum class SaveType : int32_t {
  PassQuest = 0,
  SeasonPoint = 1,
  SeasonRank = 2,
  PassId = 3,
  PassReceave = 4,
  PassToken = 5,
};
std::string KeyName(SaveType saveType);

void SavePassQuestDataList(const std::vector<PassQuestSaveData>& list);
std::vector<PassQuestSaveData> LoadPassQuestDataList();
void SaveSeasonPoint(int32_t point);
int32_t LoadSeasonPoint();
void SaveSeasonRank(int32_t rank);
int32_t LoadSeasonRank();
void SavePassReceaveSaveDataList(const std::vector<PassReceaveSaveData>& list);
std::vector<PassReceaveSaveData> LoadPassReceaveSaveDataList();
void SavePassTokenTime(const std::string& token);
std::string LoadPassTokenTime();  // the empty text when absent

}  // namespace Orvane::Data::DataStore::Pass

namespace Orvane::Data::DataStore::Reincarnation {

// AfterReincarnationTutorial has no operation: no key of that name is ever written.
enum class SaveType : int32_t {
  ReincarnationCount = 0,
  ItemData = 1,
  ClearPreviousLifeDungeon = 2,
  PreviousLifeDungeonData = 3,
  ReincarnationReset = 4,
  AfterReincarnationTutorial = 5,
};
std::string KeyName(SaveType saveType);

void SaveReincarnationCount(int32_t count);
int32_t LoadReincarnationCount();
void SavePreviousLifeData(const PreviousLifeSaveData& data);
PreviousLifeSaveData LoadPreviousLifeData();  // a new record, every list empty, when absent
void SaveClearPreviousLifeDungeon(bool isClear);
bool LoadClearPreviousLifeDungeon();
// The one record key whose load gives none when absent.
void SavePreviousLifeDungeonData(const std::optional<PreviousLifeDungeonSaveData>& data);
std::optional<PreviousLifeDungeonSaveData> LoadPreviousLifeDungeonData();
void SaveReincarnationReset(bool isReset);
bool LoadReincarnationReset();

}  // namespace Orvane::Data::DataStore::Reincarnation

namespace Orvane::Data::DataStore::Cooperation {

enum class SaveType : int32_t { Password = 0, ClearMissionList = 1, NoticeIconFlag = 2 };
std::string KeyName(SaveType saveType);

void SavePassword(const std::string& password);
std::string LoadPassword();  // the empty text when absent
void SaveClearMissionListList(const std::vector<CooperationMissionType>& list);
std::vector<CooperationMissionType> LoadClearMissionList();
void SaveNoticeIconFlag(bool isNotice);
bool LoadNoticeIconFlag();

// Writes the Cooperation file now; the kind stays marked.
void Sync();

}  // namespace Orvane::Data::DataStore::Cooperation
