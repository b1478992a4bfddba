#pragma once
// The ResourceCheck scene: loads every asset the game scene needs, then the game scene.
// It shows nothing of its own when an asset fails; the loading queue decides that.
#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"

namespace Orvane::ResourceCheck {

class ResourceCheckManager : public platform::engine::Behaviour {
 protected:
  void Start() override;
};

void BuildScene(platform::engine::Scene& scene);

}  // namespace Orvane::ResourceCheck
