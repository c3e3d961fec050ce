/*
 * Checks the rules Mesh keeps for its vertex data and the box arithmetic of Bounds, without
 * starting a renderer. The tests fill a mesh through its setters and read the result back, with
 * LogCapture counting the errors that refused calls leave. Vertices come first, because attributes
 * and triangle indices are measured against the vertex count, and a later SetVertices can
 * invalidate what was accepted before.
 */
#include <gtest/gtest.h>

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "RenderTestSupport.h"
#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/Ray.h"
#include "support/TestSupport.h"

using namespace Engine;
using namespace Testing;

TEST(MeshTest, AttributesMustMatchTheVertexCount) {
  Mesh mesh("M");
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  LogCapture log;
  EXPECT_FALSE(mesh.SetNormals({{0, 0, -1}}));
  EXPECT_FALSE(mesh.SetUV0({{0, 0}, {1, 0}}));
  EXPECT_FALSE(mesh.SetColors(std::vector<Color>(4)));
  // This list has the right length, three for three vertices, so it is the channel number 2 that
  // is refused.
  EXPECT_FALSE(mesh.SetUVs(2, {{0, 0}, {1, 0}, {0, 1}}));
  EXPECT_EQ(log.Count(LogLevel::Error), 4);
  // A refused call stores nothing, so the normals stay empty rather than one entry long.
  EXPECT_TRUE(mesh.normals().empty());
  EXPECT_TRUE(mesh.SetUV1({{0, 0}, {1, 0}, {0, 1}}));
  EXPECT_TRUE(mesh.SetJoints({{0, 1, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}}));
  EXPECT_TRUE(mesh.SetWeights({{1, 0, 0, 0}, {0.5f, 0.5f, 0, 0}, {1, 0, 0, 0}}));
  EXPECT_TRUE(mesh.IsValid());

  // Fewer vertices: attributes that no longer fit are cleared.
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}});
  EXPECT_TRUE(mesh.uv1().empty());
  EXPECT_TRUE(mesh.joints().empty());
  EXPECT_TRUE(mesh.IsValid());
}

TEST(MeshTest, TrianglesAreChecked) {
  Mesh mesh("M");
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  LogCapture log;
  EXPECT_FALSE(mesh.SetTriangles({0, 1}));           // not whole triangles
  EXPECT_FALSE(mesh.SetTriangles({0, 1, 4}));        // past the vertices
  EXPECT_FALSE(mesh.SetTriangles({0, 1, 2}, 2));     // no submesh 2 yet (1 would append)
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  EXPECT_TRUE(mesh.SetTriangles({0, 2, 1}));
  EXPECT_TRUE(mesh.SetTriangles({1, 2, 3}, 1));
  EXPECT_EQ(mesh.subMeshCount(), 2);
  EXPECT_EQ(mesh.indexCount(), 6);
  // Submeshes sit one after another in a single index list: submesh 0 holds three indices, so
  // submesh 1 starts at 3.
  EXPECT_EQ(mesh.GetIndexStart(1), 3);
  EXPECT_EQ(mesh.triangles(), (std::vector<std::uint32_t>{0, 2, 1, 1, 2, 3}));

  // Shrinking below an index drops that submesh's triangles, not the other's.
  log.Clear();
  // With three vertices the highest valid index is 2. Submesh 0 {0, 2, 1} still fits, while {1, 2,
  // 3} refers to the lost vertex 3.
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  EXPECT_EQ(mesh.GetTriangles(0).size(), 3u);
  EXPECT_TRUE(mesh.GetTriangles(1).empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "submesh 1"));
  EXPECT_TRUE(mesh.IsValid());
}

