#pragma once
// Vector helpers with clamped interpolation and tolerant comparisons, and
// the named directions.

#include "engine/math/MathTypes.h"

namespace Engine {

class Vectors {
public:
  static constexpr Vector3 zero{0.0f, 0.0f, 0.0f};
  static constexpr Vector3 one{1.0f, 1.0f, 1.0f};
  static constexpr Vector3 forward{0.0f, 0.0f, 1.0f};
  static constexpr Vector3 back{0.0f, 0.0f, -1.0f};
  static constexpr Vector3 up{0.0f, 1.0f, 0.0f};
  static constexpr Vector3 down{0.0f, -1.0f, 0.0f};
  static constexpr Vector3 right{1.0f, 0.0f, 0.0f};
  static constexpr Vector3 left{-1.0f, 0.0f, 0.0f};

  static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);  // t clamped to [0, 1]
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
  static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
  static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
  static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);

  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
  static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime);
  static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime);
  // The same with this frame's Time::deltaTime and no speed limit.
  static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime);

  static float Magnitude(const Vector3& v);
  static float SqrMagnitude(const Vector3& v);
  static float Distance(const Vector3& a, const Vector3& b);
  static float Distance(const Vector2& a, const Vector2& b);
  // Unit length, or zero for (nearly) zero vectors.
  static Vector3 Normalized(const Vector3& v);
  static Vector2 Normalized(const Vector2& v);
  static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
  static Vector3 Project(const Vector3& v, const Vector3& onNormal);
  static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
  static Vector3 Reflect(const Vector3& direction, const Vector3& normal);
  // Unsigned angle between two directions in degrees.
  static float Angle(const Vector3& from, const Vector3& to);
  static float Angle(const Vector2& from, const Vector2& to);
  // Angle from from to to about axis, negative when clockwise seen along axis.
  static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
  static float SignedAngle(const Vector2& from, const Vector2& to);
  static Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }

  // Equal within 1e-5 in distance.
  static bool Approximately(const Vector3& a, const Vector3& b);
  static bool Approximately(const Vector2& a, const Vector2& b);
};

}  // namespace Engine
