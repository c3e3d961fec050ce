// Closest points, offsets, extremes, bounds, intersections and cubic roots.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/utils/Bezier.h"
#include "support/TestSupport.h"

namespace Vesko::Utils {
namespace {

using Engine::LogLevel;
using V2 = Engine::Vector2;
using V3 = Engine::Vector3;

// The largest finite float, which the searches report as the distance when they find nothing.
constexpr float kLargest = 3.4028235e38f;

const std::vector<V3> kArch = {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}};
// One point short of a cubic segment, which needs four; used wherever a path must count as having
// no segment.
const std::vector<V3> kThreePoints = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};

// A long wavy path in the horizontal plane: 20 segments.
std::vector<V3> Wave() {
  std::vector<V3> path;
  // 61 points make 20 segments, since each segment after the first shares its start with the
  // previous end: 3 * 20 + 1.
  for (int i = 0; i <= 60; ++i) {
    const float x = static_cast<float>(i) * 0.5f;
    path.emplace_back(x, 0.0f, std::sin(x) * 2.0f);
  }
  return path;
}

float DistanceToPath(const std::vector<V3>& path, const V3& p) {
  int segment;
  float t, distance;
  V3 closest;
  Bezier::FindClosestPoint(path, p, segment, t, distance, closest, 1e-7f);
  // FindClosestPoint reports the squared distance, so the root is taken here to get a length that
  // can be compared with an offset.
  return std::sqrt(distance);
}

TEST(BezierQueries, ClosestPoint) {
  struct Case {
    V3 point;
    int segment;
    float t;
  };
  // A segment is named by the index of its first control point, so the two arches are segments 0
  // and 3. Their apexes are at (2, 1.5) and (6, -1.5).
  const std::vector<V3> twoArches = {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}, {5, -2, 0}, {7, -2, 0}, {8, 0, 0}};
  const Case cases[] = {
      {{0, 0, 0}, 0, 0.0f},     // a control end point of the path
      {{8, 0, 0}, 3, 1.0f},
      {{2, 5, 0}, 0, 0.5f},     // above the first apex
      {{6, -4, 0}, 3, 0.5f},    // below the second
      {{4, 0, 0}, 0, 1.0f},     // the joint: the earlier segment wins a tie
  };
  for (const Case& c : cases) {
    // The outputs start at values no correct search returns here, so one that is left unwritten
    // shows up.
    int segment = 99;
    float t = 99.0f;
    float distance = 0.0f;
    V3 closest{99.0f};
    Bezier::FindClosestPoint(twoArches, c.point, segment, t, distance, closest, Bezier::DEFAULT_TOLERANCE);
    EXPECT_EQ(segment, c.segment) << c.point.x << "," << c.point.y;
    EXPECT_NEAR(t, c.t, 0.01f) << c.point.x << "," << c.point.y;
    EXPECT_EQ(closest, Bezier::Evaluate(twoArches, segment, t));
    EXPECT_NEAR(distance, glm::dot(closest - c.point, closest - c.point), 1e-4f);
  }
  // On the path itself the distance comes out close to 0.
  int segment;
  float t, distance;
  V3 closest;
  Bezier::FindClosestPoint(twoArches, V3(8, 0, 0), segment, t, distance, closest, Bezier::DEFAULT_TOLERANCE);
  // The distance is squared, so 2e-4 allows about 0.014 units, in line with the 0.02 allowed on x.
  EXPECT_LT(distance, 2e-4f);
  EXPECT_NEAR(closest.x, 8.0f, 0.02f);

  // A measure of the caller's own: only height counts, so the lowest point wins.
  const Bezier::CheckDelegate height = [](const V3& q, const V3& p) { return std::fabs(q.y - p.y); };
  Bezier::FindClosestPoint(twoArches, V3(0, -10, 0), segment, t, distance, closest, height, 1e-6f);
  EXPECT_EQ(segment, 3);
  EXPECT_NEAR(t, 0.5f, 0.01f);
  // The caller's measure is reported as it is, without squaring: from height -10 to the lower apex
  // at -1.5 is 8.5.
  EXPECT_NEAR(distance, 10.0f - 1.5f, 1e-3f);
}

