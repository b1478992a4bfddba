#include "platform/savefile/SaveFile.h"
#include "platform/savefile/SaveKey.h"

#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/rand.h>
#include <openssl/crypto.h>
#include <simdjson.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <chrono>
#include <exception>
#include <future>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/codec/Codec.h"

namespace platform::savefile {
namespace fs = std::filesystem;
namespace codec = platform::codec;
namespace {

constexpr std::array<std::uint8_t, 4> kMagic = {'O', 'V', 'S', '1'};
constexpr std::size_t kSaltSize = 16;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::size_t kHeaderSize = kMagic.size() + kSaltSize + kNonceSize;
constexpr int kPasswordIterations = 20000;
constexpr char kPasswordSalt[] = "orvane/savefile/key/1";
constexpr char kFileKeyInfo[] = "orvane/savefile/file/1";

using Key = std::array<std::uint8_t, 32>;

std::function<void(const std::string&)>& Sink() {
  static std::function<void(const std::string&)> sink;
  return sink;
}

[[noreturn]] void ThrowErrno(const std::string& what, const fs::path& path) {
  throw SaveFileError(what + " " + path.string() + ": " + std::strerror(errno));
}

Key DeriveKey(const std::string& password) {
  Key key{};
  codec::Pbkdf2Sha256(password,
                      std::span(reinterpret_cast<const std::uint8_t*>(kPasswordSalt), sizeof(kPasswordSalt) - 1),
                      kPasswordIterations, key);
  return key;
}

// The password's own key, derived once: the KDF runs once per password per process,
// not once per file. PrepareKey may have started it on a worker; the first use waits.
struct KeyCache {
  struct Entry {
    std::shared_future<Key> key;
    pid_t process = 0;  // a fork's copy of an unfinished worker never finishes
  };
  std::mutex mutex;
  std::map<std::string, Entry> keys;  // by the password's digest, not the password
};

KeyCache& Keys() {
  static KeyCache cache;
  return cache;
}

std::string PasswordId(const std::string& password) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digestSize = 0;
  EVP_Digest(password.data(), password.size(), digest, &digestSize, EVP_sha256(), nullptr);
  return std::string(reinterpret_cast<char*>(digest), digestSize);
}

bool Ready(const std::shared_future<Key>& key) {
  return key.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Key PasswordKey(const std::string& password) {
  const std::string id = PasswordId(password);
  KeyCache& cache = Keys();
  std::shared_future<Key> pending;
  {
    std::lock_guard lock(cache.mutex);
    auto it = cache.keys.find(id);
    if (it != cache.keys.end() && (it->second.process == ::getpid() || Ready(it->second.key))) {
      pending = it->second.key;
    } else {
      std::promise<Key> derived;
      try {
        derived.set_value(DeriveKey(password));
      } catch (...) {
        derived.set_exception(std::current_exception());
      }
      pending = derived.get_future().share();
      cache.keys[id] = KeyCache::Entry{pending, ::getpid()};
    }
  }
  try {
    return pending.get();
  } catch (const std::exception&) {
    // Not kept: the next use tries again.
    std::lock_guard lock(cache.mutex);
    if (auto it = cache.keys.find(id); it != cache.keys.end() && Ready(it->second.key)) cache.keys.erase(it);
    throw SaveFileError("save key derivation failed");
  }
}

}  // namespace

void PrepareKey(const std::string& password) {
  if (password.empty()) return;
  const std::string id = PasswordId(password);
  KeyCache& cache = Keys();
  std::lock_guard lock(cache.mutex);
  if (cache.keys.contains(id)) return;
  std::promise<Key> promise;
  std::shared_future<Key> key = promise.get_future().share();
  try {
    // Detached, holding only its promise: nothing ever joins it, so neither the end of
    // the process nor a fork's copy of the cache waits for it.
    std::thread([promise = std::move(promise), password]() mutable {
      try {
        promise.set_value(DeriveKey(password));
      } catch (...) {
        promise.set_exception(std::current_exception());
      }
    }).detach();
  } catch (const std::system_error&) {
    return;  // no thread to be had: the first use derives it
  }
  cache.keys[id] = KeyCache::Entry{std::move(key), ::getpid()};
}

namespace {

Key FileKey(const std::string& password, const std::uint8_t* salt) {
  const Key master = PasswordKey(password);
  Key key{};
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr);
  std::size_t size = key.size();
  const bool ok = ctx && EVP_PKEY_derive_init(ctx) > 0 && EVP_PKEY_CTX_set_hkdf_md(ctx, EVP_sha256()) > 0 &&
                  EVP_PKEY_CTX_set1_hkdf_salt(ctx, salt, kSaltSize) > 0 &&
                  EVP_PKEY_CTX_set1_hkdf_key(ctx, master.data(), master.size()) > 0 &&
                  EVP_PKEY_CTX_add1_hkdf_info(ctx, reinterpret_cast<const unsigned char*>(kFileKeyInfo),
                                              sizeof(kFileKeyInfo) - 1) > 0 &&
                  EVP_PKEY_derive(ctx, key.data(), &size) > 0 && size == key.size();
  EVP_PKEY_CTX_free(ctx);
  if (!ok) throw SaveFileError("save key derivation failed");
  return key;
}

struct CipherContext {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
};

void WriteAll(int fd, const std::uint8_t* data, std::size_t size, const fs::path& path) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno("cannot write", path);
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

// Writes a whole file and flushes it to the disk before returning.
void WriteDurably(const fs::path& path, std::span<const std::uint8_t> data) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) ThrowErrno("cannot create", path);
  try {
    WriteAll(fd, data.data(), data.size(), path);
    if (::fsync(fd) != 0) ThrowErrno("cannot flush", path);
  } catch (...) {
    ::close(fd);
    throw;
  }
  if (::close(fd) != 0) ThrowErrno("cannot close", path);
}

