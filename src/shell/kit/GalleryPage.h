#pragma once
// The kit's page of the toolkit gallery: a label in each text style, a button in each
// look and a dialog on the dialog frame, with a button for each shipped language that
// switches the language, so every piece is seen in every language and the labels
// reflow to each translation. The program registers it with the gallery.
#include "shell/kit/Node.h"

namespace Orvane::Kit {

inline constexpr const char* kGalleryPageName = "Kit";
void BuildGalleryPage(Node& page);

}  // namespace Orvane::Kit
