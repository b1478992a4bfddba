/*
 * Small value types passed by copy, with component-wise arithmetic and exact equality, without a
 * tolerance.
 */
#pragma once
// Plain vector and colour values of the scene model.
#include <cmath>

namespace platform::engine {

struct Vector2 {
  float x = 0, y = 0;
  friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vector2 a, Vector2 b) = default;
  float Magnitude() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  // Exact float comparison: +0 equals -0, and a NaN component makes a value unequal even to
  // itself.
  friend bool operator==(Vector3 a, Vector3 b) = default;
  static Vector3 One() { return {1, 1, 1}; }
  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
};

// Linear RGBA in [0, 1].
struct Color {
  // Channels left unset are 1, so a default colour is opaque white.
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color a, Color b) = default;
};

}  // namespace platform::engine

namespace platform::engine {

// An axis-aligned rectangle: origin at (x, y), y pointing up.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(Rect a, Rect b) = default;
  // The left and bottom edges belong to the rectangle, the right and top do not, so neighbours
  // sharing an edge do not both claim a point on it: with x = 10 and width = 5, 10 is inside and
  // 15 is not. A zero width or height contains nothing.
  bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

}  // namespace platform::engine
