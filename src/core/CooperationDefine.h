#pragma once
// This game's place among the sister apps of the cross-app cooperation.
#include <cstdint>

#include "core/GameTypes.h"

namespace Orvane::CooperationDefine {

// This game's own app id: the id of its cooperation-server requests and of its own
// entries in the server's lists.
inline constexpr int32_t CooperationAppId = 801;

enum class CooperationAppTitle : int32_t {
  None = 0,
  Fernpaw = 101,
  Quince = 201,
  Kettlemoor = 301,
  Farshore = 401,
  Dockhound = 601,
  // The sister app that has only a number so far.
  Title701 = 701,
};

enum class CooperationMissionType : int32_t { Install = 1 };
enum class CooperationMissionKind : int32_t { None = 0, Special = 1, Daily = 11, Weekly = 12, Monthly = 13 };

// 101 to 104 are the four editions of Fernpaw; other titles have one id, their value.
CooperationAppTitle GetCooperationAppTitle(int32_t appId);
// The app id of a title; Fernpaw by the edition of the current language.
int32_t AppId(CooperationAppTitle self);
int32_t AppId(CooperationAppTitle self, LocalizeType language);
CooperationMissionKind GetCooperationMissionKind(CooperationMissionType missionType);

}  // namespace Orvane::CooperationDefine
