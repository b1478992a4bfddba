#pragma once
// The title scene GameLoading as it stands until the start-up flow fills it: the game's
// title, a "tap" label and the common music; the back key starts empty.
#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"

namespace Orvane::Startup {

class TitleStub : public platform::engine::Behaviour {
 protected:
  void Start() override;
};

void BuildTitleScene(platform::engine::Scene& scene);

}  // namespace Orvane::Startup
