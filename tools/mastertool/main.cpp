// mastertool [count|check|texts [DATA-DIR]]: loads the 44 master tables of a data
// folder (the packaged data/ by default) as the game does and prints each table's row
// count; "check" also lists the consistency problems of the set (exit 1 when there
// are any), "texts" the row names and descriptions that have no English text.
// mastertool stage [--data-dir DIR] [ID...]: each stage id's cycle, stage, English
// name and scaled values, so a designer reads the ladder without playing it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "platform/assets/Assets.h"
#include "platform/config/Settings.h"
#include "platform/l10n/Localizer.h"
#include "store/master/MainGameDefine.h"
#include "shell/ResourceManager.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/StageDataController.h"
#include "store/master/BattleHudRigCheck.h"
#include "store/master/HeroScreensAnimatorCheck.h"
#include "store/master/MasterDataCheck.h"
#include "store/master/PrologueRigCheck.h"
#include "screens/shop/ShopPanelFrame.h"
#include "store/master/ReincarnationRigCheck.h"
#include "store/master/MasterDataManager.h"

namespace {

using Orvane::Utility::NumeralEx;

// The exact nine-digit value as d.dddddddde+N: big stage values leave double's range.
std::string Exact(const NumeralEx& n) {
  if (n.Value() == 0) return "0";
  std::string digits = std::to_string(std::llabs(n.Value()));
  // The number is Value() times ten to the power DigitIndex(). The exponent has to be taken before
  // the trailing zeros are cut, since it counts all the digits. With Value() 123450000 and
  // DigitIndex() 3 it is 3 + 9 - 1 = 11, the digits shrink to 12345 and the result is 1.2345e11.
  // With 500000000 and 0 a single digit is left, so no point is written: 5e8.
  const int exponent = n.DigitIndex() + static_cast<int>(digits.size()) - 1;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = n.Value() < 0 ? "-" : "";
  out += digits.substr(0, 1);
  if (digits.size() > 1) out += "." + digits.substr(1);
  return out + "e" + std::to_string(exponent);
}

// Without ids: the first and last stage of every cycle of the table and the first
// stages of the three cycles after it.
std::vector<int> DefaultLadder(const Orvane::StageDataController& stages, const Orvane::Utility::MasterDataManager& m) {
  // The highest cycle number among the rows, not the number of rows. An empty table leaves 0, and
  // the ladder is then the first stages of cycles 1 to 3.
  int cycles = 0;
  for (const auto& r : m.StageStatusMasterDataList()) cycles = std::max(cycles, r.Cycle());
  std::vector<int> ids;
  for (int cycle = 1; cycle <= cycles + 3; ++cycle) {
    const int first = stages.GetStageId(cycle, 1);
    ids.push_back(first);
    // Relies on stage ids running on from one cycle to the next, so that a cycle's last stage is
    // the one before the next cycle's first: if cycle 2 starts at id 101, cycle 1 ends at 100. For
    // a table of two cycles the loop gives 2 + 2 + 1 + 1 + 1 = 7 ids.
    if (cycle <= cycles) ids.push_back(stages.GetStageId(cycle + 1, 1) - 1);
  }
  return ids;
}

// Takes the ids by value so that an empty list can be replaced by the default ladder. The master
// set is lent to PlayerDataManager for the length of the call.
void PrintStages(const Orvane::Utility::MasterDataManager& master, std::vector<int> ids) {
  Orvane::PlayerDataManager::SetMasterData(&master);
  Orvane::StageDataController stages;
  stages.SetMasterData(master);
  if (ids.empty()) ids = DefaultLadder(stages, master);
  for (int id : ids) {
    const auto& v = stages.GetStageStatusData(id);
    std::printf("stage id %d: cycle %d stage %d \"%s\"\n", v.StageId, v.Cycle, v.Stage,
                Orvane::MainGame::MainGameDefine::GetStageNameAndNumber(master, v.StageId, false, "English").c_str());
    std::printf("  hit points %s  attack %s  boss hit points %s  boss attack %s\n", Exact(v.HitPointRate).c_str(),
                Exact(v.AttackRate).c_str(), Exact(v.BossHitPointRate).c_str(), Exact(v.BossAttackRate).c_str());
    std::printf("  gold %s  matatabi %s  offline gold %s  offline matatabi %s  offline items %g\n",
                Exact(v.Gold).c_str(), Exact(v.Matatabi).c_str(), Exact(v.OfflineGold).c_str(),
                Exact(v.OfflineMatatabi).c_str(), static_cast<double>(v.OfflineItemAmount));
  }
  // The set is a local of main, so the shared pointer to it is cleared before it can outlive the
  // set.
  Orvane::PlayerDataManager::SetMasterData(nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  Orvane::CommandLine::Program program("mastertool", "Loads the master tables of a data folder as the game does.");
  std::string command = "count";
  std::filesystem::path dataDir = platform::config::PackagedDataDir();
  CLI::App& app = program.App();
  // Running without a subcommand is allowed: no callback sets command then, and it keeps its first
  // value, count.
  app.require_subcommand(0, 1);
  for (auto [name, what] : {std::pair{"count", "print each table's row count (the default)"},
                            std::pair{"check", "also list the consistency problems of the set (exit 1 when there are any)"},
                            std::pair{"texts", "also list the row names and descriptions without an English text"}}) {
    CLI::App* sub = app.add_subcommand(name, what);
    sub->add_option("DATA-DIR", dataDir, "the data folder (default: the packaged data/)")->check(CLI::ExistingDirectory);
    // The callback runs during Parse, when this loop is over, so it keeps its own copy of the
    // name; command is a local of main and still exists then.
    sub->callback([&command, name = std::string(name)] { command = name; });
  }
  std::vector<int> stageIds;
  {
    CLI::App* sub = app.add_subcommand("stage", "print each stage id's cycle, stage, name and scaled values "
                                                "(without ids: the first and last stage of each cycle)");
    sub->add_option("ID", stageIds, "stage ids, from 1")
        ->check(Orvane::CommandLine::WholeNumber(1, std::numeric_limits<int32_t>::max()));
    sub->add_option("--data-dir", dataDir, "the data folder (default: the packaged data/)")
        ->check(CLI::ExistingDirectory);
    sub->callback([&command] { command = "stage"; });
  }
  if (auto exit = program.Parse(argc, argv)) return *exit;
  if (auto exit = program.Configure()) return *exit;
  // ExistingDirectory checks a folder given on the command line, not the default one, and does not
  // look for master inside it; this test covers both.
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
  // The load completes through repeated calls of Pump, and the error callback above can run in
  // them. The bound of 1000 turns keeps a load that never completes from hanging the tool.
  for (int frame = 0; frame < 1000 && loader.PendingCount() > 0; ++frame) loader.Pump();
  // The second test catches a load that did not finish yet reported no error, for instance when
  // the turns ran out: that prints "0 table(s) failed to load" and still exits with failure.
  if (failures > 0 || !master.IsLoadMasterData()) {
    std::printf("%d table(s) failed to load\n", failures);
    return Orvane::CommandLine::kExitFailure;
  }

  if (command == "stage") {
    std::string error;
    // Translations are optional here: a missing l10n folder is passed over, a failed load is
    // reported, and the stages are printed either way.
    if (std::filesystem::is_directory(dataDir / "l10n") &&
        !platform::l10n::Localizer::Instance().LoadDirectory(dataDir / "l10n", &error)) {
      program.Report("the translations of " + dataDir.string() + " do not load: " + error);
    }
    PrintStages(master, stageIds);
    return 0;
  }

  std::size_t total = 0;
  for (const auto& [kind, name] : Orvane::Define::MasterData::MasterDataList()) {
    std::printf("%2d %-28s %6zu\n", static_cast<int>(kind), name.c_str(), master.RowCount(kind));
    total += master.RowCount(kind);
  }
  std::printf("   %-28s %6zu\n", "total", total);

  if (command == "check") {
    // Gathers the findings of seven checks into one list before printing, so that one run shows
    // them all. Some checks take the loaded tables, some the data folder, and some both.
    auto problems = Orvane::Data::CheckMasterData(master);
    for (auto& p : Orvane::Data::CheckRigData(master, dataDir)) problems.push_back(std::move(p));
    for (auto& p : Orvane::Data::PrologueRig::Check(dataDir)) problems.push_back(std::move(p));
    for (auto& p : Orvane::Data::BattleHudRig::Check(dataDir)) problems.push_back(std::move(p));
    for (auto& p : Orvane::CheckShopPanelFrames(dataDir, master)) problems.push_back(std::move(p));
    for (auto& p : Orvane::Data::ReincarnationRig::Check(dataDir)) problems.push_back(std::move(p));
    for (auto& p : Orvane::Data::HeroScreensAnimators::Check(dataDir)) problems.push_back(std::move(p));
    for (const auto& p : problems) std::printf("PROBLEM %s\n", p.c_str());
    std::printf("%zu problem(s)\n", problems.size());
    return problems.empty() ? 0 : 1;
  }
  // Missing texts are listed and counted but leave the exit code at 0, unlike the problems of
  // check.
  if (command == "texts") {
    const auto missing = Orvane::Data::MissingMasterTexts(master, "English");
    for (const auto& term : missing) std::printf("NO TEXT %s\n", term.c_str());
    std::printf("%zu text(s) missing\n", missing.size());
  }
  return 0;
}
