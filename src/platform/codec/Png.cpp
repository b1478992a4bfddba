/*
 * Writes and reads one narrow kind of PNG: 8-bit RGBA, no interlace, each row with filter 0.
 * EncodePng puts a filter byte before each row, deflates the result and wraps it in checksummed
 * chunks. DecodePng walks the chunks, gathers the compressed data and inflates it under a limit
 * computed from the header. Failures throw CodecError.
 */
#include "platform/codec/Png.h"

#include <zlib.h>

#include <cstring>
#include <string>

namespace platform::codec {
namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// PNG integers are big-endian, whatever the machine's order: 258 is written as 00 00 01 02.
void PutU32(Bytes& v, std::uint32_t x) {
  for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<std::uint8_t>(x >> s));
}

std::uint32_t GetU32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The length counts the data alone, while the checksum covers the type and the data; start marks
// where that range begins.
void PutChunk(Bytes& png, const char* type, const Bytes& data) {
  PutU32(png, static_cast<std::uint32_t>(data.size()));
  const size_t start = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  PutU32(png, static_cast<std::uint32_t>(crc32(0, png.data() + start, static_cast<uInt>(png.size() - start))));
}

}  // namespace

Bytes EncodePng(std::span<const std::uint8_t> rgba, int width, int height) {
  // Widened before multiplying, since width * height * 4 can overflow an int.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
    throw CodecError("png: the pixels do not match " + std::to_string(width) + "x" + std::to_string(height));
  const size_t row = static_cast<size_t>(width) * 4;
  Bytes raw;
  raw.reserve(static_cast<size_t>(height) * (row + 1));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // filter: none
    raw.insert(raw.end(), rgba.begin() + static_cast<ptrdiff_t>(y * row), rgba.begin() + static_cast<ptrdiff_t>((y + 1) * row));
  }
  Bytes png(kSignature, kSignature + 8);
  Bytes header;
  PutU32(header, static_cast<std::uint32_t>(width));
  PutU32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, no filter set, no interlace
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", Deflate(raw, 6));
  PutChunk(png, "IEND", {});
  return png;
}

// Red lands in the top byte and alpha in the lowest: bytes 11 22 33 44 (hex) give 0x11223344. The
// coordinates must lie inside the image.
std::uint32_t PngImage::Pixel(int x, int y) const {
  const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return (std::uint32_t{rgba[at]} << 24) | (std::uint32_t{rgba[at + 1]} << 16) | (std::uint32_t{rgba[at + 2]} << 8) |
         rgba[at + 3];
}

PngImage DecodePng(std::span<const std::uint8_t> png, std::size_t maxPixels) {
  if (png.size() < 8 || std::memcmp(png.data(), kSignature, 8) != 0) throw CodecError("png: no PNG signature");
  PngImage image;
  Bytes packed;
  size_t at = 8;
  bool ended = false;
  while (!ended) {
    // A chunk takes 12 bytes besides its data: length, type and checksum. Since at never passes
    // the end, the subtraction cannot wrap. A file without IEND ends up here as well.
    if (png.size() - at < 12) throw CodecError("png: truncated chunk");
    const std::uint32_t length = GetU32(png.data() + at);
    if (length > png.size() - at - 12) throw CodecError("png: chunk longer than the file");
    const std::uint8_t* type = png.data() + at + 4;
    const std::uint8_t* data = type + 4;
    const std::uint32_t crc = GetU32(data + length);
    if (crc32(0, type, static_cast<uInt>(length + 4)) != crc) throw CodecError("png: chunk checksum mismatch");
    if (std::memcmp(type, "IHDR", 4) == 0) {
      if (length != 13) throw CodecError("png: bad header");
      image.width = static_cast<int>(GetU32(data));
      image.height = static_cast<int>(GetU32(data + 4));
      if (data[8] != 8 || data[9] != 6 || data[12] != 0) throw CodecError("png: only 8-bit RGBA without interlace is read");
      // A dimension above the int range turns negative in the cast and is refused here. maxPixels
      // bounds the memory used later.
      if (image.width <= 0 || image.height <= 0 ||
          static_cast<size_t>(image.width) * static_cast<size_t>(image.height) > maxPixels)
        throw CodecError("png: size out of range");
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      // The compressed stream may be split over several IDAT chunks, so they are joined before
      // inflating. Chunks of other types are checked and skipped.
      packed.insert(packed.end(), data, data + length);
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      ended = true;
    }
    at += 12 + length;
  }
  // An accepted header has a positive width, so 0 means none was seen.
  if (image.width == 0) throw CodecError("png: no header");
  const size_t row = static_cast<size_t>(image.width) * 4;
  // One filter byte per row: a 2x2 image needs (8 + 1) * 2 = 18 bytes. Inflate throws on more, the
  // check after it on fewer.
  const size_t expected = (row + 1) * static_cast<size_t>(image.height);
  Bytes raw = Inflate(packed, expected);
  if (raw.size() != expected) throw CodecError("png: pixel data of the wrong size");
  image.rgba.reserve(row * static_cast<size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t* line = raw.data() + static_cast<size_t>(y) * (row + 1);
    if (line[0] != 0) throw CodecError("png: filtered rows are not read");
    image.rgba.insert(image.rgba.end(), line + 1, line + 1 + row);
  }
  return image;
}

}  // namespace platform::codec
