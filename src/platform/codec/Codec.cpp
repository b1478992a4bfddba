/*
 * Turns bytes into digests, Base64, CRC-32, zlib streams and in-memory zip archives, on top of
 * OpenSSL, zlib and libzip. The free functions keep no state between calls. ZipWriter collects
 * entries in a libzip archive laid over a buffer, and Finish closes the archive and reads that
 * buffer back, once. ZipReader copies its input, lists the entries while opening, and inflates one
 * only when Read asks for it. Both keep their libzip handles in an Impl, whose destructor releases
 * what is still open.
 */
#include "platform/codec/Codec.h"

#include <openssl/evp.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <list>
#include <set>

namespace platform::codec {
namespace {

// Two digits per byte, high half first: 0xa7 becomes "a7".
std::string Hex(const unsigned char* data, unsigned int size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (unsigned int i = 0; i < size; ++i) {
    out.push_back(kDigits[data[i] >> 4]);
    out.push_back(kDigits[data[i] & 0x0f]);
  }
  return out;
}

// The buffer has room for the longest digest OpenSSL makes; the length it reports decides how much
// is printed, so MD5 gives 32 characters and SHA-256 gives 64.
std::string DigestHex(const EVP_MD* md, const void* data, std::size_t size) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(data, size, digest, &length, md, nullptr) != 1) {
    throw CodecError("digest failed");
  }
  return Hex(digest, length);
}

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverts the alphabet at compile time. Values 0 to 63 fit int8_t, which leaves -1 to mark
// characters outside it; "=" is one of those, so the decoder has to handle padding before it looks
// a character up.
constexpr std::array<int8_t, 256> MakeBase64Table() {
  std::array<int8_t, 256> table{};
  for (auto& v : table) v = -1;
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kBase64Alphabet[i])] = static_cast<int8_t>(i);
  return table;
}
constexpr auto kBase64Table = MakeBase64Table();

// Releases the error after copying its text, so it can be called only once per initialised error.
std::string ZipMessage(const char* what, zip_error_t* error) {
  std::string message = std::string(what) + ": " + zip_error_strerror(error);
  zip_error_fini(error);
  return message;
}

// The text comes from the archive's own error state, so the message must be built while the
// archive is still open.
std::string ZipMessage(const char* what, zip_t* archive) {
  return std::string(what) + ": " + zip_strerror(archive);
}

// An archive with no entry: libzip writes nothing for one, so its end record is built here.
Bytes EmptyArchive() {
  // With no entries, everything after the four signature bytes is zero: the counts, the
  // directory's size and offset, and the comment length.
  Bytes out(22, 0);
  out[0] = 0x50;
  out[1] = 0x4b;
  out[2] = 0x05;
  out[3] = 0x06;
  return out;
}

}  // namespace

std::string Md5Hex(std::string_view data) { return DigestHex(EVP_md5(), data.data(), data.size()); }
std::string Md5Hex(std::span<const std::uint8_t> data) { return DigestHex(EVP_md5(), data.data(), data.size()); }
std::string Sha256Hex(std::string_view data) { return DigestHex(EVP_sha256(), data.data(), data.size()); }
std::string Sha256Hex(std::span<const std::uint8_t> data) {
  return DigestHex(EVP_sha256(), data.data(), data.size());
}

std::string Base64Encode(std::span<const std::uint8_t> data) {
  std::string out;
  // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
  out.reserve((data.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= data.size(); i += 3) {
    uint32_t v = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8) | data[i + 2];
    out.push_back(kBase64Alphabet[(v >> 18) & 63]);
    out.push_back(kBase64Alphabet[(v >> 12) & 63]);
    out.push_back(kBase64Alphabet[(v >> 6) & 63]);
    out.push_back(kBase64Alphabet[v & 63]);
  }
  std::size_t rest = data.size() - i;
  // One byte left fills two characters, the second padded with four zero bits: "M" (0x4d) gives
  // the values 19 and 16, hence "TQ==". Two bytes left fill three characters in the same way.
  if (rest == 1) {
    uint32_t v = uint32_t{data[i]} << 16;
    out.push_back(kBase64Alphabet[(v >> 18) & 63]);
    out.push_back(kBase64Alphabet[(v >> 12) & 63]);
    out += "==";
  } else if (rest == 2) {
    uint32_t v = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8);
    out.push_back(kBase64Alphabet[(v >> 18) & 63]);
    out.push_back(kBase64Alphabet[(v >> 12) & 63]);
    out.push_back(kBase64Alphabet[(v >> 6) & 63]);
    out.push_back('=');
  }
  return out;
}

