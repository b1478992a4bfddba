/*
 * Keeps one source's play state and moves its playhead, counted in fractional frames of the clip.
 * Play and UnPause enter the source in the list shared with its system, whose Advance then drives
 * it and drops it once it no longer plays.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace platform::audio {

namespace {
std::atomic<uint64_t> nextSourceId{1};
}

AudioSource::AudioSource() : id_(nextSourceId++) {}

AudioSource::~AudioSource() {
  // The list holds raw pointers, so a listed source must take itself out before it goes.
  if (listed_) std::erase(playing_->sources, this);
}

void AudioSource::JoinPlaying() {
  // Pause and Stop leave the source listed until the next frame, so the flag prevents a second
  // entry when it restarts before then.
  if (!playing_ || listed_) return;
  playing_->sources.push_back(this);
  listed_ = true;
  if (playing_->sources.size() == 1 && playing_->onFirst) playing_->onFirst(playing_->target);
}

void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) { volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetPitch(float pitch) { pitch_ = std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.0f, kMaxPitch); }

void AudioSource::SetSpatialBlend(float blend) {
  spatialBlend_ = std::isnan(blend) ? 0.0f : std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::Play() {
  if (!clip_) return;
  state_ = State::Playing;
  position_ = 0;
  ++generation_;
  JoinPlaying();
}

void AudioSource::Pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

void AudioSource::UnPause() {
  if (state_ != State::Paused) return;
  state_ = State::Playing;
  JoinPlaying();
}

void AudioSource::Stop() {
  state_ = State::Stopped;
  position_ = 0;
}

double AudioSource::Time() const { return clip_ ? position_ / clip_->Frequency() : 0.0; }

void AudioSource::SetTime(double seconds) {
  if (!clip_ || std::isnan(seconds)) return;
  const double frames = static_cast<double>(clip_->Samples());
  // The upper limit is the largest double below the frame count, so TimeSamples() stays a valid
  // frame index.
  position_ = std::clamp(seconds * clip_->Frequency(), 0.0, std::nextafter(frames, 0.0));
  ++generation_;
}

float AudioSource::EffectiveVolume() const { return group_ ? volume_ * group_->EffectiveLevel() : volume_; }

void AudioSource::Advance(double seconds) {
  // Written as !(seconds > 0) so that NaN is turned away along with zero and negative times.
  if (state_ != State::Playing || !clip_ || !(seconds > 0)) return;
  const double frames = static_cast<double>(clip_->Samples());
  position_ += seconds * pitch_ * clip_->Frequency();
  if (position_ < frames) return;
  if (loop_) {
    // Keeps the overshoot, even across several rounds: 250 in a clip of 100 frames goes to 50.
    position_ = std::fmod(position_, frames);
  } else {
    Stop();
  }
}

}  // namespace platform::audio
