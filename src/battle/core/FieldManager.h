#pragma once
// The fixed geometry between field units (the battle's coordinates: x forward, y up,
// z depth; the view is 100 units wide) and scene units (where the battle is drawn).
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Orvane::MainGame {

using platform::engine::Vector2;
using platform::engine::Vector3;

class FieldManager : public platform::engine::Behaviour {
 public:
  static constexpr Vector3 GameFieldSize{100.0f, 100.0f, 66.6f};
  static constexpr float FieldZRate = 0.2f;
  static constexpr Vector3 ScreenFieldSize{6.0f, 6.0f, 66.6f * 6.0f / 100.0f * FieldZRate};
  static constexpr Vector2 FieldOriginPoint{-3.0f, 0.45f};
  static constexpr Vector3 FieldToScreenPositionRate{ScreenFieldSize.x / GameFieldSize.x,
                                                     ScreenFieldSize.y / GameFieldSize.y,
                                                     ScreenFieldSize.z / GameFieldSize.z};
  static constexpr Vector3 ScreenToFieldPositionRate{GameFieldSize.x / ScreenFieldSize.x,
                                                     GameFieldSize.y / ScreenFieldSize.y,
                                                     GameFieldSize.z / ScreenFieldSize.z};
  static constexpr float BackgroundRate = 0.54f;

  // Field point to scene point at the given drawing depth.
  static Vector3 FieldToScreenPosition(Vector3 position, float z) {
    return {FieldOriginPoint.x + position.x * FieldToScreenPositionRate.x,
            FieldOriginPoint.y + position.y * FieldToScreenPositionRate.y + position.z * FieldToScreenPositionRate.z, z};
  }
  // A field offset as a scene offset.
  static Vector3 FieldToScreenPositionAdjustOnly(Vector3 position, float z) {
    return {position.x * FieldToScreenPositionRate.x,
            position.y * FieldToScreenPositionRate.y + position.z * FieldToScreenPositionRate.z, z};
  }
  // Scene point to the field point at height y.
  static Vector3 ScreenToFieldPosition(Vector2 position, float y) {
    return {(position.x - FieldOriginPoint.x) * ScreenToFieldPositionRate.x, y,
            (position.y - FieldOriginPoint.y - FieldToScreenPositionRate.y * y) * ScreenToFieldPositionRate.z};
  }

  // The backdrop is set up with the camera; the geometry needs nothing.
  void Initialize() {}
};

}  // namespace Orvane::MainGame
