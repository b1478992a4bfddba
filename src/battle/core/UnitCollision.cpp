/*
 * Holds the boxes that decide who touches whom, in two spaces: a ground rectangle of x and depth
 * with a height band in field units, and a rectangle on the screen. Initialize fixes sizes and
 * offsets, and SetPosition then moves the boxes, so the tests are only meaningful after both.
 * Field boxes are compared on the ground and, if asked, by height; an attack box that is not a
 * field box is compared on the screen.
 */
#include "battle/core/UnitCollision.h"

#include <algorithm>
#include <cmath>

namespace Orvane::MainGame {

namespace {

constexpr float kFx = FieldManager::FieldToScreenPositionRate.x;
constexpr float kFy = FieldManager::FieldToScreenPositionRate.y;

// Mirrors about the unit's own point at x 0: a box from 1 to 4 becomes one from -4 to -1.
Rect Mirrored(const Rect& r) { return {-(r.x + r.width), r.y, r.width, r.height}; }

// A ground rectangle of the box's size centred on the point (x and depth z).
Rect Centred(const Rect& sized, Vector3 centre) {
  return {centre.x - sized.width * 0.5f, centre.z - sized.height * 0.5f, sized.width, sized.height};
}

// Touching bands count as overlapping, unlike the rectangles in Overlaps.
bool BandsOverlap(float bottomA, float heightA, float bottomB, float heightB) {
  return bottomB + heightB >= bottomA && bottomB <= bottomA + heightA;
}

}  // namespace

// Edges that only touch do not overlap: boxes 2 wide starting at 0 and at 2 are apart.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

void UnitCollision::Initialize(const BattleRigAnimation& rigAnimation, const std::string& slotName, float scale,
                               bool isFlip, bool isFly) {
  Initialize(rigAnimation.GetCollision(slotName), scale, isFlip, isFly);
}

void UnitCollision::Initialize(const Rect& r, float scale, bool isFlip, bool isFly) {
  const float xMin = r.x * scale;
  const float w = (r.x + r.width) * scale - xMin;
  float yMin = r.y * scale;
  float h = (r.y + r.height) * scale - yMin;
  // A unit on the ground gets a box that reaches down to it, with the top unchanged: bottom 1 and
  // height 3 become 0 and 4. A flying unit keeps the gap as its FlyHeight.
  if (!isFly) {
    h = yMin + h;
    yMin = 0;
  }
  CenterOffsetZ = 0;
  isFlip_ = isFlip;
  CenterOffsetX = (xMin + w * 0.5f) / kFx;
  // The rig is flat, so the body is taken to be as deep as it is wide.
  BodySizeX = BodySizeZ = w / kFx;
  BodyHeight = h / kFy;
  FlyHeight = yMin / kFy;
  defaultScreenRect_ = {xMin, yMin, w, h};
  if (isFlip) defaultScreenRect_ = Mirrored(defaultScreenRect_);
  collisionRect_ = {0, 0, BodySizeX, BodySizeZ};
}

// Distance along x alone, from the box's edge; depth and height play no part, and a point within
// the width gives 0.
float UnitCollision::GetDistance(Vector3 position) const {
  return std::max(0.0f, std::fabs(collisionPosition_.x - position.x) - BodySizeX * 0.5f);
}

float UnitCollision::GetDistance(const UnitCollision& other) const {
  // Edge to edge: centres 10 apart with widths 4 and 2 leave 7.
  return std::max(0.0f, std::fabs(collisionPosition_.x - other.collisionPosition_.x) -
                            (BodySizeX * 0.5f + other.BodySizeX * 0.5f));
}

bool UnitCollision::IsCollision(const UnitCollision& other, bool isHeight) const {
  if (!Overlaps(collisionRect_, other.collisionRect_)) return false;
  return !isHeight || BandsOverlap(Bottom(), BodyHeight, other.Bottom(), other.BodyHeight);
}

Rect AttackCollision::Place(const Rect& relative, Vector3 position) const {
  // The stored box stays unmirrored and is flipped at each placement, about the attack's own
  // point.
  const Rect r = isFlip_ ? Mirrored(relative) : relative;
  const Vector3 scene = FieldManager::FieldToScreenPosition(position, 0);
  return {r.x + scene.x, r.y + scene.y, r.width, r.height};
}

void AttackScreenCollision::SetPosition(Vector3 position) {
  AttackCollision::SetPosition(position);
  screenRect_ = Place(defaultScreenRect_, position);
}

void AttackFieldCollision::Initialize(float bodySizeX, float bodySizeZ, float centerOffsetX, float centerOffsetZ,
                                      float bodyHeight, float centerOffsetY) {
  BodySizeX = bodySizeX;
  BodySizeZ = bodySizeZ;
  CenterOffsetX = centerOffsetX;
  CenterOffsetZ = centerOffsetZ;
  BodyHeight = bodyHeight;
  CenterOffsetY = centerOffsetY;
  collisionRect_ = {0, 0, BodySizeX, BodySizeZ};
  // On the screen the box covers its own extent: centre +- half its size across, its
  // bottom to bottom + height up.
  defaultScreenRect_ = {(CenterOffsetX - BodySizeX * 0.5f) * kFx, CenterOffsetY * kFy, BodySizeX * kFx,
                        BodyHeight * kFy};
}

void AttackFieldCollision::SetPosition(Vector3 position) {
  AttackCollision::SetPosition(position);
  // Mirroring turns only the x offset; depth is the same for both facings. The vertical offset is
  // left out here and added in HeightOverlaps.
  collisionPosition_ = {position.x + (IsFlip() ? -CenterOffsetX : CenterOffsetX), position.y,
                        position.z + CenterOffsetZ};
  // The rectangle supplies its own size and only its corner moves, so Initialize must have set
  // that size.
  collisionRect_ = Centred(collisionRect_, collisionPosition_);
  screenRect_ = Place(defaultScreenRect_, position);
}

bool AttackFieldCollision::HeightOverlaps(float otherBottom, float otherHeight) const {
  return BandsOverlap(collisionPosition_.y + CenterOffsetY, BodyHeight, otherBottom, otherHeight);
}

bool AttackFieldCollision::IsCollision(const UnitCollision& unit) const {
  if (!Overlaps(collisionRect_, unit.CollisionRect())) return false;
  // The height check is this attack's choice; without it the ground overlap decides.
  return !isHeightCheck_ || HeightOverlaps(unit.Bottom(), unit.BodyHeight);
}

bool AttackFieldCollision::IsCollision(const AttackCollision& other) const {
  // Two field boxes can be compared in depth. Any other attack offers its screen box, and then the
  // height flag is not consulted.
  if (const auto* field = dynamic_cast<const AttackFieldCollision*>(&other)) {
    if (!Overlaps(collisionRect_, field->collisionRect_)) return false;
    return !isHeightCheck_ ||
           HeightOverlaps(field->collisionPosition_.y + field->CenterOffsetY, field->BodyHeight);
  }
  return Overlaps(screenRect_, other.ScreenRect());
}

// Depth only, whatever the distance along x; the rectangle's y is field depth. Touching edges
// count here.
bool AttackFieldCollision::IsZCollision(const UnitCollision& unit) const {
  const Rect& u = unit.CollisionRect();
  return collisionRect_.y <= u.y + u.height && u.y <= collisionRect_.y + collisionRect_.height;
}

}  // namespace Orvane::MainGame
