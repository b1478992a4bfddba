/*
 * Maps between the numeric app ids of the sister apps and their titles, in both directions.
 * Fernpaw is the one title with several ids, so its way back to an id needs a language, taken from
 * the current one when the caller gives none. Unknown ids become None, and None becomes 0.
 */
#include "core/CooperationDefine.h"

#include "core/CurrentLocalize.h"

namespace Orvane::CooperationDefine {

CooperationAppTitle GetCooperationAppTitle(int32_t appId) {
  switch (appId) {
    case 101:
    case 102:
    case 103:
    case 104:
      return CooperationAppTitle::Fernpaw;
    case 201:
    case 301:
    case 401:
    case 601:
    case 701:
      // These ids equal their enumerator values, so the cast is exact; a new title needs a case
      // here and in AppId.
      return static_cast<CooperationAppTitle>(appId);
    default:
      return CooperationAppTitle::None;
  }
}

int32_t AppId(CooperationAppTitle self, LocalizeType language) {
  switch (self) {
    case CooperationAppTitle::Fernpaw:
      switch (language) {
        case LocalizeType::Japanese:
          return 101;
        case LocalizeType::Korean:
          return 103;
        case LocalizeType::TraditionalChinese:
        case LocalizeType::SimplifiedChinese:
          return 104;
        // LocalizeType::None lands here too, so 102 is the answer without a clock.
        default:
          return 102;
      }
    case CooperationAppTitle::Quince:
    case CooperationAppTitle::Kettlemoor:
    case CooperationAppTitle::Farshore:
    case CooperationAppTitle::Dockhound:
    case CooperationAppTitle::Title701:
      return static_cast<int32_t>(self);
    default:
      return 0;
  }
}

int32_t AppId(CooperationAppTitle self) { return AppId(self, CurrentLocalize()); }

CooperationMissionKind GetCooperationMissionKind(CooperationMissionType /*missionType*/) {
  return CooperationMissionKind::Special;
}

}  // namespace Orvane::CooperationDefine
