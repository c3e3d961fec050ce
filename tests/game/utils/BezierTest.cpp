// Evaluation, subdivision, length, travel and the small geometry helpers.

#include "game/utils/Bezier.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/utils/Geom.h"
#include "support/TestSupport.h"

namespace Vesko::Utils {
namespace {

using Engine::LogLevel;
using V2 = Engine::Vector2;
using V3 = Engine::Vector3;

// One arch in the x-y plane: x runs 0..4, y rises to 1.5 at t = 0.5.
const std::vector<V3> kArch = {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}};
// Two straight segments along x, each of length 3 with evenly spaced points.
const std::vector<V3> kLine = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}};
// A quarter circle of radius 1 (the usual cubic fit), then a straight run.
constexpr float kCircle = 0.5522847f;
const std::vector<V3> kQuarter = {{1, 0, 0}, {1, 0, kCircle}, {kCircle, 0, 1}, {0, 0, 1},
                                  {-1, 0, 1}, {-2, 0, 1}, {-3, 0, 1}};

void ExpectNear(const V3& a, const V3& b, float eps, const std::string& what = "") {
  EXPECT_NEAR(a.x, b.x, eps) << what;
  EXPECT_NEAR(a.y, b.y, eps) << what;
  EXPECT_NEAR(a.z, b.z, eps) << what;
}

