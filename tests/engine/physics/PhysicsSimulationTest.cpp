// Stepping: repeatable poses, bodies coming to rest on each kind of ground,
// the four force modes, and the worlds of scenes with local physics.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneManager.h"
#include "PhysicsTestSupport.h"
#include "support/TestSupport.h"

namespace {

using namespace Engine;
using PhysicsTesting::Box;
using PhysicsTesting::MakeBody;
using PhysicsTesting::Place;

class PhysicsSimulationTest : public PhysicsTesting::PhysicsTest {};

std::shared_ptr<Mesh> GroundQuad(float half) {
  auto mesh = std::make_shared<Mesh>("Ground");
  mesh->SetVertices({{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}});
  mesh->SetTriangles({0, 2, 1, 0, 3, 2});
  return mesh;
}

struct Pose {
  Vector3 position;
  Quaternion rotation;
};

// Two tumbling boxes thrown onto a floor and against each other.
std::vector<Pose> ThrowTwoBoxes(int steps) {
  Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
  std::vector<Rigidbody*> dice;
  for (int i = 0; i < 2; ++i) {
    BoxCollider* box = Box("Die" + std::to_string(i), {i * 0.6f, 2.0f + i, 0}, Vector3(0.5f));
    box->transform()->SetEulerAngles({15.0f * i, 30.0f, 45.0f});
    box->SetMaterial({0.5f, 0.3f});
    Rigidbody* body = MakeBody(box);
    body->SetMass(0.2f);
    body->SetVelocity({i == 0 ? 2.0f : -1.5f, 0.5f, 0.7f});
    body->SetAngularVelocity({3.0f, -2.0f, 5.0f});
    dice.push_back(body);
  }
  PhysicsWorld& world = PhysicsWorld::Default();
  std::vector<Pose> poses;
  for (int s = 0; s < steps; ++s) {
    world.Simulate(1.0f / 120.0f);
    for (Rigidbody* body : dice) poses.push_back({body->transform()->position(), body->transform()->rotation()});
  }
  return poses;
}

TEST_F(PhysicsSimulationTest, AFreshWorldWithTheSameBodiesRepeatsEveryPoseBitForBit) {
  const std::vector<Pose> first = ThrowTwoBoxes(400);
  Reset();
  const std::vector<Pose> second = ThrowTwoBoxes(400);
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(Pose)), 0);
  // The throw really moved and turned the boxes.
  EXPECT_GT(glm::length(first.back().position - first.front().position), 0.5f);
  EXPECT_LT(std::abs(first.back().position.y - 0.25f), 0.05f);
}

struct RestCase {
  const char* name;
  enum Faller { Box, Sphere, LyingCapsule } faller;
  bool meshGround;
  float restHeight;  // of the faller's centre
  // How far it may end up sideways: Bullet meets a triangle in one contact
  // point per step, so a box landing flat on a mesh tips a little and slides.
  float drift;
};

