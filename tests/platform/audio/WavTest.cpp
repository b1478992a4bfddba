/*
 * WAV files are assembled in memory and passed to AudioClip::FromWav, which must return a clip or
 * a null pointer with a reason. The helpers nest: Fmt fills a format body, Chunk adds an id and
 * size, and Riff wraps the chunks, so a case can spoil one field and leave the rest consistent.
 * Later tests cut and damage a good file, then take clips through the encoder and a file on disk.
 */
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"

namespace {

using platform::audio::AudioClip;

// Writes the low byte first by shifting, so the output is little-endian on any host: 0x12345678
// becomes 78 56 34 12.
void Put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& s, uint32_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>((v >> 8) & 0xFF));
}
// The id must have four characters, which is why "fmt " keeps its trailing space. The declared
// size leaves out the pad byte: the body "abc" declares 3 but the chunk takes 4 + 4 + 3 + 1 = 12
// bytes.
std::string Chunk(const char* id, const std::string& body) {
  std::string c(id, 4);
  Put32(c, static_cast<uint32_t>(body.size()));
  c += body;
  if (body.size() & 1) c.push_back('\0');
  return c;
}
// Gives the 16-byte body of a plain format chunk. A negative blockAlign derives the block size, so
// two channels of 16 bits give 4. Sizes that are not whole bytes need an explicit value, because
// the division rounds down: 12 bits would give 1 and 4 bits would give 0.
std::string Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, int blockAlign = -1) {
  std::string f;
  const uint16_t align = blockAlign >= 0 ? static_cast<uint16_t>(blockAlign) : static_cast<uint16_t>(channels * bits / 8);
  Put16(f, tag);
  Put16(f, channels);
  Put32(f, rate);
  Put32(f, rate * align);
  Put16(f, align);
  Put16(f, bits);
  return f;
}
// The extensible header of a PCM or float sub-format.
std::string FmtExtensible(uint16_t subTag, uint16_t channels, uint32_t rate, uint16_t bits) {
  std::string f = Fmt(0xFFFE, channels, rate, bits);
  // Size of the extension that follows: 2 + 4 + 2 + 14 = 22 bytes, making the whole body 40.
  Put16(f, 22);
  Put16(f, bits);
  Put32(f, 0);
  Put16(f, subTag);
  const unsigned char tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
  f.append(reinterpret_cast<const char*>(tail), sizeof tail);
  return f;
}
std::string Riff(const std::string& chunks) {
  std::string r = "RIFF";
  // The RIFF size leaves out the first eight bytes, so it counts the 4 of "WAVE" plus the chunks.
  Put32(r, static_cast<uint32_t>(4 + chunks.size()));
  return r + "WAVE" + chunks;
}
// Takes ints so that values above 127 can be listed in braces without a narrowing error.
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v & 0xFF));
  return s;
}

// A frame holds one sample for each channel, so a stereo case with 2 frames has 4 values in its
// data.
struct GoodCase {
  const char* what;
  std::string fmt;
  std::string data;
  int rate;
  int channels;
  int64_t frames;
  std::vector<float> first;  // leading samples, interleaved
};

