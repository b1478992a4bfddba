#pragma once
// Enumerations stored in the save files whose owners keep no header of their own yet.
// Every one is stored as its 32-bit integer value.
#include <cstdint>

namespace Orvane {

// Tutorial ids: below 100 the main tutorials, 100..199 kept across reincarnations,
// 200 and above replayed after every reincarnation.
enum class TutorialType : int32_t {
  None = 0,
  StartTutorial = 1,
  RankingBattleTutorial = 2,
  HeroDeadTutorial = 3,
  KizunaBoostTutorial = 4,
  TacticsTutorial = 5,
  KnowledgeTutorial = 6,
  HiddenTreasureTutorial = 7,
  TrainingTutorial = 8,
  AdventureTutorial = 9,
  LabTutorial = 10,
  HiddenTreasureDungeonTutorial = 11,
  ChallengeDungeonTutorial = 12,
  TrackingCheck = 100,
  GuardianTutorial = 101,
  SacredTreasureTutorial = 102,
  GuardianOrbTutorial = 103,
  PreviousLifeDungeon = 104,
  Reincarnation = 200,
};

enum class AccountLinkRewardStatus : int32_t { None = 0, Link = 1, RewardReceave = 2 };
enum class SnsGameShareStatus : int32_t { Notice = 0, NoneShare = 1, GetReward = 2 };
enum class ReviewKind : int32_t { None = 0, BeginnerQuest1 = 1, BeginnerQuest3 = 2, BeginnerQuest7 = 3 };

// A menu badge and its state; a new NoticeIconSaveData holds 0 in both, outside both sets.
enum class NoticeIconSetting : int32_t { NickName = 1, Character = 2, Bgm = 3 };
enum class NoticeIconStatus : int32_t { Hide = 1, Display = 2, Delete = 3 };

enum class CanningType : int32_t { AttackUp = 1, AllSpecialMoveCoolTimeDown = 2, GoldMatatabiUp = 3 };

enum class RankingClassChangeDirectionType : int32_t { None = 0, RankStay = 1, RankUp = 2, RankDown = 3 };
enum class RankingBattleChallengeBonusStatus : int32_t { None = 0, Play = 1, Receaved = 2 };

enum class CooperationMissionType : int32_t { Install = 1 };

// Source of a mail: the game server, an offerwall reward, or a present made on the device.
enum class MessageType : int32_t { None = 0, Offerwall = 1, Local = 2 };

}  // namespace Orvane
