#pragma once
// Placement helpers: each reads one vector of a transform, changes the named
// components and writes it back; the other components keep their values.
#include "platform/engine/GameObject.h"

namespace Orvane::TransformExtension {

using platform::engine::Transform;

void SetPositionX(Transform& transform, float x);
void SetPositionY(Transform& transform, float y);
void SetPositionZ(Transform& transform, float z);
void SetLocalPositionX(Transform& transform, float x);
void SetLocalPositionY(Transform& transform, float y);
void SetLocalPositionXY(Transform& transform, float x, float y);
void AddLocalPositionX(Transform& transform, float x);
void AddLocalPositionY(Transform& transform, float y);
void SetLocalScale(Transform& transform, float x, float y, float z);
void SetLocalScaleXY(Transform& transform, float x, float y);
void SetLocalScaleX(Transform& transform, float x);
void SetLocalScaleY(Transform& transform, float y);
void SetLocalEulerAnglesZ(Transform& transform, float z);
void AddLocalEulerAnglesZ(Transform& transform, float z);
// The world rotation becomes (local x, local y, z).
void SetEulerAnglesZ(Transform& transform, float z);

}  // namespace Orvane::TransformExtension
