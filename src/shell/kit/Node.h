#pragma once
// The kit builds on the toolkit's one builder: a Kit::Node is a platform::ui::Node (a
// named game object with its rect transform and layout element; Under, Child, Fill,
// Box, Column, Row, Grid, Prefer, With<C>, Into). The kit adds what needs the shell on
// top of it: the theme's labels and buttons (Presets.h) and the dialog frame.
#include "platform/ui/Build.h"

namespace Orvane::Kit {

using Node = platform::ui::Node;
using platform::ui::RectOffset;
using platform::ui::TextAnchor;
using platform::ui::Vector2;

}  // namespace Orvane::Kit
