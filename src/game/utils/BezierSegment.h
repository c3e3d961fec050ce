#pragma once
// The single-segment operations behind Bezier, written once for 2D and 3D
// points. Internal to the Bezier sources.

#include <array>
#include <cstddef>
#include <span>
#include <string>

#include <glm/geometric.hpp>

#include "engine/math/MathTypes.h"

namespace Vesko::Utils::BezierSegment {

template <class V>
using Seg = std::array<V, 4>;

// The thirds at which segments are cut and probed.
constexpr float kOneThird = 0.33333334f;
constexpr float kTwoThirds = 0.6666667f;
constexpr float kLargest = 3.4028235e38f;
constexpr float kNormaliseEpsilon = 1e-5f;

inline bool IsSegment(std::size_t pointCount, int segment) {
  return segment >= 0 && segment % 3 == 0 && static_cast<std::size_t>(segment) + 3 < pointCount;
}

inline int SegmentCount(std::size_t pointCount) { return pointCount < 4 ? 0 : static_cast<int>((pointCount - 1) / 3); }

// Logs that segment names no whole segment of a path of pointCount points.
void ReportBadSegment(const char* function, int segment, std::size_t pointCount);

template <class V>
Seg<V> Take(std::span<const V> path, int segment) {
  const std::size_t i = static_cast<std::size_t>(segment);
  return {path[i], path[i + 1], path[i + 2], path[i + 3]};
}

template <class V>
V Normalize(const V& v) {
  const float length = glm::length(v);
  return length > kNormaliseEpsilon ? v / length : V(0.0f);
}

template <class V>
V Evaluate(const Seg<V>& p, float t) {
  const float s = 1.0f - t;
  const float b0 = s * s * s;
  const float b1 = 3.0f * s * s * t;
  const float b2 = 3.0f * s * t * t;
  const float b3 = t * t * t;
  return p[0] * b0 + p[1] * b1 + p[2] * b2 + p[3] * b3;
}

template <class V>
V Derivative(const Seg<V>& p, float t) {
  const float s = 1.0f - t;
  return (p[1] - p[0]) * (3.0f * s * s) + (p[2] - p[1]) * (6.0f * s * t) + (p[3] - p[2]) * (3.0f * t * t);
}

template <class V>
V SecondDerivative(const Seg<V>& p, float t) {
  const float s = 1.0f - t;
  return (p[2] - p[1] * 2.0f + p[0]) * (6.0f * s) + (p[3] - p[2] * 2.0f + p[1]) * (6.0f * t);
}

template <class V>
V Lerp(const V& a, const V& b, float s, float t) {
  return a * s + b * t;
}

template <class V>
void Split(const Seg<V>& p, float t, Seg<V>& left, Seg<V>& right) {
  const float s = 1.0f - t;
  const V a = Lerp(p[0], p[1], s, t);
  const V b = Lerp(p[1], p[2], s, t);
  const V c = Lerp(p[2], p[3], s, t);
  const V d = Lerp(a, b, s, t);
  const V e = Lerp(b, c, s, t);
  const V f = Lerp(d, e, s, t);
  left = {p[0], a, d, f};
  right = {f, e, c, p[3]};
}

// The cut at the thirds, as Split with those two values does it.
template <class V>
std::array<Seg<V>, 3> SplitThirds(const Seg<V>& p) {
  std::array<Seg<V>, 3> pieces;
  Seg<V> rest;
  Split(p, kOneThird, pieces[0], rest);
  Split(rest, (kTwoThirds - kOneThird) / (1.0f - kOneThird), pieces[1], pieces[2]);
  return pieces;
}

template <class V>
float DistanceSquared(const V& a, const V& b) {
  const V d = a - b;
  return glm::dot(d, d);
}

}  // namespace Vesko::Utils::BezierSegment
