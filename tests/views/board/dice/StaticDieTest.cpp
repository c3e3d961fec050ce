// A static die's faces: which face is up for each axis (and the first of two
// tied faces), the values its records give, the resting test's tilt and
// height, the face-up rotation for every pair of faces, and the hits that
// mark it (the tray, never the other die).

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DiceTestScene.h"
#include "engine/math/Quat.h"
#include "support/TestSupport.h"

namespace {

using DiceTesting::DiceTestScene;
using Engine::Quat;
using Engine::Vector3;
using Vesko::View::StaticDie;

const Vector3 kUp(0.0f, 1.0f, 0.0f);
// The die-local normal of each face, in face order.
const Vector3 kNormals[6] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};

Engine::Quaternion FaceUp(int face, float yaw = 0.0f) {
  return Quat::AngleAxis(yaw, kUp) * Quat::FromToRotation(kNormals[face], kUp);
}

TEST(StaticDie, EachAxisUpIsItsFaceAndATieGoesToTheFirst) {
  DiceTestScene scene(1);
  auto* die = scene.dice[0];
  die->WriteDieParams({Vector3(0.0f, 0.5f, 0.0f), Quat::Identity(), false});
  EXPECT_EQ(die->GetCurrentFaceUpIndex(), 1) << "+y up";
  die->WriteDieParams({Vector3(0.0f, 0.5f, 0.0f), Quat::Euler(90.0f, 0.0f, 0.0f), false});
  EXPECT_EQ(die->GetCurrentFaceUpIndex(), 5) << "-z up";
  for (int face = 0; face < 6; ++face) {
    for (float yaw : {0.0f, 47.0f, 200.0f}) {
      die->WriteDieParams({Vector3(0.0f, 0.5f, 0.0f), FaceUp(face, yaw), false});
      std::vector<Vector3> directions;
      EXPECT_EQ(die->GetCurrentFaceUpIndex(&directions), face) << yaw;
      ASSERT_EQ(directions.size(), 6u);
      EXPECT_NEAR(directions[static_cast<std::size_t>(face)].y, 1.0f, 1e-5f);
    }
  }
  // Balanced on the edge between +z (face 0) and +y (face 1): a later face
  // must be strictly higher to win.
  die->WriteDieParams({Vector3(0.0f, 0.5f, 0.0f), Quat::Euler(-45.0f, 0.0f, 0.0f), false});
  std::vector<Vector3> directions;
  const int edge = die->GetCurrentFaceUpIndex(&directions);
  ASSERT_TRUE(edge == 0 || edge == 1) << edge;
  for (int j = 0; j < 6; ++j) {
    if (j < edge) {
      EXPECT_LT(directions[j].y, directions[edge].y) << j;
    } else if (j > edge) {
      EXPECT_LE(directions[j].y, directions[edge].y) << j;
    }
  }
}

TEST(StaticDie, RecordIOfTheFacesIsTheValueOnAxisI) {
  DiceTestScene scene(1);
  auto* die = scene.dice[0];
  const int pips[6] = {3, 1, 2, 5, 6, 4};
  for (int face = 0; face < 6; ++face) EXPECT_EQ(die->GetValueForFaceIndex(face), pips[face]);
  Testing::LogCapture log;
  EXPECT_EQ(die->GetValueForFaceIndex(6), 0);
  EXPECT_EQ(die->GetValueForFaceIndex(-1), 0);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
}

TEST(StaticDie, ItRestsValidlyWhenNearlyFlatOnTheTrayOnly) {
  DiceTestScene scene(1);
  auto* die = scene.dice[0];
  struct Case {
    const char* name;
    float tilt;
    float height;
    bool valid;
  };
  const Case cases[] = {
      {"flat", 0.0f, 0.5f, true},
      {"tilted 15 degrees", 15.0f, 0.62f, true},
      {"tilted 20 degrees", 20.0f, 0.66f, false},
      {"tilted 15 degrees the other way round", -15.0f, 0.62f, true},
      {"flat on the other die", 0.0f, 1.5f, false},
  };
  for (const Case& c : cases) {
    for (int face = 0; face < 6; ++face) {
      die->WriteDieParams({Vector3(0.3f, c.height, -0.2f), Quat::AngleAxis(c.tilt, Vector3(1, 0, 0)) * FaceUp(face), false});
      EXPECT_EQ(die->IsValidRestingPosition(), c.valid) << c.name << ", face " << face;
    }
  }
}

TEST(StaticDie, TheFaceUpRotationShowsTheWantedFaceWhereTheUpperFaceWas) {
  DiceTestScene scene(1);
  auto* die = scene.dice[0];
  for (int up = 0; up < 6; ++up) {
    const Engine::Quaternion pose = Quat::AngleAxis(8.0f, Vector3(0, 0, 1)) * FaceUp(up, 31.0f);
    die->WriteDieParams({Vector3(0.0f, 0.5f, 0.0f), pose, false});
    EXPECT_LT(Quat::Angle(die->GetFaceUpRotation(up), Quat::Identity()), 0.01f) << "the face already up";
    for (int wanted = 0; wanted < 6; ++wanted) {
      const Engine::Quaternion rigged = pose * die->GetFaceUpRotation(wanted);
      // The wanted face points where the upper face pointed.
      EXPECT_LT(glm::length(Quat::Rotate(rigged, kNormals[wanted]) - Quat::Rotate(pose, kNormals[up])), 1e-5f)
          << up << " -> " << wanted;
      die->WriteDieParams({Vector3(0.0f, 0.5f, 0.0f), rigged, false});
      EXPECT_EQ(die->GetCurrentFaceUpIndex(), wanted) << up << " -> " << wanted;
      die->WriteDieParams({Vector3(0.0f, 0.5f, 0.0f), pose, false});
    }
  }
}

TEST(StaticDie, AHitOnTheTrayMarksItAndTheOtherDieNever) {
  DiceTestScene scene(2);
  auto* left = scene.dice[0];
  auto* right = scene.dice[1];
  // Side by side in the air, without gravity, pushed into each other.
  for (auto* die : scene.dice) die->RigidBody()->SetUseGravity(false);
  left->WriteDieParams({Vector3(-0.6f, 3.0f, 0.0f), Quat::Identity(), false});
  right->WriteDieParams({Vector3(0.6f, 3.0f, 0.0f), Quat::Identity(), false});
  left->RigidBody()->SetVelocity({2.0f, 0.0f, 0.0f});
  right->RigidBody()->SetVelocity({-2.0f, 0.0f, 0.0f});
  for (int step = 0; step < 30; ++step) Engine::PhysicsWorld::Default().Simulate(1.0f / 60.0f);
  EXPECT_LT(right->Position().x - left->Position().x, 1.1f) << "they met";
  EXPECT_FALSE(left->Collided());
  EXPECT_FALSE(right->Collided());
  // Dropped onto the floor.
  left->RigidBody()->SetUseGravity(true);
  for (int step = 0; step < 90 && !left->Collided(); ++step) Engine::PhysicsWorld::Default().Simulate(1.0f / 60.0f);
  EXPECT_TRUE(left->Collided());
}

}  // namespace
