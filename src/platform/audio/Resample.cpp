/*
 * Converts float clips to 16-bit samples at a device's rate and channel count, and caches the
 * copies by clip and pitch. The cache keeps its entries in a list ordered by last use and finds
 * them through a map of list iterators, so the two must change together. A hit moves its entry to
 * the front; a miss converts, inserts at the front and then evicts.
 */
#include "platform/audio/Resample.h"

#include <algorithm>
#include <cmath>

namespace platform::audio {

namespace {

// Clamping first keeps the rounded value inside int16_t: 1.0 gives 32767 and -1.0 gives -32767.
int16_t ToS16(float v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }

}  // namespace

std::vector<int16_t> Resample(const AudioClip& clip, int frequency, int channels, float pitch) {
  const int inChannels = clip.Channels();
  const int64_t inFrames = clip.Samples();
  const std::vector<float>& in = clip.Data();
  const double step = static_cast<double>(clip.Frequency()) * pitch / frequency;  // clip frames per output frame
  // Rounded up, and at least one frame: 5 clip frames at a step of 2 give 3.
  const int64_t outFrames = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(static_cast<double>(inFrames) / step)));
  std::vector<int16_t> out(static_cast<size_t>(outFrames * channels));
  auto at = [&](int64_t frame, int channel) { return in[static_cast<size_t>(frame * inChannels + channel)]; };
  for (int64_t i = 0; i < outFrames; ++i) {
    const double pos = static_cast<double>(i) * step;
    const int64_t f0 = std::min<int64_t>(static_cast<int64_t>(pos), inFrames - 1);
    // At the last frame the neighbour is that frame itself, so the interpolation never reads past
    // it.
    const int64_t f1 = std::min<int64_t>(f0 + 1, inFrames - 1);
    const float t = static_cast<float>(pos - static_cast<double>(f0));
    auto sample = [&](int c) { return at(f0, c) + (at(f1, c) - at(f0, c)) * t; };
    int16_t* frame = out.data() + i * channels;
    if (channels == 1) {
      float sum = 0;
      for (int c = 0; c < inChannels; ++c) sum += sample(c);
      frame[0] = ToS16(sum / static_cast<float>(inChannels));
    } else {
      for (int c = 0; c < channels; ++c) frame[c] = ToS16(sample(c % inChannels));
    }
  }
  return out;
}

ResampleCache::ResampleCache(int frequency, int channels, size_t capacity)
    : frequency_(frequency), channels_(channels), capacity_(std::max<size_t>(1, capacity)) {}

int ResampleCache::PitchKey(float pitch) { return static_cast<int>(std::lround(static_cast<double>(pitch) * 1000.0)); }

std::shared_ptr<const RenderedClip> ResampleCache::Get(const AudioClipPtr& clip, float pitch) {
  // Written as a negated test so that a NaN pitch is refused too.
  if (!clip || !(pitch >= kMinRenderedPitch)) return nullptr;
  const Key key{clip->Id(), PitchKey(pitch)};
  if (auto it = index_.find(key); it != index_.end()) {
    // Splicing moves the node without invalidating the iterator held in the index.
    entries_.splice(entries_.begin(), entries_, it->second);
    return it->second->rendered;
  }
  auto rendered = std::make_shared<RenderedClip>();
  rendered->frequency = frequency_;
  rendered->channels = channels_;
  // Rendered at the key's pitch, not the caller's, so requests sharing a key get the same copy:
  // 1.2344 has key 1234 and plays at 1.234.
  rendered->pitch = static_cast<float>(key.second) / 1000.0f;
  rendered->samples = Resample(*clip, frequency_, channels_, rendered->pitch);
  ++conversions_;
  entries_.push_front(Entry{key, clip, rendered});
  index_[key] = entries_.begin();
  Evict();
  return rendered;
}

void ResampleCache::Evict() {
  if (entries_.size() <= capacity_) return;
  for (auto it = entries_.begin(); it != entries_.end() && entries_.size() > capacity_;) {
    if (it->clip.expired()) {
      index_.erase(it->key);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  while (entries_.size() > capacity_) {
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
}

void ResampleCache::Clear() {
  entries_.clear();
  index_.clear();
}

}  // namespace platform::audio
