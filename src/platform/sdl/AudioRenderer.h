#pragma once
// Renders the audio model through SDL2_mixer: one mixer channel per source, its volume
// (with its groups' levels) and pause applied each frame. A source without a clip is
// silent. SDL2_mixer has no pitch of its own, so every clip plays from a copy in the
// device's format at the source's pitch, cached per clip and pitch. SDL stays behind
// this header. One renderer at a time: SDL2_mixer has one device per process.
#include <memory>
#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/Resample.h"

namespace platform::sdl {

struct AudioRendererOptions {
  int frequency = 48000;
  int channels = 2;
  int bufferFrames = 1024;
};

class AudioRenderer : public audio::AudioBackend {
 public:
  // nullptr and a reason when no audio device can be opened (no driver, no sound card,
  // as on a headless machine); the game then plays on without sound.
  static std::unique_ptr<AudioRenderer> Open(std::string* error, const AudioRendererOptions& options = {});
  ~AudioRenderer() override;
  AudioRenderer(const AudioRenderer&) = delete;
  AudioRenderer& operator=(const AudioRenderer&) = delete;

  void Render(const audio::AudioSystem& system) override;

  // The device as opened (the driver may change rate and channel count).
  int DeviceFrequency() const;
  int DeviceChannels() const;
  // The mixer channel of a source seen by Render; -1 before.
  int ChannelOf(const audio::AudioSource& source) const;
  bool IsChannelPlaying(int channel) const;
  bool IsChannelPaused(int channel) const;
  // 0..128.
  int ChannelVolume(int channel) const;
  const audio::ResampleCache& Cache() const;

 private:
  struct Impl;
  explicit AudioRenderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::sdl