class RestingOnGround : public PhysicsSimulationTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(RestingOnGround, AFallingBodyComesToRestOnTheGroundAndSleeps) {
  const RestCase& c = GetParam();
  if (c.meshGround) {
    Place<MeshCollider>("Ground", {0, 0, 0})->SetMesh(GroundQuad(10.0f));
  } else {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  }
  // Away from the mesh's diagonal (x = z), whose inner edge tips boxes.
  const Vector3 start(2, 3, -2);
  Collider* faller = nullptr;
  switch (c.faller) {
    case RestCase::Box: faller = Box("Faller", start); break;
    case RestCase::Sphere: faller = Place<SphereCollider>("Faller", start); break;
    case RestCase::LyingCapsule: {
      auto* capsule = Place<CapsuleCollider>("Faller", start);
      capsule->SetDirection(CapsuleAxis::X);
      faller = capsule;
      break;
    }
  }
  Rigidbody* body = MakeBody(faller);
  PhysicsWorld& world = PhysicsWorld::Default();
  for (int s = 0; s < 600 && !body->IsSleeping(); ++s) world.Simulate(1.0f / 60.0f);
  EXPECT_TRUE(body->IsSleeping());
  const Vector3 p = faller->transform()->position();
  EXPECT_NEAR(p.y, c.restHeight, 0.02f);
  EXPECT_NEAR(p.x, start.x, c.drift);
  EXPECT_NEAR(p.z, start.z, c.drift);
  EXPECT_LT(glm::length(body->velocity()), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RestingOnGround,
                         ::testing::Values(RestCase{"BoxOnBox", RestCase::Box, false, 0.5f, 0.01f},
                                           RestCase{"BoxOnMesh", RestCase::Box, true, 0.5f, 0.3f},
                                           RestCase{"SphereOnBox", RestCase::Sphere, false, 0.5f, 0.01f},
                                           RestCase{"CapsuleOnMesh", RestCase::LyingCapsule, true, 0.5f, 0.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsSimulationTest, ForceModesScaleByMassAndTimeAsNamed) {
  struct Case {
    ForceMode mode;
    float expectedSpeed;  // after one step of 0.1 s with (2, 0, 0) on a mass of 4
  };
  const Case cases[] = {
      {ForceMode::Force, 2.0f / 4.0f * 0.1f},
      {ForceMode::Acceleration, 2.0f * 0.1f},
      {ForceMode::Impulse, 2.0f / 4.0f},
      {ForceMode::VelocityChange, 2.0f},
  };
  PhysicsWorld::Default().SetGravity({0, 0, 0});
  for (const Case& c : cases) {
    Rigidbody* body = MakeBody(Box("Body", {0, 0, 0}));
    body->SetMass(4.0f);
    body->AddForce({2, 0, 0}, c.mode);
    PhysicsWorld::Default().Simulate(0.1f);
    EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-5f) << static_cast<int>(c.mode);
    // A force lasts one step only.
    PhysicsWorld::Default().Simulate(0.1f);
    EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-5f) << static_cast<int>(c.mode);
    Object::DestroyImmediate(body->sceneObject());
  }
}

TEST_F(PhysicsSimulationTest, ChangesToTheBodyRebuildItAndKeepItsMotion) {
  PhysicsWorld& world = PhysicsWorld::Default();
  world.SetGravity({0, 0, 0});
  BoxCollider* box = Box("Body", {0, 0, 0});
  Rigidbody* body = MakeBody(box);
  body->SetVelocity({1, 0, 0});
  world.Simulate(0.5f);
  EXPECT_NEAR(box->transform()->position().x, 0.5f, 1e-5f);

  // A new size rebuilds the shape; the body goes on at the same speed.
  box->SetSize(Vector3(2.0f));
  world.Simulate(0.5f);
  EXPECT_NEAR(box->transform()->position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(body->velocity().x, 1.0f, 1e-5f);

  // Without its Rigidbody the collider is static; with it again it moves on.
  body->SetEnabled(false);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  world.Simulate(0.5f);
  EXPECT_NEAR(box->transform()->position().x, 1.0f, 1e-5f);
  body->SetEnabled(true);
  EXPECT_EQ(box->attachedRigidbody(), body);
  world.Simulate(0.5f);
  EXPECT_NEAR(box->transform()->position().x, 1.5f, 1e-5f);

  // A kinematic body follows its transform and pushes a dynamic one.
  body->SetBodyType(RigidbodyType::Kinematic);
  BoxCollider* pushed = Box("Pushed", {3, 0, 0});
  MakeBody(pushed);
  for (int i = 1; i <= 20; ++i) {
    box->transform()->SetPosition({1.5f + 0.1f * i, 0, 0});
    world.Simulate(0.05f);
  }
  EXPECT_NEAR(box->transform()->position().x, 3.5f, 1e-5f);
  EXPECT_GT(pushed->transform()->position().x, 4.0f);

  // A Rigidbody destroyed on its own leaves its collider static.
  Object::DestroyImmediate(body);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  EXPECT_EQ(world.colliderCount(), 2);
  EXPECT_TRUE(world.Raycast({3.5f, 5, 0}, {0, -1, 0}).has_value());
}

TEST_F(PhysicsSimulationTest, ABodyWithTwoCollidersSimulatesTheFirstAndTheSecondFollows) {
  Testing::LogCapture log;
  PhysicsWorld& world = PhysicsWorld::Default();
  BoxCollider* first = Box("Body", {0, 10, 0});
  auto* second = first->sceneObject()->AddComponent<SphereCollider>();
  second->SetCenter({0, 1, 0});
  Rigidbody* body = MakeBody(first);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "simulates its first collider only"));
  EXPECT_EQ(first->attachedRigidbody(), body);
  EXPECT_EQ(second->attachedRigidbody(), nullptr);
  for (int i = 0; i < 10; ++i) world.Simulate(0.05f);
  const float y = first->transform()->position().y;
  EXPECT_LT(y, 9.0f);
  // The follower is where the object is, offset by its centre.
  const std::optional<RaycastHit> hit = world.Raycast({0, 20, 0}, {0, -1, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, second);
  EXPECT_NEAR(hit->point.y, y + 1.5f, 1e-3f);

  // With the first one gone, the second takes the body over.
  first->SetEnabled(false);
  EXPECT_EQ(second->attachedRigidbody(), body);
  world.Simulate(0.05f);
  EXPECT_LT(second->transform()->position().y, y);
}

TEST_F(PhysicsSimulationTest, RefusedSettingsAreLoggedAndKept) {
  Testing::LogCapture log;
  Rigidbody* body = MakeBody(Box("Body", {0, 0, 0}));
  body->SetMass(-1.0f);
  body->SetLinearDamping(1.5f);
  PhysicsWorld::Default().Simulate(0.0f);
  EXPECT_EQ(body->mass(), 1.0f);
  EXPECT_EQ(body->linearDamping(), 0.0f);
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  EXPECT_EQ(PhysicsWorld::Default().stepCount(), 0u);

  // Forces on a static body go nowhere, with a warning.
  body->SetBodyType(RigidbodyType::Static);
  body->AddForce({1, 0, 0});
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "AddForce needs a dynamic body"));

  // A mesh collider without triangles stays out of the world's queries.
  auto empty = std::make_shared<Mesh>("Empty");
  empty->SetVertices({{0, 0, 0}, {1, 0, 0}});
  Place<MeshCollider>("Empty", {0, 5, 0})->SetMesh(empty);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "has no triangles"));
  EXPECT_FALSE(PhysicsWorld::Default().Raycast({0, 10, 0}, {0, -1, 0}, 5.5f).has_value());
}

