#pragma once
// The persistent player state: 25 encrypted save files, each opened once and then kept
// in memory. SaveData changes the open file and marks its kind; Sync() writes every
// marked file. Topic groups (DataStore::User, DataStore::Weapon, ...) are nested
// namespaces in their own files; they reach the files only through LoadData/SaveData,
// DeleteData, IsExistData and Sync(kind).
//
// Value types: bool, int32_t, int64_t, float, std::string (std::optional<std::string>
// where an absent text must stay distinct from an empty one), enumerations, IntegerEx,
// NumeralEx, save records with to_json/from_json (see platform/savefile/SaveFile.h),
// and std::vector of any of these.
//
// A kind whose stored file cannot be opened is never written while it stays in the
// cache: its loads give the defaults, its saves are dropped, and a copy of the broken
// file is kept aside ("<name>.broken") so the player's data can still be recovered.
#include <cstdint>
#include <ctime>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/savefile/SaveFile.h"
#include "store/SaveFileKind.h"
#include "store/SaveValueJson.h"

namespace Orvane::Utility {
class TemporaryDataStorage;
}
namespace Orvane::Data::DataStore {

using Bytes = std::vector<std::uint8_t>;
using SaveFile = platform::savefile::SaveFile;

// ---- Where the files live and what the store calls outside itself ----------------

// The folder of the save files: the app's persistent data folder
// (platform::engine::Application::PersistentDataPath) unless set here. Setting it, or a
// change of the app's folder, drops every open file and every mark.
void SetPersistentDataPath(const std::filesystem::path& folder);
std::filesystem::path PersistentDataPath();

// What the store needs of the app root. The app root sets these once it exists, best
// before AnomalyCorrection (which may finish an interrupted restore and then clears the
// notifications); an unset hook does nothing (the break dialog is then only logged).
struct Hooks {
  std::function<void()> openSaveDataBreakDialog;
  // Deletes every scheduled local notification.
  std::function<void()> clearNotifications;
  std::function<Utility::TemporaryDataStorage*()> storage;
};
void SetHooks(Hooks hooks);

// ---- File set --------------------------------------------------------------------

std::string FileName(SaveFileKind saveFileKind);      // "UserDataFile.json"
std::string GetSaveFileName(SaveFileKind saveFileKind);  // MD5 hex of FileName
std::string GetSaveFileName(const std::string& fileName);
std::string GetMd5FileName(const std::string& fileName);
// The kind whose on-disk name this is.
std::optional<SaveFileKind> KindOfSaveFileName(const std::string& saveFileName);

const std::vector<SaveFileKind>& BackUpFileList();     // 1..25: travel in the cloud copy
const std::vector<SaveFileKind>& NotBackUpFileList();  // empty: deleted by a restore
const std::vector<SaveFileKind>& AuthenticationIdFileList();  // the 14 stamped kinds

// The open object of the kind, opening it on first use; nullptr when its file failed to
// open (the break dialog then opened once, unless the kind is UserIdBackUp).
SaveFile* GetSaveFile(SaveFileKind saveFileKind);
// Whether the kind is cached as a file that failed to open.
bool IsBroken(SaveFileKind saveFileKind);
// Whether writes are held: a file failed to open and the break dialog was opened for
// it. Sync() and Sync(kind) then write nothing (the marks stay) until the files are
// opened anew (SetPersistentDataPath, ClearCache).
bool WritesHeld();
// The stored content of the kind, read and decrypted without touching the cache or the
// folder (for tools); an empty object when there is no file. Throws SaveFileError.
nlohmann::json ReadStoredValues(SaveFileKind saveFileKind);

// ---- Writing -----------------------------------------------------------------------

// Writes the kind's open object now (opening it first when needed). The mark stays.
void Sync(SaveFileKind saveFileKind);
// Writes every marked kind, then clears the marks. When a write fails, the others are
// still written, the marks stay as they were and the first error is thrown.
void Sync();
// Sync() with the changed files reaching the disk all or none, as the staged commit below
// does: a kill between two of them cannot leave, say, a purchase counted without its
// items.
void SyncTogether();
bool IsDirty(SaveFileKind saveFileKind);
std::vector<SaveFileKind> DirtyKinds();  // ascending

// ---- Typed values ----------------------------------------------------------------

namespace detail {
void MarkDirty(SaveFileKind kind);
void ReportDroppedSave(SaveFileKind kind, const std::string& keyName);
}  // namespace detail

template <typename T>
T LoadData(SaveFileKind saveFileKind, const std::string& keyName, T defaultValue) {
  SaveFile* file = GetSaveFile(saveFileKind);
  if (file == nullptr) return defaultValue;
  return file->Load<T>(keyName, std::move(defaultValue));
}

// Stores a copy of the value and marks the kind; with isSync also writes the file now
// (the kind stays marked, so the next Sync() writes it again).
template <typename T>
void SaveData(SaveFileKind saveFileKind, const std::string& keyName, const T& data, bool isSync = false) {
  SaveFile* file = GetSaveFile(saveFileKind);
  if (file == nullptr) {
    detail::ReportDroppedSave(saveFileKind, keyName);
    return;
  }
  file->Save(keyName, data);
  detail::MarkDirty(saveFileKind);
  if (isSync) Sync(saveFileKind);
}

// Convenience for string literals, stored as text.
inline void SaveData(SaveFileKind saveFileKind, const std::string& keyName, const char* data, bool isSync = false) {
  SaveData(saveFileKind, keyName, std::string(data), isSync);
}

// Deletes the key when present. Without isSync the kind is marked, so that the next
// Sync() stores the deletion even if the cache is dropped before.
void DeleteData(SaveFileKind saveFileKind, const std::string& keyName, bool isSync = false);
bool IsExistData(SaveFileKind saveFileKind, const std::string& keyName);

// ---- Stored files ----------------------------------------------------------------

bool IsExistFile(SaveFileKind saveFileKind);
void DeleteFile(SaveFileKind saveFileKind);
void DeleteAllFiles();
void DeleteNotBackUpFileList();
Bytes LoadByteData(SaveFileKind saveFileKind);
void SaveByteData(const Bytes& data, SaveFileKind saveFileKind);
std::filesystem::path FullPath(SaveFileKind saveFileKind);

// Drops every open object (each file is read again on its next use); marks stay.
void ClearCache();
// After the save was replaced: clears notifications, the stage and reincarnation
// hand-over values, and the cache.
void ResetSettings();
// At start-up, before any file is opened: settles a cloud-copy restore an earlier run
// left (finished when it was committed and its staged files are sound, otherwise the
// earlier files put back; dropped when it was never committed), removes the files the
// last restore kept aside once none is pending, then puts back files an interrupted
// write left only in a companion. Never throws.
void AnomalyCorrection();

// A file beside the save files, outside the save kinds, written together with the next
// Sync(): the changed save files and every staged file reach the disk all or none, a
// kill at any point included (the start-up repair finishes a committed one). Each file
// is staged, then one marker commits them, then renames put them in place. onCommitted
// runs once they are in place.
struct Companion {
  Bytes bytes;
  std::function<void()> onCommitted;
};
void StageWithNextSync(const std::filesystem::path& path, Bytes bytes, std::function<void()> onCommitted = nullptr);
bool IsStagedWithNextSync(const std::filesystem::path& path);
void DropStagedWithNextSync(const std::filesystem::path& path);
// Sync() with the staged files; throws, with nothing changed, when staging fails.
void CommitTogether();
// Finishes a committed staged save an earlier run left, or drops an uncommitted one.
void CompletePendingCommit();

// ---- Cloud copy ------------------------------------------------------------------

// Base64 of a zip with one entry per existing stored file (ascending kinds), named by
// its on-disk name and holding its stored bytes. Writes marked files first.
std::string GenerateCompressSaveData();
// The same in two halves, so the costly one can leave the frame: the stored bytes read
// now (after Sync()), and the copy made of them, which touches nothing else and may run
// on any thread.
struct SaveSnapshot {
  std::vector<std::pair<std::string, Bytes>> files;  // on-disk name, stored bytes
  std::time_t taken = 0;                             // the entries' time
};
SaveSnapshot TakeSaveSnapshot();
std::string BuildCompressSaveData(const SaveSnapshot& snapshot);
// The snapshot now, the copy built on a worker, `done` on the main thread in a later
// frame (at once without a running engine). `failed` hears an error in building.
void GenerateCompressSaveDataOffFrame(std::function<void(std::string)> done,
                                      std::function<void(std::exception_ptr)> failed = nullptr);
// Replaces the local files by the copy. False, with nothing changed, when the tag does
// not match or the copy is not a valid one (not Base64, not a readable archive, an
// unknown or oversized entry, more than kMaxCopySize in all, an entry that does not
// decrypt with the save password as a save file). The restore is all or nothing: a
// failure while writing (a full disk included) leaves the earlier files in place and is
// then thrown; an app killed half way finishes the restore, or puts the earlier files
// back, in its next AnomalyCorrection. The files a restore replaces or drops are kept
// as "<name>.replaced" until the next start after it.
bool OverWrite(const std::string& saveData, const std::string& etag);
// Largest stored file accepted from a copy, and largest copy in all (inflated): many
// times what a real save holds, far below what would strain the device.
inline constexpr std::size_t kMaxCopyEntrySize = 16u * 1024u * 1024u;
inline constexpr std::size_t kMaxCopySize = 32u * 1024u * 1024u;

// ---- Ownership stamps ------------------------------------------------------------

void GetAuthentication(const std::string& userId, const std::string& keyName, SaveFileKind kind, std::string& id,
                       std::string& key);
// Writes the 14 stamps for the stored user id, then Sync(). Does nothing (logged) when
// no user id is stored.
void SaveAuthenticationId();
// True when every stamped file holds the stamp of the stored user id; false at the
// first one that does not, or when no user id is stored.
bool CheckAuthenticationId();

}  // namespace Orvane::Data::DataStore
