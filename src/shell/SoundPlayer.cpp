#include "shell/SoundPlayer.h"

#include <cmath>

#include "platform/engine/Time.h"

namespace Orvane {
namespace {

using platform::engine::Time;

float Clamp01(float v) {
  if (std::isnan(v)) return 0.0f;
  return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

}  // namespace

SoundPlayer::~SoundPlayer() {
  // A handle that outlives its player neither reaches it nor counts down any more.
  if (soundData_ && soundData_->player_ == this) {
    soundData_->player_ = nullptr;
    soundData_->counter_ = nullptr;
  }
}

void SoundPlayer::Init(platform::audio::AudioSourcePtr audioSource) {
  audioSource_ = std::move(audioSource);
  audioSource_->SetVolume(0.0f);
  state_ = SoundState::Stop;
}

bool SoundPlayer::IsLoop() const { return audioSource_ && audioSource_->Loop(); }
float SoundPlayer::GetVolume() const { return audioSource_ ? audioSource_->Volume() : 0.0f; }

void SoundPlayer::Detach() {
  if (soundData_ && soundData_->player_ == this) soundData_->player_ = nullptr;
}

void SoundPlayer::FadeInPlay(const AudioClipPtr& clip, float mainVolume, float endVolume,
                             const std::shared_ptr<SoundData>& handle, float fadeTime, float delayTime, bool isLoop,
                             float timeScale) {
  fade_.active = false;
  // A handle still held is let go quietly: its own stop was not asked for.
  Detach();
  audioSource_->SetSpatialBlend(0.0f);
  audioSource_->SetVolume(0.0f);
  audioSource_->SetClip(clip);
  audioSource_->SetLoop(isLoop);
  pendingStart_ = true;
  volume_ = mainVolume;
  volumeRate_ = endVolume;
  state_ = SoundState::FadeIn;
  soundData_ = handle;
  isPause_ = false;
  audioSource_->UnPause();
  audioSource_->SetPitch(timeScale);
  if (handle) handle->player_ = this;
  StartFade(fadeTime, delayTime, FadeEnd::Play);
  // The watch looks first on the next frame: a sound just started is playing or delayed.
  watching_ = !isLoop && state_ != SoundState::Stop;
  watchFrame_ = Time::FrameCount();
  if (watching_) SetFrameHooks(platform::engine::kEveryFrameHook);
}

void SoundPlayer::Fade(float fadeTime, float endVolume, float delayTime) {
  fade_.active = false;
  volumeRate_ = endVolume;
  state_ = SoundState::FadeIn;
  StartFade(fadeTime, delayTime, FadeEnd::Play);
}

void SoundPlayer::FadeOutStop(float fadeTime) {
  fade_.active = false;
  volumeRate_ = 0.0f;
  state_ = SoundState::FadeOut;
  StartFade(fadeTime, 0.0f, FadeEnd::Stop);
}

void SoundPlayer::StartSource() {
  if (!pendingStart_) return;
  pendingStart_ = false;
  audioSource_->Play();
}

void SoundPlayer::StartFade(float fadeTime, float delayTime, FadeEnd end) {
  fade_ = VolumeFade{};
  fade_.active = true;
  SetFrameHooks(platform::engine::kEveryFrameHook);
  fade_.fadeTime = fadeTime;
  fade_.startVolume = audioSource_->Volume();
  fade_.remainingDelay = delayTime;
  fade_.frame = Time::FrameCount();
  fade_.end = end;
  isDelay_ = delayTime > 0.0f;
  if (!isDelay_ && !audioSource_->IsPlaying()) StartSource();
  StepFade(Time::UnscaledDeltaTime());
}

// One pass of the fade between two frame waits.
void SoundPlayer::StepFade(float deltaTime) {
  if (fade_.subtractDelay) {
    fade_.subtractDelay = false;
    fade_.remainingDelay -= deltaTime;
  }
  if (!(fade_.elapsed < fade_.fadeTime || isDelay_)) {
    FinishFade();
    return;
  }
  if (isPause_) return;
  if (fade_.remainingDelay > 0.0f) {
    fade_.subtractDelay = true;
    return;
  }
  if (!audioSource_->IsPlaying()) StartSource();
  isDelay_ = false;
  const float target = volume_ * volumeRate_;
  const float t = fade_.fadeTime > 0.0f ? Clamp01(fade_.elapsed / fade_.fadeTime) : 1.0f;
  audioSource_->SetVolume(Clamp01(fade_.startVolume + (target - fade_.startVolume) * t));
  fade_.elapsed += deltaTime;
}

void SoundPlayer::FinishFade() {
  audioSource_->SetVolume(Clamp01(volumeRate_ * volume_));
  fade_.active = false;
  if (fade_.end == FadeEnd::Play) {
    state_ = SoundState::Play;
  } else {
    Stop();
  }
}

void SoundPlayer::StepWatch() {
  if (audioSource_->IsPlaying() || isPause_ || isDelay_) return;
  watching_ = false;
  std::shared_ptr<SoundData> handle = soundData_;
  if (handle) handle->Complete();
  // A listener of the completion may already have put another sound on this player.
  if (soundData_ == handle) SoundStop();
}

void SoundPlayer::Update() {
  const int64_t frame = Time::FrameCount();
  if (fade_.active && fade_.frame != frame) {
    fade_.frame = frame;
    StepFade(Time::UnscaledDeltaTime());
  }
  if (watching_ && watchFrame_ != frame) {
    watchFrame_ = frame;
    StepWatch();
  }
  // Idle until a fade or an end watch starts: most players wait for a sound.
  if (!fade_.active && !watching_) SetFrameHooks(0);
}

void SoundPlayer::Stop() {
  if (!soundData_) {
    SoundStop();
    return;
  }
  // The handle's listeners drop this player's hold on it; keep it alive through them.
  std::shared_ptr<SoundData> handle = soundData_;
  handle->Stop();
  // A handle whose player was detached without a reset still leaves the player idle.
  if (soundData_ == handle) SoundStop();
}

void SoundPlayer::SoundStop() {
  fade_.active = false;
  watching_ = false;
  isDelay_ = false;
  pendingStart_ = false;
  state_ = SoundState::Stop;
  Detach();
  soundData_.reset();
  volume_ = 0.0f;
  volumeRate_ = 0.0f;
  isPause_ = false;
  if (audioSource_) {
    audioSource_->SetPitch(1.0f);
    audioSource_->UnPause();
    audioSource_->Stop();
  }
}

void SoundPlayer::SetVolume(float volume) {
  volume_ = volume;
  if (state_ == SoundState::Play) audioSource_->SetVolume(Clamp01(volumeRate_ * volume));
}

void SoundPlayer::Pause() {
  isPause_ = true;
  audioSource_->Pause();
}

void SoundPlayer::UnPause() {
  isPause_ = false;
  audioSource_->UnPause();
}

void SoundPlayer::SetTimeScale(float timeScale) { audioSource_->SetPitch(timeScale); }

}  // namespace Orvane
