#pragma once
// Keys of the values one scene hands to a later one through TemporaryDataStorage.
#include <string_view>

namespace Orvane {

enum class TempKey {
  ShopData = 0,
  PassData = 1,
  NextPassTime = 2,
  FriendInvitationCount = 3,
  CooperationAppDataList = 4,
  CooperationAchievementList = 5,
  NoticeInfoList = 6,
  CostumeMissionData = 7,
  ClearStageId = 8,
  ReincarnationCount = 9,
};

// The member's name, which is the storage key ("ShopData", ...); empty for a value
// that is no member.
constexpr std::string_view TempKeyName(TempKey key) {
  switch (key) {
    case TempKey::ShopData: return "ShopData";
    case TempKey::PassData: return "PassData";
    case TempKey::NextPassTime: return "NextPassTime";
    case TempKey::FriendInvitationCount: return "FriendInvitationCount";
    case TempKey::CooperationAppDataList: return "CooperationAppDataList";
    case TempKey::CooperationAchievementList: return "CooperationAchievementList";
    case TempKey::NoticeInfoList: return "NoticeInfoList";
    case TempKey::CostumeMissionData: return "CostumeMissionData";
    case TempKey::ClearStageId: return "ClearStageId";
    case TempKey::ReincarnationCount: return "ReincarnationCount";
  }
  return {};
}

}  // namespace Orvane
