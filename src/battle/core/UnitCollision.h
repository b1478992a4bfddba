#pragma once
// Boxes units and attacks meet through. A unit's body is a ground rectangle (x and
// depth z, field units) with a height band, and a rectangle on the screen (scene
// units). An attack is a box on the field, optionally with a height band, or a
// rectangle on the screen. Touching edges do not overlap; height bands that touch do.
#include <string>

#include "battle/core/BattleRigAnimation.h"
#include "battle/core/FieldManager.h"

namespace Orvane::MainGame {

// Axis-aligned overlap of two rectangles: strict (touching edges do not count).
bool Overlaps(const Rect& a, const Rect& b);

class UnitCollision {
 public:
  // The body from the rig's bounding box in the slot, at the rig's world scale; a ground
  // unit's body always reaches down to the ground.
  void Initialize(const BattleRigAnimation& rigAnimation, const std::string& slotName, float scale, bool isFlip,
                  bool isFly);
  // The same from a rectangle in rig units (the rig's own box).
  void Initialize(const Rect& rigRect, float scale, bool isFlip, bool isFly);
  // Inline: every move of a unit comes here.
  void SetPosition(Vector3 position) {
    position_ = position;
    collisionPosition_ = {position.x + (isFlip_ ? -CenterOffsetX : CenterOffsetX), position.y,
                          position.z + CenterOffsetZ};
    // The ground rectangle centred on the body (x and depth z).
    collisionRect_ = {collisionPosition_.x - collisionRect_.width * 0.5f,
                      collisionPosition_.z - collisionRect_.height * 0.5f, collisionRect_.width,
                      collisionRect_.height};
    const Vector3 scene = FieldManager::FieldToScreenPosition(position, 0);
    screenRect_ = {defaultScreenRect_.x + scene.x, defaultScreenRect_.y + scene.y, defaultScreenRect_.width,
                   defaultScreenRect_.height};
  }

  // The gap along x from the body's edge to a point, or between two bodies; 0 when
  // they touch or overlap.
  float GetDistance(Vector3 position) const;
  float GetDistance(const UnitCollision& other) const;
  bool IsCollision(const UnitCollision& other, bool isHeight) const;

  float BodySizeX = 0;
  float BodySizeZ = 0;
  float CenterOffsetX = 0;
  float CenterOffsetZ = 0;
  float BodyHeight = 0;
  float FlyHeight = 0;

  float HalfBodySizeX() const { return BodySizeX * 0.5f; }
  float HalfBodySizeZ() const { return BodySizeZ * 0.5f; }
  Vector3 Position() const { return position_; }
  bool IsFlip() const { return isFlip_; }
  Vector3 CollisionPosition() const { return collisionPosition_; }
  const Rect& CollisionRect() const { return collisionRect_; }
  const Rect& ScreenRect() const { return screenRect_; }
  // The body's lowest point above the ground.
  float Bottom() const { return collisionPosition_.y + FlyHeight; }

 private:
  Rect defaultScreenRect_;
  Rect screenRect_;
  Rect collisionRect_;
  Vector3 collisionPosition_{};
  Vector3 position_{};
  bool isFlip_ = false;
};

class AttackCollision {
 public:
  virtual ~AttackCollision() = default;
  virtual const Rect& ScreenRect() const = 0;
  virtual void SetPosition(Vector3 position) { position_ = position; }
  virtual bool IsCollision(const UnitCollision& unit) const = 0;
  virtual bool IsCollision(const AttackCollision& other) const = 0;

  Vector3 Position() const { return position_; }
  bool IsFlip() const { return isFlip_; }
  void SetFlip(bool isFlip) { isFlip_ = isFlip; }

 protected:
  // The relative rectangle, mirrored about the position when flipped, moved to the
  // position's scene point.
  Rect Place(const Rect& relative, Vector3 position) const;

 private:
  Vector3 position_{};
  bool isFlip_ = false;
};

class AttackScreenCollision final : public AttackCollision {
 public:
  AttackScreenCollision() = default;
  explicit AttackScreenCollision(const Rect& screenRect) { Initialize(screenRect); }
  void Initialize(const Rect& screenRect) { defaultScreenRect_ = screenRect; }

  const Rect& ScreenRect() const override { return screenRect_; }
  void SetPosition(Vector3 position) override;
  bool IsCollision(const UnitCollision& unit) const override { return Overlaps(screenRect_, unit.ScreenRect()); }
  bool IsCollision(const AttackCollision& other) const override { return Overlaps(screenRect_, other.ScreenRect()); }

 private:
  Rect defaultScreenRect_;
  Rect screenRect_;
};

class AttackFieldCollision final : public AttackCollision {
 public:
  AttackFieldCollision() = default;
  AttackFieldCollision(float bodySize, float centerOffsetX, float centerOffsetZ, float bodyHeight, float centerOffsetY) {
    Initialize(bodySize, bodySize, centerOffsetX, centerOffsetZ, bodyHeight, centerOffsetY);
  }
  AttackFieldCollision(float bodySizeX, float bodySizeZ, float centerOffsetX, float centerOffsetZ, float bodyHeight,
                       float centerOffsetY) {
    Initialize(bodySizeX, bodySizeZ, centerOffsetX, centerOffsetZ, bodyHeight, centerOffsetY);
  }
  void Initialize(float bodySizeX, float bodySizeZ, float centerOffsetX, float centerOffsetZ, float bodyHeight,
                  float centerOffsetY);
  void SetHeightCheck(bool isHeightCheck) { isHeightCheck_ = isHeightCheck; }

  const Rect& ScreenRect() const override { return screenRect_; }
  void SetPosition(Vector3 position) override;
  bool IsCollision(const UnitCollision& unit) const override;
  bool IsCollision(const AttackCollision& other) const override;
  // The depth ranges overlap, edges included; x is not tested.
  bool IsZCollision(const UnitCollision& unit) const;

  float BodySizeX = 0;
  float BodySizeZ = 0;
  float CenterOffsetX = 0;
  float CenterOffsetZ = 0;
  float CenterOffsetY = 0;
  float BodyHeight = 0;
  Vector3 CollisionPosition() const { return collisionPosition_; }
  const Rect& CollisionRect() const { return collisionRect_; }

 private:
  bool HeightOverlaps(float otherBottom, float otherHeight) const;

  Rect defaultScreenRect_;
  Rect screenRect_;
  Rect collisionRect_;
  Vector3 collisionPosition_{};
  bool isHeightCheck_ = false;
};

}  // namespace Orvane::MainGame
