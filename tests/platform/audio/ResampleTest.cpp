#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/Resample.h"

namespace {

using namespace platform::audio;

AudioClipPtr Ramp(int frequency, int channels, int frames) {
  std::vector<float> samples;
  for (int f = 0; f < frames; ++f) {
    for (int c = 0; c < channels; ++c) samples.push_back((c == 0 ? 1.0f : -1.0f) * static_cast<float>(f) / frames);
  }
  std::string error;
  return AudioClip::Create("ramp", frequency, channels, std::move(samples), &error);
}

TEST(Resample, PitchShortensAndRateAndChannelsConvert) {
  const auto mono = Ramp(1000, 1, 100);
  struct Case {
    const char* what;
    int rate;
    int channels;
    float pitch;
    size_t frames;
  };
  for (const Case& c : std::vector<Case>{{"same format", 1000, 1, 1.0f, 100},
                                         {"twice as fast", 1000, 1, 2.0f, 50},
                                         {"half speed", 1000, 1, 0.5f, 200},
                                         {"to a faster device, stereo", 2000, 2, 1.0f, 200},
                                         {"both", 3000, 2, 1.5f, 200}}) {
    SCOPED_TRACE(c.what);
    const auto out = Resample(*mono, c.rate, c.channels, c.pitch);
    ASSERT_EQ(out.size(), c.frames * static_cast<size_t>(c.channels));
    // The ramp is kept: sample i of the copy is the clip at i * step.
    const double step = 1000.0 * c.pitch / c.rate;
    for (size_t i = 0; i < c.frames; i += 7) {
      const double expected = std::min(i * step, 99.0) / 100.0 * 32767.0;
      for (int ch = 0; ch < c.channels; ++ch) EXPECT_NEAR(out[i * c.channels + ch], expected, 2.0) << i;
    }
  }
  // Stereo to mono takes the mean; here the channels cancel.
  const auto stereo = Ramp(1000, 2, 10);
  for (int16_t s : Resample(*stereo, 1000, 1, 1.0f)) EXPECT_EQ(s, 0);
  // Stereo to four channels repeats left, right.
  const auto quad = Resample(*stereo, 1000, 4, 1.0f);
  EXPECT_EQ(quad[4 * 5 + 2], quad[4 * 5 + 0]);
  EXPECT_EQ(quad[4 * 5 + 3], quad[4 * 5 + 1]);
  EXPECT_LT(quad[4 * 5 + 1], 0);
}

TEST(ResampleCache, OneCopyPerClipAndPitch) {
  ResampleCache cache(2000, 2);
  const auto a = Ramp(1000, 1, 100);
  const auto b = Ramp(1000, 1, 100);
  const auto a1 = cache.Get(a, 1.0f);
  ASSERT_NE(a1, nullptr);
  EXPECT_EQ(a1->Frames(), 200);
  EXPECT_EQ(a1->channels, 2);
  EXPECT_EQ(cache.Get(a, 1.0f), a1);
  EXPECT_EQ(cache.Get(a, 1.0004f), a1);  // the same to a thousandth
  EXPECT_EQ(cache.Conversions(), 1u);

  const auto a2 = cache.Get(a, 2.0f);
  EXPECT_NE(a2, a1);
  EXPECT_EQ(a2->Frames(), 100);
  EXPECT_FLOAT_EQ(a2->pitch, 2.0f);
  EXPECT_NE(cache.Get(b, 1.0f), a1);  // an equal clip is still another clip
  EXPECT_EQ(cache.Conversions(), 3u);
  EXPECT_EQ(cache.Size(), 3u);

  // Nothing to render: no clip, or a pitch too low to copy.
  EXPECT_EQ(cache.Get(nullptr, 1.0f), nullptr);
  EXPECT_EQ(cache.Get(a, 0.0f), nullptr);
  EXPECT_EQ(cache.Get(a, kMinRenderedPitch / 2), nullptr);
  EXPECT_EQ(cache.Size(), 3u);
}

TEST(ResampleCache, DropsCopiesOfReleasedClipsFirstThenTheLeastRecentlyUsed) {
  ResampleCache cache(1000, 1, 2);
  auto kept = Ramp(1000, 1, 10);
  auto released = Ramp(1000, 1, 10);
  const auto keptCopy = cache.Get(kept, 1.0f);
  cache.Get(released, 1.0f);
  released.reset();
  cache.Get(kept, 2.0f);  // over capacity: the released clip's copy goes, not the older one
  EXPECT_EQ(cache.Size(), 2u);
  EXPECT_EQ(cache.Get(kept, 1.0f), keptCopy);
  EXPECT_EQ(cache.Conversions(), 3u);

  auto other = Ramp(1000, 1, 10);
  cache.Get(other, 1.0f);  // now pitch 2 is the least recently used
  EXPECT_EQ(cache.Size(), 2u);
  EXPECT_EQ(cache.Get(kept, 1.0f), keptCopy);
  cache.Get(kept, 2.0f);
  EXPECT_EQ(cache.Conversions(), 5u);  // pitch 2 was made again
  EXPECT_NE(keptCopy, nullptr);        // a copy in use outlives its entry
  EXPECT_EQ(keptCopy->Frames(), 10);
}

}  // namespace
