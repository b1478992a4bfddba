// savetool list|dump|check DATA-DIR [KIND]
// Looks at the save files of a data folder without changing anything in it.
#include <fmt/core.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "store/Cryption.h"
#include "store/DataStore.h"
#include "store/StoreInternal.h"
#include "store/records/RecordDump.h"  // savecontents: records shown readable

namespace fs = std::filesystem;
namespace DS = Orvane::Data::DataStore;
using Orvane::Cryption;

namespace {

// Accepts the kind's name, its number or its file name, compared exactly: case counts, and 07 does
// not match kind 7, whose number is written 7. The KIND validator in main and the later lookup
// both use it, so they agree on what is a kind.
std::optional<DS::SaveFileKind> ParseKind(const std::string& text) {
  for (DS::SaveFileKind k : DS::kAllSaveFileKinds) {
    if (text == DS::SaveFileKindName(k) || text == std::to_string(static_cast<int>(k)) ||
        text == DS::GetSaveFileName(k)) {
      return k;
    }
  }
  return std::nullopt;
}

std::vector<std::string> Companions(const fs::path& path) {
  std::vector<std::string> out;
  const std::string base = path.filename().string();
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(path.parent_path(), ec)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > base.size() && name.compare(0, base.size(), base) == 0 && name[base.size()] == '.') {
      out.push_back(name.substr(base.size()));
    }
  }
  return out;
}

// The earlier files a restore of a save copy kept aside, and the broken files kept when
// they failed to open: what a maintainer may put back by hand.
void PrintKeptFiles() {
  std::vector<std::string> replaced;
  std::vector<std::string> broken;
  for (DS::SaveFileKind k : DS::kAllSaveFileKinds) {
    const fs::path path = DS::FullPath(k);
    for (const auto& c : Companions(path)) {
      const std::string line = fmt::format("  {:<22} {}{}", DS::SaveFileKindName(k), path.filename().string(), c);
      // This suffix has to match whole, while the .broken test below is by prefix, so a suffix
      // with more text after .broken counts too.
      if (c == ".replaced") replaced.push_back(line);
      if (c.rfind(".broken", 0) == 0) broken.push_back(line);
    }
  }
  if (!replaced.empty()) {
    fmt::print("kept aside by the last restore of a save copy (removed at the next start):\n");
    for (const auto& line : replaced) fmt::print("{}\n", line);
  }
  if (!broken.empty()) {
    fmt::print("kept when they failed to open:\n");
    for (const auto& line : broken) fmt::print("{}\n", line);
  }
}

int List() {
  fmt::print("{:>3}  {:<22} {:<32} {:>9}  {}\n", "#", "kind", "file", "bytes", "companions");
  for (DS::SaveFileKind k : DS::kAllSaveFileKinds) {
    const fs::path path = DS::FullPath(k);
    std::error_code ec;
    // With ec the call does not throw for a missing file, and the size column shows a dash. The
    // contents are not read, so a damaged file is listed like any other.
    const auto size = fs::file_size(path, ec);
    std::string companions;
    for (const auto& c : Companions(path)) companions += c + " ";
    fmt::print("{:>3}  {:<22} {:<32} {:>9}  {}\n", static_cast<int>(k), DS::SaveFileKindName(k),
               DS::GetSaveFileName(k), ec ? std::string("-") : std::to_string(size), companions);
  }
  PrintKeptFiles();
  return 0;
}

