#include "platform/audio/AudioSystem.h"

#include <algorithm>

namespace platform::audio {

AudioSystem::AudioSystem() : mixer_(AudioMixer::CreateDefault()) {}

AudioSourcePtr AudioSystem::CreateSource() {
  auto source = std::make_shared<AudioSource>();
  // Dropped sources are forgotten here rather than in Advance, which stays free of
  // allocation and shuffling.
  std::erase_if(sources_, [](const std::weak_ptr<AudioSource>& s) { return s.expired(); });
  sources_.push_back(source);
  return source;
}

void AudioSystem::Advance(double seconds) {
  for (const auto& weak : sources_) {
    if (auto source = weak.lock()) source->Advance(seconds);
  }
}

void AudioSystem::ForEachSource(const std::function<void(const AudioSource&)>& visit) const {
  for (const auto& weak : sources_) {
    if (auto source = weak.lock()) visit(*source);
  }
}

size_t AudioSystem::SourceCount() const {
  return static_cast<size_t>(std::count_if(sources_.begin(), sources_.end(), [](const auto& s) { return !s.expired(); }));
}

}  // namespace platform::audio
