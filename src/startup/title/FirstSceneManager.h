#pragma once
// The first scene the app opens: starts, in a fixed order, the platform services that
// must run before anything is shown, then hands over to Splash. It has no screen.
#include <functional>

#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"

namespace Orvane::Startup {

class FirstSceneManager : public platform::engine::Behaviour {
 public:
  // Replaces the hand-over to Splash (the program's development option of another
  // first scene); cleared by the process reset.
  static void SetHandOver(std::function<void()> handOver);

 protected:
  void Start() override;

 private:
  platform::async::Task<void> StartUp();
};

void BuildFirstScene(platform::engine::Scene& scene);

}  // namespace Orvane::Startup
