#pragma once
// Small geometric tests shared by the path maths.

#include "engine/math/MathTypes.h"

namespace Vesko::Utils {

class Geom {
public:
  // Each coordinate within the tolerance (inclusive).
  static bool CloseEnough(const Engine::Vector3& a, const Engine::Vector3& b, float tolerance);
  static bool CloseEnough(float a, float b, float tolerance);
  // Distance from p to the closest point of the segment s0-s1 (s0 itself when
  // the segment has no length).
  static float DistancePointSegment(const Engine::Vector3& p, const Engine::Vector3& s0, const Engine::Vector3& s1);
};

}  // namespace Vesko::Utils
