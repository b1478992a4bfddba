#pragma once
// The audio the game reads: its sources and its mixer. Nothing here makes a sound; a
// backend (AudioBackend) renders the state after each Advance. Tests advance it by hand.
#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"

namespace platform::audio {

class AudioSystem;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Once per frame, after the playheads moved.
  virtual void Render(const AudioSystem& system) = 0;
};

class AudioSystem {
 public:
  // With the game's default mixer (AudioMixer::CreateDefault).
  AudioSystem();

  // A new stopped source, routed to no group. It takes part for as long as its owner
  // keeps it.
  AudioSourcePtr CreateSource();
  const std::shared_ptr<AudioMixer>& Mixer() const { return mixer_; }
  void SetMixer(std::shared_ptr<AudioMixer> mixer) { mixer_ = std::move(mixer); }

  // Moves every playing source on by `seconds` of real time (times its pitch).
  void Advance(double seconds);
  // Whether a source may be playing: none, and Advance has nothing to move.
  bool AnyPlaying() const { return !playing_->sources.empty(); }
  // Called when a source starts while none may be playing (null: nothing is told).
  void SetOnFirstPlaying(void (*onFirst)(void*), void* target) {
    playing_->onFirst = onFirst;
    playing_->target = target;
  }
  // The live sources in creation order.
  void ForEachSource(const std::function<void(const AudioSource&)>& visit) const;
  size_t SourceCount() const;

 private:
  std::shared_ptr<AudioMixer> mixer_;
  // The pointer beside the weak one lets the per-frame walk test liveness without
  // taking a reference (all of this is main-thread only).
  struct Entry {
    std::weak_ptr<AudioSource> weak;
    AudioSource* source = nullptr;
  };
  std::vector<Entry> sources_;
  // Those that may be playing (see AudioSource::playing_).
  std::shared_ptr<PlayingSources> playing_ = std::make_shared<PlayingSources>();
};

}  // namespace platform::audio
