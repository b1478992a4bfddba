#pragma once
// The toolkit's living documentation: one scene ("UiGallery") that shows each piece a
// screen is built from - filled gauges, a masked scroll list, a hole in a dim overlay,
// a drag between two slots under a drag ghost, tweens, a wrapping raw image, a shadow,
// the grey material and one label in each language - every one named as a screen
// would name it, so tests and UI scripts can reach it.
#include <functional>
#include <string>

#include "platform/engine/Scene.h"

namespace platform::ui {
class Node;
}

namespace platform::ui::Gallery {

inline constexpr const char* kSceneName = "UiGallery";
void BuildScene(engine::Scene& scene);

// Pages the floors above the toolkit show (the screen kit's, registered by the
// program): each gets a tab button "<name>TabButton" along the gallery's top and a page
// "<name>Page" over the gallery, which the tab opens and its "closePageButton" closes.
// Registering a name again replaces its page.
using PageBuilder = std::function<void(Node& page)>;
void RegisterPage(const std::string& name, PageBuilder builder);

}  // namespace platform::ui::Gallery
