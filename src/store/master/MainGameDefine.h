#pragma once
// Display texts of the stage ladder: a stage id's area name and label, and the names of
// the cycles past the end of the master tables.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/master/ReleaseContentDefine.h"
#include "platform/engine/Math.h"
#include "core/types/ReleaseRequestType.h"

namespace Orvane::Utility {
class MasterDataManager;
}

namespace Orvane::MainGame {

class MainGameDefine {
 public:
  static constexpr int32_t StageMaxLoopCycle = 999;
  static constexpr std::string_view StageNameFormat = "{1} {2}";
  static constexpr std::string_view StageNameColorFormat = "<color={0}>{1}</color> {2}";
  static constexpr int32_t AddStageNameCount = 4;
  static constexpr char I = 'I';
  static constexpr char V = 'V';
  static constexpr char X = 'X';
  static constexpr char L = 'L';
  static constexpr char C = 'C';
  static constexpr char D = 'D';
  static constexpr char M = 'M';

  // The name of a stage id's cycle and its area label (A-1 ... A-20, B-1, ...), the name
  // in the cycle's colour when isColor; in overrideLanguage when it is not empty. Reads
  // the game's master tables; empty when there are none.
  static std::string GetStageNameAndNumber(int32_t stageId, bool isColor, std::string_view overrideLanguage = {});
  static std::string GetStageNameAndNumber(const Utility::MasterDataManager& master, int32_t stageId, bool isColor,
                                           std::string_view overrideLanguage = {});

  // A cycle's name; cycles past the table take the endless name and a Roman numeral.
  static std::string GetStageName(int32_t cycle, std::string_view overrideLanguage = {});
  static std::string GetStageName(const Utility::MasterDataManager& master, int32_t cycle,
                                  std::string_view overrideLanguage = {});

  // One Roman digit (0 to 9) of a place whose one, five and ten are start, half, next.
  static std::string GetNumberString(int32_t number, char next, char half, char start);

  // The sentence a locked content shows: the condition text, in the colour when one is
  // given, inside its request sentence when isFormat, with a line break before the
  // sentence's rest when isNewLine. Empty for None and unknown kinds.
  static std::string GetReleaseText(ReleaseRequestType releaseRequestType, float value, bool isFormat, bool isNewLine,
                                    std::optional<platform::engine::Color> color = std::nullopt);
  static std::string GetReleaseText(const ReleaseCondition& request, bool isFormat, bool isNewLine,
                                    std::optional<platform::engine::Color> color = std::nullopt) {
    return GetReleaseText(request.Type, request.Value, isFormat, isNewLine, color);
  }
};

}  // namespace Orvane::MainGame
