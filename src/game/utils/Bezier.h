#pragma once
// Piecewise cubic Bezier paths over plain arrays of control points, in 3D
// and in 2D. Segment k of a path is the four points 3k .. 3k + 3, so
// neighbouring segments share their joining point and a path of n segments
// has 3n + 1 points. Functions take a segment as the index of its first
// point (0, 3, 6, ...) and a parameter t in [0, 1] within it.
//
// Single precision throughout: the curved card layout runs this every frame
// and its results must match on every machine. All functions are static and
// keep no state. A segment index that names no whole segment of the path is
// logged as an error and answered with the function's empty result.
//
// [SECTION] index: Evaluation, Subdivision, Length and travel, Closest
// points, Offsets extremes and bounds, Intersections and roots.

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

namespace Vesko::Utils {

class Bezier {
public:
  using Vector2 = Engine::Vector2;
  using Vector3 = Engine::Vector3;
  using Path3 = std::span<const Vector3>;
  using Path2 = std::span<const Vector2>;
  using Segment3 = std::array<Vector3, 4>;
  using Segment2 = std::array<Vector2, 4>;

  // Depth limit of the subdivisions: a level above 5 is not cut again.
  static constexpr int MAX_LEVEL = 6;
  static constexpr float DEFAULT_TOLERANCE = 0.0001f;
  // The length functions raise lower tolerances to this.
  static constexpr float INCREDIBLY_LOW_BUT_STILL_FUNCTIONABLE_TOLERANCE = 0.0001f;
  // Results of the walks.
  static constexpr int NOT_DONE = 0;      // nothing was walked
  static constexpr int DONE = 1;          // the distance ended inside the path
  static constexpr int END_OF_CURVE = 2;  // the path ended first
  // Depth limit of the curve intersection.
  static constexpr int ABSURDLY_HIGH = 4096;

  // Per segment: a sphere holding it and its arc length.
  struct Cache {
    Vector3 center{0.0f};
    float radius = 0.0f;
    float length = 0.0f;
  };

  // Distance measure of a curve point from a query point; smaller is closer.
  using CheckDelegate = std::function<float(const Vector3& curvePoint, const Vector3& queryPoint)>;
  // A camera's world-to-screen projection (x, y in pixels; z is ignored).
  using WorldToScreen = std::function<Vector3(const Vector3& world)>;

  // [SECTION] Evaluation
  static Vector3 Evaluate(Path3 path, int segment, float t);
  static Vector2 Evaluate(Path2 path, int segment, float t);
  static Vector3 Evaluate(float t, Path3 path, int segment);
  static Vector2 Evaluate(float t, Path2 path, int segment);
  static Vector3 Evaluate(float t, Path3 path);  // the first segment
  static Vector2 Evaluate(float t, Path2 path);
  static Vector3 Derivative(Path3 path, int segment, float t);
  static Vector2 Derivative(Path2 path, int segment, float t);
  // First and second derivative.
  static std::array<Vector3, 2> Derivatives(Path3 path, int segment, float t);
  // The unit first derivative (zero where the derivative is 1e-5 or shorter).
  static Vector3 Tangent(Path3 path, int segment, float t);
  static Segment3 GetSegment(Path3 path, int segment);
  static Segment2 GetSegment(Path2 path, int segment);

  // [SECTION] Subdivision
  // The two halves of a segment at t (de Casteljau).
  static void SplitSegment(Path3 path, int segment, float t, Segment3& left, Segment3& right);
  static void SplitSegment(Path2 path, int segment, float t, Segment2& left, Segment2& right);
  // The segment as a path of ts.size() + 1 segments cut at every t. The
  // values are expected ascending in [0, 1); a repeated value gives a piece
  // of no length, and values out of order or range are clamped (with a
  // logged error).
  static std::vector<Vector3> Split(Path3 path, int segment, std::span<const float> ts);
  static std::vector<Vector2> Split(Path2 path, int segment, std::span<const float> ts);
  // The part between two arc distances from the start; nothing when the
  // start lies beyond the path or the end before the start.
  static std::optional<std::vector<Vector3>> SubCurve(Path3 path, float arcStart, float arcEnd, float tolerance);
  // The part between two positions; empty (with a logged error) when the end
  // comes before the start.
  static std::vector<Vector3> SubCurve(Path3 path, int startSegment, float startT, int endSegment, float endT);

