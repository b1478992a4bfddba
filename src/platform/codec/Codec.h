#pragma once
// Byte codecs shared by the save store and the server client: zip archives held in
// memory, zlib inflate, Base64 and hex digests. Every failure throws CodecError.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::codec {

using Bytes = std::vector<std::uint8_t>;

class CodecError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Lower-case hexadecimal digests of the given bytes.
std::string Md5Hex(std::string_view data);
std::string Md5Hex(std::span<const std::uint8_t> data);
std::string Sha256Hex(std::string_view data);
std::string Sha256Hex(std::span<const std::uint8_t> data);

// PBKDF2 with HMAC-SHA-256: `out.size()` bytes of key from the password and salt, the
// same bytes OpenSSL's PKCS5_PBKDF2_HMAC gives, in about a third of its time (the
// HMAC pads are hashed once, and each iteration is two block transforms). Throws
// CodecError when iterations < 1.
void Pbkdf2Sha256(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
                  std::span<std::uint8_t> out);

// The zlib CRC-32 of the bytes.
std::uint32_t Crc32(std::span<const std::uint8_t> data);

// Standard alphabet, "=" padding, no line breaks.
std::string Base64Encode(std::span<const std::uint8_t> data);
std::string Base64Encode(std::string_view data);
// Strict: any character outside the alphabet, a length that is not a multiple of 4,
// misplaced padding or non-zero padding bits throw.
Bytes Base64Decode(std::string_view text);

// zlib or gzip stream (detected from its header); throws when the stream is damaged,
// truncated, or would inflate to more than maxSize bytes. The stream is fed and drained
// chunkSize bytes at a time.
Bytes Inflate(std::span<const std::uint8_t> data, std::size_t maxSize, std::size_t chunkSize = 16384);
// zlib stream at the given level (0..9).
Bytes Deflate(std::span<const std::uint8_t> data, int level = 9);

// Builds a zip archive in memory. Entries keep the order they were added in.
class ZipWriter {
 public:
  // Deflate levels 1 to 9; 0 stores the entries as they are (for content that does not
  // compress, such as encrypted bytes), which every zip reader reads.
  explicit ZipWriter(int compressionLevel = 9);
  ~ZipWriter();
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  // Adds an entry; a name already added throws.
  void Add(const std::string& name, std::span<const std::uint8_t> content, std::time_t modified);
  // Closes the archive and returns its bytes; the writer takes no more entries.
  Bytes Finish();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Reads a zip archive held in memory. Opening checks the central directory; entry
// reads check sizes before anything is inflated.
class ZipReader {
 public:
  struct Entry {
    std::string name;
    std::uint64_t size = 0;        // uncompressed, as the directory states it
    std::uint64_t compressedSize = 0;
    std::time_t modified = 0;
  };

  // The bytes are copied; the reader does not refer to the caller's buffer.
  explicit ZipReader(std::span<const std::uint8_t> archive);
  ~ZipReader();
  ZipReader(const ZipReader&) = delete;
  ZipReader& operator=(const ZipReader&) = delete;

  const std::vector<Entry>& Entries() const;
  bool Has(const std::string& name) const;
  // The whole entry; throws when it is absent, larger than maxSize, damaged, or its
  // content does not match its checksum.
  Bytes Read(const std::string& name, std::size_t maxSize) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::codec
