#include "core/RigGraphicExtension.h"

#include <algorithm>

namespace Orvane::RigGraphicExtension {

void SetShadow(platform::rig::SkeletonGraphic& graphic, platform::ui::Image& shadow) {
  const platform::rig::Skeleton* skeleton = graphic.GetSkeleton();
  const platform::rig::Slot* slot = skeleton ? skeleton->FindSlot("Collision") : nullptr;
  const auto* box = slot ? dynamic_cast<const platform::rig::BoundingBoxAttachment*>(slot->GetAttachment()) : nullptr;
  if (box == nullptr || box->Vertices().empty()) {
    shadow.GetGameObject().SetActive(false);
    return;
  }
  shadow.GetGameObject().SetActive(true);
  const float pixelsPerUnit = graphic.MeshScale();
  float maxX = box->Vertices().front().x * pixelsPerUnit;
  float minX = maxX;
  for (const auto& v : box->Vertices()) {
    maxX = std::max(maxX, v.x * pixelsPerUnit);
    minX = std::min(minX, v.x * pixelsPerUnit);
  }
  auto& placement = shadow.GetTransform();
  auto position = placement.LocalPosition();
  position.x = (maxX + minX) / 2.0f + graphic.GetTransform().LocalPosition().x;
  placement.SetLocalPosition(position);
  const float width = maxX - minX;
  shadow.GetRectTransform().SetSizeDelta({width, width});
}

}  // namespace Orvane::RigGraphicExtension
