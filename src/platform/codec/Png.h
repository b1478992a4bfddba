#pragma once
// PNG images of 8-bit RGBA pixels, rows top first: written for screenshots, and read
// back (the files EncodePng writes: unfiltered, not interlaced) by tests and tools.
#include <cstdint>
#include <span>

#include "platform/codec/Codec.h"

namespace platform::codec {

// rgba holds width * height * 4 bytes; throws CodecError when it does not.
Bytes EncodePng(std::span<const std::uint8_t> rgba, int width, int height);

struct PngImage {
  int width = 0;
  int height = 0;
  Bytes rgba;
  // The pixel at (x, y), y counted from the top.
  std::uint32_t Pixel(int x, int y) const;
};
// Throws CodecError for a damaged file, another pixel format, or more than maxPixels.
PngImage DecodePng(std::span<const std::uint8_t> png, std::size_t maxPixels = 64u << 20);

}  // namespace platform::codec
