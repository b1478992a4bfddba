// clocktool [--time UNIX_SECONDS]
// Prints the game day of the time (now when not given), the day, week, two-week and
// month boundaries ahead of it, and the five translations of "Common/OK".
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/ClockReport.h"
#include "platform/l10n/Localizer.h"
#include "platform/config/Settings.h"

int main(int argc, char** argv) {
  int64_t unixTime = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--time" && i + 1 < argc) {
      char* end = nullptr;
      const long long v = std::strtoll(argv[++i], &end, 10);
      if (end == argv[i] || *end != '\0') {
        std::fprintf(stderr, "clocktool: --time needs whole Unix seconds, got '%s'\n", argv[i]);
        return 2;
      }
      unixTime = v;
    } else {
      std::fprintf(stderr, "usage: clocktool [--time UNIX_SECONDS]\n");
      return 2;
    }
  }
  std::string error;
  if (!platform::l10n::Localizer::Instance().LoadDirectory(platform::config::PackagedDataDir() / "l10n", &error)) {
    std::fprintf(stderr, "clocktool: %s\n", error.c_str());
    return 1;
  }
  std::fputs(Orvane::Utility::ClockReport(unixTime).c_str(), stdout);
  return 0;
}
