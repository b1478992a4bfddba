/*
 * Keeps a small text note on disk about how this process is doing, so the next start can tell how
 * it ended. Begin reads the note left behind, then opens it for this run and starts the signal
 * handlers and the sampler thread if the options ask for them. Sample, the handlers, NoteSignaled
 * and End all write through WriteNote; g_ended picks which ending is recorded and g_writing keeps
 * writers apart. The process-state summary is a second file beside the note, which Begin attaches
 * to the previous record and then removes.
 */
#include "platform/os/ExitRecords.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/engine/Application.h"
#include "platform/engine/ProcessState.h"

namespace platform::os {
namespace {

// Everything a signal handler touches: plain ints, lock-free atomics, fixed buffers.
int g_recordFd = -1;
int32_t g_pid = 0;
// Goes from 0 to 1 once per run. Whoever makes that change with exchange writes the final note, so
// a later End does not replace a recorded signal.
std::atomic<int> g_ended{0};
// Stands in for a mutex, which a signal handler may not lock.
std::atomic<int> g_writing{0};
std::atomic<int32_t> g_importance{Importance::Foreground};
std::atomic<int64_t> g_rss{0};
std::atomic<int64_t> g_pss{0};
std::atomic<int64_t> g_sampleTime{0};
void (*g_onTerminate)(int) = nullptr;
static_assert(std::atomic<int64_t>::is_always_lock_free, "the signal handler reads these");

constexpr int kTerminationSignals[] = {SIGTERM, SIGINT};
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
struct sigaction g_previous[64];
bool g_handlersInstalled = false;
// Room to handle a stack overflow.
std::vector<char> g_altStack;

std::mutex g_samplerMutex;
std::condition_variable g_samplerWake;
bool g_samplerStop = false;
std::thread g_sampler;

std::vector<ExitRecord> g_history;
std::filesystem::path g_folder;

int64_t NowMs() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// A tiny append-only text buffer usable inside a signal handler.
struct Line {
  // Text beyond the 512 bytes is dropped, since a handler must not allocate.
  char data[512];
  std::size_t size = 0;
  void Put(const char* text) {
    while (*text && size < sizeof data) data[size++] = *text++;
  }
  void Put(int64_t value) {
    char digits[24];
    int n = 0;
    const bool negative = value < 0;
    // Negating as unsigned also works for the smallest int64_t. Digits are collected from the last
    // one: -120 stores 0, 2, 1, then the sign is written and the digits are read backwards.
    uint64_t v = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    do {
      digits[n++] = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v != 0);
    if (negative && size < sizeof data) data[size++] = '-';
    while (n > 0 && size < sizeof data) data[size++] = digits[--n];
  }
  void Field(const char* key, int64_t value) {
    Put(key);
    Put(" ");
    Put(value);
    Put("\n");
  }
};

const char* SignalName(int signal) {
  switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    case SIGTRAP: return "SIGTRAP";
    case SIGSYS: return "SIGSYS";
    default: return "signal";
  }
}

// Rewrites the whole note. Signal-safe: lseek, write and ftruncate only.
void WriteNote(bool ended, ExitReason reason, const char* description, int signal, bool fromHandler) {
  if (g_recordFd < 0) return;
  // The sampler skips a turn while another write runs; a handler waits for it a little
  // (it may have interrupted that very write on its own thread, so never for long).
  int expected = 0;
  if (fromHandler) {
    // A failed exchange puts the value it saw into expected, so it is set back to 0 before the
    // next try. When the spins run out, the handler writes without holding the flag.
    for (int spin = 0; spin < 1000000 && !g_writing.compare_exchange_weak(expected, 1); ++spin) expected = 0;
  } else if (!g_writing.compare_exchange_strong(expected, 1)) {
    return;
  }
  Line line;
  line.Put(ended ? "state ended\n" : "state running\n");
  line.Field("pid", g_pid);
  line.Field("reason", static_cast<int64_t>(reason));
  line.Field("importance", g_importance.load());
  line.Field("rss", g_rss.load());
  line.Field("pss", g_pss.load());
  // A final note carries the moment of the end, a running one the time its memory figures were
  // taken.
  line.Field("timestamp", ended ? NowMs() : g_sampleTime.load());
  line.Put("description ");
  line.Put(description);
  if (signal != 0) {
    line.Put(" ");
    line.Put(static_cast<int64_t>(signal));
    line.Put(" (");
    line.Put(SignalName(signal));
    line.Put(")");
  }
  line.Put("\n");
  // The new text goes over the old one from the start and the file is cut afterwards, so the tail
  // of a longer earlier note disappears.
  if (lseek(g_recordFd, 0, SEEK_SET) == 0) {
    const char* p = line.data;
    std::size_t left = line.size;
    while (left > 0) {
      const ssize_t n = write(g_recordFd, p, left);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      p += n;
      left -= static_cast<std::size_t>(n);
    }
    if (ftruncate(g_recordFd, static_cast<off_t>(line.size)) != 0) {
      // Nothing more a handler can do; the reader copes with a longer file.
    }
  }
  g_writing.store(0);
}

void OnTermination(int signal) {
  // The interrupted code may be about to look at errno, which the writes here can change.
  const int savedErrno = errno;
  if (g_ended.exchange(1) == 0) WriteNote(true, ExitReason::Signaled, "signal", signal, true);
  // With a callback the process carries on and the callback decides what follows. Without one the
  // default action is restored and the signal raised again, so the parent sees a death by that
  // signal.
  if (g_onTerminate != nullptr) {
    g_onTerminate(signal);
    errno = savedErrno;
    return;
  }
  ::signal(signal, SIG_DFL);
  raise(signal);
}

void OnFatal(int signal) {
  if (g_ended.exchange(1) == 0) WriteNote(true, ExitReason::Crash, "fatal signal", signal, true);
  // The default action ends the process: at once for a raised signal, and for a fault
  // when the instruction runs again.
  ::signal(signal, SIG_DFL);
  raise(signal);
}

void Install(int signal, void (*handler)(int), bool onAltStack) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // A stack overflow leaves no room on the normal stack, hence the alternate one for fatal
  // signals. Termination signals may return to running code, so interrupted system calls are
  // restarted where the system allows it.
  action.sa_flags = onAltStack ? SA_ONSTACK : SA_RESTART;
  sigaction(signal, &action, &g_previous[signal]);
}

