// Raycasts: layer masks and triggers, what a hit reports, transforms moved
// since the last step, every hit along a ray, a camera's screen ray, and
// refused rays.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "PhysicsTestSupport.h"
#include "support/TestSupport.h"

namespace {

using namespace Engine;
using PhysicsTesting::Box;
using PhysicsTesting::Place;

// Layer numbers chosen for these tests. SetUp gives them their names, and the masks below are
// looked up by name.
constexpr int kWalkPath = 8;
constexpr int kDice = 9;

// A floor square on "WalkPath" at y 0, a crate on "Default" with its top at
// 2.5 and a trigger zone on "Dice" with its top at 4.5, stacked under x 0.
class PhysicsRaycastTest : public PhysicsTesting::PhysicsTest {
protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    LayerMask::SetLayerName(kWalkPath, "WalkPath");
    LayerMask::SetLayerName(kDice, "Dice");
    auto quad = std::make_shared<Mesh>("Square");
    quad->SetVertices({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}});
    // Both triangles are wound so that the floor's normal points up. They share the diagonal from
    // (-5, -5) to (5, 5), which passes through x 0, z 0.
    quad->SetTriangles({0, 2, 1, 0, 3, 2});
    auto* mesh = Place<MeshCollider>("Square", {0, 0, 0}, kWalkPath);
    mesh->SetMesh(quad);
    square = mesh;
    square->sceneObject()->SetTag("Walkable");
    crate = Box("Crate", {0, 2, 0});
    crate->sceneObject()->SetTag("Obstacle");
    zone = Box("Zone", {0, 4, 0}, Vector3(1.0f), kDice);
    zone->SetIsTrigger(true);
    zone->sceneObject()->SetTag("Detector");
  }

  // Shoots straight down from y 10, slightly off the centre. At x 0.2, z -0.2 the ray misses the
  // floor's diagonal and so meets just one of its triangles.
  static std::optional<RaycastHit> Down(LayerMask mask, TriggerQuery triggers = TriggerQuery::Hit,
                                        float distance = PhysicsWorld::kDefaultMaxDistance) {
    return PhysicsWorld::Default().Raycast({0.2f, 10, -0.2f}, {0, -1, 0}, distance, mask, triggers);
  }

  // Set in SetUp and compared by address with the collider that a hit reports.
  Collider* square = nullptr;
  Collider* crate = nullptr;
  Collider* zone = nullptr;
};

TEST_F(PhysicsRaycastTest, TheMaskAndTheTriggerChoiceSelectTheNearestHit) {
  struct Case {
    const char* name;
    LayerMask mask;
    TriggerQuery triggers;
    float maxDistance;
    Collider* expected;
    const char* tag;
    float distance;
  };
  // The distances follow from the start at y 10: the zone's top at 4.5 gives 5.5, the crate's at
  // 2.5 gives 7.5, and the floor gives 10. "dice" finds nothing because the one collider on that
  // layer is a trigger and triggers are ignored. A length of 9.5 ends half a unit above the floor.
  const Case cases[] = {
      {"everything", LayerMask::Everything(), TriggerQuery::Hit, PhysicsWorld::kDefaultMaxDistance, zone, "Detector", 5.5f},
      {"no triggers", LayerMask::Everything(), TriggerQuery::Ignore, PhysicsWorld::kDefaultMaxDistance, crate, "Obstacle", 7.5f},
      {"board taps", LayerMask::GetMask({"Default", "WalkPath"}), TriggerQuery::Hit, 10000.0f, crate, "Obstacle", 7.5f},
      {"walk path", LayerMask::GetMask({"WalkPath"}), TriggerQuery::Hit, 10000.0f, square, "Walkable", 10.0f},
      {"dice", LayerMask::GetMask({"Dice"}), TriggerQuery::Ignore, 10000.0f, nullptr, "", 0.0f},
      {"nothing", LayerMask::Nothing(), TriggerQuery::Hit, 10000.0f, nullptr, "", 0.0f},
      {"short of the floor", LayerMask::GetMask({"WalkPath"}), TriggerQuery::Hit, 9.5f, nullptr, "", 0.0f},
      {"zero length", LayerMask::Everything(), TriggerQuery::Hit, 0.0f, nullptr, "", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<RaycastHit> hit = Down(c.mask, c.triggers, c.maxDistance);
    if (c.expected == nullptr) {
      EXPECT_FALSE(hit.has_value());
      continue;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, c.expected);
    EXPECT_EQ(hit->tag, c.tag);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    // The reported point has to agree with the reported distance along the ray.
    EXPECT_NEAR(glm::length(hit->point - Vector3(0.2f, 10 - c.distance, -0.2f)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(hit->normal - Vector3(0, 1, 0)), 0.0f, 1e-4f);
  }
}

TEST_F(PhysicsRaycastTest, MovedTransformsLayersAndTagsCountWithoutAStep) {
  // Leaves out "Dice", so the zone above the crate cannot be hit.
  const LayerMask taps = LayerMask::GetMask({"Default", "WalkPath"});
  // At x 3 the crate covers 2.5 to 3.5, clear of the ray at 0.2, which now reaches the floor.
  crate->transform()->SetPosition({3, 2, 0});
  std::optional<RaycastHit> hit = Down(taps);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, square);

  crate->transform()->SetPosition({0, 2, 0});
  crate->sceneObject()->SetLayer(kDice);
  crate->sceneObject()->SetTag("Moved");
  // The zone is on the same layer and higher up, so triggers must be ignored for the ray to reach
  // the crate.
  hit = Down(LayerMask::GetMask({"Dice"}), TriggerQuery::Ignore);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, crate);
  EXPECT_EQ(hit->tag, "Moved");
  // No step was run, so the queries themselves picked up the new position, layer and tag.
  EXPECT_EQ(PhysicsWorld::Default().stepCount(), 0u);

  // A ray from underneath hits the floor's back face, the normal facing the ray.
  hit = PhysicsWorld::Default().Raycast({1, -3, 1}, {0, 1, 0}, 10.0f, LayerMask::GetMask({"WalkPath"}));
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 3.0f, 1e-3f);
  EXPECT_NEAR(hit->normal.y, -1.0f, 1e-4f);
}

