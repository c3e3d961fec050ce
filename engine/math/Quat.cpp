/*
 * Builds, converts and blends rotations held as quaternions, with the constructor taking w first.
 * Most results pass through Normalize so that rounding errors do not build up, and input too short
 * to give a direction yields the identity instead of a division by zero. Since q and -q are the
 * same rotation, the blending and angle functions first settle on the nearer sign. RotateTowards
 * combines Angle with SlerpUnclamped.
 */
#include "engine/math/Quat.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Mathf.h"

namespace Engine {

namespace {

constexpr float kDirectionEpsilon = 1e-6f;

// Maps into [0, 360), so -90 becomes 270. The last test is needed because a tiny negative angle
// plus 360 can round to exactly 360.
float NormalizeAngle(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0.0f) a += 360.0f;
  if (a >= 360.0f) a -= 360.0f;
  return a;
}

// Sets ok to false and returns a zero vector when v is too short to have a usable direction.
// Callers must check ok before using the result.
Vector3 SafeNormalize(const Vector3& v, bool& ok) {
  const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  ok = len > kDirectionEpsilon;
  return ok ? v / len : Vector3(0.0f);
}

}  // namespace

Quaternion Quat::Euler(const Vector3& degrees) {
  const Vector3 half = degrees * (Mathf::Deg2Rad * 0.5f);
  const Quaternion qx(std::cos(half.x), std::sin(half.x), 0.0f, 0.0f);
  const Quaternion qy(std::cos(half.y), 0.0f, std::sin(half.y), 0.0f);
  const Quaternion qz(std::cos(half.z), 0.0f, 0.0f, std::sin(half.z));
  // The rightmost factor acts first, so the order of this product sets the order of the axes.
  // EulerAngles is derived from the same order, and the two must change together.
  return qy * qx * qz;
}

Vector3 Quat::EulerAngles(const Quaternion& input) {
  const Quaternion q = Normalize(input);
  const float x = q.x, y = q.y, z = q.z, w = q.w;
  // Elements of the rotation matrix R = Ry * Rx * Rz (row, column).
  const float m12 = 2.0f * (y * z - w * x);
  // sinX is the sine of the X angle. Rounding can push it just past 1, where asin would return
  // NaN.
  const float sinX = Mathf::Clamp(-m12, -1.0f, 1.0f);
  float ex, ey, ez;
  if (std::fabs(sinX) > 0.99999f) {
    // Looking straight up or down: Y and Z turn about the same axis, so all
    // of it goes into Y.
    ex = sinX > 0.0f ? 90.0f : -90.0f;
    const float m00 = 1.0f - 2.0f * (y * y + z * z);
    const float m20 = 2.0f * (x * z - w * y);
    // With X at 90 only the difference of Y and Z can be recovered: angles (90, 50, 20) come back
    // as (90, 30, 0), which is the same rotation.
    ey = std::atan2(-m20, m00) * Mathf::Rad2Deg;
    ez = 0.0f;
  } else {
    ex = std::asin(sinX) * Mathf::Rad2Deg;
    const float m02 = 2.0f * (x * z + w * y);
    const float m22 = 1.0f - 2.0f * (x * x + y * y);
    const float m10 = 2.0f * (x * y + w * z);
    const float m11 = 1.0f - 2.0f * (x * x + z * z);
    // Both arguments carry the same positive factor cos X, which cancels in atan2. The branch
    // above takes over before that factor gets too close to zero.
    ey = std::atan2(m02, m22) * Mathf::Rad2Deg;
    ez = std::atan2(m10, m11) * Mathf::Rad2Deg;
  }
  return Vector3(NormalizeAngle(ex), NormalizeAngle(ey), NormalizeAngle(ez));
}

Quaternion Quat::AngleAxis(float degrees, const Vector3& axis) {
  bool ok = false;
  const Vector3 n = SafeNormalize(axis, ok);
  if (!ok) return Identity();
  // A quaternion stores half the angle: 90 degrees about Y gives w and y of about 0.7071 each.
  const float half = degrees * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half);
  return Quaternion(std::cos(half), n.x * s, n.y * s, n.z * s);
}

void Quat::ToAngleAxis(const Quaternion& input, float& degrees, Vector3& axis) {
  Quaternion q = Normalize(input);
  // Making w non-negative picks the shorter description, so the angle lies between 0 and 180
  // degrees.
  if (q.w < 0.0f) q = -q;
  const float s = std::sqrt(std::fmax(0.0f, 1.0f - q.w * q.w));
  degrees = 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  // With almost no rotation the axis is undefined and s nearly zero, so a fixed unit axis is
  // returned instead of dividing.
  if (s < kDirectionEpsilon) {
    axis = Vector3(1.0f, 0.0f, 0.0f);
  } else {
    axis = Vector3(q.x / s, q.y / s, q.z / s);
  }
}