TEST(Bezier, EvaluationAndDerivatives) {
  // The ends exactly: laid-out elements must land on the path's end points.
  EXPECT_EQ(Bezier::Evaluate(kArch, 0, 0.0f), kArch[0]);
  EXPECT_EQ(Bezier::Evaluate(kArch, 0, 1.0f), kArch[3]);
  EXPECT_EQ(Bezier::Evaluate(1.0f, kQuarter, 3), kQuarter[6]);
  EXPECT_EQ(Bezier::Evaluate(0.5f, kArch), V3(2.0f, 1.5f, 0.0f));
  EXPECT_EQ(Bezier::Evaluate(0.5f, kLine, 3), V3(4.5f, 0.0f, 0.0f));

  EXPECT_EQ(Bezier::Derivative(kArch, 0, 0.0f), V3(3, 6, 0));
  EXPECT_EQ(Bezier::Derivative(kArch, 0, 1.0f), V3(3, -6, 0));
  const auto both = Bezier::Derivatives(kArch, 0, 0.0f);
  EXPECT_EQ(both[0], V3(3, 6, 0));
  EXPECT_EQ(both[1], V3(6, -12, 0));
  EXPECT_EQ(Bezier::Tangent(kArch, 0, 0.5f), V3(1, 0, 0));
  // A segment whose start has no direction.
  const std::vector<V3> pinched = {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  EXPECT_EQ(Bezier::Tangent(pinched, 0, 0.0f), V3(0.0f));

  const std::vector<V2> arch2 = {{0, 0}, {1, 2}, {3, 2}, {4, 0}};
  EXPECT_EQ(Bezier::Evaluate(arch2, 0, 0.5f), V2(2.0f, 1.5f));
  EXPECT_EQ(Bezier::Derivative(arch2, 0, 1.0f), V2(3, -6));
  const Bezier::Segment2 second = Bezier::GetSegment(std::vector<V2>{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}, 3);
  EXPECT_EQ(second[0], V2(3, 3));
  EXPECT_EQ(second[3], V2(6, 6));
}

TEST(Bezier, SegmentIndicesThatNameNoSegmentAreRefused) {
  Testing::LogCapture log;
  EXPECT_EQ(Bezier::Evaluate(kLine, 1, 0.5f), V3(0.0f));   // not a first point
  EXPECT_EQ(Bezier::Evaluate(kLine, 6, 0.5f), V3(0.0f));   // the last point
  EXPECT_EQ(Bezier::Evaluate(kLine, -3, 0.5f), V3(0.0f));
  EXPECT_EQ(Bezier::GetSegmentLength(kLine, 9, 0.0001f), 0.0f);
  EXPECT_TRUE(Bezier::Split(kLine, 4, std::vector<float>{0.5f}).empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 5);
}

TEST(Bezier, SplitSegmentAndSplit) {
  Bezier::Segment3 left;
  Bezier::Segment3 right;
  // Evenly spaced points stay evenly spaced in both halves.
  Bezier::SplitSegment(kLine, 0, 0.5f, left, right);
  EXPECT_EQ(left, (Bezier::Segment3{V3(0, 0, 0), V3(0.5f, 0, 0), V3(1, 0, 0), V3(1.5f, 0, 0)}));
  EXPECT_EQ(right, (Bezier::Segment3{V3(1.5f, 0, 0), V3(2, 0, 0), V3(2.5f, 0, 0), V3(3, 0, 0)}));

  // Split at one value is SplitSegment joined at the shared point.
  Bezier::SplitSegment(kArch, 0, 0.5f, left, right);
  const std::vector<V3> joined = Bezier::Split(kArch, 0, std::vector<float>{0.5f});
  ASSERT_EQ(joined.size(), 7u);
  EXPECT_EQ(std::vector<V3>(joined.begin(), joined.begin() + 4), std::vector<V3>(left.begin(), left.end()));
  EXPECT_EQ(std::vector<V3>(joined.begin() + 3, joined.end()), std::vector<V3>(right.begin(), right.end()));

  // Several cuts trace the same curve: piece k between t values a and b
  // evaluates at u to the original at a + (b - a) u.
  const std::vector<float> cuts = {0.2f, 0.5f, 0.5f, 0.9f};
  const std::vector<V3> pieces = Bezier::Split(kArch, 0, cuts);
  ASSERT_EQ(pieces.size(), 3 * cuts.size() + 4);
  const float bounds[] = {0.0f, 0.2f, 0.5f, 0.5f, 0.9f, 1.0f};
  for (int k = 0; k < 5; ++k) {
    for (float u : {0.0f, 0.3f, 1.0f}) {
      const float t = bounds[k] + (bounds[k + 1] - bounds[k]) * u;
      ExpectNear(Bezier::Evaluate(pieces, 3 * k, u), Bezier::Evaluate(kArch, 0, t), 1e-5f,
                 "piece " + std::to_string(k) + " at " + std::to_string(u));
    }
  }
  // The repeated value gives a piece of no length.
  EXPECT_EQ(pieces[6], pieces[9]);

  // Values out of order are clamped, never extrapolated.
  Testing::LogCapture log;
  const std::vector<V3> clamped = Bezier::Split(kLine, 0, std::vector<float>{0.5f, 0.25f, 2.0f});
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  for (const V3& p : clamped) {
    EXPECT_GE(p.x, 0.0f);
    EXPECT_LE(p.x, 3.0f);
  }
  EXPECT_EQ(clamped.back(), V3(3, 0, 0));
}

TEST(Bezier, Length) {
  // A straight segment is measured by its chord without subdivision.
  EXPECT_EQ(Bezier::GetSegmentLength(kLine, 0, 0.0001f), 3.0f);
  EXPECT_EQ(Bezier::GetLength(kLine, 0.0001f), 6.0f);
  EXPECT_NEAR(Bezier::GetSegmentLength(kQuarter, 0, 0.0001f), 1.5708f, 0.001f);
  EXPECT_NEAR(Bezier::GetLength(kQuarter, 0.0001f), 1.5708f + 3.0f, 0.001f);
  EXPECT_NEAR(Bezier::GetLength(kArch, 0.0001f), 5.2683f, 0.001f);
  // Tolerances below the floor are raised to it, so they cost no more.
  EXPECT_EQ(Bezier::GetLength(kArch, 0.0f), Bezier::GetLength(kArch, 0.0001f));
  EXPECT_EQ(Bezier::GetLength(kArch, -1.0f), Bezier::GetLength(kArch, 0.0001f));
  EXPECT_EQ(Bezier::GetLength(std::vector<V3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 0.0001f), 0.0f);

  EXPECT_TRUE(Bezier::GenerateCache(std::vector<V3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 0.0001f).empty());
  const auto cache = Bezier::GenerateCache(kLine, 0.0001f);
  ASSERT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache[1].center, V3(4.5f, 0, 0));
  EXPECT_EQ(cache[1].radius, 1.5f);
  EXPECT_EQ(cache[1].length, 3.0f);
}

