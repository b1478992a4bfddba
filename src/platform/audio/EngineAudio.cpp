#include "platform/audio/EngineAudio.h"

#include "platform/engine/Time.h"

namespace platform::audio {
namespace {
// After the frame's sequences (order 200): a sound started this frame is advanced from
// this frame on.
[[maybe_unused]] const bool kDeclared = engine::DeclareService<EngineAudio>("audio.system", 300, engine::kFrameUpdate);
}  // namespace

EngineAudio& EngineAudio::Current() { return engine::Engine::Require().GetService<EngineAudio>(); }

EngineAudio::EngineAudio() {
  // A source that starts while the phase is left brings it back: from this frame's run
  // when it starts before this service's turn, as a call would have seen it.
  system_.SetOnFirstPlaying([](void* self) { static_cast<EngineAudio*>(self)->Wake(engine::kFrameUpdate); }, this);
}

void EngineAudio::OnFrameUpdate() {
  // Unscaled: sound goes on at its own speed whatever the game's time scale.
  system_.Advance(static_cast<double>(engine::Time::UnscaledDeltaNanos()) * 1e-9);
  if (backend_)
    backend_->Render(system_);
  else if (!system_.AnyPlaying())
    Rest(engine::kFrameUpdate);  // nothing to move and nothing to render
}

}  // namespace platform::audio