Quaternion Quat::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
  bool okFrom = false, okTo = false;
  const Vector3 from = SafeNormalize(fromDirection, okFrom);
  const Vector3 to = SafeNormalize(toDirection, okTo);
  if (!okFrom || !okTo) return Identity();
  const float d = glm::dot(from, to);
  if (d >= 1.0f - kDirectionEpsilon) return Identity();
  if (d <= -1.0f + kDirectionEpsilon) {
    // Opposite directions: half a turn about any axis perpendicular to from.
    Vector3 axis = glm::cross(Vector3(1.0f, 0.0f, 0.0f), from);
    // The cross product with X vanishes when from lies along X itself, so Y is used then.
    if (glm::dot(axis, axis) < kDirectionEpsilon) axis = glm::cross(Vector3(0.0f, 1.0f, 0.0f), from);
    bool ok = false;
    axis = SafeNormalize(axis, ok);
    return Quaternion(0.0f, axis.x, axis.y, axis.z);
  }
  const Vector3 c = glm::cross(from, to);
  // s is twice the cosine of the half angle, so s * 0.5 is w and c / s has the length of the half
  // angle's sine. For perpendicular directions d = 0, s is about 1.414 and both come to about
  // 0.7071. No trigonometric call is needed.
  const float s = std::sqrt((1.0f + d) * 2.0f);
  const float inv = 1.0f / s;
  return Normalize(Quaternion(s * 0.5f, c.x * inv, c.y * inv, c.z * inv));
}

Quaternion Quat::LookRotation(const Vector3& forward, const Vector3& up) {
  bool ok = false;
  const Vector3 z = SafeNormalize(forward, ok);
  if (!ok) return Identity();
  bool okRight = false;
  // up need not be perpendicular to forward, as only its direction across forward counts. Swapping
  // the operands would mirror the basis, which no rotation can represent.
  Vector3 x = SafeNormalize(glm::cross(up, z), okRight);
  if (!okRight) {
    // Up and forward are parallel: any right perpendicular to forward will do,
    // as long as the choice is stable.
    return FromToRotation(Vector3(0.0f, 0.0f, 1.0f), z);
  }
  const Vector3 y = glm::cross(z, x);
  glm::mat3 m(1.0f);
  m[0] = x;  // columns
  m[1] = y;
  m[2] = z;
  return Normalize(glm::quat_cast(m));
}

// Dividing the conjugate by the squared length also gives a true inverse for quaternions that are
// not of unit length.
Quaternion Quat::Inverse(const Quaternion& q) {
  const float n = Dot(q, q);
  if (n <= 0.0f) return Identity();
  return Quaternion(q.w / n, -q.x / n, -q.y / n, -q.z / n);
}

Quaternion Quat::Normalize(const Quaternion& q) {
  const float len = std::sqrt(Dot(q, q));
  if (len < kDirectionEpsilon) return Identity();
  return Quaternion(q.w / len, q.x / len, q.y / len, q.z / len);
}

float Quat::Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

float Quat::Angle(const Quaternion& a, const Quaternion& b) {
  const float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
  // The absolute value treats q and -q as equal. Rotations closer than about 0.16 degrees report
  // exactly 0, which RotateTowards relies on to finish.
  return d > 1.0f - kDirectionEpsilon ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quat::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quat::SlerpUnclamped(const Quaternion& a, const Quaternion& input, float t) {
  Quaternion b = input;
  float cosTheta = Dot(a, b);
  // Flipping b takes the short way round; otherwise the blend could turn through more than 180
  // degrees.
  if (cosTheta < 0.0f) {
    b = -b;
    cosTheta = -cosTheta;
  }
  // For nearly equal rotations sinAngle approaches zero and the weights below would lose their
  // precision, while a straight blend is practically the same.
  if (cosTheta > 1.0f - 1e-5f) return LerpUnclamped(a, b, t);
  const float angle = std::acos(cosTheta);
  const float sinAngle = std::sin(angle);
  const float wa = std::sin((1.0f - t) * angle) / sinAngle;
  const float wb = std::sin(t * angle) / sinAngle;
  return Normalize(Quaternion(a.w * wa + b.w * wb, a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb));
}

Quaternion Quat::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quat::LerpUnclamped(const Quaternion& a, const Quaternion& input, float t) {
  Quaternion b = input;
  if (Dot(a, b) < 0.0f) b = -b;
  const float s = 1.0f - t;
  // A straight blend is shorter than unit length between the ends, hence the normalizing. Its
  // turning speed is not quite even, unlike Slerp's.
  return Normalize(Quaternion(a.w * s + b.w * t, a.x * s + b.x * t, a.y * s + b.y * t, a.z * s + b.z * t));
}

Quaternion Quat::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // With 90 degrees to go and a limit of 30, t is 1/3. Capping at 1 prevents overshoot, and a
  // negative limit turns away from the target.
  return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegreesDelta / angle));
}

// q should be of unit length, as glm's product assumes it and would otherwise distort v.
Vector3 Quat::Rotate(const Quaternion& q, const Vector3& v) { return q * v; }

}  // namespace Engine