void InstallHandlers() {
  g_altStack.assign(static_cast<std::size_t>(SIGSTKSZ) * 4, 0);
  stack_t stack{};
  stack.ss_sp = g_altStack.data();
  stack.ss_size = g_altStack.size();
  sigaltstack(&stack, nullptr);
  for (int s : kTerminationSignals) Install(s, &OnTermination, false);
  for (int s : kFatalSignals) Install(s, &OnFatal, true);
  g_handlersInstalled = true;
}

void RestoreHandlers() {
  if (!g_handlersInstalled) return;
  for (int s : kTerminationSignals) sigaction(s, &g_previous[s], nullptr);
  for (int s : kFatalSignals) sigaction(s, &g_previous[s], nullptr);
  stack_t stack{};
  stack.ss_flags = SS_DISABLE;
  sigaltstack(&stack, nullptr);
  g_handlersInstalled = false;
}

void StopSampler() {
  {
    // Setting the flag under the mutex keeps the sampler from missing the wake-up between testing
    // it and going to sleep.
    std::lock_guard lock(g_samplerMutex);
    g_samplerStop = true;
  }
  g_samplerWake.notify_all();
  if (g_sampler.joinable()) g_sampler.join();
}

// Returns -1 when the file or the key is missing and 0 when no number follows. For "VmRSS:    5120
// kB", stoll skips the blanks and stops at the unit, giving 5120.
int64_t ReadKb(const char* file, const char* key) {
  std::ifstream in(file);
  std::string line;
  const std::size_t keyLength = std::strlen(key);
  while (std::getline(in, line)) {
    if (line.compare(0, keyLength, key) != 0) continue;
    try {
      return std::stoll(line.substr(keyLength));
    } catch (const std::exception&) {
      return 0;
    }
  }
  return -1;
}

