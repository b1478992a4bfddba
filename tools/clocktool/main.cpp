// clocktool [--time UNIX_SECONDS]
// Prints the game day of the time (now when not given), the day, week, two-week and
// month boundaries ahead of it, and the five translations of "Common/OK".
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "core/ClockReport.h"
#include "platform/config/Settings.h"
#include "platform/l10n/Localizer.h"

namespace {
// The clock's calendar covers years 1970 to 9999.
constexpr int64_t kLastSecond = 253402300799;
}  // namespace

int main(int argc, char** argv) {
  Orvane::CommandLine::Program program("clocktool", "The game clock for a time: its game day and boundaries, and the texts of Common/OK.");
  std::optional<int64_t> time;
  program.App()
      .add_option("--time", time, "the time in Unix seconds (default: now)")
      ->type_name("UNIX")
      ->check(Orvane::CommandLine::WholeNumber(0, kLastSecond));
  if (auto exit = program.Parse(argc, argv)) return *exit;
  if (auto exit = program.Configure()) return *exit;

  const int64_t unixTime =
      time ? *time
           : std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::string error;
  if (!platform::l10n::Localizer::Instance().LoadDirectory(platform::config::PackagedDataDir() / "l10n", &error)) {
    program.Report("cannot read the translations: " + error);
    return Orvane::CommandLine::kExitFailure;
  }
  std::fputs(Orvane::Utility::ClockReport(unixTime).c_str(), stdout);
  return Orvane::CommandLine::kExitOk;
}
