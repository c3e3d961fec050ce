#pragma once
// Scalar helpers with the semantics game code expects: clamped lerps,
// tolerant float comparison, frame-rate independent smoothing, and 2D
// Perlin noise for subtle motion.

#include <limits>

namespace Engine {

class Mathf {
public:
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
  // The smallest positive float, as used by Approximately.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

  static float Clamp(float value, float min, float max);
  static int Clamp(int value, int min, int max);
  static float Clamp01(float value);

  static float Lerp(float a, float b, float t);  // t clamped to [0, 1]
  static float LerpUnclamped(float a, float b, float t);
  // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
  static float InverseLerp(float a, float b, float value);
  static float SmoothStep(float from, float to, float t);

  // Equal within a tolerance that scales with the magnitudes.
  static bool Approximately(float a, float b);

  static float MoveTowards(float current, float target, float maxDelta);
  // Shortest signed difference of two angles in degrees, in (-180, 180].
  static float DeltaAngle(float current, float target);
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  static float LerpAngle(float a, float b, float t);
  // Loops t into [0, length).
  static float Repeat(float t, float length);
  // Bounces t between 0 and length.
  static float PingPong(float t, float length);

  // Critically damped spring towards target. velocity carries state between
  // calls. The overload without deltaTime uses this frame's Time::deltaTime.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                          float deltaTime);
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                          float maxSpeed = Infinity);

  static float Sign(float f);  // 1 for zero and positive values, -1 otherwise
  static float Abs(float f);
  static float Min(float a, float b);
  static float Max(float a, float b);
  // Rounding to nearest with halves to even.
  static float Round(float f);
  static int RoundToInt(float f);
  static int FloorToInt(float f);
  static int CeilToInt(float f);

  // Smooth noise in [0, 1]; the same (x, y) always gives the same value.
  static float PerlinNoise(float x, float y);
};

}  // namespace Engine
