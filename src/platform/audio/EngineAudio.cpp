#include "platform/audio/EngineAudio.h"

#include "platform/engine/Time.h"

namespace platform::audio {

EngineAudio& EngineAudio::Current() { return engine::Engine::Require().GetService<EngineAudio>(); }

void EngineAudio::OnFrameUpdate() {
  // Unscaled: sound goes on at its own speed whatever the game's time scale.
  system_.Advance(static_cast<double>(engine::Time::UnscaledDeltaNanos()) * 1e-9);
  if (backend_) backend_->Render(system_);
}

}  // namespace platform::audio
