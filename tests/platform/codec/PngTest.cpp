#include <gtest/gtest.h>

#include "platform/codec/Png.h"

namespace {

using namespace platform::codec;

TEST(Png, PixelsComeBackAsTheyWentInAndDamageIsRefused) {
  Bytes rgba;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) rgba.insert(rgba.end(), {uint8_t(x * 50), uint8_t(y * 100), 7, uint8_t(255 - x)});
  Bytes png = EncodePng(rgba, 5, 3);
  PngImage image = DecodePng(png);
  EXPECT_EQ(image.width, 5);
  EXPECT_EQ(image.height, 3);
  EXPECT_EQ(image.rgba, rgba);
  EXPECT_EQ(image.Pixel(4, 2), 0xc8c807fbu);

  EXPECT_THROW(EncodePng(rgba, 4, 3), CodecError);  // the pixels do not match the size
  EXPECT_THROW(DecodePng(png, 14), CodecError);     // more pixels than allowed
  Bytes flipped = png;
  flipped[40] ^= 0x01;  // inside a chunk: its checksum no longer matches
  EXPECT_THROW(DecodePng(flipped), CodecError);
  EXPECT_THROW(DecodePng(Bytes(png.begin(), png.begin() + 30)), CodecError);
  EXPECT_THROW(DecodePng(Bytes{1, 2, 3}), CodecError);
}

}  // namespace
