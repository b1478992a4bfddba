#pragma once
// One sound player: drives one audio source through a sound's start, its volume fades,
// its delay, its pause and its end. Fades, delays and the end watch run once per frame
// in unscaled time, so neither the game's time scale nor its pause holds them back.
// Nothing here allocates: a player is made once and reused for every sound.
#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "shell/SoundData.h"
#include "shell/SoundState.h"

namespace Orvane {

class SoundPlayer : public platform::engine::Behaviour {
 public:
  using AudioClipPtr = platform::audio::AudioClipPtr;

  // Keeps the source, silences it, idle.
  void Init(platform::audio::AudioSourcePtr audioSource);

  // Starts `clip` for `handle` at mainVolume, fading to endVolume of it over fadeTime
  // once delayTime has passed.
  void FadeInPlay(const AudioClipPtr& clip, float mainVolume, float endVolume, const std::shared_ptr<SoundData>& handle,
                  float fadeTime, float delayTime, bool isLoop = false, float timeScale = 1.0f);
  void Play(const AudioClipPtr& clip, float mainVolume, float endVolume, const std::shared_ptr<SoundData>& handle,
            bool isLoop = false, float timeScale = 1.0f) {
    FadeInPlay(clip, mainVolume, endVolume, handle, 0.0f, 0.0f, isLoop, timeScale);
  }
  // Fades to endVolume of the main volume.
  void Fade(float fadeTime, float endVolume, float delayTime);
  // Fades to silence, then stops.
  void FadeOutStop(float fadeTime);
  // With a handle: stops it (its listeners, this player's reset among them, run);
  // without one: resets.
  void Stop();
  // The reset: idle, silent, the handle dropped.
  void SoundStop();

  // The main volume; the source follows at once only while the sound plays steadily,
  // a fade picks it up on its next frame.
  void SetVolume(float volume);
  float GetVolume() const;
  void Pause();
  void UnPause();
  // The source's pitch.
  void SetTimeScale(float timeScale);

  bool IsPause() const { return isPause_; }
  bool IsPlaying() const { return state_ == SoundState::FadeIn || state_ == SoundState::Play; }
  bool IsLoop() const;
  bool IsDelay() const { return isDelay_; }
  SoundType Type() const { return soundData_ ? soundData_->Type : SoundType::None; }
  BgmDefine Bgm() const { return soundData_ ? soundData_->Bgm() : BgmDefine::None; }
  SeDefine Se() const { return soundData_ ? soundData_->Se() : SeDefine::None; }
  SoundState State() const { return state_; }
  const std::shared_ptr<SoundData>& GetSoundData() const { return soundData_; }
  const platform::audio::AudioSourcePtr& AudioSource() const { return audioSource_; }
  float Volume() const { return volume_; }
  float VolumeRate() const { return volumeRate_; }

  ~SoundPlayer() override;

 protected:
  void Update() override;

 private:
  enum class FadeEnd { Play, Stop };
  struct VolumeFade {
    bool active = false;
    bool subtractDelay = false;  // resumed from a delay wait: the frame's time comes off
    float fadeTime = 0;
    float elapsed = 0;
    float startVolume = 0;
    float remainingDelay = 0;
    int64_t frame = -1;  // the frame it last stepped in
    FadeEnd end = FadeEnd::Play;
  };

  void StartFade(float fadeTime, float delayTime, FadeEnd end);
  void StepFade(float deltaTime);
  void FinishFade();
  void StepWatch();
  void StartSource();
  void Detach();

  platform::audio::AudioSourcePtr audioSource_;
  float volume_ = 1.0f;
  float volumeRate_ = 1.0f;
  VolumeFade fade_;
  bool watching_ = false;  // the end watch of a sound that does not loop
  int64_t watchFrame_ = -1;
  bool isPause_ = false;
  bool isDelay_ = false;
  // The sound's start is still to come. A sound starts once: a fade never restarts a
  // one-shot that has played out.
  bool pendingStart_ = false;
  SoundState state_ = SoundState::None;
  std::shared_ptr<SoundData> soundData_;
};

}  // namespace Orvane
