#pragma once
// The toolkit's living documentation: one scene ("UiGallery") that shows each piece a
// screen is built from - filled gauges, a masked scroll list, a hole in a dim overlay,
// a drag between two slots under a drag ghost, tweens, a wrapping raw image, a shadow,
// the grey material and one label in each language - every one named as a screen
// would name it, so tests and UI scripts can reach it.
#include <string>

#include "platform/engine/Scene.h"

namespace platform::ui::Gallery {

inline constexpr const char* kSceneName = "UiGallery";
void BuildScene(engine::Scene& scene);

}  // namespace platform::ui::Gallery
