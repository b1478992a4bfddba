// mastertool [count|check] [DATA-DIR]: loads the 44 master tables of a data folder
// (the packaged data/ by default) as the game does, prints each table's row count,
// and with "check" also the consistency problems of the set.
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
  std::fprintf(stderr, "usage: mastertool [count|check] [DATA-DIR]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string command = "count";
  std::filesystem::path dataDir = platform::config::PackagedDataDir();
  int arg = 1;
  if (arg < argc && (std::string(argv[arg]) == "count" || std::string(argv[arg]) == "check")) command = argv[arg++];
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
  return 0;
}
