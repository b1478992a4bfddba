#pragma once
// One audio source: the clip it plays, its volume, loop and pitch, the mixer group it
// is routed to, and where its playhead stands. The playhead moves only in Advance(),
// by real (unscaled) seconds times the pitch; the game's time scale and pause do not
// touch it. Backends read this state and render it; they never change it.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace platform::audio {

class AudioSource;

// The sources of one system that may be playing, and who is told when the first of
// them joins (the engine's audio, which leaves its frame phase while none plays).
struct PlayingSources {
  std::vector<AudioSource*> sources;
  void (*onFirst)(void*) = nullptr;
  void* target = nullptr;
};

class AudioSource {
 public:
  static constexpr float kMaxPitch = 3.0f;

  const AudioClipPtr& Clip() const { return clip_; }
  // Another clip stops the source; it starts from the beginning at the next Play().
  void SetClip(AudioClipPtr clip);
  float Volume() const { return volume_; }
  // Clamped to 0..1; a non-number counts as 0.
  void SetVolume(float volume);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float Pitch() const { return pitch_; }
  // Clamped to 0..kMaxPitch; a non-number counts as 1. At 0 the playhead stands still.
  void SetPitch(float pitch);
  // 0 is a plain 2-D source; every source is rendered in 2-D.
  float SpatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend);
  const AudioMixerGroupPtr& OutputAudioMixerGroup() const { return group_; }
  void SetOutputAudioMixerGroup(AudioMixerGroupPtr group) { group_ = std::move(group); }

  // Starts the clip from its beginning (also when playing or paused). Without a clip
  // nothing plays.
  void Play();
  // Holds a playing source where it is; UnPause() goes on from there.
  void Pause();
  void UnPause();
  // Stops and puts the playhead back to the beginning.
  void Stop();
  // Playing and not paused. A source that is not looping stops at its clip's end.
  bool IsPlaying() const { return state_ == State::Playing; }
  bool IsPaused() const { return state_ == State::Paused; }

  // The playhead in seconds of the clip and in frames.
  double Time() const;
  int64_t TimeSamples() const { return static_cast<int64_t>(position_); }
  // Moves the playhead (clamped into the clip); nothing without a clip.
  void SetTime(double seconds);

  // Volume times the levels of its group and the groups above it.
  float EffectiveVolume() const;

  // Moves a playing source on by `seconds` of real time times the pitch; a looping
  // source wraps at the clip's end, any other stops there.
  void Advance(double seconds);

  // Counts every Play() and playhead jump, so a backend can tell a restart from a
  // source that merely goes on.
  uint64_t PlayGeneration() const { return generation_; }
  uint64_t Id() const { return id_; }

  AudioSource();
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

 private:
  friend class AudioSystem;
  enum class State { Stopped, Playing, Paused };
  // The sources of the system that made this one that may be playing: a frame advances
  // only those. A source joins when it starts and leaves when a frame finds it not
  // playing, or when it goes.
  std::shared_ptr<PlayingSources> playing_;
  bool listed_ = false;
  void JoinPlaying();
  AudioClipPtr clip_;
  AudioMixerGroupPtr group_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  float spatialBlend_ = 0.0f;
  bool loop_ = false;
  State state_ = State::Stopped;
  double position_ = 0;  // frames of the clip, fractional
  uint64_t generation_ = 0;
  uint64_t id_;
};

using AudioSourcePtr = std::shared_ptr<AudioSource>;

}  // namespace platform::audio