// Starts writing a file's data to the disk without waiting for it (Linux); the flush
// that follows then finds it under way.
void StartWriteBack(int fd) {
#ifdef SYNC_FILE_RANGE_WRITE
  ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#else
  (void)fd;
#endif
}

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) ThrowErrno("cannot open folder", folder);
  const int rc = ::fsync(fd);
  ::close(fd);
  if (rc != 0) ThrowErrno("cannot flush folder", folder);
}

bool Exists(const fs::path& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

// True when something was removed.
bool RemoveIfPresent(const fs::path& path) {
  if (::unlink(path.c_str()) == 0) return true;
  if (errno != ENOENT) ThrowErrno("cannot delete", path);
  return false;
}

bool Decodes(const fs::path& path, const std::string& password) {
  try {
    const Bytes bytes = ReadWholeFile(path);
    Verify(bytes, password);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

void SetErrorSink(std::function<void(const std::string&)> sink) { Sink() = std::move(sink); }

void ReportError(const std::string& message) {
  if (Sink()) {
    Sink()(message);
  } else {
    std::fprintf(stderr, "[savefile] %s\n", message.c_str());
  }
}

Bytes Encode(const nlohmann::json& values, const std::string& password) {
  // Printing recurses once per level: a value deeper than any save holds is refused first.
  if (NestingDepth(values) > kMaxNestingDepth) {
    throw SaveFileError("save values nest deeper than " + std::to_string(kMaxNestingDepth) + " levels");
  }
  // Text that is not UTF-8 must not make the whole file unwritable.
  return EncodeText(values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), password);
}

Bytes EncodeText(std::string_view text, const std::string& password) {
  if (password.empty()) return Bytes(text.begin(), text.end());

  Bytes out(kHeaderSize + text.size() + kTagSize);
  std::memcpy(out.data(), kMagic.data(), kMagic.size());
  std::uint8_t* salt = out.data() + kMagic.size();
  std::uint8_t* nonce = salt + kSaltSize;
  if (RAND_bytes(salt, static_cast<int>(kSaltSize + kNonceSize)) != 1) throw SaveFileError("no random bytes");
  Key key = FileKey(password, salt);
  CipherContext c;
  int n = 0;
  std::uint8_t* body = out.data() + kHeaderSize;
  bool ok = c.ctx && EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) == 1 &&
            EVP_EncryptInit_ex(c.ctx, nullptr, nullptr, key.data(), nonce) == 1 &&
            EVP_EncryptUpdate(c.ctx, nullptr, &n, out.data(), static_cast<int>(kHeaderSize)) == 1 &&
            EVP_EncryptUpdate(c.ctx, body, &n, reinterpret_cast<const unsigned char*>(text.data()),
                              static_cast<int>(text.size())) == 1;
  int tail = 0;
  ok = ok && EVP_EncryptFinal_ex(c.ctx, body + n, &tail) == 1 &&
       EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize), body + text.size()) == 1;
  OPENSSL_cleanse(key.data(), key.size());
  if (!ok) throw SaveFileError("save file encryption failed");
  return out;
}

