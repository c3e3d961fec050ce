// The navigation agent over a floor with an obstacle: walks round it at its
// speed, comes to rest exactly on its destination (position and remaining
// distance unchanged from then on), stops and resumes, warps onto the mesh
// and tells whether it stands on it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vectors.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace {

using Engine::NavMesh;
using Engine::NavMeshAgent;
using Engine::Vector3;
using Engine::Vectors;

// A 10 x 10 floor with a box standing on [4, 6] x [2, 8].
std::shared_ptr<NavMesh> FloorWithObstacle() {
  std::vector<float> v;
  std::vector<int> i;
  std::vector<std::uint8_t> areas;
  auto vertex = [&](float x, float y, float z) {
    v.insert(v.end(), {x, y, z});
    return static_cast<int>(v.size() / 3) - 1;
  };
  auto tri = [&](int a, int b, int c, std::uint8_t area) {
    i.insert(i.end(), {a, b, c});
    areas.push_back(area);
  };
  const int a = vertex(0, 0, 0), b = vertex(0, 0, 10), c = vertex(10, 0, 10), d = vertex(10, 0, 0);
  tri(a, b, c, 1);
  tri(a, c, d, 1);
  int k[8];
  for (int n = 0; n < 8; ++n) k[n] = vertex((n & 1) ? 6.0f : 4.0f, (n & 2) ? 0.5f : 0.0f, (n & 4) ? 8.0f : 2.0f);
  static const int faces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
  for (const auto& f : faces) {
    tri(k[f[0]], k[f[1]], k[f[2]], 0);
    tri(k[f[0]], k[f[2]], k[f[3]], 0);
  }
  return NavMesh::Build(v, i, areas);
}

class NavMeshAgentTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    mesh = FloorWithObstacle();
    ASSERT_NE(mesh, nullptr);
    object = Engine::SceneObject::Create("token");
    agent = object->AddComponent<NavMeshAgent>();
    agent->SetNavMesh(mesh);
    agent->SetSpeed(2.0f);
    agent->SetAngularSpeed(9999.0f);
    ASSERT_TRUE(agent->Warp(Vector3(2, 0, 5)));
  }
  void TearDown() override { Engine::FrameLoop::ResetForTests(); }

  Vector3 Position() const { return object->transform()->position(); }

  std::shared_ptr<NavMesh> mesh;
  Engine::SceneObject* object = nullptr;
  NavMeshAgent* agent = nullptr;
};

TEST_F(NavMeshAgentTest, WalksRoundAnObstacleAtItsSpeedAndRestsExactlyOnTheDestination) {
  ASSERT_TRUE(agent->SetDestination(Vector3(8, 0, 5)));
  const float planned = agent->remainingDistance();
  EXPECT_GT(planned, 6.5f);  // round the box, not through it
  Vector3 last = Position();
  int frames = 0;
  while (agent->remainingDistance() > 0.0f && frames < 200) {
    Engine::FrameLoop::Step(0.1f);
    // A step never goes further than the speed allows (less where it
    // cuts a corner).
    EXPECT_LE(Vectors::Distance(last, Position()), 0.2f + 1e-4f);
    last = Position();
    ++frames;
    // Never inside the box.
    EXPECT_FALSE(Position().x > 4.05f && Position().x < 5.95f && Position().z > 2.05f && Position().z < 7.95f);
  }
  // 0.2 per frame: the walk takes as many frames as its length asks.
  EXPECT_EQ(frames, static_cast<int>(std::ceil(planned / 0.2f - 1e-4f)));
  EXPECT_EQ(Position(), agent->destination());
  EXPECT_NEAR(Position().x, 8.0f, 1e-3f);
  // At rest, with no path left: nothing changes any more, bit for bit, and
  // a token put elsewhere stays there.
  EXPECT_FALSE(agent->hasPath());
  const Vector3 rest = Position();
  for (int n = 0; n < 3; ++n) {
    Engine::FrameLoop::Step(0.1f);
    EXPECT_EQ(Position(), rest);
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
  }
  object->transform()->SetPosition(Vector3(1, 0, 1));
  Engine::FrameLoop::Step(0.1f);
  EXPECT_EQ(Position(), Vector3(1, 0, 1));
  // It faces the way it walked last (towards +x on the final stretch or
  // along the box's side), never backwards.
  EXPECT_GT(object->transform()->forward().x, -0.01f);
}

TEST_F(NavMeshAgentTest, StoppedDisabledOrWithinTheStoppingDistanceItStaysAndResumesWhenReleased) {
  ASSERT_TRUE(agent->SetDestination(Vector3(2, 0, 9)));
  const Vector3 start = Position();
  agent->SetIsStopped(true);
  Engine::FrameLoop::Step(0.1f);
  EXPECT_EQ(Position(), start);
  agent->SetIsStopped(false);
  agent->SetEnabled(false);
  Engine::FrameLoop::Step(0.1f);
  EXPECT_NEAR(Position().z, 5.0f, 1e-4f);
  agent->SetEnabled(true);
  Engine::FrameLoop::Step(0.25f);
  EXPECT_NEAR(Position().z, 5.5f, 1e-3f);
  // The stopping distance keeps it short of the destination.
  agent->SetStoppingDistance(1.5f);
  for (int n = 0; n < 20; ++n) Engine::FrameLoop::Step(0.1f);
  EXPECT_NEAR(agent->remainingDistance(), 1.4f, 0.21f);
  EXPECT_LE(agent->remainingDistance(), 1.5f);
}

TEST_F(NavMeshAgentTest, WarpAndTheOnMeshStateFollowTheMesh) {
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->isOnOffMeshLink());
  object->transform()->SetPosition(Vector3(2, 3, 5));  // lifted off the floor
  EXPECT_FALSE(agent->isOnNavMesh());
  object->transform()->SetPosition(Vector3(5, 0.5f, 5));  // on the box's top, no floor
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_TRUE(agent->Warp(Vector3(3, 1, 3)));
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_NEAR(Position().y, 0.0f, 0.06f);
  EXPECT_FALSE(agent->hasPath());
  // Nothing near: refused, the agent stays.
  const Vector3 before = Position();
  EXPECT_FALSE(agent->Warp(Vector3(50, 0, 50)));
  EXPECT_EQ(Position(), before);
  // Without a mesh there is no path and no walking.
  agent->SetNavMesh(nullptr);
  EXPECT_FALSE(agent->SetDestination(Vector3(8, 0, 8)));
  EXPECT_FALSE(agent->isOnNavMesh());
  Engine::FrameLoop::Step(0.1f);
  EXPECT_EQ(Position(), before);
}

}  // namespace
