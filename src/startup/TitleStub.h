#pragma once
// The title scene GameLoading as it stands until the start-up flow fills it: the game's
// title, a "tap" label and the common music; the back key starts empty.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"

namespace Orvane::Startup {

class TitleStub : public platform::engine::Behaviour {
 protected:
  void Start() override;
};

void BuildTitleScene(platform::engine::Scene& scene);

// Loads the app root's master tables and hands them to the game state and the release
// conditions; `done` runs once every table is in. A table that fails is logged and
// `done` does not run: no scene may build the state over empty tables.
void LoadMasterData(std::function<void()> done = {});

}  // namespace Orvane::Startup
