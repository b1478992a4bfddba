/*
 * Decodes WAV bytes into immutable clips of interleaved float samples and encodes such samples
 * back to 16-bit WAV. LoadWavFile reads a file whole and hands it to FromWav, which walks the
 * chunks, checks the format with ReadFormat, converts each value with Sample and ends in Create.
 * Create is the one place that constructs a clip, so its limits hold for decoded and generated
 * sound alike. Failures come back as null or false with the reason in an optional error string.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

namespace platform::audio {

namespace {

// Atomic, so clips made on different threads still get distinct ids. Counting starts at 1, so no
// clip is given 0 at the start.
std::atomic<uint64_t> nextClipId{1};

// Always returns false, so a check can report and leave in one statement. A null error means the
// caller doesn't want the reason.
bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

// Assembled byte by byte as little-endian, so neither the host's byte order nor the alignment of p
// matters. The widening comes before the shift because p[3] << 24 on a promoted int could run into
// the sign bit.
uint32_t U32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
// The tail of the extensible sub-format GUIDs; their first two bytes are the format tag.
constexpr unsigned char kGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                         0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

struct Format {
  uint16_t tag = 0;
  int channels = 0;
  int rate = 0;
  int blockAlign = 0;
  int bits = 0;
};

// Takes the body of a fmt chunk, without its 8-byte header. *out is written only once every check
// has passed.
bool ReadFormat(const unsigned char* p, uint32_t size, Format* out, std::string* error) {
  if (size < 16) return Fail(error, "fmt chunk of " + std::to_string(size) + " bytes is too short (16 needed)");
  Format f;
  f.tag = U16(p);
  f.channels = U16(p + 2);
  // Stays unsigned until the range check below; a huge rate cast to int first could turn negative.
  const uint32_t rate = U32(p + 4);
  f.blockAlign = U16(p + 12);
  f.bits = U16(p + 14);
  // The real format tag sits in the first two bytes of the sub-format GUID. Once it replaces the
  // extensible tag, the checks below treat both header kinds the same.
  if (f.tag == kFormatExtensible) {
    if (size < 40) return Fail(error, "extensible fmt chunk of " + std::to_string(size) + " bytes is too short (40 needed)");
    const unsigned char* guid = p + 24;
    if (std::memcmp(guid + 2, kGuidTail, sizeof kGuidTail) != 0) return Fail(error, "unsupported extensible sub-format");
    f.tag = U16(guid);
  }
  if (f.tag != kFormatPcm && f.tag != kFormatFloat) {
    return Fail(error, "unsupported WAV format tag " + std::to_string(f.tag) + " (only PCM and IEEE float)");
  }
  if (f.tag == kFormatPcm && f.bits != 8 && f.bits != 16 && f.bits != 24 && f.bits != 32) {
    return Fail(error, "unsupported PCM sample size of " + std::to_string(f.bits) + " bits (8, 16, 24 or 32)");
  }
  if (f.tag == kFormatFloat && f.bits != 32 && f.bits != 64) {
    return Fail(error, "unsupported float sample size of " + std::to_string(f.bits) + " bits (32 or 64)");
  }
  if (f.channels < 1 || f.channels > AudioClip::kMaxChannels) {
    return Fail(error, "unsupported channel count " + std::to_string(f.channels));
  }
  if (rate < 1 || rate > static_cast<uint32_t>(AudioClip::kMaxFrequency)) {
    return Fail(error, "unsupported sample rate " + std::to_string(rate));
  }
  f.rate = static_cast<int>(rate);
  // FromWav divides by blockAlign and steps through samples by bits / 8, so the two must agree: 2
  // channels of 16 bits need 4. With at least one channel and 8 bits this also rules out a divisor
  // of zero.
  if (f.blockAlign != f.channels * f.bits / 8) {
    return Fail(error, "block size " + std::to_string(f.blockAlign) + " does not match " + std::to_string(f.channels) +
                           " channels of " + std::to_string(f.bits) + " bits");
  }
  *out = f;
  return true;
}

// Expects a format that ReadFormat accepted and bits / 8 readable bytes at p. Integer samples are
// divided by half their range, so the lowest value gives exactly -1 and the highest falls just
// short of 1. Float samples that are infinite or not a number become silence.
float Sample(const unsigned char* p, const Format& f) {
  if (f.tag == kFormatFloat) {
    if (f.bits == 32) {
      float v;
      const uint32_t bits = U32(p);
      std::memcpy(&v, &bits, sizeof v);
      return std::isfinite(v) ? v : 0.0f;
    }
    const uint64_t bits = static_cast<uint64_t>(U32(p)) | (static_cast<uint64_t>(U32(p + 4)) << 32);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return std::isfinite(v) ? static_cast<float>(v) : 0.0f;
  }
  switch (f.bits) {
    // 8-bit PCM is unsigned with its middle at 128: 0 gives -1, 128 gives 0 and 255 gives about
    // 0.992.
    case 8:
      return (static_cast<int>(p[0]) - 128) / 128.0f;
    case 16:
      return static_cast<int16_t>(U16(p)) / 32768.0f;
    case 24: {
      int32_t v = static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16));
      // Extends the sign of the 24-bit value by hand: 0x800000 is 8388608, less 16777216 leaves
      // -8388608, which scales to -1.
      if (v & 0x800000) v -= 0x1000000;
      return static_cast<float>(v / 8388608.0);
    }
    default:
      return static_cast<float>(static_cast<int32_t>(U32(p)) / 2147483648.0);
  }
}

}  // namespace

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<float> data)
    : name_(std::move(name)), frequency_(frequency), channels_(channels), data_(std::move(data)), id_(nextClipId++) {}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, int frequency, int channels,
                                                   std::vector<float> samples, std::string* error) {
  if (frequency < 1 || frequency > kMaxFrequency) {
    Fail(error, "unsupported sample rate " + std::to_string(frequency));
    return nullptr;
  }
  if (channels < 1 || channels > kMaxChannels) {
    Fail(error, "unsupported channel count " + std::to_string(channels));
    return nullptr;
  }
  // Needs its own check, since a count of 0 would pass the whole-frames test below.
  if (samples.empty()) {
    Fail(error, "no samples");
    return nullptr;
  }
  if (samples.size() % static_cast<size_t>(channels) != 0) {
    Fail(error, std::to_string(samples.size()) + " samples are not whole frames of " + std::to_string(channels) + " channels");
    return nullptr;
  }
  // The constructor is private, so std::make_shared could not call it.
  return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), frequency, channels, std::move(samples)));
}

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::string_view bytes, std::string name, std::string* error) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t n = bytes.size();
  auto failed = [&](std::string message) -> std::shared_ptr<const AudioClip> {
    Fail(error, name + ": " + std::move(message));
    return nullptr;
  };
  if (n < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) {
    return failed("not a RIFF/WAVE file");
  }
  // Chunks are only located in the loop and decoded after it, because the data chunk may come
  // before the fmt chunk. If a kind repeats, the last one wins.
  std::optional<Format> format;
  const unsigned char* data = nullptr;
  uint32_t dataSize = 0;
  size_t at = 12;
  // Chunks in any order; a chunk of odd size is followed by one pad byte.
  while (at + 8 <= n) {
    const unsigned char* header = p + at;
    const uint32_t size = U32(header + 4);
    const size_t body = at + 8;
    // Compared with the bytes left rather than as body + size > n, so the sum cannot overflow. The
    // loop condition guarantees body <= n, which keeps the subtraction from wrapping.
    if (size > n - body) {
      return failed("truncated: chunk '" + std::string(reinterpret_cast<const char*>(header), 4) + "' declares " +
                    std::to_string(size) + " bytes, " + std::to_string(n - body) + " present");
    }
    if (std::memcmp(header, "fmt ", 4) == 0) {
      Format f;
      std::string why;
      if (!ReadFormat(p + body, size, &f, &why)) return failed(why);
      format = f;
    } else if (std::memcmp(header, "data", 4) == 0) {
      data = p + body;
      dataSize = size;
    }
    // A chunk of 5 bytes moves on by 6. If the final pad byte is absent, at ends up one past n and
    // the loop simply stops.
    at = body + size + (size & 1u);
  }
  if (!format) return failed(data ? "no fmt chunk" : "truncated: no fmt chunk and no data chunk");
  if (!data) return failed("truncated: no data chunk");
  // A partial frame at the end is dropped, as players do.
  const size_t frames = dataSize / static_cast<size_t>(format->blockAlign);
  // Also reached when the data is shorter than one frame. For 16-bit stereo, 10 bytes make 2
  // frames and the last 2 bytes are ignored, while 3 bytes make none.
  if (frames == 0) return failed("no samples");
  std::vector<float> samples(frames * static_cast<size_t>(format->channels));
  const int step = format->bits / 8;
  // Samples lie in the file in the clip's own interleaved order, so one running index covers
  // frames and channels.
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = Sample(data + i * static_cast<size_t>(step), *format);
  std::string why;
  auto clip = Create(std::move(name), format->rate, format->channels, std::move(samples), &why);
  if (!clip) Fail(error, why);
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::LoadWavFile(const std::filesystem::path& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Fail(error, path.string() + ": cannot be read");
    return nullptr;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // The clip is named after the file without folder or extension: "se/hit.wav" becomes "hit". An
  // empty file gets here too and is refused by the RIFF check.
  return FromWav(bytes.str(), path.stem().string(), error);
}

// Writes the fixed 44-byte header followed by two bytes per sample, low byte first. The samples
// should be whole frames, as the count is not checked against channels.
std::string EncodeWav16(int frequency, int channels, const std::vector<float>& samples) {
  const uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
  std::string out;
  out.reserve(44 + dataSize);
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto u16 = [&](uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
  };
  out += "RIFF";
  // Counts what follows this field apart from the samples: 4 bytes of "WAVE", 24 of fmt chunk and
  // 8 of data header.
  u32(36 + dataSize);
  out += "WAVEfmt ";
  u32(16);
  u16(kFormatPcm);
  u16(static_cast<uint32_t>(channels));
  u32(static_cast<uint32_t>(frequency));
  u32(static_cast<uint32_t>(frequency * channels * 2));
  u16(static_cast<uint32_t>(channels * 2));
  u16(16);
  out += "data";
  u32(dataSize);
  for (float s : samples) {
    // std::clamp lets a NaN through, and rounding one to an integer has no defined result, so
    // non-finite samples are written as 0. Scaling by 32767 keeps +1 inside int16_t; -1 becomes
    // -32767.
    const float v = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
    u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767.0f))));
  }
  return out;
}

}  // namespace platform::audio
