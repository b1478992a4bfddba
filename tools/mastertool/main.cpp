// mastertool [count|check|texts [DATA-DIR]]: loads the 44 master tables of a data
// folder (the packaged data/ by default) as the game does and prints each table's row
// count; "check" also lists the consistency problems of the set (exit 1 when there
// are any), "texts" the row names and descriptions that have no English text.
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "platform/assets/Assets.h"
#include "platform/config/Settings.h"
#include "shell/ResourceManager.h"
#include "store/master/MasterDataCheck.h"
#include "store/master/MasterDataManager.h"

int main(int argc, char** argv) {
  Orvane::CommandLine::Program program("mastertool", "Loads the master tables of a data folder as the game does.");
  std::string command = "count";
  std::filesystem::path dataDir = platform::config::PackagedDataDir();
  CLI::App& app = program.App();
  app.require_subcommand(0, 1);
  for (auto [name, what] : {std::pair{"count", "print each table's row count (the default)"},
                            std::pair{"check", "also list the consistency problems of the set (exit 1 when there are any)"},
                            std::pair{"texts", "also list the row names and descriptions without an English text"}}) {
    CLI::App* sub = app.add_subcommand(name, what);
    sub->add_option("DATA-DIR", dataDir, "the data folder (default: the packaged data/)")->check(CLI::ExistingDirectory);
    sub->callback([&command, name = std::string(name)] { command = name; });
  }
  if (auto exit = program.Parse(argc, argv)) return *exit;
  if (auto exit = program.Configure()) return *exit;
  if (!std::filesystem::is_directory(dataDir / "master")) {
    program.Report("no master folder in " + dataDir.string());
    return Orvane::CommandLine::kExitUsage;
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
    return Orvane::CommandLine::kExitFailure;
  }

  std::size_t total = 0;
  for (const auto& [kind, name] : Orvane::Define::MasterData::MasterDataList()) {
    std::printf("%2d %-28s %6zu\n", static_cast<int>(kind), name.c_str(), master.RowCount(kind));
    total += master.RowCount(kind);
  }
  std::printf("   %-28s %6zu\n", "total", total);

  if (command == "check") {
    auto problems = Orvane::Data::CheckMasterData(master);
    for (auto& p : Orvane::Data::CheckRigData(master, dataDir)) problems.push_back(std::move(p));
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
