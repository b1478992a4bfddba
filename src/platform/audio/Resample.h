#pragma once
// Clips converted for a device: 16-bit interleaved samples at the device's rate and
// channel count, played at a pitch. An output that has no pitch control of its own
// plays a source at pitch p by playing the clip resampled so that it runs 1/p as long.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform::audio {

struct RenderedClip {
  int frequency = 0;
  int channels = 0;
  float pitch = 1.0f;
  std::vector<int16_t> samples;  // interleaved
  int64_t Frames() const { return channels ? static_cast<int64_t>(samples.size()) / channels : 0; }
};

// Below this a source is not rendered (it would take ever longer copies); it stands
// nearly still, as the model's playhead does.
inline constexpr float kMinRenderedPitch = 0.1f;

// The clip at `frequency` and `channels`, played at `pitch` (linear interpolation; one
// channel takes the mean of the clip's, more channels repeat the clip's in turn).
std::vector<int16_t> Resample(const AudioClip& clip, int frequency, int channels, float pitch);

// Resampled copies per clip and pitch (pitch kept to thousandths), the least recently
// used dropped beyond `capacity`; copies of clips nobody holds any more go first.
class ResampleCache {
 public:
  ResampleCache(int frequency, int channels, size_t capacity = 64);
  // Made on first use; nullptr for a null clip or a pitch below kMinRenderedPitch.
  std::shared_ptr<const RenderedClip> Get(const AudioClipPtr& clip, float pitch);
  size_t Size() const { return entries_.size(); }
  // How many copies were made since construction.
  size_t Conversions() const { return conversions_; }
  void Clear();
  int Frequency() const { return frequency_; }
  int Channels() const { return channels_; }

  static int PitchKey(float pitch);

 private:
  using Key = std::pair<uint64_t, int>;
  struct Entry {
    Key key;
    std::weak_ptr<const AudioClip> clip;
    std::shared_ptr<const RenderedClip> rendered;
  };
  void Evict();

  int frequency_;
  int channels_;
  size_t capacity_;
  size_t conversions_ = 0;
  std::list<Entry> entries_;  // most recently used first
  std::map<Key, std::list<Entry>::iterator> index_;
};

}  // namespace platform::audio