std::string Base64Encode(std::string_view data) {
  return Base64Encode(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()));
}

// Gathers each group of four characters into 24 bits, then emits three bytes less one per "=".
// Empty text gives no bytes.
Bytes Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) throw CodecError("Base64 text length is not a multiple of 4");
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    int pad = 0;
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k) {
      const unsigned char c = static_cast<unsigned char>(text[i + k]);
      if (c == '=') {
        // Padding only in the last group, only in its last two places, and only at the end.
        if (!last || k < 2) throw CodecError("misplaced Base64 padding");
        ++pad;
        // Padding still shifts, so the real bits end up in the same places as in a full group.
        v <<= 6;
        continue;
      }
      // A character after "=" inside the same group, as in "TQ=A".
      if (pad > 0) throw CodecError("misplaced Base64 padding");
      const int8_t d = kBase64Table[c];
      if (d < 0) throw CodecError("character outside the Base64 alphabet");
      v = (v << 6) | static_cast<uint32_t>(d);
    }
    // The bits that padding leaves over must be zero, so that each byte sequence has just one
    // accepted spelling. "TQ==" gives v = 0x4d0000 and passes; "TR==" gives 0x4d1000, which would
    // decode to the same byte, and is refused.
    if ((pad == 1 && (v & 0xff) != 0) || (pad == 2 && (v & 0xffff) != 0)) {
      throw CodecError("non-zero Base64 padding bits");
    }
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    if (pad < 2) out.push_back(static_cast<std::uint8_t>(v >> 8));
    if (pad < 1) out.push_back(static_cast<std::uint8_t>(v));
  }
  return out;
}

std::uint32_t Crc32(std::span<const std::uint8_t> data) {
  uLong crc = crc32(0L, Z_NULL, 0);
  std::size_t done = 0;
  while (done < data.size()) {
    // zlib takes its length as a uInt, which may be narrower than size_t, so large input goes in
    // pieces of at most 1 GiB, each continuing the running value. Empty input yields 0.
    const auto n = static_cast<uInt>(std::min<std::size_t>(data.size() - done, 1u << 30));
    crc = crc32(crc, data.data() + done, n);
    done += n;
  }
  return static_cast<std::uint32_t>(crc);
}

Bytes Inflate(std::span<const std::uint8_t> data, std::size_t maxSize, std::size_t chunkSize) {
  // A size of 0 would never feed or drain anything; the upper bound keeps the working buffer at 1
  // MiB or less.
  chunkSize = std::clamp<std::size_t>(chunkSize, 64, 1u << 20);
  z_stream stream{};
  // 15 is the largest window; adding 32 makes zlib detect a zlib or gzip header by itself.
  if (inflateInit2(&stream, 15 + 32) != Z_OK) throw CodecError("inflate initialisation failed");
  Bytes out;
  std::vector<std::uint8_t> chunk(chunkSize);
  std::size_t fed = 0;
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    // New input is handed over only once the last piece is used up, since a full output chunk can
    // leave some of it unread.
    if (stream.avail_in == 0 && fed < data.size()) {
      const std::size_t n = std::min(chunkSize, data.size() - fed);
      stream.next_in = const_cast<Bytef*>(data.data() + fed);
      stream.avail_in = static_cast<uInt>(n);
      fed += n;
    }
    stream.next_out = chunk.data();
    stream.avail_out = static_cast<uInt>(chunk.size());
    status = inflate(&stream, Z_NO_FLUSH);
    // The output chunk is empty before each call and input is refilled when there is some, so
    // Z_BUF_ERROR here means that the input ran out before the stream ended.
    if (status != Z_OK && status != Z_STREAM_END) {
      inflateEnd(&stream);
      throw CodecError(status == Z_BUF_ERROR ? "compressed stream is truncated" : "compressed stream is damaged");
    }
    const std::size_t produced = chunk.size() - stream.avail_out;
    // Checked before appending, so the result never grows past maxSize, and at most one further
    // chunk is inflated to find out.
    if (out.size() + produced > maxSize) {
      inflateEnd(&stream);
      throw CodecError("inflated data exceeds its size limit");
    }
    out.insert(out.end(), chunk.data(), chunk.data() + produced);
    // The last input was consumed without completing the stream or producing output, so another
    // round has nothing to work on.
    if (status == Z_OK && stream.avail_in == 0 && fed == data.size() && produced == 0) {
      inflateEnd(&stream);
      throw CodecError("compressed stream is truncated");
    }
  }
  inflateEnd(&stream);
  return out;
}