TEST_F(PhysicsSimulationTest, TheDefaultWorldStepsWithTheFrameLoopAndALocalWorldOnlyWhenAsked) {
  Rigidbody* boardDie = MakeBody(Box("BoardDie", {5, 10, 0}));
  SceneManager::RegisterScene("Dice", [](Scene) {
    auto* box = Box("LocalDie", {0, 10, 0});
    MakeBody(box);
  });
  auto load = SceneManager::LoadSceneAsync("Dice", {LoadSceneMode::Additive, LocalPhysicsMode::Physics3D});
  FrameLoop::Step(0.0f);
  FrameLoop::Step(0.0f);
  ASSERT_TRUE(load->isDone());
  SceneObject* localDie = SceneObject::Find("LocalDie");
  ASSERT_NE(localDie, nullptr);
  PhysicsWorld* local = PhysicsWorld::For(load->scene().GetPhysicsScene());
  ASSERT_NE(local, nullptr);
  ASSERT_NE(local, &PhysicsWorld::Default());
  EXPECT_EQ(localDie->GetComponent<Collider>()->world(), local);
  EXPECT_EQ(local->colliderCount(), 1);
  EXPECT_FALSE(local->autoSimulation());

  for (int i = 0; i < 5; ++i) FrameLoop::Step(0.02f);
  EXPECT_LT(boardDie->transform()->position().y, 10.0f);
  EXPECT_EQ(localDie->transform()->position().y, 10.0f);
  // The worlds do not see each other.
  EXPECT_FALSE(PhysicsWorld::Default().Raycast({0, 20, 0}, {0, -1, 0}).has_value());
  EXPECT_TRUE(local->Raycast({0, 20, 0}, {0, -1, 0}).has_value());

  local->Simulate(0.02f);
  EXPECT_LT(localDie->transform()->position().y, 10.0f);

  const PhysicsScene localScene = load->scene().GetPhysicsScene();
  SceneManager::UnloadScene("Dice");
  Testing::LogCapture log;
  EXPECT_EQ(PhysicsWorld::For(localScene), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "is not valid"));
}

}  // namespace
