/*
 * Turns four words of text into a costume mission record in temporary storage. The script step
 * passes its arguments and the app root's storage to the handler, which returns an empty string on
 * success and a message otherwise. Nothing is stored unless all four words parse.
 */
#include "screens/comrade/CostumeMissionStep.h"

#include <climits>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "core/TempKey.h"
#include "core/TemporaryDataStorage.h"
#include "net/records/AppRecords.h"
#include "shell/AppRootAccess.h"

namespace Orvane::MainGame::UI {

namespace {

constexpr const char* kUsage = "usage: set-mission TYPE TOKEN END REWARD";

std::optional<long long> Whole(const std::string& text, long long low, long long high) {
  try {
    std::size_t used = 0;
    const long long v = std::stoll(text, &used);
    // A partly numeric word is refused: "12x" parses as 12 but uses 2 of its 3 characters.
    if (used != text.size() || v < low || v > high) return std::nullopt;
    return v;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

std::string HandCostumeMission(const std::vector<std::string>& words, Utility::TemporaryDataStorage* storage) {
  if (words.size() != 4) return kUsage;
  const auto type = Whole(words[0], INT32_MIN, INT32_MAX);
  const auto token = Whole(words[1], INT32_MIN, INT32_MAX);
  const auto end = Whole(words[2], LLONG_MIN, LLONG_MAX);
  const auto reward = Whole(words[3], INT32_MIN, INT32_MAX);
  // Checked before the storage, so badly formed words give the usage text even when no storage
  // exists.
  if (!type || !token || !end || !reward) return kUsage;
  if (storage == nullptr) return "set-mission: no app root holds a temporary storage yet";
  Data::Network::CostumeMissionHeldData held;
  held.SetCostumeMissionType(static_cast<CostumeMissionType>(*type));
  held.SetToken(static_cast<int32_t>(*token));
  held.SetEndTime(static_cast<int64_t>(*end));
  held.SetMissionRewardId(static_cast<int32_t>(*reward));
  storage->Add(TempKey::CostumeMissionData, held);
  return {};
}

platform::ui::UiScript::Extra CostumeMissionStep() {
  // The storage is looked up when the step runs, not when it is built.
  return {4, 4, [](const std::vector<std::string>& args) { return HandCostumeMission(args, AppRootStorage()); }};
}

}  // namespace Orvane::MainGame::UI
