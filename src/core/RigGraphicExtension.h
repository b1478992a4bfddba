#pragma once
// Fits a shadow image under a character drawn by a rig graphic, from the bounding box
// of its "Collision" slot.
#include "platform/rig/Skeleton.h"
#include "platform/ui/Graphics.h"

namespace Orvane::RigGraphicExtension {

// Without a "Collision" slot showing a bounding box (with vertices) the shadow is
// hidden; otherwise it is shown centred under the box, as wide as the box and as high
// as it is wide.
void SetShadow(platform::rig::SkeletonGraphic& graphic, platform::ui::Image& shadow);

}  // namespace Orvane::RigGraphicExtension
