// The cloud copy: every stored file, still encrypted, in one Base64 zip.
#include <fmt/core.h>

#include <ctime>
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

bool OverWrite(const std::string& saveData, const std::string& etag) {
  if (Cryption::GetMD5Hash(saveData) != etag) {
    Log("ファイルが欠損しています。");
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
    Log(fmt::format("save copy refused: {}", e.what()));
    return false;
  }

  ClearCache();
  // What is on disk now, so that a failed write can put it back.
  const auto folder = PersistentDataPath();
  std::map<SaveFileKind, std::optional<Bytes>> before;
  for (SaveFileKind kind : kAllSaveFileKinds) {
    before[kind] = IsExistFile(kind) ? std::optional<Bytes>(LoadByteData(kind)) : std::nullopt;
  }

  std::vector<SaveFileKind> touched;
  try {
    for (SaveFileKind kind : NotBackUpFileList()) {
      touched.push_back(kind);
      DeleteFile(kind);
    }
    for (SaveFileKind kind : BackUpFileList()) {
      if (auto it = incoming.find(kind); it != incoming.end()) {
        touched.push_back(kind);
        SaveByteData(it->second, kind);
      } else if (IsExistFile(kind)) {
        touched.push_back(kind);
        DeleteFile(kind);
      }
    }
  } catch (const std::exception& e) {
    Log(fmt::format("save copy could not be written, putting the earlier files back: {}", e.what()));
    for (SaveFileKind kind : touched) {
      const std::string name = GetSaveFileName(kind);
      try {
        if (before[kind]) {
          savefile::WriteBytes(folder, name, *before[kind]);
        } else {
          savefile::DeleteFile(folder, name);
        }
      } catch (const std::exception& restore) {
        Log(fmt::format("{} could not be put back: {}", FileName(kind), restore.what()));
      }
    }
    ClearCache();
    throw;
  }

  ResetSettings();
  return true;
}

}  // namespace Orvane::Data::DataStore