TEST(MeshTest, NormalsFaceOutOfCounterClockwiseFaces) {
  // A face the default camera (at -Z, looking along +Z) sees counter-clockwise.
  auto quad = MakeQuad(1, 1);
  // MakeQuad calculates these normals itself. Its first triangle runs along +X and then +Y, whose
  // cross product is +Z, so the expected -Z shows that Mesh takes the opposite sign.
  for (const Vector3& n : quad->normals()) EXPECT_LT(glm::length(n - Vector3(0, 0, -1)), 1e-6f);
  // Every normal of a closed solid points away from its centre.
  auto cube = MakeCube(2.0f);
  cube->RecalculateNormals();
  for (int i = 0; i < cube->vertexCount(); ++i) {
    // The cube is centred on the origin, so a vertex position is also its outward direction:
    // corner (-1, -1, -1) with normal (0, 0, -1) gives 1.
    EXPECT_GT(glm::dot(cube->normals()[i], cube->vertices()[i]), 0.0f) << "vertex " << i;
  }
  // Shared vertices average the faces around them.
  Mesh tent("Tent");
  tent.SetVertices({{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 1, 1}, {-1, 0, 1}, {1, 0, 1}});
  tent.SetTriangles({0, 1, 3, 0, 3, 4, 2, 5, 3, 2, 3, 1});
  tent.RecalculateNormals();
  // Vertex 1 on the ridge belongs to one triangle of each slope. Their normals lean along (-1, 1,
  // 0) and (1, 1, 0), so the sideways parts cancel and straight up remains.
  EXPECT_LT(glm::length(tent.normals()[1] - Vector3(0, 1, 0)), 1e-5f);
}

TEST(MeshTest, TangentsFollowTheUvs) {
  auto quad = MakeQuad(2, 1);
  quad->RecalculateTangents();
  // The size is asserted first because the loop below would pass on an empty list.
  ASSERT_EQ(quad->tangents().size(), 4u);
  for (const Vector4& t : quad->tangents()) {
    EXPECT_LT(glm::length(Vector3(t) - Vector3(1, 0, 0)), 1e-5f);
    EXPECT_EQ(std::abs(t.w), 1.0f);
  }
  Mesh bare("Bare");
  bare.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  LogCapture log;
  bare.RecalculateTangents();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "tangents need normals and uv0"));
}

TEST(MeshTest, BoundsAndVersion) {
  Mesh mesh("M");
  const auto v0 = mesh.version();
  mesh.SetVertices({{-1, 0, 2}, {3, 4, 2}, {0, -2, 5}});
  EXPECT_GT(mesh.version(), v0);
  EXPECT_EQ(mesh.bounds().min(), Vector3(-1, -2, 2));
  EXPECT_EQ(mesh.bounds().max(), Vector3(3, 4, 5));
  const auto v1 = mesh.version();
  mesh.SetTriangles({0, 1, 2});
  EXPECT_GT(mesh.version(), v1);
  mesh.MarkDynamic();
  EXPECT_TRUE(mesh.isDynamic());

  // A copy is independent and shares nothing uploaded.
  Mesh copy(mesh);
  copy.SetVertices({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}});
  EXPECT_EQ(mesh.bounds().max(), Vector3(3, 4, 5));
  EXPECT_EQ(copy.gpuData(), nullptr);
  mesh.Clear();
  EXPECT_EQ(mesh.vertexCount(), 0);
  EXPECT_EQ(mesh.subMeshCount(), 1);
}

TEST(BoundsTest, TransformRayAndContainment) {
  // The second argument is the full size, so the faces lie at -1 and +1 on each axis.
  Bounds b(Vector3(0, 0, 0), Vector3(2, 2, 2));
  EXPECT_TRUE(b.Contains({1, 1, 1}));
  EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
  float d = 0;
  EXPECT_TRUE(b.IntersectRay(Ray({0, 0, -5}, {0, 0, 1}), d));
  // From z = -5 to the near face at z = -1 is 4; a ray starting inside the box, as further down,
  // reports 0.
  EXPECT_FLOAT_EQ(d, 4.0f);
  EXPECT_FALSE(b.IntersectRay(Ray({0, 3, -5}, {0, 0, 1})));
  EXPECT_TRUE(b.IntersectRay(Ray({0, 0, 0}, {1, 0, 0}), d));
  EXPECT_FLOAT_EQ(d, 0.0f);
  // A box turned 45 degrees about Y grows to sqrt(2) on X and Z.
  const Matrix4x4 m = glm::rotate(Matrix4x4(1.0f), glm::radians(45.0f), Vector3(0, 1, 0));
  const Bounds t = b.Transformed(m);
  EXPECT_NEAR(t.extents.x, std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(t.extents.y, 1.0f, 1e-5f);
  b.Encapsulate(Vector3(5, 0, 0));
  EXPECT_EQ(b.max().x, 5.0f);
  EXPECT_EQ(b.min().x, -1.0f);
}
