/*
 * Builds the stock shapes and compares them with values worked out by hand: enclosed volume,
 * bounds, vertex and triangle counts, facing and uv layout. MeshChecks::Check supplies closedness,
 * winding and signed volume after welding vertices by position, so seams with doubled vertices
 * still count as closed. Further tests cover repeatability, refused sizes, raised segment counts
 * and a mirroring MeshBuilder transform. Refused sizes give an empty mesh, not a null pointer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include "MeshChecks.h"
#include "support/TestSupport.h"
#include "engine/render/Mesh.h"
#include "engine/render/geometry/MeshBuilder.h"
#include "engine/render/geometry/Primitives.h"

namespace {

using namespace Engine;

constexpr float kPi = 3.14159265358979f;

// A regular n-gon of circumradius r.
float PolygonArea(float r, int n) {
  // The polygon is n triangles of area r^2 * sin(2 pi / n) / 2. For r = 0.5 and n = 24 that is
  // about 0.776, against 0.785 for the circle, which is why faceted solids are not measured
  // against pi.
  return 0.5f * static_cast<float>(n) * r * r * std::sin(2.0f * kPi / static_cast<float>(n));
}

// The mesh is made through a function so that it is built inside the loop, under the SCOPED_TRACE
// that names the case.
struct SolidCase {
  const char* name;
  std::function<std::shared_ptr<Mesh>()> make;
  float volume;     // expected enclosed volume
  float tolerance;  // share of volume
  Vector3 size;     // expected bounds size
};

TEST(PrimitivesTest, SolidsAreClosedFaceOutAndHoldTheirVolume) {
  // Sphere and capsule are compared with the smooth formula, so they get 3 percent for their
  // facets, while the prisms have exact polygon formulas. The capsule's height 2 includes its
  // caps, leaving a straight part of 2 - 2 * 0.5 = 1. Segment counts are multiples of four so that
  // a ring can reach its full diameter along both x and z.
  const SolidCase cases[] = {
      {"Cube",
       [] {
         return Primitives::Cube({1, 2, 3});
       },
       6.0f,
       1e-5f,
       {1, 2, 3}},
      {"Sphere", [] { return Primitives::Sphere(0.5f, 24, 16); }, 4.0f / 3.0f * kPi * 0.125f, 0.03f, {1, 1, 1}},
      {"Cylinder", [] { return Primitives::Cylinder(0.5f, 2.0f, 24); }, PolygonArea(0.5f, 24) * 2.0f, 1e-4f, {1, 2, 1}},
      {"Capsule",
       [] { return Primitives::Capsule(0.5f, 2.0f, 24, 8); },
       kPi * 0.25f * 1.0f + 4.0f / 3.0f * kPi * 0.125f,
       0.03f,
       {1, 2, 1}},
      {"Cone", [] { return Primitives::Cone(0.5f, 1.0f, 24); }, PolygonArea(0.5f, 24) / 3.0f, 1e-4f, {1, 1, 1}},
      // Turned polygons: the n-gon factor times the integral of r^2 dy, which
      // for a closed section is twice its centroid radius times its area.
      {"Torus",
       [] { return Primitives::Torus(0.5f, 0.2f, 32, 16); },
       PolygonArea(1.0f, 32) * 2.0f * 0.5f * PolygonArea(0.2f, 16),
       1e-4f,
       {1.4f, 0.4f, 1.4f}},
      // Minkowski sum of a 0.8 cube and a 0.1 ball.
      {"RoundedBox",
       [] {
         // The core is 0.8^3 = 0.512, the six face slabs add 6 * 0.64 * 0.1 = 0.384, the twelve
         // quarter-round edges make full cylinders of total length 12 * 0.8 / 4 = 2.4, and the
         // eight corners form one ball. The sum is about 0.976.
         return Primitives::RoundedBox({1, 1, 1}, 0.1f, 4);
       },
       0.512f + 0.2f * 3.0f * 0.64f + kPi * 0.01f * 2.4f + 4.0f / 3.0f * kPi * 0.001f,
       0.01f,
       {1, 1, 1}},
  };
  for (const SolidCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto mesh = c.make();
    ASSERT_TRUE(mesh->IsValid());
    const MeshChecks::Report r = MeshChecks::Check(*mesh);
    EXPECT_TRUE(r.Closed()) << "open " << r.openEdges << " overused " << r.overusedEdges << " degenerate "
                            << r.degenerate;
    EXPECT_EQ(r.windingMismatches, 0);
    EXPECT_EQ(r.mirroredUv, 0);
    // The tolerance is relative: 0.03 on the sphere's 0.524 allows about 0.016. A solid turned
    // inside out would have a negative volume and fail.
    EXPECT_NEAR(r.volume, c.volume, c.volume * c.tolerance);
    const Vector3 size = mesh->bounds().size();
    EXPECT_NEAR(size.x, c.size.x, 1e-4f);
    EXPECT_NEAR(size.y, c.size.y, 1e-4f);
    EXPECT_NEAR(size.z, c.size.z, 1e-4f);
    // The solids are centred on the origin, not standing on it.
    EXPECT_LT(glm::length(mesh->bounds().center), 1e-5f);
    for (const Vector3& n : mesh->normals()) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
    ASSERT_EQ(mesh->tangents().size(), mesh->vertices().size());
  }
}

TEST(PrimitivesTest, VertexAndTriangleCounts) {
  struct Case {
    const char* name;
    std::shared_ptr<Mesh> mesh;
    int vertices;
    int triangles;
  };
  // With 12 segments and 6 rings the sphere has 24 + 5 * 13 = 89 vertices. Its two pole rows hold
  // 12 triangles each and the four rows between hold 24, giving 120. The extra column is the seam,
  // where a position repeats with a different u.
  const int seg = 12, rings = 6;
  const Case cases[] = {
      {"Quad", Primitives::Quad(), 4, 2},
      {"Plane", Primitives::Plane(4, 2, 4, 3), 5 * 4, 2 * 4 * 3},
      {"Cube", Primitives::Cube(), 24, 12},
      // One vertex per segment at each pole, a seam column on every ring.
      {"Sphere", Primitives::Sphere(1, seg, rings), 2 * seg + (rings - 1) * (seg + 1), 2 * seg * (rings - 1)},
      // Side rows plus two capped discs of a centre and a ring.
      {"Cylinder", Primitives::Cylinder(1, 1, seg), 2 * (seg + 1) + 2 * (1 + seg), 4 * seg},
      {"Cone", Primitives::Cone(1, 1, seg), seg + (seg + 1) + (1 + seg), 2 * seg},
      {"Torus", Primitives::Torus(1, 0.5f, seg, 8), (8 + 1) * (seg + 1), 2 * seg * 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.mesh->vertexCount(), c.vertices);
    EXPECT_EQ(c.mesh->indexCount() / 3, c.triangles);
    EXPECT_EQ(c.mesh->subMeshCount(), 1);
  }
}

TEST(PrimitivesTest, FlatShapesFaceTheirDocumentedWay) {
  const auto quad = Primitives::Quad(2, 1);
  const auto plane = Primitives::Plane(2, 2, 2, 2);
  // The quad faces -Z and the plane +Y. The winding and the stored normals are checked separately,
  // since either could be wrong alone.
  for (const auto& [mesh, facing] : {std::pair{quad, Vector3(0, 0, -1)}, std::pair{plane, Vector3(0, 1, 0)}}) {
    const auto& v = mesh->vertices();
    const auto t = mesh->triangles();
    for (size_t k = 0; k < t.size(); k += 3) {
      const Vector3 front = glm::normalize(MeshChecks::FrontNormal(v[t[k]], v[t[k + 1]], v[t[k + 2]]));
      EXPECT_NEAR(glm::dot(front, facing), 1.0f, 1e-5f);
    }
    for (const Vector3& n : mesh->normals()) EXPECT_EQ(n, facing);
    EXPECT_EQ(MeshChecks::Check(*mesh).mirroredUv, 0);
  }
  // uv (0, 0) sits at the bottom left of the quad, (1, 1) at the top right.
  for (int i = 0; i < quad->vertexCount(); ++i) {
    const Vector3& p = quad->vertices()[static_cast<size_t>(i)];
    // The quad is centred, so the sign of a coordinate tells the corner: x = 1, y = -0.5 must
    // carry uv (1, 0).
    EXPECT_EQ(quad->uv0()[static_cast<size_t>(i)], Vector2(p.x > 0 ? 1.0f : 0.0f, p.y > 0 ? 1.0f : 0.0f));
  }
}

TEST(PrimitivesTest, CubeHasHardFacesAndSphereExactNormals) {
  const auto cube = Primitives::Cube();
  for (int i = 0; i < cube->vertexCount(); ++i) {
    const Vector3& p = cube->vertices()[static_cast<size_t>(i)];
    const Vector3& n = cube->normals()[static_cast<size_t>(i)];
    // A corner such as (0.5, -0.5, 0.5) with normal (1, 0, 0) gives 0.5. A normal averaged over
    // the three faces would give about 0.866 instead.
    EXPECT_FLOAT_EQ(glm::dot(p, n), 0.5f);  // on the plane of the face its normal names
    EXPECT_FLOAT_EQ(glm::length(n), 1.0f);
  }
  const auto sphere = Primitives::Sphere(2.0f, 16, 8);
  for (int i = 0; i < sphere->vertexCount(); ++i) {
    const Vector3& p = sphere->vertices()[static_cast<size_t>(i)];
    EXPECT_NEAR(glm::length(p), 2.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(glm::normalize(p), sphere->normals()[static_cast<size_t>(i)]), 1.0f, 1e-5f);
  }
}

TEST(PrimitivesTest, SameInputSameBits) {
  // The results are compared without tolerance, so generation must not depend on anything but its
  // arguments.
  const auto a = Primitives::RoundedBox({1, 2, 3}, 0.2f, 3);
  const auto b = Primitives::RoundedBox({1, 2, 3}, 0.2f, 3);
  EXPECT_EQ(a->vertices(), b->vertices());
  EXPECT_EQ(a->normals(), b->normals());
  EXPECT_EQ(a->triangles(), b->triangles());
}

TEST(PrimitivesTest, BadSizesGiveAnEmptyMeshAndAnError) {
  Testing::LogCapture log;
  // Each call has a size that is zero, negative, NaN or infinite, except the torus, whose tube
  // radius 0.5 exceeds its ring radius 0.2.
  const std::shared_ptr<Mesh> meshes[] = {
      Primitives::Quad(0, 1),    Primitives::Plane(-1, 1),          Primitives::Cube({1, NAN, 1}),
      Primitives::Sphere(-0.5f), Primitives::Cylinder(1, INFINITY), Primitives::Capsule(0, 1),
      Primitives::Cone(1, 0),    Primitives::Torus(0.2f, 0.5f),     Primitives::RoundedBox({0, 1, 1}),
  };
  for (const auto& mesh : meshes) {
    EXPECT_EQ(mesh->vertexCount(), 0) << mesh->name();
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 9);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Primitives: Torus"));
}

TEST(PrimitivesTest, ShortCapsuleIsASphere) {
  // Height 0.4 is less than the diameter 1, so no straight part remains and the result is 1 high.
  // The 4 rings per cap match a sphere of 8 rings, and equal vertex counts show that the equator
  // is not doubled.
  const auto capsule = Primitives::Capsule(0.5f, 0.4f, 16, 4);
  const MeshChecks::Report r = MeshChecks::Check(*capsule);
  EXPECT_TRUE(r.Closed());
  EXPECT_EQ(r.windingMismatches, 0);
  EXPECT_NEAR(capsule->bounds().size().y, 1.0f, 1e-5f);
  EXPECT_EQ(capsule->vertexCount(), Primitives::Sphere(0.5f, 16, 8)->vertexCount());
}

TEST(PrimitivesTest, LowSegmentCountsAreRaised) {
  const auto sphere = Primitives::Sphere(1, 1, 1);  // at least 3 around and 2 rings
  EXPECT_TRUE(MeshChecks::Check(*sphere).Closed());
  // Raised to 3 segments and 2 rings: 3 vertices at each pole and one ring of 3 + 1 with its seam,
  // 10 in total.
  EXPECT_EQ(sphere->vertexCount(), 2 * 3 + 1 * 4);
}

TEST(MeshBuilderTest, MirroringTransformKeepsFrontsOutside) {
  MeshBuilder b;
  Primitives::AppendBox(b, Vector3(0), Vector3(1, 2, 3));
  // Scaling x by -1 reverses the turning direction of every triangle, so Transform has to swap the
  // winding back. Otherwise the fronts would face inwards and the volume would be -6.
  b.Transform(glm::scale(Matrix4x4(1.0f), Vector3(-1.0f, 1.0f, 1.0f)));
  const MeshChecks::Report r = MeshChecks::Check(*b.Build("Mirrored"));
  EXPECT_TRUE(r.Closed());
  EXPECT_EQ(r.windingMismatches, 0);
  EXPECT_NEAR(r.volume, 6.0f, 1e-5f);
}

}  // namespace
