#pragma once
// Keeps the process-state summary up to date: a short text saying where the player is
// (scene, dialog, channel, or quitting), kept with the process's exit record so that the
// next start can tell where a process that did not quit normally ended, and reports
// such an ending at the next start.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

class AndroidExitInfoHelper {
 public:
  // The most bytes a summary keeps; longer texts are cut at a whole character.
  static constexpr std::size_t maxStateSummaryBytes = 128;
  static constexpr std::string_view quitSummary = "quit";

  // Reports the previous process's exit to the error log and the tracking when it
  // ended abnormally (not a normal exit, a package change or a background kill, and
  // not after the player quit).
  static void CheckPreviousExit();
  // Where such an ending goes for tracking; the app root fills it with its tracking.
  using ExitTracker = std::function<void(const std::string& reason, const std::string& description, int64_t rss,
                                         int64_t pss, const std::string& importance, int64_t timestamp,
                                         const std::string& stateSummary)>;
  static void SetExitTracker(ExitTracker tracker) { exitTracker_ = std::move(tracker); }
  // The summary of the previous process's record; empty without one.
  static const std::string& PreviousSummary() { return previousSummary_; }
  // "ExitSelf", "Crash", ...; a value outside the table as its digits.
  static std::string ReasonName(int32_t reason);
  // "Foreground", "Cached", ...; a value outside the table as its digits.
  static std::string ImportanceName(int32_t importance);

  // "BeforeChangeScene: X" or "AfterChangeScene: X"; remembers X as the current scene.
  static void SetProcessStateByChangeScene(const std::string& sceneKey, bool isBefore);
  // "Scene: X", then ", " and the key when the key is not empty.
  static void SetProcessStateByKey(const std::string& key);
  static void SetProcessStateByString(const std::string& stateString);
  static void SetQuitProcessState();

  // The common step: encode (cut to 128 bytes, never inside a character) and store.
  // An empty text records nothing.
  static void SetProcessStateSummary(const std::string& stateString);

  static std::vector<uint8_t> SignedBytesToBytes(const std::vector<int8_t>& signedBytes);

  // The summary last recorded by this process, as text; empty before the first.
  static std::string CurrentSummary();
  static const std::string& SceneKey() { return sceneKey_; }
  static std::size_t EncodedTextCount() { return stateSummaryMap_.size(); }
  // Where the summary is kept: "process_state_summary" in the data folder.
  static std::filesystem::path SummaryPath();
  // The text stored in the summary file, e.g. the one a previous process left.
  static std::string ReadStoredSummary();

 private:
  static void Record(const std::string& stateString);
  static std::vector<uint8_t> Encode(const std::string& text);

  static inline std::string sceneKey_;
  static inline std::string previousSummary_;
  static inline std::array<uint8_t, maxStateSummaryBytes> summaryBuffer_{};
  // The entry of stateSummaryMap_ recorded last; none before the first.
  static inline const std::vector<uint8_t>* current_ = nullptr;
  static inline std::map<std::string, std::vector<uint8_t>, std::less<>> stateSummaryMap_;
  // The statics above start empty again on ResetProcessState().
  static const bool resetRegistered_;
  // Not reset: the app root fills it once it is part of the program.
  static inline ExitTracker exitTracker_;
};

}  // namespace Orvane
