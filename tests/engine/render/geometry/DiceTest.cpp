/*
 * Checks the die's mesh, its face layout and the reading of the upper face from a rotation.
 * Dice::FaceNormal is the yardstick for nearly all of it: it picks out a face's vertices, counts
 * its pips and gives the expected upper face, and one test pins its own values down. Body and pips
 * are separate submeshes that close into a solid together when there are pits. CubeRotations
 * supplies the 24 right-angled poses for the exhaustive reading test.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "MeshChecks.h"
#include "support/TestSupport.h"
#include "engine/math/Quat.h"
#include "engine/render/Mesh.h"
#include "engine/render/geometry/Dice.h"

namespace {

using namespace Engine;

TEST(DiceTest, MeshIsOneClosedSolidWithPipsApart) {
  DiceOptions options;
  options.size = 2.0f;
  const auto mesh = Dice::CreateMesh(options);
  ASSERT_EQ(mesh->subMeshCount(), 2);
  EXPECT_GT(mesh->GetTriangles(Dice::kPipSubmesh).size(), 0u);
  const MeshChecks::Report r = MeshChecks::Check(*mesh);
  EXPECT_TRUE(r.Closed()) << "open " << r.openEdges << " overused " << r.overusedEdges << " degenerate "
                          << r.degenerate;
  EXPECT_EQ(r.windingMismatches, 0);
  EXPECT_EQ(r.mirroredUv, 0);
  // A 2-unit cube less its rounded edges and 21 shallow pits.
  EXPECT_GT(r.volume, 0.9f * 8.0f);
  EXPECT_LT(r.volume, 8.0f);
  EXPECT_NEAR(mesh->bounds().size().x, 2.0f, 1e-5f);
  // Neither part is closed on its own: the pits fill the body's holes.
  EXPECT_FALSE(MeshChecks::Check(*mesh, Dice::kBodySubmesh).Closed());
}

// A die whose faces are pictures: the same rounded cube, closed on its own,
// every face flat and mapped into its cell of the 3 x 2 atlas.
TEST(DiceTest, WithoutPipsTheFacesAreFlatAndMapTheirAtlasCells) {
  DiceOptions options;
  options.pips = false;
  const auto mesh = Dice::CreateMesh(options);
  ASSERT_EQ(mesh->subMeshCount(), 2);
  EXPECT_TRUE(mesh->GetTriangles(Dice::kPipSubmesh).empty());
  const MeshChecks::Report r = MeshChecks::Check(*mesh, Dice::kBodySubmesh);
  EXPECT_TRUE(r.Closed()) << "open " << r.openEdges << " overused " << r.overusedEdges;
  EXPECT_EQ(r.windingMismatches, 0);
  // A default die is 1 unit wide. With no pits to cut away, the lower bound can sit closer to the
  // full cube than in the test above.
  EXPECT_GT(r.volume, 0.95f);
  const auto& v = mesh->vertices();
  const auto& n = mesh->normals();
  const auto& uv = mesh->uv0();
  for (int face = 1; face <= 6; ++face) {
    SCOPED_TRACE(face);
    const Vector3 normal = Dice::FaceNormal(face);
    // Faces 1 to 3 fill the upper row of the atlas and 4 to 6 the lower. Face 5 gives u0 = (4 % 3)
    // / 3 = 1/3 and v0 = 0, the middle cell of the lower row.
    const float u0 = static_cast<float>((face - 1) % 3) / 3.0f, v0 = face <= 3 ? 0.5f : 0.0f;
    int onFace = 0;
    for (std::uint32_t i : mesh->GetTriangles(Dice::kBodySubmesh)) {
      // Leaves out the other faces and the rounded edges, whose normals lean away by more than
      // about 2.5 degrees.
      if (glm::dot(n[i], normal) < 0.999f) continue;
      ++onFace;
      EXPECT_NEAR(glm::dot(v[i], normal), 0.5f, 1e-5f) << "no pits: the face is flat";
      EXPECT_GE(uv[i].x, u0 - 1e-5f);
      EXPECT_LE(uv[i].x, u0 + 1.0f / 3.0f + 1e-5f);
      EXPECT_GE(uv[i].y, v0 - 1e-5f);
      EXPECT_LE(uv[i].y, v0 + 0.5f + 1e-5f);
    }
    // Without this a face with no matching vertices would pass, as the checks in the loop would
    // not run at all.
    EXPECT_GT(onFace, 0);
  }
}

TEST(DiceTest, EachFaceCarriesItsNumberOfPips) {
  DiceOptions options;
  const auto mesh = Dice::CreateMesh(options);
  const auto& v = mesh->vertices();
  const auto& n = mesh->normals();
  // Distance of the pit floors from the die's centre; a face lies at 0.5.
  const float depthPlane = 0.5f - options.pipDepth;
  for (int face = 1; face <= 6; ++face) {
    SCOPED_TRACE(face);
    const Vector3 normal = Dice::FaceNormal(face);
    // Pit floors: pip vertices facing out along the face, sunk below it.
    std::vector<Vector3> floor;
    for (std::uint32_t i : mesh->GetTriangles(Dice::kPipSubmesh)) {
      // Both conditions are needed: the normal rules out the pit walls, the plane rules out
      // anything at another depth.
      if (glm::dot(n[i], normal) > 0.999f && std::fabs(glm::dot(v[i], normal) - depthPlane) < 1e-5f) {
        floor.push_back(v[i]);
      }
    }
    ASSERT_FALSE(floor.empty());
    std::vector<Vector3> centres;
    for (const Vector3& p : floor) {
      bool known = false;
      // Groups floor vertices into pits. A pit is represented by the first vertex found in it, not
      // by its true middle, so the limit has to exceed a pit's full width of 2 radii and stay
      // below the distance between vertices of neighbouring pits.
      for (const Vector3& c : centres) known = known || glm::length(p - c) < 2.5f * options.pipRadius;
      if (!known) centres.push_back(p);
    }
    EXPECT_EQ(static_cast<int>(centres.size()), face);
    EXPECT_EQ(static_cast<int>(Dice::PipLayout(face).size()), face);
  }
}

TEST(DiceTest, FacesFollowTheStandardLayout) {
  for (int face = 1; face <= 6; ++face) {
    // Opposite faces add up to seven: 1 faces away from 6, 2 from 5, 3 from 4.
    EXPECT_EQ(Dice::FaceNormal(face), -Dice::FaceNormal(7 - face)) << face;
  }
  // 1, 2, 3 round their corner counter-clockwise from outside: with the
  // engine's left-handed axes that is a negative triple product.
  const float triple = glm::dot(glm::cross(Dice::FaceNormal(1), Dice::FaceNormal(2)), Dice::FaceNormal(3));
  EXPECT_FLOAT_EQ(triple, -1.0f);
  // Numbers outside 1 to 6 give a zero vector, not an error.
  EXPECT_EQ(Dice::FaceNormal(0), Vector3(0.0f));
  EXPECT_EQ(Dice::FaceNormal(7), Vector3(0.0f));
}

// Every rotation of the cube onto itself, built from right angles and
// deduplicated by where it sends the axes.
std::vector<Quaternion> CubeRotations() {
  std::vector<Quaternion> out;
  std::set<std::array<int, 9>> seen;
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 4; ++y) {
      for (int z = 0; z < 4; ++z) {
        // 64 combinations of angles, many of them the same pose.
        const Quaternion q = Quat::Euler(90.0f * x, 90.0f * y, 90.0f * z);
        const glm::mat3 m = glm::mat3_cast(q);
        std::array<int, 9> key{};
        // The key is the rotation matrix rounded to -1, 0 and 1. Quaternions would not do as keys,
        // since q and -q are the same rotation, and unrounded entries differ by tiny errors.
        for (int i = 0; i < 9; ++i) key[static_cast<size_t>(i)] = static_cast<int>(std::lround(m[i / 3][i % 3]));
        if (seen.insert(key).second) out.push_back(q);
      }
    }
  }
  return out;
}

TEST(DiceTest, FaceUpForAllTwentyFourOrientations) {
  const std::vector<Quaternion> rotations = CubeRotations();
  ASSERT_EQ(rotations.size(), 24u);
  std::map<int, int> perFace;
  for (const Quaternion& q : rotations) {
    int expected = 0;
    for (int face = 1; face <= 6; ++face) {
      // The expected face is found by turning the six normals. At right angles one of them has a
      // dot product of 1 with up and the rest 0 or -1, so at most one passes.
      if (glm::dot(glm::mat3_cast(q) * Dice::FaceNormal(face), Vector3(0, 1, 0)) > 0.99f) expected = face;
    }
    float alignment = 0.0f;
    EXPECT_EQ(Dice::FaceUp(q, &alignment), expected);
    EXPECT_NEAR(alignment, 1.0f, 1e-5f);
    ++perFace[expected];
  }
  // 24 poses over six faces leaves four turns about the vertical for each.
  for (int face = 1; face <= 6; ++face) EXPECT_EQ(perFace[face], 4) << face;
}

TEST(DiceTest, RotationForFaceUpShowsThatFace) {
  for (int face = 1; face <= 6; ++face) {
    // Yaw turns the die about the vertical, so even odd angles must leave the upper face and its
    // alignment alone.
    for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f, 37.5f, -123.0f}) {
      const Quaternion q = Dice::RotationForFaceUp(face, yaw);
      float alignment = 0.0f;
      EXPECT_EQ(Dice::FaceUp(q, &alignment), face) << face << " yaw " << yaw;
      EXPECT_NEAR(alignment, 1.0f, 1e-5f);
    }
  }
  // Face 1 is up on an unturned die. A number that is no face, such as 9, falls back to the same
  // rotation.
  EXPECT_EQ(Dice::RotationForFaceUp(1), Quat::Identity());
  EXPECT_EQ(Dice::RotationForFaceUp(9), Quat::Identity());
}

TEST(DiceTest, TiltedDieStillReadsAndReportsHowFlat) {
  // Face 3 up, then tipped 30 degrees.
  const Quaternion q = Quat::AngleAxis(30.0f, Vector3(1, 0, 0)) * Dice::RotationForFaceUp(3);
  float alignment = 0.0f;
  EXPECT_EQ(Dice::FaceUp(q, &alignment), 3);
  EXPECT_NEAR(alignment, std::cos(30.0f * 3.14159265f / 180.0f), 1e-5f);
  // An unnormalised rotation reads the same.
  EXPECT_EQ(Dice::FaceUp(Quaternion(q.w * 3.0f, q.x * 3.0f, q.y * 3.0f, q.z * 3.0f)), 3);
}

TEST(DiceTest, OptionsThatDoNotFitAreRefused) {
  Testing::LogCapture log;
  DiceOptions big;
  // Pits 0.6 across on a face 1 unit wide: two side by side would already need 1.2.
  big.pipRadius = 0.3f;
  EXPECT_EQ(Dice::CreateMesh(big)->vertexCount(), 0);
  DiceOptions zero;
  zero.size = 0.0f;
  EXPECT_EQ(Dice::CreateMesh(zero)->vertexCount(), 0);
  // The count shows that both refusals were logged; the text below belongs to the pip radius.
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "pips do not fit"));
}

}  // namespace
