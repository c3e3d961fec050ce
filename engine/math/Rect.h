#pragma once
// An axis-aligned 2D rectangle by position (its minimum corner) and size.

#include "engine/math/MathTypes.h"

namespace Engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
  constexpr Rect(const Vector2& position, const Vector2& size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return Rect(xmin, ymin, xmax - xmin, ymax - ymin);
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  // Moving one edge keeps the opposite edge where it is.
  void SetXMin(float v) { const float m = xMax(); x = v; width = m - v; }
  void SetYMin(float v) { const float m = yMax(); y = v; height = m - v; }
  void SetXMax(float v) { width = v - x; }
  void SetYMax(float v) { height = v - y; }

  constexpr Vector2 position() const { return Vector2(x, y); }
  constexpr Vector2 size() const { return Vector2(width, height); }
  constexpr Vector2 min() const { return Vector2(xMin(), yMin()); }
  constexpr Vector2 max() const { return Vector2(xMax(), yMax()); }
  constexpr Vector2 center() const { return Vector2(x + width * 0.5f, y + height * 0.5f); }
  void SetCenter(const Vector2& c) { x = c.x - width * 0.5f; y = c.y - height * 0.5f; }

  // Minimum edges inclusive, maximum edges exclusive. With allowInverse a
  // rectangle of negative size counts as the one it spans.
  bool Contains(const Vector2& point, bool allowInverse = false) const;
  bool Contains(const Vector3& point) const { return Contains(Vector2(point.x, point.y)); }
  // True when the interiors share area.
  bool Overlaps(const Rect& other, bool allowInverse = false) const;

  // The point at normalised coordinates (0..1 on each axis) and back.
  Vector2 NormalizedToPoint(const Vector2& normalized) const;
  Vector2 PointToNormalized(const Vector2& point) const;

  friend constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  }
  friend constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }
};

}  // namespace Engine
