#include <gtest/gtest.h>

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/Skinning.h"

using namespace Engine;

namespace {

// The CPU sums the null renderer draws with, on their edges: blended
// joints, an index past the palette (clamped to its last entry, as the
// shader does), a vertex of an unskinned primitive (no weight: kept), and
// normals turned with their joints and kept unit length.
TEST(SkinningTest, BlendsClampsAndKeepsWeightlessVertices) {
  const std::vector<Matrix4x4> palette = {glm::translate(Matrix4x4(1.0f), Vector3(2, 0, 0)),
                                          glm::rotate(Matrix4x4(1.0f), glm::radians(90.0f), Vector3(0, 0, 1))};
  struct Case {
    JointIndices joints;
    Vector4 weights;
    Vector3 position, normal;
  };
  const Vector3 v(1, 0, 0), n(1, 0, 0);
  const Case cases[] = {
      {{0, 0, 0, 0}, {1, 0, 0, 0}, {3, 0, 0}, {1, 0, 0}},
      {{1, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0}, {0, 1, 0}},
      {{0, 1, 0, 0}, {0.5f, 0.5f, 0, 0}, {1.5f, 0.5f, 0}, glm::normalize(Vector3(1, 1, 0))},
      {{7, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0}, {0, 1, 0}},
      {{1, 1, 0, 0}, {0, 0, 0, 0}, {1, 0, 0}, {1, 0, 0}},
  };
  auto mesh = std::make_shared<Mesh>("Points");
  std::vector<Vector3> vertices, normals;
  std::vector<JointIndices> joints;
  std::vector<Vector4> weights;
  for (const Case& c : cases) {
    vertices.push_back(v);
    normals.push_back(n);
    joints.push_back(c.joints);
    weights.push_back(c.weights);
  }
  mesh->SetVertices(vertices);
  mesh->SetNormals(normals);
  mesh->SetJoints(joints);
  mesh->SetWeights(weights);
  std::vector<Vector3> skinned, skinnedNormals;
  Skinning::SkinVertices(*mesh, palette, skinned, &skinnedNormals);
  ASSERT_EQ(skinned.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_NEAR(glm::distance(skinned[i], cases[i].position), 0.0f, 1e-5f) << "case " << i;
    EXPECT_NEAR(glm::distance(skinnedNormals[i], cases[i].normal), 0.0f, 1e-5f) << "case " << i;
  }
  // Without joint data the mesh comes out as stored.
  mesh->SetWeights({});
  Skinning::SkinVertices(*mesh, palette, skinned);
  EXPECT_EQ(skinned, vertices);
}

}  // namespace
