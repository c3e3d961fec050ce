#pragma once
// An axis-aligned box in 3D by centre and extents (half the size).

#include "engine/math/MathTypes.h"

namespace Engine {

struct Ray;

struct Bounds {
  Vector3 center{0.0f};
  Vector3 extents{0.0f};

  constexpr Bounds() = default;
  // size is the full edge lengths.
  Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void SetMinMax(const Vector3& min, const Vector3& max);
  void SetSize(const Vector3& size) { extents = size * 0.5f; }

  // Grows to take in a point or another box.
  void Encapsulate(const Vector3& point);
  void Encapsulate(const Bounds& other);
  // Grows each edge length by amount.
  void Expand(float amount) { extents += Vector3(amount * 0.5f); }

  // Faces count as inside.
  bool Contains(const Vector3& point) const;
  bool Intersects(const Bounds& other) const;
  // Distance along the ray to the first point of the box (0 when the origin
  // is inside), or false when the ray misses it.
  bool IntersectRay(const Ray& ray, float& distance) const;
  bool IntersectRay(const Ray& ray) const {
    float d;
    return IntersectRay(ray, d);
  }
  Vector3 ClosestPoint(const Vector3& point) const;
  float SqrDistance(const Vector3& point) const;

  // The box around this one after a transform (all eight corners moved).
  Bounds Transformed(const Matrix4x4& matrix) const;

  friend bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
  friend bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }
};

}  // namespace Engine
