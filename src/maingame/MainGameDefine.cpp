/*
 * Turns a running stage number into the name and label shown for it. The number is split by the
 * highest stage of the content table into a cycle, which picks the name, and a position, which
 * gives the label. Cycles past the table first reuse its names with an added text, then take the
 * name of the row for cycle -1 with a numeral. The overloads without a master argument fetch it
 * from PlayerDataManager and return an empty string when it is null.
 */
#include "maingame/MainGameDefine.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "state/player/PlayerDataManager.h"
#include "store/master/MasterDataManager.h"
#include "store/master/MasterText.h"

namespace Orvane::MainGame {

namespace {

const Data::StageStatusMasterData* FindCycle(const Utility::MasterDataManager& master, int32_t cycle) {
  for (const auto& row : master.StageStatusMasterDataList()) {
    if (row.Cycle() == cycle) return &row;
  }
  return nullptr;
}

int32_t HighestStage(const Utility::MasterDataManager& master) {
  int32_t s = 0;
  for (const auto& row : master.StageContentMasterDataList()) s = std::max(s, row.Stage());
  return s;
}

// Starting from 0 keeps the row of cycle -1 out of the result.
int32_t HighestCycle(const Utility::MasterDataManager& master) {
  int32_t c = 0;
  for (const auto& row : master.StageStatusMasterDataList()) c = std::max(c, row.Cycle());
  return c;
}

// An empty language means the row's default name. GetName takes a string pointer, so the view is
// copied into a local that lives through the call.
std::string RowName(const Data::StageStatusMasterData& row, std::string_view overrideLanguage) {
  if (overrideLanguage.empty()) return row.GetName();
  const std::string language(overrideLanguage);
  return row.GetName(&language);
}

}  // namespace

std::string MainGameDefine::GetStageNameAndNumber(int32_t stageId, bool isColor, std::string_view overrideLanguage) {
  const Utility::MasterDataManager* master = PlayerDataManager::MasterData();
  if (master == nullptr) return {};
  return GetStageNameAndNumber(*master, stageId, isColor, overrideLanguage);
}

std::string MainGameDefine::GetStageNameAndNumber(const Utility::MasterDataManager& master, int32_t stageId,
                                                  bool isColor, std::string_view overrideLanguage) {
  const int32_t s = HighestStage(master);
  if (s < 1) {
    platform::engine::Log::Error("stage names: the stage content table is empty");
    return {};
  }
  // Zero and negative ids count as stage 1; otherwise the remainder could go negative and move the
  // letter below 'A'.
  stageId = std::max(stageId, 1);
  // With 100 stages per cycle, id 125 gives cycle 2 and index 24, hence letter B, number 5: "B-5".
  const int32_t cycle = (stageId - 1) / s + 1;
  const int32_t index = (stageId - 1) % s;
  const char letter = static_cast<char>('A' + index / 20);
  const std::string number = std::to_string(index % 20 + 1);
  const std::string label =
      fmt::format("{}-{}", letter, isColor ? fmt::format("<color=#FFFFFFFF>{}</color>", number) : number);

  std::string colorCode;
  std::string name;
  if (const auto* row = FindCycle(master, cycle)) {
    colorCode = row->ColorCode();
    name = RowName(*row, overrideLanguage);
  } else {
    const int32_t c = std::max(HighestCycle(master), 1);
    const int32_t d = s * c;
    const int32_t loop = (stageId - 1) / d;
    if (loop <= AddStageNameCount) {
      // Wraps back into the table: with 100 stages and 3 cycles, id 425 is loop 1 and takes the
      // name of cycle 2. Loop 0 gets here only when the table lacks that cycle's row.
      const int32_t loopCycle = (stageId - 1) % d / s + 1;
      const auto* loopRow = FindCycle(master, loopCycle);
      if (loopRow == nullptr) loopRow = FindCycle(master, -1);
      if (loopRow != nullptr) {
        colorCode = loopRow->ColorCode();
        name = RowName(*loopRow, overrideLanguage);
      }
      if (loop >= 1) name += Data::GetMasterText(LocalizeSheet::Stage, "StageAddName", loop, overrideLanguage);
    } else {
      if (const auto* endless = FindCycle(master, -1)) colorCode = endless->ColorCode();
      // Taking off the named loops makes the first cycle after them c + 1, so its numeral starts
      // at 1.
      name = GetStageName(master, cycle - c * AddStageNameCount, overrideLanguage);
    }
  }
  if (isColor) return fmt::format(fmt::runtime(StageNameColorFormat), colorCode, name, label);
  return fmt::format(fmt::runtime(StageNameFormat), colorCode, name, label);
}

std::string MainGameDefine::GetStageName(int32_t cycle, std::string_view overrideLanguage) {
  const Utility::MasterDataManager* master = PlayerDataManager::MasterData();
  if (master == nullptr) return {};
  return GetStageName(*master, cycle, overrideLanguage);
}

std::string MainGameDefine::GetStageName(const Utility::MasterDataManager& master, int32_t cycle,
                                         std::string_view overrideLanguage) {
  if (const auto* row = FindCycle(master, cycle)) return RowName(*row, overrideLanguage);
  const auto* endless = FindCycle(master, -1);
  const std::string name = endless != nullptr ? RowName(*endless, overrideLanguage) : std::string();
  const int32_t n = std::min(cycle - HighestCycle(master), StageMaxLoopCycle);
  std::string numeral;
  if (n > 0) {
    numeral += GetNumberString(n / 100 % 10, M, D, C);
    numeral += GetNumberString(n / 10 % 10, C, L, X);
    numeral += GetNumberString(n % 10, X, V, I);
  }
  return name + " " + numeral;
}

std::string MainGameDefine::GetNumberString(int32_t number, char next, char half, char start) {
  if (number == 9) return {start, next};
  if (number == 4) return {start, half};
  if (number >= 5 && number <= 8) return std::string(1, half) + std::string(static_cast<std::size_t>(number - 5), start);
  if (number >= 1 && number <= 3) return std::string(static_cast<std::size_t>(number), start);
  return {};
}

}  // namespace Orvane::MainGame
