#pragma once
// The engine's HTTP client: one per engine, pumped once per frame in the engine
// services' frame step, its trusted extra authority from the setting "server.ca_file".
// This is the one place the client meets the engine.
#include "platform/engine/Engine.h"
#include "platform/http/Http.h"

namespace platform::http {

class HttpService : public engine::EngineService {
 public:
  HttpService();

  // The client of the current engine; throws std::logic_error without one.
  static Client& Get();

  Client& GetClient() { return client_; }

  // Left while the client has nothing to do; a Send brings it back.
  void OnFrameUpdate() override;
  // Transfers still running when the engine goes call nothing back.
  void OnShutdown() override { client_.CancelAll(); }

  // The client options the settings give.
  static ClientOptions OptionsFromSettings();

 private:
  Client client_;
};

}  // namespace platform::http
