/*
 * Keeps the process's open save files and decides when their changes reach the disk. A kind is
 * mapped to a hashed file name and opened on first use into a cache; edits mark the kind, and a
 * later Sync writes the marked kinds. When companion files are waiting, or several kinds must
 * change as one, CommitTogether stages everything and commits it with a marker file. The cache,
 * marks, companions and write hold live in one State reached through S(). At start-up
 * AnomalyCorrection settles interrupted commits and restores before it repairs single files.
 */
#include "store/DataStore.h"

#include <fmt/core.h>

#include <array>
#include <cstdlib>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "core/TemporaryDataStorage.h"
#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/savefile/SaveKey.h"
#include "store/Cryption.h"
#include "store/SaveKey.h"
#include "store/StoreInternal.h"

namespace Orvane::Data::DataStore {
namespace fs = std::filesystem;
namespace savefile = platform::savefile;

namespace {

// The cache owns the SaveFile objects, so a raw pointer from GetSaveFile is valid only until its
// entry is erased or the cache is cleared.
struct State {
  std::optional<fs::path> folder;    // set by SetPersistentDataPath
  std::optional<fs::path> followed;  // the app's folder last used when none is set
  // On-disk name -> open object; a null object marks a file that failed to open.
  std::unordered_map<std::string, std::unique_ptr<SaveFile>> saveFileList;
  // Kinds changed in memory and still to be written. The marks are separate from the cache:
  // ClearCache drops the objects but leaves the marks.
  std::unordered_set<SaveFileKind> asyncSaveFileNameList;
  Hooks hooks;
  // Files outside the save kinds that ride with the next Sync(), by full path.
  std::map<fs::path, Companion> companions;
  // The break dialog opened: no save file is written until the files are opened anew.
  bool writesHeld = false;
};

// The state is built on first use, so it is ready even for calls made during static
// initialisation, and the error sink is in place before any save file is opened through it.
State& S() {
  static State state = [] {
    // What the file library recovers from reaches the app's log.
    platform::savefile::SetErrorSink([](const std::string& m) { platform::engine::Log::Error("[savefile] " + m); });
    return State{};
  }();
  return state;
}

// The folder, the hooks and the open files are the process's; tests start without them.
[[maybe_unused]] const bool kResetRegistered = platform::engine::ProcessState::Register("store.data_store", [] {
  // Fields are reset one by one because the static object itself lives on, and with it the error
  // sink that was set when it was built.
  State& s = S();
  s.folder.reset();
  s.followed.reset();
  s.saveFileList.clear();
  s.asyncSaveFileNameList.clear();
  s.hooks = {};
  s.companions.clear();
  s.writesHeld = false;
});

// A secret from the settings the program was given; never logged, and never taken from
// another settings file.
// A build setting's secret, or nothing when it is unset or empty.
std::optional<std::string> ConfiguredSecret(const std::string& key) {
  // An empty value counts as unset, so an empty password is never used to encrypt or decrypt.
  if (auto v = platform::config::Settings::Instance().Get(key); v && !v->empty()) return *v;
  return std::nullopt;
}

std::string Secret(const std::string& key) {
  if (auto v = ConfiguredSecret(key)) return *v;
  // The message carries the setting's name only, not its value.
  throw std::runtime_error("the build setting " + key + " is not configured");
}

// Built anew for each open, so a changed folder is picked up. A missing password throws a plain
// runtime_error here, which the SaveFileError handler in GetSaveFile does not take for a broken
// file.
savefile::SaveSettings OpenSettings() { return savefile::SaveSettings{PersistentDataPath(), SaveDataPassword()}; }

}  // namespace

void Log(const std::string& message) { platform::engine::Log::Info("[DataStore] " + message); }
void LogWarning(const std::string& message) { platform::engine::Log::Warning("[DataStore] " + message); }
void LogError(const std::string& message) { platform::engine::Log::Error("[DataStore] " + message); }

std::string StampWord() { return Secret("secrets.stamp_word"); }
std::string SaveDataPassword() { return Secret("secrets.save_data_password"); }

// Unlike SaveDataPassword, this does nothing when the password is not configured, so it can be
// called before that is known.
void PrepareSaveKey() {
  if (auto password = ConfiguredSecret("secrets.save_data_password")) savefile::PrepareKey(*password);
}

// Everything tied to the previous folder goes: open objects with their unwritten edits, the marks
// and the write hold. Sync first if those edits matter. From here on the application's own folder
// is no longer followed.
void SetPersistentDataPath(const fs::path& folder) {
  State& s = S();
  s.folder = folder;
  s.saveFileList.clear();
  s.asyncSaveFileNameList.clear();
  s.writesHeld = false;
}

// A folder set explicitly wins; otherwise the application is asked on every call. If its answer
// differs from the last one, the open files belong to another place and are dropped, so even this
// getter can invalidate a pointer obtained from GetSaveFile. On the first call there is nothing to
// compare with, and nothing is dropped.
fs::path PersistentDataPath() {
  State& s = S();
  if (s.folder) return *s.folder;
  fs::path folder = platform::engine::Application::PersistentDataPath();
  if (s.followed && *s.followed != folder) {
    LogWarning("the data folder changed: open files and marks dropped");
    s.saveFileList.clear();
    s.asyncSaveFileNameList.clear();
    s.writesHeld = false;
  }
  s.followed = folder;
  return folder;
}

void SetHooks(Hooks hooks) { S().hooks = std::move(hooks); }

const Hooks& CurrentHooks() { return S().hooks; }

// A kind without a name still gets a distinct file: an unnamed kind with value 99 becomes
// "99File.json", and the error is logged.
std::string FileName(SaveFileKind saveFileKind) {
  const std::string_view name = SaveFileKindName(saveFileKind);
  if (name.empty()) {
    const std::string number = std::to_string(static_cast<int>(saveFileKind));
    LogError("ファイル名未設定 " + number);
    return number + "File.json";
  }
  return std::string(name) + "File.json";
}

// Kinds count from 1 and the array from 0, so kind 1 is names[0] and kind 25 is names[24]. A value
// outside that range is hashed on the spot instead of indexing past the array.
std::string GetSaveFileName(SaveFileKind saveFileKind) {
  // Every load asks for the name, so the 25 digests are worked out once.
  static const std::array<std::string, kSaveFileKindCount> names = [] {
    std::array<std::string, kSaveFileKindCount> n;
    for (SaveFileKind k : kAllSaveFileKinds) n[static_cast<int>(k) - 1] = Cryption::GetMD5Hash(FileName(k));
    return n;
  }();
  const int value = static_cast<int>(saveFileKind);
  if (value >= 1 && value <= kSaveFileKindCount) return names[value - 1];
  return Cryption::GetMD5Hash(FileName(saveFileKind));
}
std::string GetSaveFileName(const std::string& fileName) { return Cryption::GetMD5Hash(fileName); }
std::string GetMd5FileName(const std::string& fileName) { return Cryption::GetMD5Hash(fileName); }

// A digest cannot be turned back into its name, so the known names are hashed once and looked up.
// An unknown name gives nullopt, which ReadCopy uses to refuse a foreign entry in a cloud copy.
std::optional<SaveFileKind> KindOfSaveFileName(const std::string& saveFileName) {
  static const std::unordered_map<std::string, SaveFileKind> byName = [] {
    std::unordered_map<std::string, SaveFileKind> m;
    for (SaveFileKind k : kAllSaveFileKinds) m.emplace(GetSaveFileName(k), k);
    return m;
  }();
  auto it = byName.find(saveFileName);
  if (it == byName.end()) return std::nullopt;
  return it->second;
}

const std::vector<SaveFileKind>& BackUpFileList() {
  static const std::vector<SaveFileKind> list(kAllSaveFileKinds.begin(), kAllSaveFileKinds.end());
  return list;
}

// Empty because BackUpFileList already holds every kind; DeleteNotBackUpFileList therefore deletes
// nothing.
const std::vector<SaveFileKind>& NotBackUpFileList() {
  static const std::vector<SaveFileKind> list;
  return list;
}

const std::vector<SaveFileKind>& AuthenticationIdFileList() {
  using K = SaveFileKind;
  static const std::vector<SaveFileKind> list = {
      K::UserStatus,     K::UserStatus2,    K::ItemStatus,    K::WeaponStatus,         K::ArmorStatus,
      K::SpecialMoveStatus, K::TacticsStatus, K::GuardianStatus, K::SacredStatus,     K::SpecialStatus,
      K::ComradeStatus,  K::HiddenTreasureStatus, K::TrainingData, K::Reincarnation,
  };
  return list;
}

// Opens a file at most once and returns the cached object afterwards. A failure is cached too, as
// a null entry, so a broken file is neither reopened nor reported again until the cache is
// cleared. Callers must handle null.
SaveFile* GetSaveFile(SaveFileKind saveFileKind) {
  State& s = S();
  const std::string name = GetSaveFileName(saveFileKind);
  if (auto it = s.saveFileList.find(name); it != s.saveFileList.end()) return it->second.get();
  std::unique_ptr<SaveFile> file;
  try {
    file = SaveFile::Open(name, OpenSettings());
  } catch (const savefile::SaveFileError& e) {
    LogError(fmt::format("{} ({}): {}", FileName(saveFileKind), name, e.what()));
    // Nothing may replace the player's broken file before a copy of it is safe.
    try {
      const fs::path aside = savefile::KeepAside(savefile::FullPath(PersistentDataPath(), name));
      LogWarning(fmt::format("{} kept as {}", FileName(saveFileKind), aside.string()));
    } catch (const std::exception& keep) {
      LogError(fmt::format("{} could not be kept aside: {}", FileName(saveFileKind), keep.what()));
    }
    // Recorded before the dialog hook runs, so code called from the hook finds the null entry
    // instead of opening the broken file again.
    s.saveFileList.emplace(name, nullptr);
    // The hold depends on a dialog being available: without the hook, or when only UserIdBackUp is
    // broken, the other files go on being written.
    if (saveFileKind != SaveFileKind::UserIdBackUp && s.hooks.openSaveDataBreakDialog) {
      // The player sees only that dialog now; the game writes nothing behind it.
      s.writesHeld = true;
      // The hold is already set at this point, so a Sync made from inside the hook is dropped as
      // well.
      s.hooks.openSaveDataBreakDialog();
    }
    return nullptr;
  }
  SaveFile* raw = file.get();
  s.saveFileList.emplace(name, std::move(file));
  return raw;
}

// Looks only at the cache and opens nothing, so a damaged file that has not been asked for yet is
// reported as not broken.
bool IsBroken(SaveFileKind saveFileKind) {
  const State& s = S();
  auto it = s.saveFileList.find(GetSaveFileName(saveFileKind));
  return it != s.saveFileList.end() && it->second == nullptr;
}

// Reads the disk and bypasses the cache, so edits not yet synced are not seen. A missing file
// gives an empty object, while one that cannot be read or decoded throws instead of being marked
// broken.
nlohmann::json ReadStoredValues(SaveFileKind saveFileKind) {
  const fs::path path = FullPath(saveFileKind);
  if (!fs::exists(path)) return nlohmann::json::object();
  return savefile::Decode(savefile::ReadWholeFile(path), SaveDataPassword());
}

namespace detail {

void MarkDirty(SaveFileKind kind) { S().asyncSaveFileNameList.insert(kind); }

void ReportDroppedSave(SaveFileKind kind, const std::string& keyName) {
  LogError(fmt::format("{}: \"{}\" not saved, the file failed to open", FileName(kind), keyName));
}

}  // namespace detail

// The kind is marked only if the key was really there. With isSync the kind is written at once,
// but its mark remains, so the next full Sync includes it again.
void DeleteData(SaveFileKind saveFileKind, const std::string& keyName, bool isSync) {
  SaveFile* file = GetSaveFile(saveFileKind);
  if (file == nullptr) return;
  if (file->DeleteKey(keyName)) detail::MarkDirty(saveFileKind);
  if (isSync) Sync(saveFileKind);
}

// A file that failed to open answers false, the same as a missing key; IsBroken tells the two
// apart.
bool IsExistData(SaveFileKind saveFileKind, const std::string& keyName) {
  SaveFile* file = GetSaveFile(saveFileKind);
  return file != nullptr && file->HasKey(keyName);
}

bool WritesHeld() { return S().writesHeld; }

namespace {

// A write while the break dialog stands is dropped; the marks stay.
bool HeldWrite(const std::string& what) {
  if (!S().writesHeld) return false;
  LogWarning(what + " not written: a save file is broken and the game is held at its dialog");
  return true;
}

}  // namespace

// Writes this one kind whether or not it is marked, and leaves the marks alone. A broken file is
// reported and left untouched on disk.
void Sync(SaveFileKind saveFileKind) {
  if (HeldWrite(FileName(saveFileKind))) return;
  SaveFile* file = GetSaveFile(saveFileKind);
  if (file == nullptr) {
    LogError(fmt::format("{} not written: the stored file failed to open and is kept as it is", FileName(saveFileKind)));
    return;
  }
  file->Sync();
}

void Sync() {
  State& s = S();
  // The hold is consulted only when there is something to write, so an idle Sync logs no warning
  // while the dialog is open.
  if ((!s.companions.empty() || !s.asyncSaveFileNameList.empty()) && HeldWrite("the changed files")) return;
  // Companions must land together with the marked files, so their presence turns a plain Sync into
  // a staged commit.
  if (!s.companions.empty()) {
    CommitTogether();
    return;
  }
  if (s.asyncSaveFileNameList.empty()) return;
  // Written together, so the disk waits once per step, not once per file.
  std::vector<SaveFile*> files;
  for (SaveFileKind kind : s.asyncSaveFileNameList) {
    SaveFile* file = GetSaveFile(kind);
    if (file == nullptr) {
      // A broken file does not stop the others. Its mark is cleared with the rest below, so the
      // message is not repeated at each Sync.
      LogError(fmt::format("{} not written: the stored file failed to open and is kept as it is", FileName(kind)));
      continue;
    }
    files.push_back(file);
  }
  try {
    savefile::SyncFiles(files);
  } catch (const std::exception& e) {
    LogError(fmt::format("the changed files could not all be written: {}", e.what()));
    // Leaves before the marks are cleared, so the next Sync tries all of these kinds again.
    throw;
  }
  s.asyncSaveFileNameList.clear();
}

// A staged commit is worth its extra writes only when files could get out of step. One marked kind
// and no companion goes through plain Sync; two marked kinds, or one companion, go through
// CommitTogether.
void SyncTogether() {
  State& s = S();
  if (s.companions.empty() && s.asyncSaveFileNameList.size() <= 1) return Sync();
  if (HeldWrite("the changed files")) return;
  CommitTogether();
}

bool IsDirty(SaveFileKind saveFileKind) { return S().asyncSaveFileNameList.contains(saveFileKind); }

// Walks the fixed list of kinds rather than the unordered set, so the order is the same on every
// call.
std::vector<SaveFileKind> DirtyKinds() {
  std::vector<SaveFileKind> out;
  for (SaveFileKind k : kAllSaveFileKinds) {
    if (IsDirty(k)) out.push_back(k);
  }
  return out;
}

bool IsExistFile(SaveFileKind saveFileKind) {
  return savefile::FileExists(PersistentDataPath(), GetSaveFileName(saveFileKind));
}

// The cached object and the mark go along with the file; otherwise a later Sync could write the
// deleted data back.
void DeleteFile(SaveFileKind saveFileKind) {
  State& s = S();
  const std::string name = GetSaveFileName(saveFileKind);
  savefile::DeleteFile(PersistentDataPath(), name);
  s.saveFileList.erase(name);
  s.asyncSaveFileNameList.erase(saveFileKind);
}

void DeleteAllFiles() {
  S().saveFileList.clear();
  for (SaveFileKind k : kAllSaveFileKinds) DeleteFile(k);
}

void DeleteNotBackUpFileList() {
  for (SaveFileKind k : NotBackUpFileList()) DeleteFile(k);
}

Bytes LoadByteData(SaveFileKind saveFileKind) {
  return savefile::ReadBytes(PersistentDataPath(), GetSaveFileName(saveFileKind));
}

void SaveByteData(const Bytes& data, SaveFileKind saveFileKind) {
  const std::string name = GetSaveFileName(saveFileKind);
  savefile::WriteBytes(PersistentDataPath(), name, data);
  // The cached object describes the bytes just replaced.
  S().saveFileList.erase(name);
}

fs::path FullPath(SaveFileKind saveFileKind) {
  return savefile::FullPath(PersistentDataPath(), GetSaveFileName(saveFileKind));
}

// Unwritten edits are lost with the objects, which is why TakeSaveSnapshot calls Sync first.
// Broken files get a new attempt at their next use, and writing is allowed again.
void ClearCache() {
  S().saveFileList.clear();
  S().writesHeld = false;
}

// Both hooks are optional, and the storage hook may return null. The cache is cleared as well, so
// the next access reads what is on disk now, for example after a restore.
void ResetSettings() {
  const Hooks& hooks = S().hooks;
  if (hooks.clearNotifications) hooks.clearNotifications();
  if (hooks.storage) {
    if (Utility::TemporaryDataStorage* storage = hooks.storage()) {
      storage->Remove(TempKey::ClearStageId);
      storage->Remove(TempKey::ReincarnationCount);
    }
  }
  ClearCache();
}

// Each stage reports its own failure and the next one still runs, so one damaged file does not
// keep the others from being repaired.
void AnomalyCorrection() {
  std::string password;
  try {
    password = SaveDataPassword();
  } catch (const std::exception& e) {
    // Without the password no companion can be checked; all of them stay as they are.
    LogError(fmt::format("repair skipped: {}", e.what()));
    return;
  }
  // An interrupted staged save is settled first, then a committed restore; their files
  // are moved by renames only, and what they leave is then repaired like any other file.
  CompletePendingCommit();
  try {
    // This empties the cache before anything else, so files opened earlier are read again after
    // the repair below.
    CompletePendingRestore();
  } catch (const std::exception& e) {
    LogError(fmt::format("pending save copy not settled: {}", e.what()));
  }
  for (SaveFileKind kind : kAllSaveFileKinds) {
    try {
      const auto result = savefile::Repair(PersistentDataPath(), GetSaveFileName(kind), password);
      if (result == savefile::RepairResult::AdoptedTemporary) {
        LogWarning(fmt::format("{} restored from its new copy", FileName(kind)));
      } else if (result == savefile::RepairResult::AdoptedBackup) {
        LogWarning(fmt::format("{} restored from its previous copy", FileName(kind)));
      }
    } catch (const std::exception& e) {
      LogError(fmt::format("repair of {} failed: {}", FileName(kind), e.what()));
    }
  }
}


// ---- Staged commits: the changed save files and their companions, all or none ----

namespace {

fs::path CommitMarkerPath() { return PersistentDataPath() / "commit.pending"; }
// Appends to the whole name, so "abc" is staged as "abc.commit" in the same folder, where a rename
// can replace the target in one step.
fs::path CommitStagedPath(const fs::path& target) { return fs::path(target.string() + ".commit"); }

// Best effort: a missing file is no error, and a failed removal is ignored.
void RemoveIfThere(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
}

// Moves every staged file of the marker into place; a file already moved has no staged
// copy left. Renames only, so running it again after a kill is harmless.
void ApplyCommit(const std::vector<fs::path>& targets) {
  for (const fs::path& target : targets) {
    const fs::path staged = CommitStagedPath(target);
    std::error_code ec;
    if (!fs::exists(staged, ec)) continue;
    // An older companion must not come back in place of the committed file.
    RemoveIfThere(savefile::TemporaryPath(target));
    RemoveIfThere(savefile::BackupPath(target));
    // If this throws, the marker is still there and the remaining files can be moved at the next
    // start.
    fs::rename(staged, target);
  }
  // The renames are flushed before the marker goes. If the marker vanished first, a power cut
  // could leave staged files without it, and the next start would drop them. The second flush
  // makes the marker's removal durable.
  savefile::FlushFolder(PersistentDataPath());
  RemoveIfThere(CommitMarkerPath());
  savefile::FlushFolder(PersistentDataPath());
}

// The marker holds bare file names, resolved against the current data folder: {"files":["abc"]}
// means the file abc directly inside it. A companion must therefore lie directly in that folder
// too.
std::vector<fs::path> ReadCommitMarker() {
  const Bytes bytes = savefile::ReadWholeFile(CommitMarkerPath());
  const auto doc = nlohmann::json::parse(bytes.begin(), bytes.end());
  std::vector<fs::path> targets;
  for (const auto& name : doc.at("files")) targets.push_back(PersistentDataPath() / name.get<std::string>());
  return targets;
}

}  // namespace

// Only remembers the bytes; the disk is untouched until the next Sync. Staging the same path again
// replaces both the bytes and the callback, so the earlier callback never runs.
void StageWithNextSync(const fs::path& path, Bytes bytes, std::function<void()> onCommitted) {
  S().companions[path] = Companion{std::move(bytes), std::move(onCommitted)};
}

bool IsStagedWithNextSync(const fs::path& path) { return S().companions.contains(path); }

void DropStagedWithNextSync(const fs::path& path) { S().companions.erase(path); }

// Encodes the marked kinds, stages them with the companions, writes the marker, then renames
// everything into place. It does not check the write hold itself; Sync and SyncTogether do so
// before calling it.
void CommitTogether() {
  State& s = S();
  // Fetched first, so a missing password throws before the companions are taken out of the state.
  const std::string password = SaveDataPassword();
  const std::vector<SaveFileKind> kinds = DirtyKinds();
  std::vector<std::pair<fs::path, Bytes>> files;
  std::vector<SaveFileKind> emptied;
  for (SaveFileKind kind : kinds) {
    SaveFile* file = GetSaveFile(kind);
    if (file == nullptr) {
      LogError(fmt::format("{} not written: the stored file failed to open and is kept as it is", FileName(kind)));
      continue;
    }
    // A kind with nothing left is deleted after the commit, as a plain Sync would.
    if (file->Values().empty()) {
      emptied.push_back(kind);
      continue;
    }
    files.emplace_back(FullPath(kind), savefile::Encode(file->Values(), password));
  }
  std::map<fs::path, Companion> companions = std::move(s.companions);
  s.companions.clear();
  for (auto& [path, companion] : companions) files.emplace_back(path, companion.bytes);

  try {
    // An earlier commit may have stopped between its marker and its last rename. It is finished
    // first, because the new marker would overwrite its list and new staged files could overwrite
    // its staged ones.
    if (fs::exists(CommitMarkerPath())) ApplyCommit(ReadCommitMarker());
    std::vector<savefile::FileWrite> staged;
    std::vector<fs::path> stagedPaths;
    stagedPaths.reserve(files.size());
    nlohmann::json names = nlohmann::json::array();
    for (const auto& [path, bytes] : files) {
      stagedPaths.push_back(CommitStagedPath(path));
      staged.push_back({stagedPaths.back(), bytes});
      names.push_back(path.filename().string());
    }
    // The staged files must be durable before the marker exists, since the marker promises that
    // each listed file can be moved into place.
    savefile::WriteFilesDurably(staged);
    // The marker commits: before it nothing changed, after it everything will have.
    const std::string marker = nlohmann::json{{"files", names}}.dump();
    savefile::WriteFileThroughTemporary(CommitMarkerPath(), Bytes(marker.begin(), marker.end()));
  } catch (const std::exception& e) {
    LogError(fmt::format("the changes could not be committed, nothing was changed: {}", e.what()));
    // The targets have not been touched by this commit, so removing the staged copies is enough.
    // The marks are still set, and the kinds are written again at the next Sync.
    for (const auto& [path, bytes] : files) RemoveIfThere(CommitStagedPath(path));
    RemoveIfThere(CommitMarkerPath());
    throw;
  }
  std::vector<fs::path> targets;
  for (const auto& [path, bytes] : files) targets.push_back(path);
  // The commit stands from here on. An exception now leaves the marker and the marks, and the
  // renames are completed by the next CommitTogether or by CompletePendingCommit.
  ApplyCommit(targets);
  for (SaveFileKind kind : kinds) s.asyncSaveFileNameList.erase(kind);
  for (SaveFileKind kind : emptied) {
    s.asyncSaveFileNameList.insert(kind);
    Sync(kind);
    s.asyncSaveFileNameList.erase(kind);
  }
  // Callbacks run last, when the files are in place. They run over the local map, so a callback
  // may stage a new companion without disturbing this loop.
  for (auto& [path, companion] : companions)
    if (companion.onCommitted) companion.onCommitted();
}

void CompletePendingCommit() {
  const fs::path folder = PersistentDataPath();
  std::error_code ec;
  if (fs::exists(CommitMarkerPath(), ec)) {
    try {
      // A failure is only logged. The function then returns without the sweep below, because the
      // staged files are still needed while the marker exists.
      ApplyCommit(ReadCommitMarker());
      LogWarning("an interrupted save was finished");
    } catch (const std::exception& e) {
      LogError(fmt::format("an interrupted save could not be finished: {}", e.what()));
    }
    return;
  }
  // Staged but never committed: dropped.
  RemoveIfThere(savefile::TemporaryPath(CommitMarkerPath()));
  RemoveIfThere(savefile::BackupPath(CommitMarkerPath()));
  if (!fs::is_directory(folder, ec)) return;
  // Without a marker no target was replaced, so leftover staged copies hold only uncommitted
  // changes. Only names ending in ".commit" are removed.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".commit") RemoveIfThere(entry.path());
  }
}

}  // namespace Orvane::Data::DataStore