namespace {

// The JSON text of a stored file, decrypted and authenticated.
std::string DecryptText(std::span<const std::uint8_t> stored, const std::string& password) {
  std::string text;
  if (password.empty()) {
    text.assign(stored.begin(), stored.end());
  } else {
    if (stored.size() < kHeaderSize + kTagSize || !std::equal(kMagic.begin(), kMagic.end(), stored.begin())) {
      throw SaveFileError("not an encrypted save file");
    }
    const std::uint8_t* salt = stored.data() + kMagic.size();
    const std::uint8_t* nonce = salt + kSaltSize;
    const std::size_t bodySize = stored.size() - kHeaderSize - kTagSize;
    const std::uint8_t* body = stored.data() + kHeaderSize;
    std::array<std::uint8_t, kTagSize> tag{};
    std::memcpy(tag.data(), body + bodySize, kTagSize);
    Key key = FileKey(password, salt);
    text.resize(bodySize);
    CipherContext c;
    int n = 0;
    bool ok = c.ctx && EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) == 1 &&
              EVP_DecryptInit_ex(c.ctx, nullptr, nullptr, key.data(), nonce) == 1 &&
              EVP_DecryptUpdate(c.ctx, nullptr, &n, stored.data(), static_cast<int>(kHeaderSize)) == 1 &&
              EVP_DecryptUpdate(c.ctx, reinterpret_cast<unsigned char*>(text.data()), &n, body,
                                static_cast<int>(bodySize)) == 1 &&
              EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag.data()) == 1;
    int tail = 0;
    ok = ok && EVP_DecryptFinal_ex(c.ctx, reinterpret_cast<unsigned char*>(text.data()) + n, &tail) == 1;
    OPENSSL_cleanse(key.data(), key.size());
    if (!ok) throw SaveFileError("save file is damaged or was not written with this password");
  }
  return text;
}

void CheckNesting(std::string_view text) {
  if (NestingDepth(text) > kMaxNestingDepth) {
    throw SaveFileError("save file content nests deeper than " + std::to_string(kMaxNestingDepth) + " levels");
  }
}

}  // namespace

nlohmann::json Decode(std::span<const std::uint8_t> stored, const std::string& password) {
  const std::string text = DecryptText(stored, password);
  CheckNesting(text);
  nlohmann::json values = nlohmann::json::parse(text, nullptr, false);
  if (values.is_discarded() || !values.is_object()) throw SaveFileError("save file content is not a JSON object");
  return values;
}

