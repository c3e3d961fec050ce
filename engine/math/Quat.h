#pragma once
// Rotation helpers over Quaternion. Angles are in degrees.

#include "engine/math/MathTypes.h"

namespace Engine {

class Quat {
public:
  static Quaternion Identity() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }

  // Rotation by z degrees about Z, then x about X, then y about Y.
  static Quaternion Euler(const Vector3& degrees);
  static Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
  // The Euler angles of q, each in [0, 360).
  static Vector3 EulerAngles(const Quaternion& q);

  static Quaternion AngleAxis(float degrees, const Vector3& axis);
  static void ToAngleAxis(const Quaternion& q, float& degrees, Vector3& axis);
  // The smallest rotation that turns direction from into direction to.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
  // A rotation whose forward (+Z) is forward and whose up is as close to up as possible.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0.0f, 1.0f, 0.0f));

  static Quaternion Inverse(const Quaternion& q);
  static Quaternion Normalize(const Quaternion& q);
  static float Dot(const Quaternion& a, const Quaternion& b);
  // The angle between two rotations in degrees.
  static float Angle(const Quaternion& a, const Quaternion& b);

  // Spherical interpolation along the shorter arc; t clamped to [0, 1].
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Normalised linear interpolation along the shorter arc; t clamped to [0, 1].
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

  static Vector3 Rotate(const Quaternion& q, const Vector3& v);
};

}  // namespace Engine