TEST(Bezier, TravelOnAStraightPath) {
  struct Case {
    int segment;
    float t;
    float distance;
    int result;
    int outSegment;
    float outT;
  };
  const Case cases[] = {
      {0, 0.0f, 0.0f, Bezier::DONE, 0, 0.0f},
      {0, 0.0f, 1.5f, Bezier::DONE, 0, 0.5f},
      {0, 0.0f, 3.0f, Bezier::DONE, 0, 1.0f},  // exactly the first segment
      {0, 0.0f, 4.5f, Bezier::DONE, 3, 0.5f},
      {0, 0.5f, 3.0f, Bezier::DONE, 3, 0.5f},
      {3, 0.5f, 0.75f, Bezier::DONE, 3, 0.75f},
      {0, 0.0f, 100.0f, Bezier::END_OF_CURVE, 3, 1.0f},
      {0, 0.0f, -1.0f, Bezier::DONE, 0, 0.0f},  // backwards walks nothing
      {6, 0.0f, 1.0f, Bezier::NOT_DONE, -1, 0.0f},
      {1, 0.0f, 1.0f, Bezier::NOT_DONE, -1, 0.0f},
      {-3, 0.0f, 1.0f, Bezier::NOT_DONE, -1, 0.0f},
  };
  for (const Case& c : cases) {
    int segment = 99;
    float t = 99.0f;
    const std::string what = std::to_string(c.segment) + "/" + std::to_string(c.t) + " by " + std::to_string(c.distance);
    EXPECT_EQ(Bezier::Travel(kLine, c.segment, c.t, c.distance, segment, t, 0.0001f), c.result) << what;
    EXPECT_EQ(segment, c.outSegment) << what;
    EXPECT_EQ(t, c.outT) << what;
    int cachedSegment = 99;
    float cachedT = 99.0f;
    EXPECT_EQ(Bezier::TravelCache(kLine, c.segment, c.t, c.distance, cachedSegment, cachedT, 0.0001f), c.result);
    EXPECT_EQ(cachedSegment, segment);
    EXPECT_EQ(cachedT, t);
  }
}

TEST(Bezier, TravelOnACurveAgreesWithTheLength) {
  const float length = Bezier::GetLength(kArch, 0.0001f);
  int segment = -1;
  float t = 0.0f;
  // The arch is symmetric: half its length is its middle.
  ASSERT_EQ(Bezier::Travel(kArch, 0, 0.0f, length / 2.0f, segment, t, 0.0001f), Bezier::DONE);
  EXPECT_NEAR(t, 0.5f, 1e-3f);
  ASSERT_EQ(Bezier::Travel(kQuarter, 0, 0.0f, 1.5708f + 1.5f, segment, t, 0.0001f), Bezier::DONE);
  EXPECT_EQ(segment, 3);
  EXPECT_NEAR(t, 0.5f, 1e-3f);
  // Walking in two steps ends where one step ends.
  int s1 = -1, s2 = -1;
  float t1 = 0.0f, t2 = 0.0f;
  ASSERT_EQ(Bezier::Travel(kQuarter, 0, 0.0f, 1.0f, s1, t1, 0.0001f), Bezier::DONE);
  ASSERT_EQ(Bezier::Travel(kQuarter, s1, t1, 1.0f, s2, t2, 0.0001f), Bezier::DONE);
  ASSERT_EQ(Bezier::Travel(kQuarter, 0, 0.0f, 2.0f, s1, t1, 0.0001f), Bezier::DONE);
  EXPECT_EQ(s2, s1);
  EXPECT_NEAR(t2, t1, 1e-3f);
}