namespace {

// Every text (keys too) of a parsed value is UTF-8; an escape that names a lone
// surrogate comes out of simdjson as bytes that are not.
bool TextsAreUtf8(simdjson::dom::element e) {
  using T = simdjson::dom::element_type;
  switch (e.type()) {
    case T::STRING: {
      const std::string_view v(e);
      return simdjson::validate_utf8(v.data(), v.size());
    }
    case T::ARRAY:
      for (simdjson::dom::element x : simdjson::dom::array(e)) {
        if (!TextsAreUtf8(x)) return false;
      }
      return true;
    case T::OBJECT:
      for (simdjson::dom::key_value_pair kv : simdjson::dom::object(e)) {
        if (!simdjson::validate_utf8(kv.key.data(), kv.key.size()) || !TextsAreUtf8(kv.value)) return false;
      }
      return true;
    default:
      return true;
  }
}

// simdjson's check first, which is many times faster and accepts no text the document
// parser refuses once its texts are UTF-8; whatever it does not accept is left to the
// document parser's own check, so the verdict is always the document parser's.
bool IsJsonText(const std::string& text) {
  try {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.parse(text.data(), text.size()).get(root) == simdjson::SUCCESS && TextsAreUtf8(root)) return true;
  } catch (const std::exception&) {
  }
  return nlohmann::json::accept(text);
}

}  // namespace

void Verify(std::span<const std::uint8_t> stored, const std::string& password) {
  const std::string text = DecryptText(stored, password);
  // Bounds the walk below as well.
  CheckNesting(text);
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos || text[first] != '{' || !IsJsonText(text)) {
    throw SaveFileError("save file content is not a JSON object");
  }
}

std::size_t NestingDepth(std::string_view text) {
  std::size_t depth = 0;
  std::size_t deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      deepest = std::max(deepest, ++depth);
    } else if ((c == '}' || c == ']') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

std::size_t NestingDepth(const nlohmann::json& value) {
  std::size_t deepest = 0;
  std::vector<std::pair<const nlohmann::json*, std::size_t>> pending{{&value, 0}};
  while (!pending.empty()) {
    const auto [node, above] = pending.back();
    pending.pop_back();
    if (!node->is_structured()) continue;
    deepest = std::max(deepest, above + 1);
    for (const auto& child : *node) pending.emplace_back(&child, above + 1);
  }
  return deepest;
}

SaveFile::SaveFile(std::string name, SaveSettings settings, nlohmann::json values)
    : name_(std::move(name)), settings_(std::move(settings)), values_(std::move(values)) {}

std::unique_ptr<SaveFile> SaveFile::Open(const std::string& name, const SaveSettings& settings) {
  const fs::path path = FullPath(settings.folder, name);
  nlohmann::json values = nlohmann::json::object();
  if (Exists(path)) {
    try {
      values = Decode(ReadWholeFile(path), settings.password);
    } catch (const SaveFileError& e) {
      throw SaveFileError("cannot open save file " + name + ": " + e.what());
    }
  }
  return std::unique_ptr<SaveFile>(new SaveFile(name, settings, std::move(values)));
}

void SaveFile::CheckNesting(const nlohmann::json& value) {
  if (NestingDepth(value) > kMaxNestingDepth) {
    throw SaveFileError("a value nested deeper than " + std::to_string(kMaxNestingDepth) + " levels is not stored");
  }
}

fs::path SaveFile::Path() const { return FullPath(settings_.folder, name_); }

void SaveFile::Sync() {
  SaveFile* self = this;
  SyncFiles(std::span<SaveFile* const>(&self, 1));
}

fs::path FullPath(const fs::path& folder, const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
    throw SaveFileError("invalid save file name \"" + name + "\"");
  }
  return folder / name;
}

void FlushFolder(const fs::path& folder) { SyncFolder(folder); }

fs::path TemporaryPath(const fs::path& path) { return fs::path(path.string() + ".tmp"); }
fs::path BackupPath(const fs::path& path) { return fs::path(path.string() + ".tmp.bak"); }

bool FileExists(const fs::path& folder, const std::string& name) { return Exists(FullPath(folder, name)); }

void DeleteFile(const fs::path& folder, const std::string& name) {
  const fs::path path = FullPath(folder, name);
  // Companions first: with the file still there, a crash in between leaves nothing to
  // repair, and with them gone no stale copy can reappear after the file is deleted.
  bool removed = RemoveIfPresent(TemporaryPath(path));
  removed = RemoveIfPresent(BackupPath(path)) || removed;
  removed = RemoveIfPresent(path) || removed;
  if (removed) SyncFolder(folder);
}

