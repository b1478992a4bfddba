// The cloud copy: every stored file, still encrypted, in one Base64 zip.
#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <map>

#include "platform/codec/Codec.h"
#include "shell/Cryption.h"
#include "store/DataStore.h"
#include "store/StoreInternal.h"

namespace Orvane::Data::DataStore {
namespace codec = platform::codec;
namespace savefile = platform::savefile;

std::string GenerateCompressSaveData() {
  Sync();
  ClearCache();
  codec::ZipWriter writer(9);
  const std::time_t now = std::time(nullptr);
  for (SaveFileKind kind : BackUpFileList()) {
    if (!IsExistFile(kind)) continue;
    writer.Add(GetSaveFileName(kind), LoadByteData(kind), now);
  }
  return codec::Base64Encode(writer.Finish());
}

namespace {

constexpr char kPendingRestoreName[] = "restore.pending";

std::string StagedName(SaveFileKind kind) { return GetSaveFileName(kind) + ".restore"; }

// Makes the files what the staged copy holds: staged kinds from their staged bytes,
// every other kind deleted. Running it again gives the same result.
void ApplyStagedRestore(const std::vector<int>& staged) {
  const auto folder = PersistentDataPath();
  DeleteNotBackUpFileList();
  for (SaveFileKind kind : BackUpFileList()) {
    if (std::find(staged.begin(), staged.end(), static_cast<int>(kind)) != staged.end()) {
      SaveByteData(savefile::ReadWholeFile(savefile::FullPath(folder, StagedName(kind))), kind);
    } else if (IsExistFile(kind)) {
      DeleteFile(kind);
    }
  }
}

// The marker first: once it is gone the staged files mean nothing.
void RemoveStagedRestore() {
  const auto folder = PersistentDataPath();
  try {
    savefile::DeleteFile(folder, kPendingRestoreName);
    for (SaveFileKind kind : kAllSaveFileKinds) savefile::DeleteFile(folder, StagedName(kind));
  } catch (const std::exception& e) {
    LogError(fmt::format("staged save copy could not be removed: {}", e.what()));
  }
}

}  // namespace

void CompletePendingRestore() {
  const auto folder = PersistentDataPath();
  const auto markerPath = savefile::FullPath(folder, kPendingRestoreName);
  if (!std::filesystem::exists(markerPath)) {
    // Never committed: whatever was staged is dropped and the files stay as they were.
    RemoveStagedRestore();
    return;
  }
  std::vector<int> staged;
  try {
    const Bytes bytes = savefile::ReadWholeFile(markerPath);
    staged = nlohmann::json::parse(std::string(bytes.begin(), bytes.end())).at("staged").get<std::vector<int>>();
  } catch (const std::exception& e) {
    LogError(fmt::format("pending save copy left as it is, its marker is unreadable: {}", e.what()));
    return;
  }
  try {
    ApplyStagedRestore(staged);
  } catch (const std::exception& e) {
    LogError(fmt::format("pending save copy could not be finished: {}", e.what()));
    return;
  }
  LogWarning("an interrupted restore of a save copy was finished");
  RemoveStagedRestore();
  ResetSettings();
}

bool OverWrite(const std::string& saveData, const std::string& etag) {
  if (Cryption::GetMD5Hash(saveData) != etag) {
    LogWarning("ファイルが欠損しています。");
    return false;
  }

  // The whole copy is decoded and checked before any file changes.
  std::map<SaveFileKind, Bytes> incoming;
  try {
    const codec::Bytes archive = codec::Base64Decode(saveData);
    codec::ZipReader reader(archive);
    for (const auto& entry : reader.Entries()) {
      const auto kind = KindOfSaveFileName(entry.name);
      if (!kind) throw codec::CodecError("unknown entry \"" + entry.name + "\"");
      incoming.emplace(*kind, reader.Read(entry.name, kMaxCopyEntrySize));
    }
  } catch (const codec::CodecError& e) {
    LogWarning(fmt::format("save copy refused: {}", e.what()));
    return false;
  }

  ClearCache();
  // What is on disk now, so that a failed write can put it back.
  const auto folder = PersistentDataPath();
  std::map<SaveFileKind, std::optional<Bytes>> before;
  for (SaveFileKind kind : kAllSaveFileKinds) {
    before[kind] = IsExistFile(kind) ? std::optional<Bytes>(LoadByteData(kind)) : std::nullopt;
  }

  // The copy is staged beside the files and committed by one marker file, so that an
  // app killed half way finishes the restore at its next start instead of keeping a mix.
  std::vector<int> staged;
  try {
    for (const auto& [kind, bytes] : incoming) {
      savefile::WriteFileThroughTemporary(savefile::FullPath(folder, StagedName(kind)), bytes);
      staged.push_back(static_cast<int>(kind));
    }
    const std::string marker = nlohmann::json{{"staged", staged}}.dump();
    savefile::WriteFileThroughTemporary(savefile::FullPath(folder, kPendingRestoreName),
                                        Bytes(marker.begin(), marker.end()));
  } catch (const std::exception& e) {
    LogError(fmt::format("save copy could not be staged: {}", e.what()));
    RemoveStagedRestore();
    throw;
  }

  try {
    ApplyStagedRestore(staged);
  } catch (const std::exception& e) {
    LogError(fmt::format("save copy could not be written, putting the earlier files back: {}", e.what()));
    for (SaveFileKind kind : kAllSaveFileKinds) {
      const std::string name = GetSaveFileName(kind);
      try {
        if (before[kind]) {
          if (!IsExistFile(kind) || LoadByteData(kind) != *before[kind]) savefile::WriteBytes(folder, name, *before[kind]);
        } else if (IsExistFile(kind)) {
          savefile::DeleteFile(folder, name);
        }
      } catch (const std::exception& restore) {
        LogError(fmt::format("{} could not be put back: {}", FileName(kind), restore.what()));
      }
    }
    RemoveStagedRestore();
    ClearCache();
    throw;
  }
  RemoveStagedRestore();

  ResetSettings();
  return true;
}

}  // namespace Orvane::Data::DataStore