TEST(BezierQueries, CachedSearchGivesTheSameAnswer) {
  const std::vector<V3> wave = Wave();
  const auto cache = Bezier::GenerateCache(wave, 0.0001f);
  ASSERT_EQ(cache.size(), 20u);
  const V3 points[] = {{0, 0, 0}, {3.3f, 1, 2.5f}, {15, 0, -3}, {29.9f, 0, 0}, {12, 5, 1}, {-4, 0, 0}, {7.7f, 0, 1.9f}};
  for (const V3& p : points) {
    int s1, s2;
    float t1, t2, d1, d2;
    V3 c1, c2;
    Bezier::FindClosestPoint(wave, p, s1, t1, d1, c1, 0.0001f);
    Bezier::FindClosestPointCache(wave, cache, p, s2, t2, d2, c2, 0.0001f);
    EXPECT_EQ(s2, s1) << p.x << "," << p.z;
    // Exact equality is intended: the cache may only change how segments are picked, not the
    // result of the search within a segment.
    EXPECT_EQ(t2, t1) << p.x << "," << p.z;
    EXPECT_EQ(d2, d1);
    EXPECT_EQ(c2, c1);
  }
  // Equal keys: a path that doubles back on itself, queried at its centre.
  const std::vector<V3> back = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {2, 0, 0}, {1, 0, 0}, {0, 0, 0}};
  int segment;
  float t, distance;
  V3 closest;
  Bezier::FindClosestPointCache(back, Bezier::GenerateCache(back, 0.0001f), V3(1.5f, 1, 0), segment, t, distance,
                                closest, 0.0001f);
  EXPECT_GE(segment, 0);
  EXPECT_NEAR(distance, 1.0f, 1e-3f);

  // A cache of another path is not trusted.
  Testing::LogCapture log;
  // Three entries for a path of 20 segments do not match. The call logs one error and still
  // returns what the uncached search finds.
  Bezier::FindClosestPointCache(wave, std::span(cache).first(3), V3(15, 0, -3), segment, t, distance, closest, 0.0001f);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  int expectedSegment;
  float expectedT, expectedDistance;
  V3 expectedClosest;
  Bezier::FindClosestPoint(wave, V3(15, 0, -3), expectedSegment, expectedT, expectedDistance, expectedClosest, 0.0001f);
  EXPECT_EQ(segment, expectedSegment);
  EXPECT_EQ(t, expectedT);
}

TEST(BezierQueries, ShortPathsFindNothing) {
  int segment = 99;
  float t = 99.0f;
  float distance = 0.0f;
  V3 closest{9.0f};
  const auto expectNothing = [&](const char* which) {
    EXPECT_EQ(segment, -1) << which;
    EXPECT_EQ(t, 0.0f) << which;
    EXPECT_EQ(distance, kLargest) << which;
    EXPECT_EQ(closest, V3(0.0f)) << which;
  };
  Bezier::FindClosestPoint(kThreePoints, V3(1, 0, 0), segment, t, distance, closest, 0.0001f);
  expectNothing("FindClosestPoint");
  // The previous call left -1 here, so the value is spoiled again before each search; otherwise a
  // search that wrote nothing would pass.
  segment = 99;
  Bezier::FindClosestPointCache(kThreePoints, {}, V3(1, 0, 0), segment, t, distance, closest, 0.0001f);
  expectNothing("FindClosestPointCache");
  segment = 99;
  const Bezier::WorldToScreen topDown = [](const V3& w) { return V3(w.x, w.z, 0.0f); };
  Bezier::FindClosestPoint2D(kThreePoints, V2(1, 0), topDown, segment, t, distance, closest);
  expectNothing("FindClosestPoint2D");
  segment = 99;
  V2 closest2{9.0f};
  Bezier::FindClosestPoint2D(std::vector<V2>{{0, 0}, {1, 0}, {2, 0}}, V2(1, 0), segment, t, distance, closest2, 0.0001f);
  EXPECT_EQ(segment, -1);
  EXPECT_EQ(distance, kLargest);
  EXPECT_EQ(closest2, V2(0.0f));
}

