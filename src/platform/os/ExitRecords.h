#pragma once
// Desktop exit records: what a phone's system tells an app about how its previous
// process ended. At start the process notes itself as running in "exit_record" of the
// data folder; a normal end rewrites the note as ExitSelf, SIGTERM and SIGINT as
// Signaled, a fatal signal as Crash (from the signal handler, async-signal-safe calls
// only). A note still "running" at the next start is a process that vanished (SIGKILL,
// power loss): Unknown. Beside it the process-state summary file holds the bytes the
// app last recorded, and a sampler keeps RSS, PSS and the time in the note.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::os {

// The reasons and importances as the phone's system numbers them.
enum class ExitReason : int32_t {
  Unknown = 0,
  ExitSelf = 1,
  Signaled = 2,
  LowMemory = 3,
  Crash = 4,
  CrashNative = 5,
  Anr = 6,
  InitializationFailure = 7,
  PermissionChange = 8,
  ExcessiveResourceUsage = 9,
  UserRequested = 10,
  UserStopped = 11,
  DependencyDied = 12,
  Other = 13,
  Freezer = 14,
  PackageStateChange = 15,
  PackageUpdated = 16,
};

namespace Importance {
inline constexpr int32_t Foreground = 100;
inline constexpr int32_t Visible = 200;
inline constexpr int32_t Cached = 400;
}  // namespace Importance

struct ExitRecord {
  int32_t pid = 0;
  int32_t reason = 0;
  std::string description;
  int64_t rss = 0;  // kB
  int64_t pss = 0;  // kB
  int32_t importance = Importance::Foreground;
  int64_t timestamp = 0;  // ms since 1970
  // The process-state summary it left; empty when it left none.
  std::vector<uint8_t> processStateSummary;
};

struct ExitRecordOptions {
  // Installs the handlers of SIGTERM, SIGINT and the fatal signals.
  bool signalHandlers = true;
  // Runs after a SIGTERM or SIGINT was noted (from the handler: signal-safe code only);
  // none: the signal's default action ends the process.
  void (*onTerminate)(int) = nullptr;
  // How often RSS and PSS are sampled; 0: once at the start only.
  int samplePeriodMs = 3000;
};

class ExitRecords {
 public:
  static constexpr const char* kRecordFile = "exit_record";
  static constexpr const char* kSummaryFile = "process_state_summary";

  // Reads what the previous process of this folder left, then notes this one as
  // running. False (with the reason) when the note cannot be written; the game runs
  // on without exit records then.
  static bool Begin(const std::filesystem::path& folder, const ExitRecordOptions& options = {},
                    std::string* why = nullptr);
  // Whether Begin noted this process.
  static bool Running();
  // The previous process's record, newest first; at most one here, none on a first start.
  static std::vector<ExitRecord> HistoricalExitRecords();

  // The window's state now (Importance values); cheap enough for every frame.
  static void SetImportance(int32_t importance);
  // RSS and PSS now, into the note (the sampler calls it; tests may too).
  static void Sample();
  // A normal end: ExitSelf, unless a signal was already noted. Stops the sampler and
  // puts the signal handlers back.
  static void End();
  // Notes a termination signal (async-signal-safe).
  static void NoteSignaled(int signal);

  // Reads a record file; none when missing or unreadable. A note that never ended
  // reads as Unknown.
  static std::optional<ExitRecord> ReadRecord(const std::filesystem::path& file);
  // The current RSS and PSS of this process in kB, from procfs.
  static void MemoryUsage(int64_t& rssKb, int64_t& pssKb);
};

// The process-state summary the system keeps with the process: the file kSummaryFile in
// the data folder, replaced at each call; after its first write no call allocates.
class ProcessStateSummary {
 public:
  // Throws std::runtime_error when the file cannot be written.
  static void Set(const uint8_t* bytes, std::size_t size);
  static std::filesystem::path Path();
  // The bytes the file holds now.
  static std::vector<uint8_t> Read();
};

}  // namespace platform::os