TEST_F(PhysicsRaycastTest, RaycastAllListsEveryColliderOnceNearestFirst) {
  // Straight down the floor's diagonal: both of its triangles are hit, the
  // floor is listed once.
  const std::vector<RaycastHit> hits = PhysicsWorld::Default().RaycastAll({0, 10, 0}, {0, -2, 0});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider, zone);
  EXPECT_EQ(hits[1].collider, crate);
  EXPECT_EQ(hits[2].collider, square);
  // The direction passed in has length 2, yet the distance is 10, so it is measured in world units
  // and not in multiples of the direction.
  EXPECT_NEAR(hits[2].distance, 10.0f, 1e-3f);
  // Without the trigger zone, the crate and the floor remain.
  EXPECT_EQ(PhysicsWorld::Default().RaycastAll({0, 10, 0}, {0, -1, 0}, 10000.0f, LayerMask::Everything(), TriggerQuery::Ignore).size(), 2u);
}

TEST_F(PhysicsRaycastTest, AScreenRayThroughTheViewportCentreHitsWhatTheCameraLooksAt) {
  SceneObject* cameraObject = SceneObject::Create("Camera");
  cameraObject->transform()->SetPosition({0, 10, 0});
  cameraObject->transform()->SetEulerAngles({90, 0, 0});
  // The rest of the test relies on a pitch of 90 degrees looking straight down, so that is checked
  // first.
  ASSERT_NEAR(cameraObject->transform()->forward().y, -1.0f, 1e-5f);
  const Camera* camera = cameraObject->AddComponent<Camera>();
  // Without a target size there are no pixels to build a screen ray from.
  if (camera->pixelWidth() <= 0 || camera->pixelHeight() <= 0) GTEST_SKIP() << "the camera has no target size here";
  const Vector3 centre = camera->ViewportToScreenPoint({0.5f, 0.5f, 0.0f});
  const std::optional<RaycastHit> hit =
      PhysicsWorld::Default().Raycast(camera->ScreenPointToRay(centre), 10000.0f, LayerMask::GetMask({"Default", "WalkPath"}));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, crate);
  // The crate's top. The mask leaves out the zone, which would otherwise be hit first at 4.5.
  EXPECT_NEAR(hit->point.y, 2.5f, 1e-3f);
}

// A direction of zero length, a negative distance and a NaN in the origin each give no hit and one
// error, and RaycastAll treats a zero direction the same way, which makes 4 errors in all.
TEST_F(PhysicsRaycastTest, RefusedRaysAreLoggedAndHitNothing) {
  Testing::LogCapture log;
  EXPECT_FALSE(PhysicsWorld::Default().Raycast({0, 10, 0}, {0, 0, 0}).has_value());
  EXPECT_FALSE(PhysicsWorld::Default().Raycast({0, 10, 0}, {0, -1, 0}, -1.0f).has_value());
  EXPECT_FALSE(PhysicsWorld::Default().Raycast({0, NAN, 0}, {0, -1, 0}).has_value());
  EXPECT_TRUE(PhysicsWorld::Default().RaycastAll({0, 10, 0}, {0, 0, 0}).empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 4);
}

}  // namespace