int Dump(std::optional<DS::SaveFileKind> only) {
  int rc = 0;
  nlohmann::json out = nlohmann::json::object();
  for (DS::SaveFileKind k : DS::kAllSaveFileKinds) {
    if (only && *only != k) continue;
    // A full dump leaves absent files out, but a kind asked for on the command line is tried
    // whether its file exists or not.
    if (!only && !DS::IsExistFile(k)) continue;
    // Each file has its own try, so one that fails leaves an error entry under its kind while the
    // rest are still dumped; the exit code is then 1.
    try {
      // savecontents: every record by its accessor names, masked values unmasked.
      out[std::string(DS::SaveFileKindName(k))] = Orvane::Data::RecordDump::ReadableValues(k, DS::ReadStoredValues(k));
    } catch (const std::exception& e) {
      out[std::string(DS::SaveFileKindName(k))] = {{"error", e.what()}};
      rc = 1;
    }
  }
  // The replace handler writes invalid UTF-8 as the replacement character; the default strict
  // handler would throw and lose the whole dump.
  fmt::print("{}\n", out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
  return rc;
}

// Counts the files that fail to open or encode and the ownership stamps that do not match, and
// returns 1 when there are any. Absent files, leftover companions and interrupted restores are
// reported but add nothing by themselves.
int Check() {
  int problems = 0;
  std::optional<std::string> userId;
  std::vector<std::pair<DS::SaveFileKind, nlohmann::json>> opened;
  for (DS::SaveFileKind k : DS::kAllSaveFileKinds) {
    const fs::path path = DS::FullPath(k);
    const std::string label = fmt::format("{:<22}", DS::SaveFileKindName(k));
    if (!fs::exists(path)) {
      const auto companions = Companions(path);
      bool pending = false;
      for (const auto& c : companions) pending = pending || c == ".tmp" || c == ".tmp.bak";
      fmt::print("{} {}\n", label, pending ? "missing, a companion is left: repair at next start" : "absent");
      continue;
    }
    try {
      // As the game opens it, and written back (to memory only), as its next save would.
      nlohmann::json values = DS::ReadStoredValues(k);
      (void)platform::savefile::Encode(values, DS::SaveDataPassword());
      std::string note;
      for (const auto& c : Companions(path)) {
        if (c.rfind(".broken", 0) == 0) note = " (an earlier broken copy is kept as " + path.filename().string() + c + ")";
      }
      fmt::print("{} ok, {} keys{}\n", label, values.size(), note);
      if (k == DS::SaveFileKind::UserData && values.contains("Id") && values["Id"].is_string()) {
        userId = values["Id"].get<std::string>();
      }
      // Has to stay the last step of the try, because values is moved away here. It also means
      // that opened holds just the files that passed both the read and the encode.
      opened.emplace_back(k, std::move(values));
    } catch (const std::exception& e) {
      fmt::print("{} BROKEN: {}\n", label, e.what());
      ++problems;
    }
  }
  if (fs::exists(DS::PersistentDataPath() / "restore.pending")) {
    fmt::print("a restore of a save copy was interrupted: the next start finishes it, or puts the earlier files back\n");
  }
  if (fs::exists(DS::PersistentDataPath() / "restore.undo")) {
    fmt::print("a restore of a save copy is being undone: the next start puts the earlier files back\n");
  }
  PrintKeptFiles();
  if (!userId) {
    fmt::print("ownership stamps: no user id stored\n");
  } else {
    const std::string u = Cryption::GetMD5Hash(*userId);
    const std::string w = Cryption::GetMD5Hash(DS::StampWord());
    int mismatched = 0;
    for (DS::SaveFileKind k : DS::AuthenticationIdFileList()) {
      std::string id;
      std::string key;
      // Fills key with the name the stamp is stored under and id with the value expected for this
      // user.
      DS::GetAuthentication(u, w, k, id, key);
      bool ok = false;
      for (const auto& [kind, values] : opened) {
        // contains has to come first, because operator[] on a const json must not be given a
        // missing key. A file that is absent or broken is not in opened and so counts as a
        // mismatch: with a user id stored, one broken file on the stamp list adds 2 to problems,
        // once in the loop above and once here.
        if (kind == k && values.contains(key) && values[key] == id) ok = true;
      }
      if (!ok) {
        fmt::print("ownership stamp of {} does not match the stored user id\n", DS::SaveFileKindName(k));
        ++mismatched;
      }
    }
    if (mismatched == 0) fmt::print("ownership stamps: all {} match\n", DS::AuthenticationIdFileList().size());
    problems += mismatched;
  }
  return problems == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Orvane::CommandLine::Program program("savetool", "Looks at the save files of a data folder without changing anything in it.");
  CLI::App& app = program.App();
  app.require_subcommand(0, 1);
  std::string command;
  fs::path folder;
  std::string kindText;
  auto addCommand = [&](const char* name, const char* what) {
    CLI::App* sub = app.add_subcommand(name, what);
    sub->add_option("DATA-DIR", folder, "the data folder")->required()->check(CLI::ExistingDirectory);
    sub->callback([&command, name] { command = name; });
    return sub;
  };
  addCommand("list", "which save files exist, with their size and companion files");
  // The validator returns an empty string for a good value and a message otherwise, so an unknown
  // KIND is refused in Parse. An empty kindText later on therefore means that none was given, and
  // Dump takes all kinds.
  addCommand("dump", "the decrypted contents, masked record values shown plainly")
      ->add_option("KIND", kindText, "only this file: its kind name, number or file name")
      ->check(CLI::Validator(
          [](std::string& text) { return ParseKind(text) ? std::string() : "unknown save file kind '" + text + "'"; },
          "KIND"));
  addCommand("check", "whether each file opens and carries a matching ownership stamp");
  if (auto exit = program.Parse(argc, argv)) return *exit;
  if (command.empty() && !program.VersionRequested()) return program.UsageError("a command is needed: list, dump or check");
  if (auto exit = program.Configure({.needsSecrets = true})) return *exit;

  // Has to come before the commands run, since they find their files through FullPath and
  // PersistentDataPath.
  DS::SetPersistentDataPath(folder);
  try {
    if (command == "list") return List();
    if (command == "check") return Check();
    return Dump(kindText.empty() ? std::nullopt : ParseKind(kindText));
  } catch (const std::exception& e) {
    program.Report(e.what());
    return Orvane::CommandLine::kExitFailure;
  }
}
