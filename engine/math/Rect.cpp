/*
 * Tests points and rectangles against half-open edges and maps between points and fractions of the
 * size, flipping negative sizes only on request.
 */
#include "engine/math/Rect.h"

#include "engine/math/Mathf.h"

namespace Engine {

namespace {
// Moves the corner to the true minimum: x 10 with width -4 becomes x 6 with width 4.
Rect Ordered(const Rect& r) {
  Rect o = r;
  if (o.width < 0.0f) {
    o.x += o.width;
    o.width = -o.width;
  }
  if (o.height < 0.0f) {
    o.y += o.height;
    o.height = -o.height;
  }
  return o;
}
}  // namespace

bool Rect::Contains(const Vector2& point, bool allowInverse) const {
  const Rect r = allowInverse ? Ordered(*this) : *this;
  return point.x >= r.xMin() && point.x < r.xMax() && point.y >= r.yMin() && point.y < r.yMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
  const Rect a = allowInverse ? Ordered(*this) : *this;
  const Rect b = allowInverse ? Ordered(other) : other;
  // Strict comparisons, so rectangles that merely touch along an edge do not overlap.
  return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() && b.yMin() < a.yMax();
}

Vector2 Rect::NormalizedToPoint(const Vector2& n) const {
  return Vector2(Mathf::Lerp(x, xMax(), n.x), Mathf::Lerp(y, yMax(), n.y));
}

Vector2 Rect::PointToNormalized(const Vector2& p) const {
  return Vector2(Mathf::InverseLerp(x, xMax(), p.x), Mathf::InverseLerp(y, yMax(), p.y));
}

}  // namespace Engine
