/*
 * Compares positions axis by axis and measures how far a point lies from a segment.
 */
#include "game/utils/Geom.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace Vesko::Utils {

using Engine::Vector3;

bool Geom::CloseEnough(const Vector3& a, const Vector3& b, float tolerance) {
  return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance;
}

bool Geom::CloseEnough(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

float Geom::DistancePointSegment(const Vector3& p, const Vector3& s0, const Vector3& s1) {
  const Vector3 v = p - s0;
  const Vector3 s = s1 - s0;
  // A zero-length segment gives a dot product of 0 and returns here, before the division below.
  if (glm::dot(v, s) <= 0.0f) return glm::length(v);
  if (glm::dot(s, p - s1) >= 0.0f) return glm::length(p - s1);
  // Parallelogram area over base: p (3,4,0) against (0,0,0)-(10,0,0) gives 40 / 10 = 4.
  return glm::length(glm::cross(v, s)) / glm::length(s);
}

}  // namespace Vesko::Utils