Bytes Deflate(std::span<const std::uint8_t> data, int level) {
  // The worst-case size for this input, so one call is enough. compress2 replaces it with the size
  // actually written, to which the buffer is then cut.
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  Bytes out(size);
  if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), level) != Z_OK) {
    throw CodecError("deflate failed");
  }
  out.resize(size);
  return out;
}

// Owns the libzip handles. A non-null archive is one that still has to be discarded, so whoever
// closes or discards it must also set it to null, or the destructor would release it twice.
struct ZipWriter::Impl {
  int level = 9;
  zip_source_t* buffer = nullptr;
  zip_t* archive = nullptr;
  std::set<std::string> names;
  bool finished = false;

  ~Impl() {
    if (archive) zip_discard(archive);
    if (buffer) zip_source_free(buffer);
  }
};

ZipWriter::ZipWriter(int compressionLevel) : impl_(std::make_unique<Impl>()) {
  impl_->level = compressionLevel;
  zip_error_t error;
  zip_error_init(&error);
  impl_->buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!impl_->buffer) throw CodecError(ZipMessage("zip buffer", &error));
  // The archive takes over one reference to the buffer. This second one belongs to Impl and keeps
  // the written bytes readable after zip_close has released the archive's.
  zip_source_keep(impl_->buffer);
  impl_->archive = zip_open_from_source(impl_->buffer, ZIP_TRUNCATE, &error);
  if (!impl_->archive) throw CodecError(ZipMessage("zip writer", &error));
  zip_error_fini(&error);
}

ZipWriter::~ZipWriter() = default;

void ZipWriter::Add(const std::string& name, std::span<const std::uint8_t> content, std::time_t modified) {
  if (impl_->finished) throw CodecError("zip archive already finished");
  if (!impl_->names.insert(name).second) throw CodecError("duplicate zip entry " + name);
  // libzip reads the content when the archive closes, so it gets its own copy.
  // (An empty buffer is not freed by libzip, so none is made for an empty entry.)
  void* copy = nullptr;
  if (!content.empty()) {
    copy = std::malloc(content.size());
    if (!copy) throw CodecError("out of memory");
    std::memcpy(copy, content.data(), content.size());
  }
  // The last argument makes libzip free the copy along with the source, so from here on the copy
  // must not be freed separately.
  zip_source_t* source = zip_source_buffer(impl_->archive, copy, content.size(), copy ? 1 : 0);
  if (!source) {
    std::free(copy);
    throw CodecError(ZipMessage("zip entry source", impl_->archive));
  }
  const zip_int64_t index = zip_file_add(impl_->archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  // The archive owns the source only when the add succeeds; after a failure it is still ours to
  // free, and the copy goes with it.
  if (index < 0) {
    zip_source_free(source);
    throw CodecError(ZipMessage("zip entry", impl_->archive));
  }
  const auto i = static_cast<zip_uint64_t>(index);
  const zip_int32_t method = impl_->level == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
  // Out-of-range levels are pulled into 1 to 9: 12 becomes 9 and -3 becomes 1. Only an exact 0
  // stores.
  const auto level = static_cast<zip_uint32_t>(impl_->level == 0 ? 0 : std::clamp(impl_->level, 1, 9));
  if (zip_set_file_compression(impl_->archive, i, method, level) != 0 ||
      zip_file_set_mtime(impl_->archive, i, modified, 0) != 0) {
    throw CodecError(ZipMessage("zip entry attributes", impl_->archive));
  }
}

Bytes ZipWriter::Finish() {
  if (impl_->finished) throw CodecError("zip archive already finished");
  // Set before any work, so a Finish that throws cannot be repeated and no entry can be added
  // after it.
  impl_->finished = true;
  if (impl_->names.empty()) {
    zip_discard(impl_->archive);
    impl_->archive = nullptr;
    return EmptyArchive();
  }
  // Entry contents are read and compressed here, not in Add. A failed close leaves the archive
  // open, so the pointer stays set for the destructor to discard.
  if (zip_close(impl_->archive) != 0) {
    std::string message = ZipMessage("zip close", impl_->archive);
    throw CodecError(message);
  }
  impl_->archive = nullptr;
  zip_source_t* src = impl_->buffer;
  if (zip_source_open(src) != 0) throw CodecError("zip buffer cannot be read");
  Bytes out;
  std::array<std::uint8_t, 65536> chunk{};
  for (;;) {
    const zip_int64_t n = zip_source_read(src, chunk.data(), chunk.size());
    if (n < 0) {
      zip_source_close(src);
      throw CodecError("zip buffer cannot be read");
    }
    if (n == 0) break;
    out.insert(out.end(), chunk.data(), chunk.data() + n);
  }
  zip_source_close(src);
  return out;
}

// The archive reads straight from data, so data must neither change nor move while the archive is
// open. The destructor body discards the archive before the members are destroyed.
struct ZipReader::Impl {
  Bytes data;
  zip_t* archive = nullptr;
  std::vector<Entry> entries;
  ~Impl() {
    if (archive) zip_discard(archive);
  }
};

ZipReader::ZipReader(std::span<const std::uint8_t> archive) : impl_(std::make_unique<Impl>()) {
  // libzip takes zero bytes for an empty archive; a real one has at least its end record.
  if (archive.empty()) throw CodecError("zip archive: no data");
  impl_->data.assign(archive.begin(), archive.end());
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(impl_->data.data(), impl_->data.size(), 0, &error);
  if (!source) throw CodecError(ZipMessage("zip buffer", &error));
  impl_->archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  // As with adding an entry, a source that was not taken over is still the caller's to free.
  if (!impl_->archive) {
    zip_source_free(source);
    throw CodecError(ZipMessage("zip archive", &error));
  }
  zip_error_fini(&error);
  const zip_int64_t count = zip_get_num_entries(impl_->archive, 0);
  std::set<std::string> seen;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(impl_->archive, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
      throw CodecError(ZipMessage("zip entry", impl_->archive));
    }
    Entry e;
    e.name = st.name;
    // Fields the directory does not supply are reported as 0.
    e.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    e.compressedSize = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
    e.modified = (st.valid & ZIP_STAT_MTIME) ? st.mtime : 0;
    // Names identify entries in Has and Read, so an archive that repeats one is refused as a
    // whole.
    if (!seen.insert(e.name).second) throw CodecError("duplicate zip entry " + e.name);
    impl_->entries.push_back(std::move(e));
  }
}

