/*
 * Numbers the save files and gives, at compile time, the list of them and a text for each. The
 * list is computed from the count alone, so the enum values must run from 1 without a gap. A new
 * kind therefore needs the next enum value, a higher count and its own case in the name switch.
 */
#pragma once
// The 25 save files. There is no value 0.
#include <array>
#include <string_view>

namespace Orvane::Data::DataStore {

enum class SaveFileKind {
  UserData = 1,
  UserIdBackUp = 2,
  UserStatus = 3,
  UserStatus2 = 4,
  UserSetting = 5,
  ItemStatus = 6,
  WeaponStatus = 7,
  ArmorStatus = 8,
  SpecialMoveStatus = 9,
  TacticsStatus = 10,
  GuardianStatus = 11,
  SacredStatus = 12,
  SpecialStatus = 13,
  ComradeStatus = 14,
  CostumeStatus = 15,
  HiddenTreasureStatus = 16,
  StageData = 17,
  QuestData = 18,
  RankingBattleData = 19,
  TrainingData = 20,
  Adventure = 21,
  Message = 22,
  Pass = 23,
  Reincarnation = 24,
  Cooperation = 25,
};

inline constexpr int kSaveFileKindCount = 25;

// Every kind in ascending value order.
inline constexpr std::array<SaveFileKind, kSaveFileKindCount> kAllSaveFileKinds = [] {
  // The braces are needed: before C++20 a constexpr function may not leave a local uninitialised.
  // The zeros they give are no valid kind, and the loop overwrites each of them.
  std::array<SaveFileKind, kSaveFileKindCount> all{};
  // Index i holds value i + 1: i = 0 gives UserData (1), i = 24 gives Cooperation (25).
  for (int i = 0; i < kSaveFileKindCount; ++i) all[i] = static_cast<SaveFileKind>(i + 1);
  return all;
}();

// The member's name ("UserData"); empty for a value that is no member.
constexpr std::string_view SaveFileKindName(SaveFileKind kind) {
  // The ownership stamps hash these texts into both their key and their value, so changing the
  // text of a stamped kind makes the stamp already stored in its file fail the check.
  switch (kind) {
    case SaveFileKind::UserData: return "UserData";
    case SaveFileKind::UserIdBackUp: return "UserIdBackUp";
    case SaveFileKind::UserStatus: return "UserStatus";
    case SaveFileKind::UserStatus2: return "UserStatus2";
    case SaveFileKind::UserSetting: return "UserSetting";
    case SaveFileKind::ItemStatus: return "ItemStatus";
    case SaveFileKind::WeaponStatus: return "WeaponStatus";
    case SaveFileKind::ArmorStatus: return "ArmorStatus";
    case SaveFileKind::SpecialMoveStatus: return "SpecialMoveStatus";
    case SaveFileKind::TacticsStatus: return "TacticsStatus";
    case SaveFileKind::GuardianStatus: return "GuardianStatus";
    case SaveFileKind::SacredStatus: return "SacredStatus";
    case SaveFileKind::SpecialStatus: return "SpecialStatus";
    case SaveFileKind::ComradeStatus: return "ComradeStatus";
    case SaveFileKind::CostumeStatus: return "CostumeStatus";
    case SaveFileKind::HiddenTreasureStatus: return "HiddenTreasureStatus";
    case SaveFileKind::StageData: return "StageData";
    case SaveFileKind::QuestData: return "QuestData";
    case SaveFileKind::RankingBattleData: return "RankingBattleData";
    case SaveFileKind::TrainingData: return "TrainingData";
    case SaveFileKind::Adventure: return "Adventure";
    case SaveFileKind::Message: return "Message";
    case SaveFileKind::Pass: return "Pass";
    case SaveFileKind::Reincarnation: return "Reincarnation";
    case SaveFileKind::Cooperation: return "Cooperation";
  }
  return {};
}

}  // namespace Orvane::Data::DataStore
