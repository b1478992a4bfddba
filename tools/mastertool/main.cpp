// mastertool [count|check|texts] [DATA-DIR]: loads the 44 master tables of a data
// folder (the packaged data/ by default) as the game does and prints each table's row
// count; "check" also lists the consistency problems of the set (exit 1 when there
// are any), "texts" the row names and descriptions that have no English text.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/assets/Assets.h"
#include "platform/config/Settings.h"
#include "shell/ResourceManager.h"
#include "store/master/MasterDataCheck.h"
#include "store/master/MasterDataManager.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: mastertool [count|check|texts] [DATA-DIR]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string command = "count";
  std::filesystem::path dataDir = platform::config::PackagedDataDir();
  int arg = 1;
  if (arg < argc) {
    const std::string first = argv[arg];
    if (first == "count" || first == "check" || first == "texts") {
      command = first;
      ++arg;
    }
  }
  if (arg < argc) dataDir = argv[arg++];
  if (arg < argc) return Usage();
  if (!std::filesystem::is_directory(dataDir / "master")) {
    std::fprintf(stderr, "mastertool: no master folder in %s\n", dataDir.string().c_str());
    return 2;
  }

  platform::assets::AssetLoader loader(dataDir);
  Orvane::ResourceManager resources(loader);
  Orvane::Utility::MasterDataManager master;
  int failures = 0;
  master.LoadMasterData(
      resources, [] {},
      [&](const std::vector<Orvane::Utility::MasterDataLoadError>& errors) {
        for (const auto& e : errors) std::printf("FAILED %s: %s\n", e.tableName.c_str(), e.message.c_str());
        failures = static_cast<int>(errors.size());
      });
  for (int frame = 0; frame < 1000 && loader.PendingCount() > 0; ++frame) loader.Pump();
  if (failures > 0 || !master.IsLoadMasterData()) {
    std::printf("%d table(s) failed to load\n", failures);
    return 1;
  }

  std::size_t total = 0;
  for (const auto& [kind, name] : Orvane::Define::MasterData::MasterDataList()) {
    std::printf("%2d %-28s %6zu\n", static_cast<int>(kind), name.c_str(), master.RowCount(kind));
    total += master.RowCount(kind);
  }
  std::printf("   %-28s %6zu\n", "total", total);

  if (command == "check") {
    const auto problems = Orvane::Data::CheckMasterData(master);
    for (const auto& p : problems) std::printf("PROBLEM %s\n", p.c_str());
    std::printf("%zu problem(s)\n", problems.size());
    return problems.empty() ? 0 : 1;
  }
  if (command == "texts") {
    const auto missing = Orvane::Data::MissingMasterTexts(master, "English");
    for (const auto& term : missing) std::printf("NO TEXT %s\n", term.c_str());
    std::printf("%zu text(s) missing\n", missing.size());
  }
  return 0;
}
