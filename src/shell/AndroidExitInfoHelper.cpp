/*
 * Records what the game is doing as a short process state summary, and on a later start uses the
 * system's exit records to report how the previous process ended. The SetProcessState methods
 * build a text and pass it to Record, which encodes it once, caches the bytes and gives them to
 * the system. CheckPreviousExit reads the newest exit record with its summary, drops the ordinary
 * endings and sends the others to the log and, if one is set, to the exit tracker. The state is
 * static, so it is shared by all callers.
 */
#include "shell/AndroidExitInfoHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/os/ExitRecords.h"

namespace Orvane {

// Registered during static initialization. The reset clears current_ before the map because it
// points at one of the map's entries. summaryBuffer_ needs no reset, as Encode returns only the
// bytes it has just written.
const bool AndroidExitInfoHelper::resetRegistered_ =
    platform::engine::ProcessState::Register("shell.exit_info", [] {
      sceneKey_.clear();
      previousSummary_.clear();
      current_ = nullptr;
      stateSummaryMap_.clear();
    });

namespace {

// The length of a character from its first UTF-8 byte: 0xE3 masked with 0xF0 gives 0xE0, so 3. A
// stray continuation byte or an invalid lead counts as 1, so that the loop in Encode still moves
// forward.
std::size_t Utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

void LogFailure(const std::exception& e) {
  platform::engine::Log::Exception(std::string("AndroidExitInfoHelper: ") + e.what());
}

}  // namespace

std::string AndroidExitInfoHelper::ReasonName(int32_t reason) {
  static constexpr const char* kNames[] = {"Unknown",
                                           "ExitSelf",
                                           "Signaled",
                                           "LowMemory",
                                           "Crash",
                                           "CrashNative",
                                           "ANR",
                                           "InititalizationFailure",
                                           "PermissionChange",
                                           "ExcessiveResourceUsage",
                                           "UserRequested",
                                           "UserStopped",
                                           "DependencyDied",
                                           "Other",
                                           "Freezer",
                                           "PackageStateChange",
                                           "PackageUpdated"};
  // The position in the list is the reason's number, so the order must not change: 6 gives "ANR".
  // Numbers outside the list come back as decimal text, 17 as "17" and -1 as "-1".
  if (reason >= 0 && reason < static_cast<int32_t>(std::size(kNames))) return kNames[reason];
  return std::to_string(reason);
}

std::string AndroidExitInfoHelper::ImportanceName(int32_t importance) {
  switch (importance) {
    case 100: return "Foreground";
    case 125: return "ForeGroundService";
    case 200: return "Visible";
    case 230: return "Perceptible";
    case 300: return "Service";
    case 325: return "TopSleeping";
    case 350: return "CantSaveState";
    case 400: return "Cached";
    case 1000: return "Gone";
    default: return std::to_string(importance);
  }
}

void AndroidExitInfoHelper::CheckPreviousExit() {
  using platform::os::ExitReason;
  const std::vector<platform::os::ExitRecord> records = platform::os::ExitRecords::HistoricalExitRecords();
  if (records.empty()) return;
  // The records are not assumed to be sorted; the latest timestamp wins.
  const platform::os::ExitRecord& record = *std::max_element(
      records.begin(), records.end(), [](const auto& a, const auto& b) { return a.timestamp < b.timestamp; });
  std::vector<int8_t> signedBytes(record.processStateSummary.begin(), record.processStateSummary.end());
  const std::vector<uint8_t> summaryBytes = SignedBytesToBytes(signedBytes);
  // Stored before the reason is examined, so the previous summary is kept even when the exit is
  // not reported.
  previousSummary_.assign(summaryBytes.begin(), summaryBytes.end());

  switch (static_cast<ExitReason>(record.reason)) {
    case ExitReason::ExitSelf:
    case ExitReason::PermissionChange:
    case ExitReason::UserRequested:
    case ExitReason::UserStopped:
    case ExitReason::PackageStateChange:
    case ExitReason::PackageUpdated:
      return;
    case ExitReason::Signaled:
    case ExitReason::LowMemory:
    case ExitReason::DependencyDied:
    case ExitReason::Other:
    case ExitReason::Freezer:
      // Ended while in the background (cached or gone): the system's own business.
      if (record.importance > 399) return;
      break;
    // Crashes, ANRs and reasons not listed above are reported at any importance.
    default:
      break;
  }
  // The previous run marked a deliberate quit through SetQuitProcessState. This holds for every
  // reason that gets this far, crashes included.
  if (previousSummary_ == quitSummary) return;

  const std::string reason = ReasonName(record.reason);
  const std::string importance = ImportanceName(record.importance);
  platform::engine::Log::Error(
      fmt::format("Reason: {0}\nDescription: {1}\nRSS: {2}\nPSS: {3}\nImportance: {4}\nTimestamp: {5}\nStateSummary: {6}",
                  reason, record.description, record.rss, record.pss, importance, record.timestamp,
                  previousSummary_));
  platform::engine::Log::Exception(fmt::format("AndroidExitInfo: {0}", reason));
  if (exitTracker_)
    exitTracker_(reason, record.description, record.rss, record.pss, importance, record.timestamp, previousSummary_);
}

void AndroidExitInfoHelper::SetProcessStateByChangeScene(const std::string& sceneKey, bool isBefore) {
  try {
    // Kept for SetProcessStateByKey, which puts the latest scene in front of its key.
    sceneKey_ = sceneKey;
    Record(std::string(isBefore ? "BeforeChangeScene:" : "AfterChangeScene:") + " " + sceneKey);
  } catch (const std::exception& e) {
    LogFailure(e);
  }
}

void AndroidExitInfoHelper::SetProcessStateByKey(const std::string& key) {
  try {
    // With scene "Home" and key "Shop" the text is "Scene: Home, Shop"; an empty key leaves
    // "Scene: Home".
    std::string text = "Scene: " + sceneKey_;
    if (!key.empty()) text += ", " + key;
    Record(text);
  } catch (const std::exception& e) {
    LogFailure(e);
  }
}

void AndroidExitInfoHelper::SetProcessStateByString(const std::string& stateString) {
  try {
    Record(stateString);
  } catch (const std::exception& e) {
    LogFailure(e);
  }
}

// Has to be the last state recorded before the process ends, since a later Record replaces it and
// CheckPreviousExit would no longer see a deliberate quit.
void AndroidExitInfoHelper::SetQuitProcessState() {
  try {
    Record(std::string(quitSummary));
  } catch (const std::exception& e) {
    LogFailure(e);
  }
}

// Unlike the setters above, this one lets an exception from Record reach the caller.
void AndroidExitInfoHelper::SetProcessStateSummary(const std::string& stateString) { Record(stateString); }

void AndroidExitInfoHelper::Record(const std::string& stateString) {
  // An empty text leaves the summary recorded before it in place.
  if (stateString.empty()) return;
  auto it = stateSummaryMap_.find(stateString);
  if (it == stateSummaryMap_.end()) it = stateSummaryMap_.emplace(stateString, Encode(stateString)).first;
  // Points into the map, so the map must keep its entries in place when others are added, as the
  // standard map types do.
  current_ = &it->second;
  platform::os::ProcessStateSummary::Set(current_->data(), current_->size());
}

std::vector<uint8_t> AndroidExitInfoHelper::Encode(const std::string& text) {
  // Whole characters only, as many as fit.
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t next = end + Utf8SequenceLength(static_cast<unsigned char>(text[end]));
    // Stops at a character that is cut off by the end of the text or would overrun the buffer.
    // With two bytes of room left, a three-byte character is left out whole.
    if (next > text.size() || next > summaryBuffer_.size()) break;
    for (std::size_t i = end; i < next; ++i) summaryBuffer_[i] = static_cast<uint8_t>(text[i]);
    end = next;
  }
  return std::vector<uint8_t>(summaryBuffer_.begin(), summaryBuffer_.begin() + static_cast<std::ptrdiff_t>(end));
}

std::vector<uint8_t> AndroidExitInfoHelper::SignedBytesToBytes(const std::vector<int8_t>& signedBytes) {
  std::vector<uint8_t> out;
  out.reserve(signedBytes.size());
  // The cast keeps the bits and adds 256 to negative values, so -29 becomes 227 (0xE3) and UTF-8
  // text survives.
  for (int8_t b : signedBytes) out.push_back(static_cast<uint8_t>(b));
  return out;
}

// The summary set last in this run, as encoded and so possibly shortened; empty before the first
// Record.
std::string AndroidExitInfoHelper::CurrentSummary() {
  return current_ ? std::string(current_->begin(), current_->end()) : std::string();
}

std::filesystem::path AndroidExitInfoHelper::SummaryPath() { return platform::os::ProcessStateSummary::Path(); }

std::string AndroidExitInfoHelper::ReadStoredSummary() {
  const std::vector<uint8_t> bytes = platform::os::ProcessStateSummary::Read();
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace Orvane