TEST(BezierQueries, SamplingAndScreenSearch) {
  float t = 99.0f;
  float distance = 0.0f;
  V3 closest;
  Bezier::FindClosestPointInSegment(kArch, 0, V3(2, 5, 0), t, distance, closest, 0.01f);
  // The segment is sampled at steps of 0.01, so the best sample can miss the true t by up to half
  // a step, and 0.006 leaves a little room for rounding.
  EXPECT_NEAR(t, 0.5f, 0.006f);
  EXPECT_NEAR(distance, 3.5f * 3.5f, 0.01f);
  EXPECT_EQ(closest, Bezier::Evaluate(kArch, 0, t));

  // Steps that would never finish are refused.
  Testing::LogCapture log;
  for (float step : {0.0f, -0.1f, std::nanf("")}) {
    Bezier::FindClosestPointInSegment(kArch, 0, V3(2, 5, 0), t, distance, closest, step);
    // The first search left a valid distance behind, so this also shows that a refused call resets
    // its output.
    EXPECT_EQ(distance, kLargest);
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  // Steps too small to be useful are raised, so the whole segment is still sampled.
  Bezier::FindClosestPointInSegment(kArch, 0, V3(4, 0, 0), t, distance, closest, 1e-30f);
  EXPECT_GT(t, 0.99f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);

  // On screen: a camera looking down, 100 pixels per unit, y flipped.
  const std::vector<V3> ground = {{0, 0, 0}, {1, 0, 2}, {3, 0, 2}, {4, 0, 0}};
  // The apex (2, 0, 1.5) lands on pixel (200, 450), 450 pixels from the query at (200, 0). The
  // constant depth of 5 must stay out of the distance: its square, 25, would exceed the tolerance
  // of 10.
  const Bezier::WorldToScreen camera = [](const V3& w) { return V3(w.x * 100.0f, 600.0f - w.z * 100.0f, 5.0f); };
  int segment = -1;
  float screenDistance = 0.0f;
  V3 world;
  Bezier::FindClosestPoint2D(ground, V2(200, 0), camera, segment, t, screenDistance, world);
  EXPECT_EQ(segment, 0);
  EXPECT_NEAR(t, 0.5f, 0.003f);
  // The distance is in squared pixels, but the returned point is in world space.
  EXPECT_NEAR(world.x, 2.0f, 0.01f);
  EXPECT_NEAR(screenDistance, 450.0f * 450.0f, 10.0f);

  // The 2D ternary search.
  const std::vector<V2> arch2 = Bezier::Project(ground);
  V2 closest2;
  Bezier::FindClosestPoint2D(arch2, V2(2, 5), segment, t, distance, closest2, 0.0001f);
  EXPECT_EQ(segment, 0);
  EXPECT_NEAR(t, 0.5f, 0.01f);
  EXPECT_NEAR(closest2.y, 1.5f, 0.01f);
}

TEST(BezierQueries, Extremes) {
  struct Case {
    float p[4];
    std::vector<float> expected;
  };
  // For 0, 3, -2, 1 the derivative is proportional to 16t² - 16t + 3, with roots 0.75 and 0.25;
  // the third value, 0.5, is where the second derivative is zero. The order, larger root first and
  // inflection last, is part of the expectation.
  const Case cases[] = {
      {{0, 3, -2, 1}, {0.75f, 0.25f, 0.5f}},
      {{0, 1, 0, 1}, {0.5f, 0.5f, 0.5f}},
      {{0, 1, 1, 0}, {}},  // linear derivative: every candidate divides by 0
      {{0, 1, 2, 3}, {}},  // constant derivative
      {{0, 2, 2, 0}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Bezier::Extremes(c.p[0], c.p[1], c.p[2], c.p[3]), c.expected) << c.p[0] << c.p[1] << c.p[2] << c.p[3];

  // x, then y, then z; sorted on request.
  const std::vector<V3> path = {{0, 0, 0}, {3, 1, 0}, {-2, 0, 0}, {1, 1, 0}};
  // x gives the first three values and y the other three; z is constant and adds none. Repeated
  // values are kept, also after sorting.
  EXPECT_EQ(Bezier::Extremes(path, 0, false), (std::vector<float>{0.75f, 0.25f, 0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(Bezier::Extremes(path, 0, true), (std::vector<float>{0.25f, 0.5f, 0.5f, 0.5f, 0.5f, 0.75f}));
  const std::vector<V2> path2 = {{0, 0}, {1, 3}, {0, -2}, {1, 1}};
  EXPECT_EQ(Bezier::Extremes(path2, 0, false), (std::vector<float>{0.5f, 0.5f, 0.5f, 0.75f, 0.25f, 0.5f}));
}

TEST(BezierQueries, BoundingBoxAndProjection) {
  const std::vector<V2> arch = {{0, 0}, {1, 2}, {3, 2}, {4, 0}};
  // The y values 0, 2, 2, 0 are a case where Extremes returns nothing, yet the box has to reach
  // the apex at 1.5 and not the control points at 2.
  EXPECT_EQ(Bezier::GetBoundingBox(arch, 0), Engine::Rect::MinMaxRect(0, 0, 4, 1.5f));
  // x overshoots both ends of the segment.
  const std::vector<V2> loop = {{0, 0}, {5, 1}, {-4, 2}, {1, 3}};
  const Engine::Rect box = Bezier::GetBoundingBox(loop, 0);
  EXPECT_LT(box.xMin(), 0.0f);
  EXPECT_GT(box.xMax(), 1.0f);
  EXPECT_EQ(box.yMin(), 0.0f);
  EXPECT_EQ(box.yMax(), 3.0f);
  // Samples the curve to show that the box encloses it; the 1e-5 margin only covers rounding.
  for (int i = 0; i <= 100; ++i) {
    const V2 q = Bezier::Evaluate(loop, 0, static_cast<float>(i) / 100.0f);
    EXPECT_GE(q.x, box.xMin() - 1e-5f);
    EXPECT_LE(q.x, box.xMax() + 1e-5f);
    EXPECT_GE(q.y, box.yMin() - 1e-5f);
    EXPECT_LE(q.y, box.yMax() + 1e-5f);
  }

  const std::vector<V3> path = {{1, 2, 3}, {4, 5, 6}};
  const std::vector<V2> flat = Bezier::Project(path);
  // Project keeps x and z and drops y. Unproject cannot restore the lost height and puts the given
  // one in every point: (1, 2, 3) becomes (1, 3) and then (1, 7, 3).
  EXPECT_EQ(flat, (std::vector<V2>{{1, 3}, {4, 6}}));
  EXPECT_EQ(Bezier::Unproject(flat, 7.0f), (std::vector<V3>{{1, 7, 3}, {4, 7, 6}}));
}

TEST(BezierQueries, OffsetCurves) {
  // A straight segment along x moves by the offset along +z.
  const std::vector<V3> straight = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  EXPECT_EQ(Bezier::OffsetCurve(straight, 1.0f), (std::vector<V3>{{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1}}));
  const std::vector<V2> straight2 = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
  EXPECT_EQ(Bezier::OffsetCurve(straight2, 1.0f, 0.01f), (std::vector<V2>{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
  EXPECT_TRUE(Bezier::OffsetCurve(kThreePoints, 1.0f).empty());

  // Offset paths run at the offset from the path everywhere. The second
  // segment's x turns where its inflection is: three equal extremes at 0.5.
  const std::vector<V3> path = {{0, 0, 0}, {1, 0, 1}, {2.5f, 0, -1}, {3, 0, 0},
                                {3.5f, 0, 1}, {3, 0, 2}, {3.5f, 0, 3}};
  // Guards the test data: the path must keep its three coinciding extremes, or the case of cutting
  // repeatedly at the same t is no longer covered.
  ASSERT_EQ(Bezier::Extremes(path, 3, false).size(), 3u);
  for (float offset : {0.25f, -0.25f}) {
    const std::vector<V3> parallel = Bezier::OffsetCurve(path, offset);
    // A path of whole segments has 3n + 1 points. Offsetting may cut segments into more pieces but
    // must not return fewer points than it was given.
    ASSERT_EQ((parallel.size() - 1) % 3, 0u);
    ASSERT_GE(parallel.size(), path.size());
    EXPECT_NEAR(glm::length(parallel.front() - path.front()), 0.25f, 1e-5f);
    EXPECT_NEAR(glm::length(parallel.back() - path.back()), 0.25f, 1e-5f);
    // Distances are measured back to the original path instead of comparing control points,
    // because the pieces of the offset path need not match the original segments.
    for (int s = 0; s + 3 < static_cast<int>(parallel.size()); s += 3)
      for (float t : {0.0f, 0.25f, 0.5f, 0.75f})
        EXPECT_NEAR(DistanceToPath(path, Bezier::Evaluate(parallel, s, t)), 0.25f, 0.03f)
            << "offset " << offset << " piece " << s << " t " << t;

    const std::vector<V2> parallel2 = Bezier::OffsetCurve(Bezier::Project(path), offset, 0.01f);
    ASSERT_EQ((parallel2.size() - 1) % 3, 0u);
    // The path lies at height 0, so lifting the 2D result to 0 lets the same 3D distance check
    // serve both versions.
    const std::vector<V3> lifted = Bezier::Unproject(parallel2, 0.0f);
    for (int s = 0; s + 3 < static_cast<int>(lifted.size()); s += 3)
      for (float t : {0.0f, 0.25f, 0.5f, 0.75f})
        EXPECT_NEAR(DistanceToPath(path, Bezier::Evaluate(lifted, s, t)), 0.25f, 0.03f)
            << "2D offset " << offset << " piece " << s << " t " << t;
  }
}

TEST(BezierQueries, CurveIntersections) {
  const float tolerance = 0.001f;
  // One crossing may be reported several times by neighbouring pieces, so the check bounds the
  // count and requires each point to be close. The ASSERT leaves only this lambda, not the test.
  const auto expectAllNear = [&](const std::vector<V2>& found, const V2& where, const char* what) {
    ASSERT_FALSE(found.empty()) << what;
    EXPECT_LE(found.size(), 8u) << what;
    for (const V2& p : found) EXPECT_LE(glm::length(p - where), 2.0f * tolerance) << what;
  };
  // Two paths crossing once at right angles.
  const std::vector<V2> across = {{-1, 0.3f}, {0, 0.3f}, {0.5f, 0.3f}, {1.3f, 0.3f}};
  const std::vector<V2> up = {{0.1f, -1}, {0.1f, 0}, {0.1f, 1}, {0.1f, 1.7f}};
  expectAllNear(Bezier::CurveCurveIntersection(across, up, tolerance), V2(0.1f, 0.3f), "lines");

  // Crossing exactly where both are cut in half: flat boxes only touch there.
  const std::vector<V2> xAxis = {{-1, 0}, {-0.3f, 0}, {0.3f, 0}, {1, 0}};
  const std::vector<V2> yAxis = {{0, -1}, {0, -0.3f}, {0, 0.3f}, {0, 1}};
  expectAllNear(Bezier::CurveCurveIntersection(xAxis, yAxis, tolerance), V2(0, 0), "axes");

  // An arch crossing a two-segment wave twice, in path order.
  const std::vector<V2> arch = {{0, 0}, {1, 2}, {3, 2}, {4, 0}};
  // The arch has height 6t(1 - t), which is 1 at t of about 0.21 and 0.79, or x of about 0.75 and
  // 3.25. One crossing falls in each segment of the level path, whose joint is at x = 2.
  const std::vector<V2> level = {{-1, 1}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};
  const std::vector<V2> twice = Bezier::CurveCurveIntersection(arch, level, tolerance);
  ASSERT_GE(twice.size(), 2u);
  EXPECT_NEAR(twice.front().y, 1.0f, 2.0f * tolerance);
  // Results follow the first path from its start, so the left crossing comes first.
  EXPECT_LT(twice.front().x, 2.0f);
  EXPECT_GT(twice.back().x, 2.0f);

  const std::vector<V2> apart = {{10, 10}, {11, 10}, {12, 10}, {13, 10}};
  EXPECT_TRUE(Bezier::CurveCurveIntersection(arch, apart, tolerance).empty());
  EXPECT_TRUE(Bezier::CurveCurveIntersection(arch, std::vector<V2>{{0, 0}, {1, 1}, {2, 2}}, tolerance).empty());

  Testing::LogCapture log;
  // A tolerance of 0 is refused with one error and an empty result, even though these two paths do
  // cross.
  EXPECT_TRUE(Bezier::CurveCurveIntersection(across, up, 0.0f).empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  // A path against itself overlaps everywhere: the search stops instead of running away.
  const std::vector<V2> same = Bezier::CurveCurveIntersection(arch, arch, 1e-6f);
  // Stopping early logs one warning but keeps the points found so far.
  EXPECT_FALSE(same.empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(BezierQueries, CubicRoots) {
  struct Case {
    float p[4];
    std::vector<float> expected;  // in any order
  };
  const Case cases[] = {
      {{-1, 0, 0, 1}, {0.5f}},
      {{-1, -1, 1, 1}, {0.5f}},  // its other two roots lie outside [0, 1]
      {{1, 1, 1, 1}, {}},
      {{-1, 0, 1, 2}, {1.0f / 3.0f}},          // linear
      {{0, 1, 0, -3}, {0.0f, 0.5f}},           // quadratic
      {{0, 0, 0, 1}, {0.0f, 0.0f}},            // t^3: a discriminant of exactly 0
      {{-0.08f, 0.14f, -0.14f, 0.08f}, {0.2f, 0.5f, 0.8f}},  // three real roots
      {{1, 2, 3, 4}, {}},
  };
  for (const Case& c : cases) {
    std::vector<float> roots = Bezier::FindCubicRoots(c.p[0], c.p[1], c.p[2], c.p[3]);
    std::sort(roots.begin(), roots.end());
    // Roots outside [0, 1] are dropped and repeated ones counted, so the number must match
    // exactly; asserting it first also keeps the indexing below in range.
    ASSERT_EQ(roots.size(), c.expected.size()) << c.p[0] << " " << c.p[1] << " " << c.p[2] << " " << c.p[3];
    for (std::size_t i = 0; i < roots.size(); ++i) EXPECT_NEAR(roots[i], c.expected[i], 1e-5f);
  }
}

}  // namespace
}  // namespace Vesko::Utils