TEST(Wav, ReadsEveryPlainFormat) {
  float half = 0.5f;
  std::string f32;
  for (float v : {half, -half}) {
    // Copies the bit pattern instead of converting the value, then lets Put32 fix the byte order.
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    Put32(f32, bits);
  }
  std::string f64;
  double quarter = -0.25;
  uint64_t b64;
  std::memcpy(&b64, &quarter, 8);
  // Low half first, so the eight bytes form one little-endian double.
  Put32(f64, static_cast<uint32_t>(b64));
  Put32(f64, static_cast<uint32_t>(b64 >> 32));
  // Integers scale by their full negative range: 16-bit 0x4000 is 16384 / 32768 = 0.5. Eight-bit
  // samples are unsigned around 128, so 255 gives 127 / 128 and 0 gives -1. In the last case 5
  // bytes hold one 4-byte frame and the odd byte is dropped.
  const std::vector<GoodCase> cases = {
      {"8-bit mono", Fmt(1, 1, 8000, 8), Bytes({128, 255, 0}), 8000, 1, 3, {0.0f, 127 / 128.0f, -1.0f}},
      {"16-bit stereo", Fmt(1, 2, 44100, 16), Bytes({0x00, 0x40, 0x00, 0xC0, 0xFF, 0x7F, 0x00, 0x80}), 44100, 2, 2,
       {0.5f, -0.5f, 32767 / 32768.0f, -1.0f}},
      {"24-bit mono", Fmt(1, 1, 48000, 24), Bytes({0x00, 0x00, 0x40, 0x00, 0x00, 0xC0}), 48000, 1, 2, {0.5f, -0.5f}},
      {"32-bit int mono", Fmt(1, 1, 22050, 32), Bytes({0, 0, 0, 0x40}), 22050, 1, 1, {0.5f}},
      {"32-bit float stereo", Fmt(3, 2, 32000, 32), f32, 32000, 2, 1, {0.5f, -0.5f}},
      {"64-bit float mono", Fmt(3, 1, 11025, 64), f64, 11025, 1, 1, {-0.25f}},
      {"extensible 16-bit", FmtExtensible(1, 1, 16000, 16), Bytes({0x00, 0x40}), 16000, 1, 1, {0.5f}},
      {"extensible float", FmtExtensible(3, 2, 32000, 32), f32, 32000, 2, 1, {0.5f, -0.5f}},
      {"partial last frame dropped", Fmt(1, 2, 8000, 16), Bytes({0x00, 0x40, 0x00, 0x40, 0x01}), 8000, 2, 1, {0.5f, 0.5f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    // An odd-sized chunk before the format, with its pad byte, is skipped.
    const auto clip = AudioClip::FromWav(Riff(Chunk("LIST", "abc") + Chunk("fmt ", c.fmt) + Chunk("data", c.data)), "T", &error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->Name(), "T");
    EXPECT_EQ(clip->Frequency(), c.rate);
    EXPECT_EQ(clip->Channels(), c.channels);
    // Samples() counts frames, not single values, whatever the number of channels.
    EXPECT_EQ(clip->Samples(), c.frames);
    EXPECT_DOUBLE_EQ(clip->Length(), static_cast<double>(c.frames) / c.rate);
    for (size_t i = 0; i < c.first.size(); ++i) EXPECT_NEAR(clip->Data()[i], c.first[i], 1e-6) << i;
  }
}

TEST(Wav, RefusesBrokenAndUnsupportedFilesWithTheReason) {
  const std::string data = Chunk("data", Bytes({0, 0, 0, 0}));
  const std::string pcm16 = Chunk("fmt ", Fmt(1, 1, 8000, 16));
  std::string truncatedData = Riff(pcm16 + data);
  // Cuts the last body byte while the chunk still declares 4, leaving 3 present.
  truncatedData.resize(truncatedData.size() - 1);
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  // The truncated header keeps 30 bytes: 12 of RIFF header and 8 of chunk header leave 10 of the
  // 16 format bytes.
  const std::vector<Case> cases = {
      {"empty", "", "not a RIFF/WAVE file"},
      {"other RIFF", "RIFF\4\0\0\0AVI ", "not a RIFF/WAVE file"},
      {"truncated data", truncatedData, "truncated: chunk 'data' declares 4 bytes, 3 present"},
      {"truncated header", Riff(pcm16).substr(0, 30), "truncated: chunk 'fmt ' declares 16 bytes, 10 present"},
      {"no data chunk", Riff(pcm16), "truncated: no data chunk"},
      {"no fmt chunk", Riff(data), "no fmt chunk"},
      {"short fmt", Riff(Chunk("fmt ", Fmt(1, 1, 8000, 16).substr(0, 14)) + data), "fmt chunk of 14 bytes is too short"},
      {"ADPCM", Riff(Chunk("fmt ", Fmt(2, 1, 8000, 4, 1)) + data), "unsupported WAV format tag 2 (only PCM and IEEE float)"},
      {"mu-law", Riff(Chunk("fmt ", Fmt(7, 1, 8000, 8)) + data), "unsupported WAV format tag 7"},
      {"12-bit PCM", Riff(Chunk("fmt ", Fmt(1, 1, 8000, 12, 2)) + data), "unsupported PCM sample size of 12 bits"},
      {"16-bit float", Riff(Chunk("fmt ", Fmt(3, 1, 8000, 16)) + data), "unsupported float sample size of 16 bits"},
      {"no channels", Riff(Chunk("fmt ", Fmt(1, 0, 8000, 16, 2)) + data), "unsupported channel count 0"},
      {"nine channels", Riff(Chunk("fmt ", Fmt(1, 9, 8000, 16)) + data), "unsupported channel count 9"},
      {"rate 0", Riff(Chunk("fmt ", Fmt(1, 1, 0, 16)) + data), "unsupported sample rate 0"},
      {"block size", Riff(Chunk("fmt ", Fmt(1, 2, 8000, 16, 2)) + data), "block size 2 does not match 2 channels of 16 bits"},
      {"extensible ADPCM", Riff(Chunk("fmt ", FmtExtensible(2, 1, 8000, 16)) + data), "unsupported WAV format tag 2"},
      {"no samples", Riff(pcm16 + Chunk("data", "")), "no samples"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_EQ(AudioClip::FromWav(c.bytes, "SE0042", &error), nullptr);
    // A substring match, so a case may give just the start of its message.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    // rfind from position 0 tests for a prefix: each reason starts with the clip's name.
    EXPECT_EQ(error.rfind("SE0042: ", 0), 0u) << error;
  }
}

// Every cut of a file and every flipped byte of its header gives a clip or a reason,
// never a read past the bytes (the sanitizer pass runs this suite).
TEST(Wav, AnyCutOrDamagedHeaderIsReadSafely) {
  std::string extra = Chunk("LIST", "info");
  // The file is 140 bytes: 12 for RIFF, 12 for LIST, 48 for the format chunk and 68 for the data
  // chunk, whose 60 bytes are ten frames of 6.
  const std::string good = Riff(extra + Chunk("fmt ", FmtExtensible(1, 2, 8000, 24)) + Chunk("data", std::string(60, '\x11')));
  // Stops before the full length, so even a file short of one byte must be refused.
  for (size_t n = 0; n < good.size(); ++n) {
    std::string error;
    const auto clip = AudioClip::FromWav(good.substr(0, n), "cut", &error);
    EXPECT_EQ(clip, nullptr) << n;
    EXPECT_FALSE(error.empty()) << n;
  }
  // The first 80 bytes are 12 + 12 + 48 + 8, which reaches to the end of the data chunk's header.
  for (size_t i = 0; i < 80; ++i) {
    // In the top byte of a size field, 0xFF and 0x7F declare lengths far beyond the file.
    for (int value : {0x00, 0xFF, 0x7F}) {
      std::string damaged = good;
      damaged[i] = static_cast<char>(value);
      std::string error;
      const auto clip = AudioClip::FromWav(damaged, "damaged", &error);
      // Either outcome passes, since damage inside the skipped LIST body leaves a readable file.
      EXPECT_TRUE(clip != nullptr || !error.empty()) << i;
    }
  }
  std::string error;
  // The untouched file loads, so the refusals above come from the cuts.
  EXPECT_NE(AudioClip::FromWav(good, "good", &error), nullptr) << error;
}

TEST(Wav, EncodedClipsReadBackAndFilesLoadByPath) {
  const std::vector<float> samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f};
  const std::string bytes = platform::audio::EncodeWav16(22050, 2, samples);
  std::string error;
  const auto clip = AudioClip::FromWav(bytes, "Tone", &error);
  ASSERT_NE(clip, nullptr) << error;
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->Samples(), 3);
  const std::vector<float> expected = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.0f};  // clamped
  // Allows one 16-bit step. Full scale is stored as 32767 and reads back as 32767 / 32768,
  // slightly under 1.
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(clip->Data()[i], expected[i], 1.0 / 32767) << i;

  const auto path = std::filesystem::path(ORVANE_BINARY_DIR) / "tests" / "wav_test_BGM0009.wav";
  {
    // The enclosing block closes the stream, and so flushes it, before the file is loaded. Binary
    // mode keeps newline bytes unchanged.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
  }
  const auto loaded = AudioClip::LoadWavFile(path, &error);
  ASSERT_NE(loaded, nullptr) << error;
  EXPECT_EQ(loaded->Name(), "wav_test_BGM0009");  // the file name without extension
  std::filesystem::remove(path);
  EXPECT_EQ(AudioClip::LoadWavFile(path, &error), nullptr);
  EXPECT_NE(error.find("cannot be read"), std::string::npos);

  // Three values cannot fill frames of two channels.
  EXPECT_EQ(AudioClip::Create("odd", 8000, 2, {0.1f, 0.2f, 0.3f}, &error), nullptr);
  EXPECT_NE(error.find("not whole frames"), std::string::npos) << error;
}

}  // namespace