TEST(Bezier, SubCurve) {
  // From 0 to beyond the end: the whole path.
  const auto whole = Bezier::SubCurve(kQuarter, 0.0f, 100.0f, 0.0001f);
  ASSERT_TRUE(whole.has_value());
  EXPECT_EQ(*whole, kQuarter);
  EXPECT_FALSE(Bezier::SubCurve(kQuarter, 100.0f, 200.0f, 0.0001f).has_value());
  EXPECT_FALSE(Bezier::SubCurve(kQuarter, 2.0f, 1.0f, 0.0001f).has_value());

  // Between arc distances: as long as asked, and starting where Travel says.
  const auto middle = Bezier::SubCurve(kQuarter, 1.0f, 3.5f, 0.0001f);
  ASSERT_TRUE(middle.has_value());
  EXPECT_EQ(middle->size(), 7u);
  EXPECT_NEAR(Bezier::GetLength(*middle, 0.0001f), 2.5f, 1e-3f);
  int segment = -1;
  float t = 0.0f;
  Bezier::Travel(kQuarter, 0, 0.0f, 1.0f, segment, t, 0.0001f);
  ExpectNear(middle->front(), Bezier::Evaluate(kQuarter, segment, t), 1e-5f);

  // Between positions.
  const std::vector<V3> inner = Bezier::SubCurve(kArch, 0, 0.25f, 0, 0.75f);
  ASSERT_EQ(inner.size(), 4u);
  ExpectNear(Bezier::Evaluate(inner, 0, 0.5f), Bezier::Evaluate(kArch, 0, 0.5f), 1e-5f);
  ExpectNear(inner.back(), Bezier::Evaluate(kArch, 0, 0.75f), 1e-5f);
  // An end at t 0 belongs to the previous segment.
  EXPECT_EQ(Bezier::SubCurve(kQuarter, 0, 0.0f, 3, 0.0f), std::vector<V3>(kQuarter.begin(), kQuarter.begin() + 4));
  const std::vector<V3> firstHalfOn = Bezier::SubCurve(kQuarter, 0, 0.5f, 3, 0.0f);
  ASSERT_EQ(firstHalfOn.size(), 4u);
  EXPECT_EQ(firstHalfOn.back(), kQuarter[3]);
  // A start at t 1 belongs to the next segment.
  EXPECT_EQ(Bezier::SubCurve(kQuarter, 0, 1.0f, 3, 1.0f), std::vector<V3>(kQuarter.begin() + 3, kQuarter.end()));
  const std::vector<V3> across = Bezier::SubCurve(kQuarter, 0, 0.5f, 3, 0.5f);
  ASSERT_EQ(across.size(), 7u);
  ExpectNear(across.front(), Bezier::Evaluate(kQuarter, 0, 0.5f), 1e-5f);
  ExpectNear(across.back(), Bezier::Evaluate(kQuarter, 3, 0.5f), 1e-5f);

  Testing::LogCapture log;
  EXPECT_TRUE(Bezier::SubCurve(kQuarter, 3, 0.5f, 0, 0.5f).empty());
  EXPECT_TRUE(Bezier::SubCurve(kQuarter, 0, 0.5f, 6, 0.5f).empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(Bezier, CurvatureWalk) {
  int segment = 99;
  float t = 99.0f;
  float curvature = 99.0f;
  // A straight path has no curvature to report.
  EXPECT_EQ(Bezier::Curvature(kLine, 0, 0.0f, 5.0f, segment, t, curvature, 0.001f), Bezier::DONE);
  EXPECT_EQ(segment, -1);
  EXPECT_EQ(t, 0.0f);
  EXPECT_EQ(curvature, 0.0f);

  // The bend of the quarter circle is found, and the walk still reports how it ended.
  EXPECT_EQ(Bezier::Curvature(kQuarter, 0, 0.0f, 100.0f, segment, t, curvature, 0.001f), Bezier::END_OF_CURVE);
  EXPECT_EQ(segment, 0);
  EXPECT_GT(curvature, 0.0f);
  EXPECT_GE(t, 0.0f);
  EXPECT_LE(t, 1.0f);

  // Walking only the straight run after the bend finds nothing.
  EXPECT_EQ(Bezier::Curvature(kQuarter, 3, 0.0f, 2.0f, segment, t, curvature, 0.001f), Bezier::DONE);
  EXPECT_EQ(segment, -1);

  Testing::LogCapture log;
  EXPECT_EQ(Bezier::Curvature(kQuarter, 0, 0.0f, 1.0f, segment, t, curvature, 0.0f), Bezier::NOT_DONE);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(Bezier::Curvature(kQuarter, 9, 0.0f, 1.0f, segment, t, curvature, 0.001f), Bezier::NOT_DONE);
  EXPECT_EQ(segment, -1);
}

TEST(Geom, CloseEnoughAndPointSegmentDistance) {
  EXPECT_TRUE(Geom::CloseEnough(V3(1, 2, 3), V3(1.1f, 1.9f, 3.0f), 0.11f));
  EXPECT_FALSE(Geom::CloseEnough(V3(1, 2, 3), V3(1.0f, 2.0f, 3.2f), 0.11f));
  EXPECT_TRUE(Geom::CloseEnough(1.0f, 1.5f, 0.5f));
  EXPECT_FALSE(Geom::CloseEnough(1.0f, 1.5f, 0.4f));

  struct Case {
    V3 p;
    V3 s0;
    V3 s1;
    float expected;
  };
  const Case cases[] = {
      {{2, 3, 0}, {0, 0, 0}, {4, 0, 0}, 3.0f},        // over the middle
      {{5, 0, 0}, {0, 0, 0}, {4, 0, 0}, 1.0f},        // just beyond the end
      {{7, 4, 0}, {0, 0, 0}, {4, 0, 0}, 5.0f},        // beyond the end, off the line
      {{-3, 4, 0}, {0, 0, 0}, {4, 0, 0}, 5.0f},       // before the start
      {{0, 0, 2}, {1, 1, 1}, {1, 1, 1}, std::sqrt(3.0f)},  // a segment of no length
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(Geom::DistancePointSegment(c.p, c.s0, c.s1), c.expected);
}

}  // namespace
}  // namespace Vesko::Utils
