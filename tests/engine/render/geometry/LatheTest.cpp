/*
 * Revolves 2D profiles around the Y axis with Lathe and inspects the meshes through
 * MeshChecks::Check, which welds vertices by position before looking for open edges. In a profile,
 * x is the radius and y the height. The tests cover closedness, winding, volume, hard and soft
 * edges, ready-made tokens, profile smoothing and refused input. Refused profiles yield an empty
 * mesh rather than a null pointer, so results are dereferenced directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "MeshChecks.h"
#include "support/TestSupport.h"
#include "engine/render/Mesh.h"
#include "engine/render/geometry/Lathe.h"

namespace {

using namespace Engine;

// A stepped token: a wide foot, a narrower column, a domed-ish cap on the axis.
LatheOptions Segments(int segments) {
  LatheOptions options;
  options.segments = segments;
  return options;
}

// Both ends lie on the axis at radius 0, so the surface closes without caps.
const std::vector<Vector2> kToken = {{0, 0}, {1, 0}, {1, 0.2f}, {0.5f, 0.3f}, {0.5f, 1}, {0.3f, 1.2f}, {0, 1.25f}};

TEST(LatheTest, ProfileDirectionDoesNotMatter) {
  std::vector<Vector2> reversed(kToken.rbegin(), kToken.rend());
  const auto a = Lathe::Revolve(kToken);
  const auto b = Lathe::Revolve(reversed);
  const MeshChecks::Report ra = MeshChecks::Check(*a), rb = MeshChecks::Check(*b);
  // Volume is signed and the winding is checked against the normals, so a reversed profile that
  // came out inside out would fail here.
  for (const auto& r : {ra, rb}) {
    EXPECT_TRUE(r.Closed());
    EXPECT_EQ(r.windingMismatches, 0);
    EXPECT_EQ(r.mirroredUv, 0);
  }
  EXPECT_GT(ra.volume, 0.0f);
  EXPECT_FLOAT_EQ(ra.volume, rb.volume);
}

TEST(LatheTest, EndsOffTheAxisAreCappedOrLeftOpen) {
  // Both ends sit at radius 1, leaving a hole at the top and the bottom unless they are capped.
  const std::vector<Vector2> tube = {{1, 0}, {1, 1}};
  LatheOptions options;
  options.segments = 10;
  EXPECT_TRUE(MeshChecks::Check(*Lathe::Revolve(tube, options)).Closed());
  options.capEnds = false;
  const MeshChecks::Report open = MeshChecks::Check(*Lathe::Revolve(tube, options));
  EXPECT_EQ(open.openEdges, 2 * 10);  // one ring of edges at each end
  EXPECT_EQ(open.windingMismatches, 0);
}

TEST(LatheTest, CreaseAngleDecidesHardEdges) {
  // A cylinder's rims turn 90 degrees: hard under the default crease,
  // blended when the crease allows it.
  const std::vector<Vector2> can = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  LatheOptions options;
  options.segments = 8;
  const auto hard = Lathe::Revolve(can, options);
  // Each normal must point along the axis or straight out from it; anything between means that a
  // rim was blended.
  for (const Vector3& n : hard->normals()) {
    const bool vertical = std::fabs(std::fabs(n.y) - 1.0f) < 1e-6f;
    const bool radial = std::fabs(n.y) < 1e-6f;
    EXPECT_TRUE(vertical || radial) << n.x << " " << n.y << " " << n.z;
  }
  options.creaseAngleDegrees = 100.0f;
  const auto soft = Lathe::Revolve(can, options);
  // A blended rim shares one ring of vertices where a hard one needs two. Its normal lies halfway
  // between straight down or up and straight out, so |y| is sqrt(0.5), about 0.707.
  EXPECT_LT(soft->vertexCount(), hard->vertexCount());
  EXPECT_TRUE(std::any_of(soft->normals().begin(), soft->normals().end(),
                          [](const Vector3& n) { return std::fabs(std::fabs(n.y) - std::sqrt(0.5f)) < 1e-5f; }));
  EXPECT_TRUE(MeshChecks::Check(*soft).Closed());
}

TEST(LatheTest, FacetedShadingIsFlatPerFace) {
  LatheOptions options;
  options.shading = LatheShading::Faceted;
  options.segments = 7;
  const auto mesh = Lathe::Revolve(kToken, options);
  const MeshChecks::Report r = MeshChecks::Check(*mesh);
  EXPECT_TRUE(r.Closed());
  EXPECT_EQ(r.windingMismatches, 0);
  const auto& v = mesh->vertices();
  const auto& n = mesh->normals();
  const auto t = mesh->triangles();
  // All three stored normals of a triangle must equal its geometric front normal, which rules out
  // smoothing across neighbouring faces.
  for (size_t k = 0; k < t.size(); k += 3) {
    const Vector3 front = glm::normalize(MeshChecks::FrontNormal(v[t[k]], v[t[k + 1]], v[t[k + 2]]));
    for (int c = 0; c < 3; ++c) ASSERT_NEAR(glm::dot(front, n[t[k + static_cast<size_t>(c)]]), 1.0f, 1e-4f);
  }
  // Shading may change normals and vertex sharing but not the shape, so the volume matches the
  // default shading at the same 7 segments.
  EXPECT_NEAR(r.volume, MeshChecks::Check(*Lathe::Revolve(kToken, Segments(7))).volume, 1e-5f);
}

TEST(LatheTest, ClosedLoopMakesARing) {
  // The last point repeats the first, which makes the profile a loop with no ends to cap.
  std::vector<Vector2> square = {{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}};
  const auto ring = Lathe::Revolve(square, Segments(16));
  const MeshChecks::Report r = MeshChecks::Check(*ring);
  EXPECT_TRUE(r.Closed());
  EXPECT_EQ(r.windingMismatches, 0);
  // For n = 16 this is 8 * sin(22.5 degrees), about 3.061. The outer radius 2 less the inner
  // radius 1 gives 4 - 1 = 3, times height 1, so the ring holds about 9.184.
  const float n = 16.0f, half = 0.5f * n * std::sin(2.0f * 3.14159265f / n);  // polygon area over r^2
  EXPECT_NEAR(r.volume, half * (4.0f - 1.0f) * 1.0f, 1e-4f);
}

TEST(LatheTest, TokensStandOnTheFloorAndAreSolid) {
  const std::shared_ptr<Mesh> tokens[] = {Lathe::Pawn(2.0f, 24), Lathe::ChessPiece(2.0f, 24), Lathe::Skittle(2.0f, 24)};
  for (const auto& mesh : tokens) {
    SCOPED_TRACE(mesh->name());
    const MeshChecks::Report r = MeshChecks::Check(*mesh);
    EXPECT_TRUE(r.Closed());
    EXPECT_EQ(r.windingMismatches, 0);
    EXPECT_EQ(r.mirroredUv, 0);
    EXPECT_GT(r.volume, 0.05f);
    EXPECT_NEAR(mesh->bounds().min().y, 0.0f, 1e-6f);
    EXPECT_NEAR(mesh->bounds().max().y, 2.0f, 1e-5f);
    // The base is flat: every vertex at floor level faces straight down or out.
    for (int i = 0; i < mesh->vertexCount(); ++i) {
      if (mesh->vertices()[static_cast<size_t>(i)].y == 0.0f) {
        EXPECT_LE(mesh->normals()[static_cast<size_t>(i)].y, 1e-6f);
      }
    }
  }
  // The profiles themselves have unit height and begin and end on the axis; the meshes above reach
  // y = 2 because they were asked for height 2.
  for (const auto& profile : {Lathe::PawnProfile(), Lathe::ChessPieceProfile(), Lathe::SkittleProfile()}) {
    EXPECT_EQ(profile.front(), Vector2(0, 0));
    EXPECT_EQ(profile.back(), Vector2(0, 1));
  }
}

TEST(LatheTest, SmoothProfileKeepsEndsAndCorners) {
  const std::vector<Vector2> points = {{0, 0}, {1, 0}, {1, 1}, {0.8f, 1.3f}, {0.5f, 1.5f}, {0, 1.6f}};
  // Three points are inserted per span and turns above 60 degrees stay corners. The turn at (1, 0)
  // is 90 degrees, while the one at (1, 1) is about 34 and gets rounded.
  const std::vector<Vector2> smooth = Lathe::SmoothProfile(points, 3, 60.0f);
  // 6 points make 5 spans of 4 steps, plus the final point: 21. Input point i therefore sits at
  // index 4 * i.
  EXPECT_EQ(smooth.size(), (points.size() - 1) * 4 + 1);
  EXPECT_EQ(smooth.front(), points.front());
  EXPECT_EQ(smooth.back(), points.back());
  for (size_t i = 0; i < points.size(); ++i) EXPECT_EQ(smooth[i * 4], points[i]);
  // The 90-degree corner at (1, 0) stays sharp: the bottom stays flat.
  for (size_t i = 0; i <= 4; ++i) EXPECT_FLOAT_EQ(smooth[i].y, 0.0f);
  // A curve bending towards the axis must not overshoot it, since Revolve refuses negative radii.
  for (const Vector2& p : smooth) EXPECT_GE(p.x, 0.0f);
}

TEST(LatheTest, BadProfilesAreRefused) {
  Testing::LogCapture log;
  // In order: no points, a single point, two coincident points, a negative radius and a NaN
  // height.
  const std::vector<std::vector<Vector2>> bad = {
      {}, {{1, 0}}, {{1, 0}, {1, 0}}, {{1, 0}, {-0.5f, 1}}, {{1, 0}, {NAN, 1}},
  };
  for (const auto& profile : bad) {
    EXPECT_EQ(Lathe::Revolve(profile)->vertexCount(), 0);
  }
  LatheOptions mismatched;
  // One normal for two profile points: the counts must agree when normals are supplied.
  mismatched.profileNormals = {{1, 0}};
  EXPECT_EQ(Lathe::Revolve({{1, 0}, {1, 1}}, mismatched)->vertexCount(), 0);
  // Five bad profiles plus the mismatched normals, with one error logged for each.
  EXPECT_EQ(log.Count(LogLevel::Error), 6);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "negative radius"));
}

}  // namespace
