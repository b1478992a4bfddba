#pragma once
// What the benchmarks that open save files share: the repository's settings (the save
// password is one) and a folder on the data folder's volume.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/config/Settings.h"
#include "platform/engine/Application.h"

namespace bench_setup {

inline bool LoadRepoSettings() {
  std::string error;
  if (platform::config::Settings::Instance().LoadFile(platform::config::DefaultSettingsPath(), &error)) return true;
  std::fprintf(stderr, "cannot read the settings: %s\n", error.c_str());
  return false;
}

// Where the benchmark folders are made: ORVANE_BENCH_DIR, or the data folder's parent
// (the same volume, without touching the player's own folder).
inline std::filesystem::path BenchRoot() {
  if (const char* env = std::getenv("ORVANE_BENCH_DIR"); env && *env) return env;
  return platform::engine::Application::PersistentDataPath().parent_path();
}

}  // namespace bench_setup