  // [SECTION] Length and travel
  static float GetLength(Path3 path, float tolerance);
  static float GetSegmentLength(Path3 path, int segment, float tolerance);
  // One entry per segment; empty for fewer than four points.
  static std::vector<Cache> GenerateCache(Path3 path, float tolerance);
  // Walks distance along the path from (segment, t). NOT_DONE (segment -1,
  // t 0) when the start names no segment; END_OF_CURVE with the last segment
  // and t 1 when the path ends first. A negative distance walks nothing.
  static int Travel(Path3 path, int segment, float t, float distance, int& outSegment, float& outT, float tolerance);
  static int TravelCache(Path3 path, int segment, float t, float distance, int& outSegment, float& outT,
                         float tolerance);
  // Walks like Travel and reports where the largest curvature measure was
  // met (segment -1, t 0, curvature 0 when none above 0 was). The tolerance
  // is also a sampling step and must be positive (NOT_DONE otherwise).
  static int Curvature(Path3 path, int segment, float t, float distance, int& outSegment, float& outT,
                       float& outCurvature, float tolerance);

  // [SECTION] Closest points
  // Distances are squared unless a measure is given. A path of fewer than
  // four points gives segment -1, t 0, the largest float and the zero vector.
  static void FindClosestPoint(Path3 path, const Vector3& point, int& outSegment, float& outT, float& outDistance,
                               Vector3& outClosest, float tolerance);
  static void FindClosestPoint(Path3 path, const Vector3& point, int& outSegment, float& outT, float& outDistance,
                               Vector3& outClosest, const CheckDelegate& check, float tolerance);
  // The same answer searching only the most promising segments; a cache that
  // does not fit the path is logged and the whole path is searched.
  static void FindClosestPointCache(Path3 path, std::span<const Cache> cache, const Vector3& point, int& outSegment,
                                    float& outT, float& outDistance, Vector3& outClosest, float tolerance);
  // Sampling of one segment every step (which must be positive).
  static void FindClosestPointInSegment(Path3 path, int segment, const Vector3& point, float& outT,
                                        float& outDistance, Vector3& outClosest, float step);
  // The closest point on screen, sampled every 0.002 of each segment.
  static void FindClosestPoint2D(Path3 path, const Vector2& screenPoint, const WorldToScreen& worldToScreen,
                                 int& outSegment, float& outT, float& outScreenDistance, Vector3& outClosestWorld);
  static void FindClosestPoint2D(Path2 path, const Vector2& point, int& outSegment, float& outT, float& outDistance,
                                 Vector2& outClosest, float tolerance);

  // [SECTION] Offsets, extremes and bounds
  // Parallel to the path in the horizontal plane, offset towards the right-hand normal.
  static std::vector<Vector3> OffsetCurve(Path3 path, float offset);
  static std::vector<Vector2> OffsetCurve(Path2 path, float offset, float tolerance);
  // Where the derivative of the one-dimensional cubic is 0 (two values), then
  // where its second derivative is 0; only values in [0, 1].
  static std::vector<float> Extremes(float p0, float p1, float p2, float p3);
  // Those of x, then y (then z); sorted ascending when asked.
  static std::vector<float> Extremes(Path3 path, int segment, bool sorted);
  static std::vector<float> Extremes(Path2 path, int segment, bool sorted);
  static Engine::Rect GetBoundingBox(Path2 path, int segment);
  static std::vector<Vector2> Project(Path3 path);  // (x, z)
  static std::vector<Vector3> Unproject(Path2 path, float y);

  // [SECTION] Intersections and roots
  // Points where the paths cross; a crossing near a cut can be reported
  // more than once. The tolerance must be positive.
  static std::vector<Vector2> CurveCurveIntersection(Path2 a, Path2 b, float tolerance);
  // Real roots in [0, 1] of the cubic Bezier polynomial with these control values.
  static std::vector<float> FindCubicRoots(float p0, float p1, float p2, float p3);
};

}  // namespace Vesko::Utils
