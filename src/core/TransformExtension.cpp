/*
 * Changes single components of a transform's position, scale or rotation. The getters return a
 * vector that is edited as a local copy, so a change reaches the transform only through the setter
 * call at the end.
 */
#include "core/TransformExtension.h"

namespace Orvane::TransformExtension {

using platform::engine::Vector3;

// Works on the world position; the Local variants below work relative to the parent.
void SetPositionX(Transform& transform, float x) {
  Vector3 v = transform.Position();
  v.x = x;
  transform.SetPosition(v);
}

void SetPositionY(Transform& transform, float y) {
  Vector3 v = transform.Position();
  v.y = y;
  transform.SetPosition(v);
}

void SetPositionZ(Transform& transform, float z) {
  Vector3 v = transform.Position();
  v.z = z;
  transform.SetPosition(v);
}

void SetLocalPositionX(Transform& transform, float x) {
  Vector3 v = transform.LocalPosition();
  v.x = x;
  transform.SetLocalPosition(v);
}

void SetLocalPositionY(Transform& transform, float y) {
  Vector3 v = transform.LocalPosition();
  v.y = y;
  transform.SetLocalPosition(v);
}

// Sets both axes with one write, so no half-moved position is ever stored.
void SetLocalPositionXY(Transform& transform, float x, float y) {
  Vector3 v = transform.LocalPosition();
  v.x = x;
  v.y = y;
  transform.SetLocalPosition(v);
}

// Relative move: a local x of 10 with an argument of -3 ends at 7, and repeated calls add up.
void AddLocalPositionX(Transform& transform, float x) {
  Vector3 v = transform.LocalPosition();
  v.x += x;
  transform.SetLocalPosition(v);
}

void AddLocalPositionY(Transform& transform, float y) {
  Vector3 v = transform.LocalPosition();
  v.y += y;
  transform.SetLocalPosition(v);
}

// Replaces all three axes, so nothing is read first.
void SetLocalScale(Transform& transform, float x, float y, float z) { transform.SetLocalScale({x, y, z}); }

// Keeps the current z scale.
void SetLocalScaleXY(Transform& transform, float x, float y) {
  Vector3 v = transform.LocalScale();
  v.x = x;
  v.y = y;
  transform.SetLocalScale(v);
}

void SetLocalScaleX(Transform& transform, float x) {
  Vector3 v = transform.LocalScale();
  v.x = x;
  transform.SetLocalScale(v);
}

void SetLocalScaleY(Transform& transform, float y) {
  Vector3 v = transform.LocalScale();
  v.y = y;
  transform.SetLocalScale(v);
}

void SetLocalEulerAnglesZ(Transform& transform, float z) {
  Vector3 v = transform.LocalEulerAngles();
  v.z = z;
  transform.SetLocalEulerAngles(v);
}

// The sum is not wrapped here: 350 plus 20 hands 370 to the setter.
void AddLocalEulerAnglesZ(Transform& transform, float z) {
  Vector3 v = transform.LocalEulerAngles();
  v.z += z;
  transform.SetLocalEulerAngles(v);
}

void SetEulerAnglesZ(Transform& transform, float z) {
  Vector3 v = transform.LocalEulerAngles();
  v.z = z;
  transform.SetEulerAngles(v);
}

}  // namespace Orvane::TransformExtension
