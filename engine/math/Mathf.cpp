/*
 * Implements scalar helpers for clamping, blending, angles, smoothing and noise. The angle
 * functions build on Repeat, which wraps a value into one turn, and then pick the shorter way
 * round. The functions keep no state of their own: SmoothDamp carries its speed in the caller's
 * velocity variable, and its shorter overload reads the frame time from Time. PerlinNoise works
 * from a constant table, so equal inputs give equal results.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/runtime/Time.h"

namespace Engine {

// A NaN fails both comparisons and is returned as it is.
float Mathf::Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

int Mathf::Clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float Mathf::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float Mathf::InverseLerp(float a, float b, float value) {
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // The curve 3t² - 2t³ has zero slope at both ends, so motion starts and stops gently. For t =
  // 0.25 it gives 0.15625.
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

bool Mathf::Approximately(float a, float b) {
  // The relative part shrinks to nothing near zero, so a few of the smallest floats serve as a
  // floor. Without it, 0 and 0 would fail the strict comparison below.
  const float tolerance = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
  return std::fabs(b - a) < tolerance;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  // Returning target itself makes the arrival exact, so callers can test for equality. Otherwise 2
  // moves towards 10 by at most 3 to reach 5.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::Repeat(float t, float length) {
  if (length == 0.0f) return 0.0f;
  // floor rather than truncation makes negative input wrap upwards: -30 with length 360 gives -30
  // + 360 = 330. The clamp catches rounding errors at the ends.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Folds a cycle of twice the length: with length 3, t = 4 stays 4 and gives 3 - |4 - 3| = 2.
float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
  // From 350 to 10 the difference of -340 wraps to 20. From 10 to 350 it is 340, which the next
  // line turns into -20.
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // Aiming at current + delta rather than target takes the short way. From 350 to 10 by 5 it heads
  // for 370 and returns 355, so results may run past 360 until the target is reached.
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::LerpAngle(float a, float b, float t) {
  float delta = Repeat(b - a, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return a + delta * Clamp01(t);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  // A paused or empty frame leaves everything as it is; dividing by it below
  // would turn the velocity into NaN.
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // A rational approximation of e^-x. It stays between 0 and 1 for positive x, so a long frame
  // damps the motion instead of making it unstable.
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  const float originalTo = target;
  const float maxChange = maxSpeed * smoothTime;
  // Limiting the distance to the target limits the speed. With an infinite maxSpeed this changes
  // nothing.
  change = Clamp(change, -maxChange, maxChange);
  // Moves the working target to match the limited distance; originalTo keeps the real one for the
  // overshoot test.
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // Never overshoot the target.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    velocity = (output - originalTo) / deltaTime;
  }
  return output;
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed) {
  return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::deltaTime());
}

float Mathf::Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
float Mathf::Abs(float f) { return std::fabs(f); }
float Mathf::Min(float a, float b) { return a < b ? a : b; }
float Mathf::Max(float a, float b) { return a > b ? a : b; }

float Mathf::Round(float f) { return std::nearbyint(f); }  // default rounding mode: halves to even

// The rounded value must fit an int in all three conversions, because casting NaN or an
// out-of-range float is undefined.
int Mathf::RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
int Mathf::FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
int Mathf::CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }

// ---------------------------------------------------------------------------
// [SECTION] Perlin noise (improved noise, gradients of the 2D slice)

namespace {

constexpr std::uint8_t kPermutation[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,
    142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252,
    219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,
    175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230,
    220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209,
    76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186,
    3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,
    227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,
    221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178,
    185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,
    145, 235, 249, 14,  239, 107, 49,  192, 214, 31,  181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,
    45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,
    215, 61,  156, 180};

// The mask wraps any index into the table, so callers may add 1 or a second coordinate without a
// range check: 256 becomes 0.
int Perm(int i) { return kPermutation[i & 255]; }

// First and second derivatives are zero at 0 and 1, so neighbouring cells join without visible
// creases.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

float Grad(int hash, float x, float y) {
  switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
  }
}

// fmod keeps the sign of its input, so -1 becomes 255 and the lattice continues evenly below zero.
// The pattern repeats every 256 units.
int LatticeIndex(float floored) {
  float m = std::fmod(floored, 256.0f);
  if (m < 0.0f) m += 256.0f;
  return static_cast<int>(m) & 255;
}

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
  const float fx = std::floor(x);
  const float fy = std::floor(y);
  // Wrapping the lattice before converting keeps huge inputs well defined.
  const int xi = LatticeIndex(fx);
  const int yi = LatticeIndex(fy);
  const float xf = x - fx;
  const float yf = y - fy;
  const float u = Fade(xf);
  const float v = Fade(yf);
  // The four corner hashes must depend only on the lattice point, so that adjoining cells agree on
  // the gradient at a shared corner.
  const int aa = Perm(Perm(xi) + yi);
  const int ab = Perm(Perm(xi) + yi + 1);
  const int ba = Perm(Perm(xi + 1) + yi);
  const int bb = Perm(Perm(xi + 1) + yi + 1);
  // Each corner's gradient is applied to the offset from that corner, hence the - 1.0f terms. At
  // whole-number coordinates the contributing offset is zero, so the result there is exactly 0.5.
  const float x1 = LerpUnclamped(Grad(aa, xf, yf), Grad(ba, xf - 1.0f, yf), u);
  const float x2 = LerpUnclamped(Grad(ab, xf, yf - 1.0f), Grad(bb, xf - 1.0f, yf - 1.0f), u);
  const float n = LerpUnclamped(x1, x2, v);  // within [-2, 2] by construction, usually far less
  return Clamp01(0.5f + 0.5f * n);
}

}  // namespace Engine