int g_summaryFd = -1;
// The file's size after the last write: it is cut only when a summary is shorter.
std::size_t g_summarySize = 0;

void CloseSummary() {
  if (g_summaryFd >= 0) close(g_summaryFd);
  g_summaryFd = -1;
}

const bool g_resetRegistered = platform::engine::ProcessState::Register("os.exit_records", [] {
  ExitRecords::End();
  g_history.clear();
  CloseSummary();
});

}  // namespace

void ExitRecords::MemoryUsage(int64_t& rssKb, int64_t& pssKb) {
  rssKb = ReadKb("/proc/self/status", "VmRSS:");
  if (rssKb < 0) rssKb = 0;
  // PSS needs smaps_rollup; without it the resident size stands in.
  pssKb = ReadKb("/proc/self/smaps_rollup", "Pss:");
  if (pssKb < 0) pssKb = rssKb;
}

bool ExitRecords::Begin(const std::filesystem::path& folder, const ExitRecordOptions& options, std::string* why) {
  (void)g_resetRegistered;
  // Ending an earlier run first writes its final note, so a second Begin on the same folder finds
  // it as the previous record. The reading below has to come before the first Sample, which
  // overwrites the note.
  End();
  g_history.clear();
  g_folder = folder;
  if (auto previous = ReadRecord(folder / kRecordFile)) {
    std::ifstream in(folder / kSummaryFile, std::ios::binary);
    previous->processStateSummary.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    g_history.push_back(std::move(*previous));
  }
  // The summary of this process starts empty, in this folder.
  CloseSummary();
  std::error_code ec;
  std::filesystem::remove(folder / kSummaryFile, ec);

  const std::string path = (folder / kRecordFile).string();
  g_recordFd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (g_recordFd < 0) {
    if (why) *why = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  // The pid, the flag and a first sample are in place before the handlers, so a signal arriving at
  // once finds real values to write.
  g_pid = static_cast<int32_t>(getpid());
  g_ended.store(0);
  Sample();
  g_onTerminate = options.onTerminate;
  if (options.signalHandlers) InstallHandlers();
  if (options.samplePeriodMs > 0) {
    // StopSampler left this at true, and the new thread would quit at once.
    g_samplerStop = false;
    const auto period = std::chrono::milliseconds(options.samplePeriodMs);
    g_sampler = std::thread([period] {
      std::unique_lock lock(g_samplerMutex);
      while (!g_samplerWake.wait_for(lock, period, [] { return g_samplerStop; })) {
        // Sampling runs unlocked, so StopSampler can set the flag meanwhile; the next wait sees it
        // and ends the loop.
        lock.unlock();
        Sample();
        lock.lock();
      }
    });
  }
  return true;
}

bool ExitRecords::Running() { return g_recordFd >= 0; }

std::vector<ExitRecord> ExitRecords::HistoricalExitRecords() { return g_history; }

void ExitRecords::SetImportance(int32_t importance) { g_importance.store(importance, std::memory_order_relaxed); }

void ExitRecords::Sample() {
  // Handlers cannot read /proc through streams, so the figures are stored for them to use.
  int64_t rss = 0;
  int64_t pss = 0;
  MemoryUsage(rss, pss);
  g_rss.store(rss);
  g_pss.store(pss);
  g_sampleTime.store(NowMs());
  if (g_ended.load() == 0) WriteNote(false, ExitReason::Unknown, "", 0, false);
}

void ExitRecords::NoteSignaled(int signal) {
  // Records the signal without ending the process. Passing true makes it wait for a sampler write
  // instead of giving up.
  if (g_ended.exchange(1) == 0) WriteNote(true, ExitReason::Signaled, "signal", signal, true);
}

void ExitRecords::End() {
  // The order matters: the sampler stops first, the final note is written, the handlers are
  // removed, and only then is the descriptor they write to closed.
  StopSampler();
  if (g_recordFd < 0) return;
  if (g_ended.exchange(1) == 0) {
    int64_t rss = 0;
    int64_t pss = 0;
    MemoryUsage(rss, pss);
    g_rss.store(rss);
    g_pss.store(pss);
    // Waits out a sampler write that may still run.
    WriteNote(true, ExitReason::ExitSelf, "exit", 0, true);
  }
  RestoreHandlers();
  g_onTerminate = nullptr;
  close(g_recordFd);
  g_recordFd = -1;
  CloseSummary();
}

std::optional<ExitRecord> ExitRecords::ReadRecord(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  ExitRecord record;
  bool ended = false;
  bool any = false;
  std::string line;
  while (std::getline(in, line)) {
    // Splits at the first blank, so a description may contain more of them. Unknown keys are
    // skipped, and a bad number reads as 0.
    const std::size_t space = line.find(' ');
    const std::string key = line.substr(0, space);
    const std::string value = space == std::string::npos ? std::string() : line.substr(space + 1);
    auto number = [&value]() -> int64_t {
      try {
        return std::stoll(value);
      } catch (const std::exception&) {
        return 0;
      }
    };
    if (key == "state") {
      any = true;
      ended = value == "ended";
    } else if (key == "pid") {
      record.pid = static_cast<int32_t>(number());
    } else if (key == "reason") {
      record.reason = static_cast<int32_t>(number());
    } else if (key == "importance") {
      record.importance = static_cast<int32_t>(number());
    } else if (key == "rss") {
      record.rss = number();
    } else if (key == "pss") {
      record.pss = number();
    } else if (key == "timestamp") {
      record.timestamp = number();
    } else if (key == "description") {
      record.description = value;
    }
  }
  if (!any) return std::nullopt;
  // Still marked as running, so the process left no final note; memory and time are those of the
  // last sample.
  if (!ended) {
    record.reason = static_cast<int32_t>(ExitReason::Unknown);
    record.description = "no end was recorded (killed, or the machine stopped)";
  }
  return record;
}

std::filesystem::path ProcessStateSummary::Path() {
  const std::filesystem::path folder = ExitRecords::Running() ? g_folder : engine::Application::PersistentDataPath();
  return folder / ExitRecords::kSummaryFile;
}

void ProcessStateSummary::Set(const uint8_t* bytes, std::size_t size) {
  // The running game keeps the file open; without exit records (tools, tests) the
  // data folder may change between calls.
  const bool keepOpen = ExitRecords::Running();
  if (g_summaryFd < 0 || !keepOpen) {
    CloseSummary();
    const std::string path = Path().string();
    g_summaryFd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (g_summaryFd < 0) throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
    struct stat info {};
    // SIZE_MAX stands for an unknown size and makes the next successful write cut the file.
    g_summarySize = fstat(g_summaryFd, &info) == 0 ? static_cast<std::size_t>(info.st_size) : SIZE_MAX;
  }
  const ssize_t written = pwrite(g_summaryFd, bytes, size, 0);
  // A short write counts as failure. After 100 bytes, writing 40 cuts the file to 40, while
  // writing 120 needs no cut.
  bool ok = written == static_cast<ssize_t>(size);
  if (ok && size < g_summarySize) ok = ftruncate(g_summaryFd, static_cast<off_t>(size)) == 0;
  g_summarySize = ok ? size : SIZE_MAX;
  if (!ok || !keepOpen) CloseSummary();
  if (!ok) throw std::runtime_error("cannot write the process-state summary");
}

std::vector<uint8_t> ProcessStateSummary::Read() {
  // A missing file reads as an empty summary.
  std::ifstream in(Path(), std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace platform::os
