/*
 * Box arithmetic on the corners min() and max(): growing the box goes through SetMinMax, which
 * turns corners back into centre and extents, and the tests compare corners axis by axis. They
 * rely on extents that are not negative.
 */
#include "engine/render/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>

#include "engine/render/Ray.h"

namespace Engine {

void Bounds::SetMinMax(const Vector3& mn, const Vector3& mx) {
  extents = (mx - mn) * 0.5f;
  center = mn + extents;
}

// A default box is the point at the origin, not an empty box: adding (5, 5, 5) to it gives 0..5 on
// each axis.
void Bounds::Encapsulate(const Vector3& point) { SetMinMax(glm::min(min(), point), glm::max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
  SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

bool Bounds::Contains(const Vector3& p) const {
  const Vector3 mn = min(), mx = max();
  return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
}

bool Bounds::Intersects(const Bounds& o) const {
  const Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
  return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  const Vector3 mn = min(), mx = max();
  // Starting at 0 rejects boxes behind the origin and yields 0 from inside.
  float tmin = 0.0f;
  float tmax = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    const float o = ray.origin[i], d = ray.direction[i];
    // A ray parallel to the slab would divide by almost zero; it can hit only if its origin
    // already lies between the faces.
    if (std::fabs(d) < 1e-12f) {
      if (o < mn[i] || o > mx[i]) return false;
      continue;
    }
    float t0 = (mn[i] - o) / d, t1 = (mx[i] - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    tmin = std::max(tmin, t0);
    tmax = std::min(tmax, t1);
    if (tmin > tmax) return false;
  }
  distance = tmin;
  return true;
}

Vector3 Bounds::ClosestPoint(const Vector3& p) const { return glm::clamp(p, min(), max()); }

float Bounds::SqrDistance(const Vector3& p) const {
  const Vector3 d = p - ClosestPoint(p);
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

Bounds Bounds::Transformed(const Matrix4x4& m) const {
  // The new half-size is |M| * extents (Arvo's method), exact for the box
  // around the eight moved corners.
  Vector3 c = Vector3(m * Vector4(center, 1.0f));
  Vector3 e(0.0f);
  for (int row = 0; row < 3; ++row) {
    // glm indexes the column first. The absolute value keeps a mirroring axis from shrinking the
    // box: scale -2 on extent 1 gives 2.
    for (int col = 0; col < 3; ++col) e[row] += std::fabs(m[col][row]) * extents[col];
  }
  Bounds b;
  b.center = c;
  b.extents = e;
  return b;
}

}  // namespace Engine
