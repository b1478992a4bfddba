// The cloud copy: every stored file, still encrypted, in one Base64 zip.
//
// A restore is all or nothing, a full disk included. The copy is checked whole in memory
// first; its files are then staged beside the save files ("<name>.restore"), read back
// and checked, and the restore is committed by one small marker file. Only then do the
// save files change, and by renames alone, which need no free space: each file the
// restore replaces or drops is moved aside ("<name>.replaced"), each staged file is
// moved into place. A failure puts the earlier files back the same way; an app killed at
// any point finishes the restore at its next start, or puts the earlier files back when
// a staged file did not survive. The files kept aside stay, once, until the next start
// after the restore, so a wrong restore can still be undone by hand.
#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include "platform/async/OffFrame.h"
#include "platform/codec/Codec.h"
#include "store/Cryption.h"
#include "store/DataStore.h"
#include "store/StoreInternal.h"

namespace Orvane::Data::DataStore {
namespace codec = platform::codec;
namespace savefile = platform::savefile;
namespace fs = std::filesystem;

SaveSnapshot TakeSaveSnapshot() {
  Sync();
  ClearCache();
  SaveSnapshot snapshot;
  snapshot.taken = std::time(nullptr);
  for (SaveFileKind kind : BackUpFileList()) {
    if (!IsExistFile(kind)) continue;
    snapshot.files.emplace_back(GetSaveFileName(kind), LoadByteData(kind));
  }
  return snapshot;
}

std::string BuildCompressSaveData(const SaveSnapshot& snapshot) {
  // The stored files are encrypted and do not compress: they are stored, not deflated.
  codec::ZipWriter writer(0);
  for (const auto& [name, bytes] : snapshot.files) writer.Add(name, bytes, snapshot.taken);
  return codec::Base64Encode(writer.Finish());
}

std::string GenerateCompressSaveData() { return BuildCompressSaveData(TakeSaveSnapshot()); }

void GenerateCompressSaveDataOffFrame(std::function<void(std::string)> done,
                                      std::function<void(std::exception_ptr)> failed) {
  platform::async::RunOffFrame<std::string>(
      [snapshot = std::make_shared<const SaveSnapshot>(TakeSaveSnapshot())] { return BuildCompressSaveData(*snapshot); },
      std::move(done), std::move(failed));
}

namespace {

// What a committed restore does: the kinds it brings (staged) and the kinds whose files
// existed when it was committed (each moved aside before its place is taken or dropped).
struct RestorePlan {
  std::set<SaveFileKind> staged;
  std::set<SaveFileKind> replaced;
};

fs::path Folder() { return PersistentDataPath(); }
fs::path FilePath(SaveFileKind kind) { return savefile::FullPath(Folder(), GetSaveFileName(kind)); }
fs::path StagedPath(SaveFileKind kind) { return fs::path(FilePath(kind).string() + ".restore"); }
fs::path AsidePath(SaveFileKind kind) { return fs::path(FilePath(kind).string() + ".replaced"); }
fs::path PendingPath() { return Folder() / "restore.pending"; }
// The pending marker renamed: the restore is being undone.
fs::path UndoPath() { return Folder() / "restore.undo"; }

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

void Rename(const fs::path& from, const fs::path& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot move " + from.string() + " to " + to.string());
  }
}

void Remove(const fs::path& path) {
  if (std::remove(path.c_str()) != 0 && errno != ENOENT) {
    throw std::system_error(errno, std::generic_category(), "cannot delete " + path.string());
  }
}

// The folder's entries are flushed, so that a rename survives a power cut.
void FlushFolder() {
  try {
    savefile::FlushFolder(Folder());
  } catch (const std::exception& e) {
    LogError(fmt::format("the save folder could not be flushed: {}", e.what()));
  }
}

// The marker with any companion its own write left.
void RemoveMarker(const fs::path& marker) { savefile::DeleteFile(Folder(), marker.filename().string()); }

std::vector<int> Numbers(const std::set<SaveFileKind>& kinds) {
  std::vector<int> out;
  for (SaveFileKind k : kinds) out.push_back(static_cast<int>(k));
  return out;
}

std::set<SaveFileKind> Kinds(const nlohmann::json& numbers) {
  std::set<SaveFileKind> out;
  for (int n : savefile::ReadChecked<std::vector<int>>(numbers)) {
    if (n < 1 || n > kSaveFileKindCount) throw std::runtime_error("unknown kind " + std::to_string(n));
    out.insert(static_cast<SaveFileKind>(n));
  }
  return out;
}

RestorePlan ReadPlan(const fs::path& marker) {
  const savefile::Bytes bytes = savefile::ReadWholeFile(marker);
  const auto json = nlohmann::json::parse(std::string(bytes.begin(), bytes.end()));
  RestorePlan plan;
  plan.staged = Kinds(json.at("staged"));
  if (json.contains("replaced")) {
    plan.replaced = Kinds(json.at("replaced"));
  } else {
    // A marker that lists no earlier files: whatever is in place is the earlier save.
    for (SaveFileKind k : kAllSaveFileKinds) {
      if (Exists(FilePath(k))) plan.replaced.insert(k);
    }
  }
  return plan;
}

// Clean-ups go on past a file that cannot be removed; the first error is thrown at the end.
template <typename Step>
void ForEachKind(Step step) {
  std::exception_ptr first;
  for (SaveFileKind kind : kAllSaveFileKinds) {
    try {
      step(kind);
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

void RemoveStaged() {
  ForEachKind([](SaveFileKind kind) { savefile::DeleteFile(Folder(), StagedPath(kind).filename().string()); });
}

void RemoveAside() {
  ForEachKind([](SaveFileKind kind) { Remove(AsidePath(kind)); });
}

void TryOrLog(const char* what, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& e) {
    LogError(fmt::format("{}: {}", what, e.what()));
  }
}

// Whether every kind of the plan can still reach its restored state: a staged file not
// yet moved must read and decrypt, one already moved must have left its file in place.
// Throws with the reason when not.
void CheckFinishable(const RestorePlan& plan, const std::string& password) {
  for (SaveFileKind kind : plan.staged) {
    if (Exists(StagedPath(kind))) {
      try {
        savefile::Verify(savefile::ReadWholeFile(StagedPath(kind)), password);
      } catch (const std::exception& e) {
        throw std::runtime_error(fmt::format("the staged {} is unreadable: {}", FileName(kind), e.what()));
      }
    } else if (!Exists(FilePath(kind)) || (plan.replaced.contains(kind) && !Exists(AsidePath(kind)))) {
      throw std::runtime_error(fmt::format("the staged {} is missing", FileName(kind)));
    }
  }
}

// Moves the earlier files aside and the staged ones into place. Renames only; running it
// again after an interruption carries on where it stopped.
void ApplyPlan(const RestorePlan& plan) {
  for (SaveFileKind kind : kAllSaveFileKinds) {
    const fs::path path = FilePath(kind);
    if (plan.replaced.contains(kind) && !Exists(AsidePath(kind)) && Exists(path)) Rename(path, AsidePath(kind));
    if (plan.staged.contains(kind) && Exists(StagedPath(kind))) Rename(StagedPath(kind), path);
  }
  FlushFolder();
}

// Puts every earlier file back and drops what the restore brought. Renames and
// deletions only; it too can be run again.
void UndoPlan(const RestorePlan& plan) {
  for (SaveFileKind kind : kAllSaveFileKinds) {
    const fs::path path = FilePath(kind);
    if (plan.replaced.contains(kind)) {
      if (Exists(AsidePath(kind))) Rename(AsidePath(kind), path);
    } else if (plan.staged.contains(kind)) {
      Remove(path);  // did not exist before the restore
    }
    Remove(StagedPath(kind));
  }
  FlushFolder();
}

// Undoes a committed restore: the marker is renamed first, so that an interrupted undo
// is carried on, never finished, at the next start.
void Undo(const RestorePlan& plan, bool markerRenamed) {
  if (!markerRenamed) Rename(PendingPath(), UndoPath());
  UndoPlan(plan);
  RemoveMarker(UndoPath());
}

}  // namespace

void CompletePendingRestore() {
  ClearCache();
  const bool pending = Exists(PendingPath());
  const bool undoing = Exists(UndoPath());
  if (!pending && !undoing) {
    // Nothing left to settle: whatever was staged and never committed is dropped, and the
    // files the last restore kept aside have served their time.
    TryOrLog("an unfinished restore's marker could not be removed", [] { RemoveMarker(PendingPath()); });
    TryOrLog("staged files of an earlier restore could not be removed", RemoveStaged);
    TryOrLog("files kept aside by an earlier restore could not be removed", RemoveAside);
    return;
  }
  RestorePlan plan;
  try {
    plan = ReadPlan(undoing ? UndoPath() : PendingPath());
  } catch (const std::exception& e) {
    LogError(fmt::format("pending save copy left as it is, its marker is unreadable: {}", e.what()));
    return;
  }
  if (undoing) {
    Undo(plan, true);
    LogWarning("an interrupted restore of a save copy was undone; the earlier files are in place");
    return;
  }
  try {
    CheckFinishable(plan, SaveDataPassword());
  } catch (const std::exception& e) {
    LogError(fmt::format("an interrupted restore of a save copy cannot be finished ({}); the earlier files are put back",
                         e.what()));
    Undo(plan, false);
    return;
  }
  try {
    ApplyPlan(plan);
  } catch (const std::exception& e) {
    LogError(fmt::format("an interrupted restore of a save copy could not be finished: {}", e.what()));
    Undo(plan, false);
    return;
  }
  RemoveMarker(PendingPath());
  LogWarning("an interrupted restore of a save copy was finished");
  ResetSettings();
}

std::optional<std::map<SaveFileKind, Bytes>> ReadCopy(const std::string& saveData, const std::string& password,
                                                      std::string* refused) {
  // Known names only, a bounded total size, and every entry a save file of this password.
  std::map<SaveFileKind, Bytes> incoming;
  try {
    // Base64 of an archive that could hold no more than the limit (plus its directory).
    if (saveData.size() / 4 * 3 > kMaxCopySize + kMaxCopySize / 8) throw codec::CodecError("the copy is too large");
    const codec::Bytes archive = codec::Base64Decode(saveData);
    codec::ZipReader reader(archive);
    std::size_t total = 0;
    for (const auto& entry : reader.Entries()) {
      const auto kind = KindOfSaveFileName(entry.name);
      if (!kind) throw codec::CodecError("unknown entry \"" + entry.name + "\"");
      const std::size_t left = kMaxCopySize - total;
      if (entry.size > left) throw codec::CodecError("the copy inflates beyond its size limit");
      Bytes bytes = reader.Read(entry.name, std::min(kMaxCopyEntrySize, left));
      total += bytes.size();
      try {
        savefile::Verify(bytes, password);
      } catch (const savefile::SaveFileError& e) {
        throw codec::CodecError(fmt::format("entry {} is no save file: {}", FileName(*kind), e.what()));
      }
      incoming.emplace(*kind, std::move(bytes));
    }
  } catch (const codec::CodecError& e) {
    if (refused) *refused = e.what();
    return std::nullopt;
  }
  return incoming;
}

bool OverWrite(const std::string& saveData, const std::string& etag) {
  if (Cryption::GetMD5Hash(saveData) != etag) {
    LogWarning("ファイルが欠損しています。");
    return false;
  }

  std::string refused;
  const auto checked = ReadCopy(saveData, SaveDataPassword(), &refused);
  if (!checked) {
    LogWarning(fmt::format("save copy refused: {}", refused));
    return false;
  }
  const std::map<SaveFileKind, Bytes>& incoming = *checked;

  ClearCache();
  // A restore an earlier run left is settled before this one begins.
  if (Exists(PendingPath()) || Exists(UndoPath())) CompletePendingRestore();
  if (Exists(PendingPath()) || Exists(UndoPath())) {
    throw std::runtime_error("an earlier restore of a save copy is not settled");
  }

  RestorePlan plan;
  try {
    // Only one restore's earlier files are kept; removing them also frees their space.
    RemoveStaged();
    RemoveAside();
    // Each staged file is written and flushed under its own name: until the marker below
    // commits the restore nothing reads them, and the marker's folder flush makes their
    // names durable together with its own.
    std::vector<savefile::FileWrite> staged;
    for (const auto& [kind, bytes] : incoming) {
      plan.staged.insert(kind);
      staged.push_back({StagedPath(kind), bytes});
    }
    savefile::WriteFilesDurably(staged);
    // What reached the disk is what is moved into place.
    for (const auto& [kind, bytes] : incoming) {
      if (savefile::ReadWholeFile(StagedPath(kind)) != bytes) {
        throw std::runtime_error(fmt::format("the staged {} does not read back", FileName(kind)));
      }
    }
    for (SaveFileKind kind : kAllSaveFileKinds) {
      // A stale companion must not bring back a file the restore replaces or drops.
      Remove(savefile::TemporaryPath(FilePath(kind)));
      Remove(savefile::BackupPath(FilePath(kind)));
      if (Exists(FilePath(kind))) plan.replaced.insert(kind);
    }
    const std::string marker = nlohmann::json{{"staged", Numbers(plan.staged)}, {"replaced", Numbers(plan.replaced)}}.dump();
    savefile::WriteFileThroughTemporary(PendingPath(), Bytes(marker.begin(), marker.end()));
  } catch (const std::exception& e) {
    LogError(fmt::format("save copy could not be staged, nothing was changed: {}", e.what()));
    TryOrLog("the restore's marker could not be removed", [] { RemoveMarker(PendingPath()); });
    TryOrLog("the staged save copy could not be removed", RemoveStaged);
    throw;
  }

  try {
    ApplyPlan(plan);
    RemoveMarker(PendingPath());
  } catch (const std::exception& e) {
    LogError(fmt::format("save copy could not be put in place, putting the earlier files back: {}", e.what()));
    try {
      Undo(plan, false);
    } catch (const std::exception& undo) {
      LogError(fmt::format("the earlier files are put back at the next start: {}", undo.what()));
    }
    ClearCache();
    throw;
  }

  ResetSettings();
  return true;
}

}  // namespace Orvane::Data::DataStore
