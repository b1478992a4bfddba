#pragma once
// Encrypted key-value save files. A SaveFile holds the whole file in memory as a JSON
// object; Load and Save touch only memory and Sync writes the whole object.
//
// Values are converted through nlohmann::json, so a stored record type needs the usual
// pair of free functions in its own namespace:
//   void to_json(nlohmann::json& j, const Rec& r);   // every stored field by its name
//   void from_json(const nlohmann::json& j, Rec& r); // starts from Rec's constructor
// Masked fields and `seed` are written and read exactly as they stand; nothing is
// re-masked on the way. Enumerations are stored as their integer value.
//
// On disk (with a password): "OVS1", a 16-byte salt, a 12-byte nonce, the AES-256-GCM
// ciphertext of the JSON text, and the 16-byte tag. The key comes from the password
// (PBKDF2, derived once per password and cached) and the file's own salt (HKDF), so
// a damaged or altered file fails to open instead of reading as garbage. Without a
// password the file is the plain JSON text.
//
// Every write goes to "<path>.tmp" (flushed to the disk), the old file is kept as
// "<path>.tmp.bak" (a hard link) until the new one has replaced it, and the folder is
// flushed after the move. Several files written together share each step's folder
// flush. Repair() puts back whichever complete copy an interrupted write left.
#include "platform/savefile/JsonNumber.h"
#include "platform/savefile/JsonOptional.h"
#include "platform/savefile/TypeTraits.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform::savefile {

using Bytes = std::vector<std::uint8_t>;

class SaveFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SaveSettings {
  std::filesystem::path folder;
  // Empty: the file is stored as plain JSON text.
  std::string password;
};

// Where the library reports what it recovers from (a stored value of the wrong type).
// The default writes to stderr; secrets never pass through it.
void SetErrorSink(std::function<void(const std::string&)> sink);
void ReportError(const std::string& message);

class SaveFile {
 public:
  // Reads and decrypts the whole stored file; a missing file gives an empty object.
  // Throws SaveFileError when the file cannot be read, decrypted or parsed.
  static std::unique_ptr<SaveFile> Open(const std::string& name, const SaveSettings& settings);

  const std::string& Name() const { return name_; }
  std::filesystem::path Path() const;

  // The default when the key is absent, holds null (unless T is an optional), or holds
  // a value that does not convert to T or does not fit it (reported; see JsonNumber.h).
  template <typename T>
  T Load(const std::string& key, T defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (it->is_null() && !IsOptional<T>::value) return defaultValue;
    try {
      return ReadChecked<T>(*it);
    } catch (const nlohmann::json::exception& e) {
      ReportError("save file " + name_ + ": key " + key + " does not hold the expected type: " + e.what());
      return defaultValue;
    }
  }

  // Stores a copy of the value; later changes to the caller's object change nothing.
  // A JSON value nested deeper than kMaxNestingDepth throws SaveFileError (copying it
  // would recurse through every level).
  template <typename T>
  void Save(const std::string& key, const T& value) {
    if constexpr (std::is_same_v<T, nlohmann::json>) CheckNesting(value);
    values_[key] = nlohmann::json(value);
  }

  bool HasKey(const std::string& key) const { return values_.contains(key); }
  // True when the key existed.
  bool DeleteKey(const std::string& key) { return values_.erase(key) > 0; }
  std::size_t KeyCount() const { return values_.size(); }
  const nlohmann::json& Values() const { return values_; }

  // Writes the whole object; with no key left the stored file is deleted instead.
  void Sync();

  friend void SyncFiles(std::span<SaveFile* const> files);

 private:
  SaveFile(std::string name, SaveSettings settings, nlohmann::json values);
  static void CheckNesting(const nlohmann::json& value);

  std::string name_;
  SaveSettings settings_;
  nlohmann::json values_;
};

// No save value nests more than a few levels (a file, a list, a record, a list in it);
// anything deeper is a damaged or forged file. Writing copies and prints values
// recursively, so the bound also keeps every write's stack small.
inline constexpr std::size_t kMaxNestingDepth = 32;

// The stored form of a whole object, and back. Both throw SaveFileError, Encode when
// the values nest deeper than kMaxNestingDepth, Decode also when the stored text does.
Bytes Encode(const nlohmann::json& values, const std::string& password);
nlohmann::json Decode(std::span<const std::uint8_t> stored, const std::string& password);
// The stored form of a JSON text exactly as given, with no check of its content: for
// tools, and for trials that must write what the game itself never would.
Bytes EncodeText(std::string_view text, const std::string& password);
// What Decode checks (decryption, a JSON object, the nesting bound) without building the
// values: for stored bytes that are only moved, such as a cloud copy's entries.
void Verify(std::span<const std::uint8_t> stored, const std::string& password);
// The deepest nesting of arrays and objects in a JSON text (texts inside strings do not
// count), or of a value in memory; neither recurses.
std::size_t NestingDepth(std::string_view text);
std::size_t NestingDepth(const nlohmann::json& value);

// Raw operations on stored files by name in a folder; bytes move unchanged.
std::filesystem::path FullPath(const std::filesystem::path& folder, const std::string& name);
bool FileExists(const std::filesystem::path& folder, const std::string& name);
// Removes the file and any companions, so that a later repair cannot bring it back.
void DeleteFile(const std::filesystem::path& folder, const std::string& name);
Bytes ReadBytes(const std::filesystem::path& folder, const std::string& name);
void WriteBytes(const std::filesystem::path& folder, const std::string& name, std::span<const std::uint8_t> data);

// The write procedure itself, for a full path. On failure the old file is in place and
// the error is thrown.
void WriteFileThroughTemporary(const std::filesystem::path& path, std::span<const std::uint8_t> data);

// The same for several files at once; returns once all of them are durable. A file that
// fails keeps its old copy while the others are written; the first error is thrown.
struct FileWrite {
  std::filesystem::path path;
  std::span<const std::uint8_t> data;
};
void WriteFilesThroughTemporary(std::span<const FileWrite> files);

// Writes and flushes the files themselves, with no temporary and no folder flush: for
// files that nothing reads until a later step has flushed the folder. A file that fails
// is removed; the first error is thrown once all were tried.
void WriteFilesDurably(std::span<const FileWrite> files);

// SaveFile::Sync for several objects together, with the same per-file outcome.
void SyncFiles(std::span<SaveFile* const> files);
Bytes ReadWholeFile(const std::filesystem::path& path);

// Flushes a folder's entries to the disk, so that renames in it survive a power cut.
void FlushFolder(const std::filesystem::path& folder);

std::filesystem::path TemporaryPath(const std::filesystem::path& path);  // "<path>.tmp"
std::filesystem::path BackupPath(const std::filesystem::path& path);     // "<path>.tmp.bak"

enum class RepairResult {
  Present,            // the file exists; nothing was touched
  AdoptedTemporary,   // the complete ".tmp" copy became the file
  AdoptedBackup,      // the ".tmp.bak" copy became the file
  Missing,            // no file and nothing usable to put back
};

// When the file is missing, adopts its ".tmp" companion if that decodes with the
// password, otherwise its ".tmp.bak" companion. Never throws.
RepairResult Repair(const std::filesystem::path& folder, const std::string& name, const std::string& password);

// Copies a file that failed to open to "<path>.broken" (or ".broken.N" when that name
// holds other bytes) and returns the copy's path. The file itself stays as it is.
std::filesystem::path KeepAside(const std::filesystem::path& path);

}  // namespace platform::savefile