Bytes ReadBytes(const fs::path& folder, const std::string& name) { return ReadWholeFile(FullPath(folder, name)); }

void WriteBytes(const fs::path& folder, const std::string& name, std::span<const std::uint8_t> data) {
  WriteFileThroughTemporary(FullPath(folder, name), data);
}

Bytes ReadWholeFile(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) ThrowErrno("cannot open", path);
  Bytes out;
  std::array<std::uint8_t, 65536> chunk{};
  for (;;) {
    const ssize_t n = ::read(fd, chunk.data(), chunk.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      const int saved = errno;
      ::close(fd);
      errno = saved;
      ThrowErrno("cannot read", path);
    }
    if (n == 0) break;
    out.insert(out.end(), chunk.data(), chunk.data() + n);
  }
  ::close(fd);
  return out;
}

void WriteFileThroughTemporary(const fs::path& path, std::span<const std::uint8_t> data) {
  const FileWrite one{path, data};
  WriteFilesThroughTemporary(std::span<const FileWrite>(&one, 1));
}

namespace {

// The old file kept under a second name: a hard link where the file system has them
// (no bytes move), a flushed copy otherwise.
void KeepBackup(const fs::path& path, const fs::path& bak) {
  RemoveIfPresent(bak);
  if (::link(path.c_str(), bak.c_str()) == 0) return;
  if (errno != EPERM && errno != EXDEV && errno != EMLINK && errno != ENOTSUP && errno != EOPNOTSUPP &&
      errno != ENOSYS) {
    ThrowErrno("cannot keep the old copy of", path);
  }
  WriteDurably(bak, ReadWholeFile(path));
}

// Writes every file (or its ".tmp") and flushes it; the write-back of all of them is
// started before the first flush waits, so the disk takes them together instead of one
// flush after another. The error of each file, if any; a file that failed is removed
// (a partial copy only takes space, and no repair adopts it).
std::vector<std::exception_ptr> WriteAllDurably(std::span<const FileWrite> files, bool toTemporary) {
  std::vector<std::exception_ptr> errors(files.size());
  std::vector<int> fds(files.size(), -1);
  const auto target = [&](std::size_t i) { return toTemporary ? TemporaryPath(files[i].path) : files[i].path; };
  const auto drop = [&](std::size_t i) {
    errors[i] = std::current_exception();
    if (fds[i] >= 0) ::close(fds[i]);
    fds[i] = -1;
    ::unlink(target(i).c_str());
  };
  for (std::size_t i = 0; i < files.size(); ++i) {
    const fs::path path = target(i);
    try {
      fds[i] = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      if (fds[i] < 0) ThrowErrno("cannot create", path);
      WriteAll(fds[i], files[i].data.data(), files[i].data.size(), path);
      StartWriteBack(fds[i]);
    } catch (...) {
      drop(i);
    }
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (fds[i] < 0) continue;
    const fs::path path = target(i);
    try {
      if (::fsync(fds[i]) != 0) ThrowErrno("cannot flush", path);
      const int fd = fds[i];
      fds[i] = -1;
      if (::close(fd) != 0) ThrowErrno("cannot close", path);
    } catch (...) {
      drop(i);
    }
  }
  return errors;
}

void FlushFolders(const std::vector<fs::path>& folders) {
  for (const fs::path& folder : folders) SyncFolder(folder);
}

}  // namespace

