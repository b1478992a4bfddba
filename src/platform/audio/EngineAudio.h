#pragma once
// The one place the audio meets the engine: each engine has one AudioSystem, whose
// playheads move once per frame by the frame's unscaled time, after which the backend
// set here (if any) renders it.
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"

namespace platform::audio {

class EngineAudio : public engine::EngineService {
 public:
  // The running engine's; throws std::logic_error without one.
  static EngineAudio& Current();

  EngineAudio();
  AudioSystem& System() { return system_; }
  // Not owned; null renders nothing (headless).
  void SetBackend(AudioBackend* backend) {
    backend_ = backend;
    if (backend_) Wake(engine::kFrameUpdate);
  }
  AudioBackend* Backend() const { return backend_; }

  void OnFrameUpdate() override;
  void OnShutdown() override { backend_ = nullptr; }

 private:
  AudioSystem system_;
  AudioBackend* backend_ = nullptr;
};

}  // namespace platform::audio