ZipReader::~ZipReader() = default;

const std::vector<ZipReader::Entry>& ZipReader::Entries() const { return impl_->entries; }

bool ZipReader::Has(const std::string& name) const {
  for (const auto& e : impl_->entries) {
    if (e.name == name) return true;
  }
  return false;
}

Bytes ZipReader::Read(const std::string& name, std::size_t maxSize) const {
  const zip_int64_t index = zip_name_locate(impl_->archive, name.c_str(), ZIP_FL_ENC_RAW);
  if (index < 0) throw CodecError("zip entry " + name + " is absent");
  const auto i = static_cast<zip_uint64_t>(index);
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(impl_->archive, i, 0, &st) != 0) throw CodecError(ZipMessage("zip entry", impl_->archive));
  // Refuses an entry by its stated size before opening it; the loop below applies the limit again
  // to the bytes produced.
  if ((st.valid & ZIP_STAT_SIZE) && st.size > maxSize) {
    throw CodecError("zip entry " + name + " exceeds its size limit");
  }
  zip_file_t* file = zip_fopen_index(impl_->archive, i, 0);
  if (!file) throw CodecError(ZipMessage("zip entry", impl_->archive));
  Bytes out;
  std::array<std::uint8_t, 16384> chunk{};
  for (;;) {
    const zip_int64_t n = zip_fread(file, chunk.data(), chunk.size());
    if (n < 0) {
      std::string message = std::string("zip entry ") + name + ": " + zip_file_strerror(file);
      zip_fclose(file);
      throw CodecError(message);
    }
    if (n == 0) break;
    // The directory's size is not trusted: the limit holds for what actually inflates.
    if (out.size() + static_cast<std::size_t>(n) > maxSize) {
      zip_fclose(file);
      throw CodecError("zip entry " + name + " exceeds its size limit");
    }
    out.insert(out.end(), chunk.data(), chunk.data() + n);
  }
  // Closing can also report an error in the entry, so the content is returned only after it
  // succeeds.
  if (zip_fclose(file) != 0) throw CodecError("zip entry " + name + " is damaged");
  return out;
}

}  // namespace platform::codec
