#pragma once
// An audio clip: interleaved samples in -1..1 with their rate and channel count, read
// from a WAV file's bytes. Clips are immutable and shared by the sources that play them.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::audio {

class AudioClip {
 public:
  // A clip over interleaved samples; nullptr and a reason for a rate or channel count
  // out of range, or a sample count that is not whole frames, or no frames.
  static std::shared_ptr<const AudioClip> Create(std::string name, int frequency, int channels,
                                                 std::vector<float> samples, std::string* error);
  // A WAV file's bytes: PCM of 8, 16, 24 or 32 bits, or IEEE float of 32 or 64 bits
  // (also in the extensible header). nullptr and a reason for anything else: not a
  // RIFF/WAVE file, a compressed format, a truncated chunk, no samples.
  static std::shared_ptr<const AudioClip> FromWav(std::string_view bytes, std::string name, std::string* error);
  static std::shared_ptr<const AudioClip> LoadWavFile(const std::filesystem::path& path, std::string* error);

  const std::string& Name() const { return name_; }
  int Frequency() const { return frequency_; }
  int Channels() const { return channels_; }
  // Frames (samples per channel).
  int64_t Samples() const { return static_cast<int64_t>(data_.size()) / channels_; }
  // Seconds at pitch 1.
  double Length() const { return static_cast<double>(Samples()) / frequency_; }
  // Interleaved: frame f, channel c at [f * Channels() + c].
  const std::vector<float>& Data() const { return data_; }
  // Unique for the process's life; caches key on it, since an address can be reused.
  uint64_t Id() const { return id_; }

  static constexpr int kMaxChannels = 8;
  static constexpr int kMaxFrequency = 384000;

 private:
  AudioClip(std::string name, int frequency, int channels, std::vector<float> data);
  std::string name_;
  int frequency_;
  int channels_;
  std::vector<float> data_;
  uint64_t id_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// 16-bit PCM WAV bytes of interleaved samples (clamped to -1..1).
std::string EncodeWav16(int frequency, int channels, const std::vector<float>& samples);

}  // namespace platform::audio
