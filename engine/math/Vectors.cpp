/*
 * Does interpolation, stepped and smoothed motion, lengths, projections and angles on vectors. The
 * 2D SmoothDamp and Angle lift their input to 3D with z at zero and reuse the 3D code. The code
 * holds no state of its own: smoothed motion keeps its velocity in the caller's variable, which
 * must be passed back unchanged on the next call. Divisions by a length sit behind a test that
 * keeps a zero length out.
 */
#include "engine/math/Vectors.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"

namespace Engine {

namespace {
constexpr float kNormalizeEpsilon = 1e-5f;
// Compared with a squared length in Project but with a product of two lengths in Angle.
constexpr float kAngleEpsilon = 1e-15f;
}  // namespace

Vector2 Vectors::Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector3 Vectors::Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector4 Vectors::Lerp(const Vector4& a, const Vector4& b, float t) {
  t = Mathf::Clamp01(t);
  return a + (b - a) * t;
}
Vector2 Vectors::LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
Vector3 Vectors::LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

Vector2 Vectors::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
  const Vector2 d = target - current;
  const float sq = d.x * d.x + d.y * d.y;
  // Returning on zero distance avoids dividing by zero below. A negative step never counts as
  // arrival, so it moves away from the target. From (0, 0) to (3, 4) with step 2 the distance is 5
  // and the result (1.2, 1.6).
  if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
  const float dist = std::sqrt(sq);
  return current + d / dist * maxDistanceDelta;
}

Vector3 Vectors::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
  const Vector3 d = target - current;
  const float sq = SqrMagnitude(d);
  if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
  const float dist = std::sqrt(sq);
  return current + d / dist * maxDistanceDelta;
}

Vector2 Vectors::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  Vector3 v(velocity, 0.0f);
  const Vector3 r = SmoothDamp(Vector3(current, 0.0f), Vector3(target, 0.0f), v, smoothTime, maxSpeed, deltaTime);
  velocity = Vector2(v);
  return Vector2(r);
}

Vector3 Vectors::SmoothDamp(const Vector3& current, const Vector3& targetIn, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  // Written as a negation so that a NaN time step also returns early, leaving velocity untouched.
  if (!(deltaTime > 0.0f)) return current;
  // The floor keeps omega finite when smoothTime is zero or negative.
  smoothTime = std::fmax(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // A rational approximation of e^-x: for x = 1 it gives 1 / 2.715, about 0.368.
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vector3 change = current - targetIn;
  const Vector3 originalTo = targetIn;
  // The speed limit applies to the length of the change, not per axis.
  const float maxChange = maxSpeed * smoothTime;
  const float sq = SqrMagnitude(change);
  if (sq > maxChange * maxChange) change = change / std::sqrt(sq) * maxChange;
  // Differs from originalTo when the change was shortened; the spring then pulls toward this
  // nearer point, while the overshoot test still uses the real target.
  const Vector3 target = current - change;
  const Vector3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  Vector3 output = target + (change + temp) * exp;
  // Never overshoot the target.
  const Vector3 origMinusCurrent = originalTo - current;
  const Vector3 outMinusOrig = output - originalTo;
  if (glm::dot(origMinusCurrent, outMinusOrig) > 0.0f) {
    output = originalTo;
    // Gives zero, as output was just set to originalTo, so no leftover speed carries into the next
    // call.
    velocity = (output - originalTo) / deltaTime;
  }
  return output;
}

Vector3 Vectors::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime) {
  return SmoothDamp(current, target, velocity, smoothTime, Mathf::Infinity, Time::deltaTime());
}

float Vectors::Magnitude(const Vector3& v) { return std::sqrt(SqrMagnitude(v)); }
float Vectors::SqrMagnitude(const Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
float Vectors::Distance(const Vector3& a, const Vector3& b) { return Magnitude(a - b); }
float Vectors::Distance(const Vector2& a, const Vector2& b) {
  const Vector2 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y);
}

Vector3 Vectors::Normalized(const Vector3& v) {
  const float m = Magnitude(v);
  return m > kNormalizeEpsilon ? v / m : Vector3(0.0f);
}

Vector2 Vectors::Normalized(const Vector2& v) {
  const float m = std::sqrt(v.x * v.x + v.y * v.y);
  return m > kNormalizeEpsilon ? v / m : Vector2(0.0f);
}

Vector3 Vectors::ClampMagnitude(const Vector3& v, float maxLength) {
  const float sq = SqrMagnitude(v);
  // A zero vector cannot pass this test, so the division is by a positive length.
  if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
  return v;
}

Vector3 Vectors::Project(const Vector3& v, const Vector3& onNormal) {
  const float sq = SqrMagnitude(onNormal);
  if (sq < kAngleEpsilon) return Vector3(0.0f);
  return onNormal * (glm::dot(v, onNormal) / sq);
}

// With a near-zero normal Project returns zero, so v comes back unchanged.
Vector3 Vectors::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

// Expects a unit normal. Direction (1, -1, 0) on normal (0, 1, 0) has dot product -1 and gives (1,
// 1, 0).
Vector3 Vectors::Reflect(const Vector3& direction, const Vector3& normal) {
  return direction - 2.0f * glm::dot(normal, direction) * normal;
}

float Vectors::Angle(const Vector3& from, const Vector3& to) {
  const float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
  if (denominator < kAngleEpsilon) return 0.0f;
  // Rounding can push the cosine of parallel vectors just past 1, where acos would return NaN.
  const float d = Mathf::Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(d) * Mathf::Rad2Deg;
}

float Vectors::Angle(const Vector2& from, const Vector2& to) { return Angle(Vector3(from, 0.0f), Vector3(to, 0.0f)); }

float Vectors::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  const float unsignedAngle = Angle(from, to);
  const Vector3 c = glm::cross(from, to);
  // For parallel or opposite vectors the cross product is zero, so the angle stays positive.
  return glm::dot(axis, c) < 0.0f ? -unsignedAngle : unsignedAngle;
}

float Vectors::SignedAngle(const Vector2& from, const Vector2& to) {
  const float unsignedAngle = Angle(from, to);
  // The sign is that of the cross product's z: (1, 0) to (0, 1) gives +90, the reverse -90.
  return (from.x * to.y - from.y * to.x) < 0.0f ? -unsignedAngle : unsignedAngle;
}

bool Vectors::Approximately(const Vector3& a, const Vector3& b) {
  // Compares squares to spare the square root, so the tolerance is squared too.
  return SqrMagnitude(a - b) < kNormalizeEpsilon * kNormalizeEpsilon;
}

bool Vectors::Approximately(const Vector2& a, const Vector2& b) {
  const Vector2 d = a - b;
  return d.x * d.x + d.y * d.y < kNormalizeEpsilon * kNormalizeEpsilon;
}

}  // namespace Engine
