#include "platform/audio/AudioSystem.h"

#include <algorithm>

namespace platform::audio {

AudioSystem::AudioSystem() : mixer_(AudioMixer::CreateDefault()) {}

AudioSourcePtr AudioSystem::CreateSource() {
  auto source = std::make_shared<AudioSource>();
  // Dropped sources are forgotten here rather than in Advance, which stays free of
  // allocation and shuffling.
  std::erase_if(sources_, [](const Entry& e) { return e.weak.expired(); });
  sources_.push_back({source, source.get()});
  source->playing_ = playing_;
  return source;
}

void AudioSystem::Advance(double seconds) {
  // Each source moves on by itself: only those that play are visited, in any order.
  std::vector<AudioSource*>& playing = playing_->sources;
  for (size_t i = 0; i < playing.size();) {
    AudioSource* source = playing[i];
    source->Advance(seconds);
    if (source->IsPlaying()) {
      ++i;
      continue;
    }
    source->listed_ = false;
    playing[i] = playing.back();
    playing.pop_back();
  }
}

void AudioSystem::ForEachSource(const std::function<void(const AudioSource&)>& visit) const {
  for (const Entry& e : sources_)
    if (!e.weak.expired()) visit(*e.source);
}

size_t AudioSystem::SourceCount() const {
  return static_cast<size_t>(std::count_if(sources_.begin(), sources_.end(), [](const Entry& e) { return !e.weak.expired(); }));
}

}  // namespace platform::audio