// In phases, so that the disk waits once per phase instead of once per file: every new
// copy written and flushed; every old file kept as its backup, one folder flush; every
// new copy moved over its file, one folder flush; the backups removed. At every moment
// each file has a complete durable copy: the file, or a ".tmp" that decodes, or its
// ".tmp.bak". A file whose step fails keeps its old copy and drops out of later phases;
// the others go on, and the first error is thrown at the end.
void WriteFilesThroughTemporary(std::span<const FileWrite> files) {
  std::exception_ptr first;
  std::vector<char> live(files.size(), 1);
  auto fail = [&](std::size_t i) {
    if (!first) first = std::current_exception();
    live[i] = 0;
  };
  std::vector<fs::path> folders;
  for (const FileWrite& f : files) {
    const fs::path folder = f.path.parent_path();
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  }
  for (const fs::path& folder : folders) {
    if (folder.empty()) continue;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw SaveFileError("cannot create folder " + folder.string() + ": " + ec.message());
  }

  const std::vector<std::exception_ptr> written = WriteAllDurably(files, true);
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (written[i]) {
      if (!first) first = written[i];
      live[i] = 0;
    }
  }

  std::vector<char> backedUp(files.size(), 0);
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!live[i] || !Exists(files[i].path)) continue;
    try {
      KeepBackup(files[i].path, BackupPath(files[i].path));
      backedUp[i] = 1;
    } catch (...) {
      fail(i);
    }
  }
  if (std::find(backedUp.begin(), backedUp.end(), 1) != backedUp.end()) FlushFolders(folders);

  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!live[i]) continue;
    if (::rename(TemporaryPath(files[i].path).c_str(), files[i].path.c_str()) != 0) {
      try {
        ThrowErrno("cannot move the new copy into place at", files[i].path);
      } catch (...) {
        fail(i);
      }
    }
  }
  FlushFolders(folders);

  // The new files are durable; a backup the disk still remembers after a power cut is
  // never used while its file exists, and the next write replaces it.
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (backedUp[i]) ::unlink(BackupPath(files[i].path).c_str());
  }
  if (first) std::rethrow_exception(first);
}

void WriteFilesDurably(std::span<const FileWrite> files) {
  for (const std::exception_ptr& e : WriteAllDurably(files, false)) {
    if (e) std::rethrow_exception(e);
  }
}

void SyncFiles(std::span<SaveFile* const> files) {
  std::exception_ptr first;
  std::vector<Bytes> encoded;
  std::vector<FileWrite> writes;
  encoded.reserve(files.size());
  writes.reserve(files.size());
  for (SaveFile* file : files) {
    try {
      if (file->Values().empty()) {
        DeleteFile(file->settings_.folder, file->name_);
        continue;
      }
      encoded.push_back(Encode(file->Values(), file->settings_.password));
      writes.push_back(FileWrite{file->Path(), encoded.back()});
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  try {
    WriteFilesThroughTemporary(writes);
  } catch (...) {
    if (!first) first = std::current_exception();
  }
  if (first) std::rethrow_exception(first);
}

RepairResult Repair(const fs::path& folder, const std::string& name, const std::string& password) {
  try {
    const fs::path path = FullPath(folder, name);
    if (Exists(path)) return RepairResult::Present;
    const fs::path tmp = TemporaryPath(path);
    // A ".tmp" copy is complete only when it decodes: a write killed while filling it
    // leaves a partial one, and then the ".tmp.bak" copy is the last complete file.
    if (Exists(tmp) && Decodes(tmp, password) && ::rename(tmp.c_str(), path.c_str()) == 0) {
      try {
        SyncFolder(folder);
      } catch (const std::exception&) {
      }
      return RepairResult::AdoptedTemporary;
    }
    const fs::path bak = BackupPath(path);
    if (Exists(bak) && ::rename(bak.c_str(), path.c_str()) == 0) {
      try {
        SyncFolder(folder);
      } catch (const std::exception&) {
      }
      return RepairResult::AdoptedBackup;
    }
  } catch (const std::exception&) {
  }
  return RepairResult::Missing;
}

fs::path KeepAside(const fs::path& path) {
  const Bytes bytes = ReadWholeFile(path);
  for (int i = 0;; ++i) {
    const fs::path aside(path.string() + ".broken" + (i == 0 ? std::string() : "." + std::to_string(i)));
    if (Exists(aside)) {
      try {
        if (ReadWholeFile(aside) == bytes) return aside;
      } catch (const std::exception&) {
      }
      continue;
    }
    WriteDurably(aside, bytes);
    SyncFolder(path.parent_path());
    return aside;
  }
}

}  // namespace platform::savefile
