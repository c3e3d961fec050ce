// The board's physics installs: the token collider the door triggers hear
// and the follow cameras' obstruction ray over the physics world (a tagged
// wall picks the side camera).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/cameras/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TriggerListener.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "views/board/BoardPhysics.h"
#include "views/board/camera/FollowCameraSwitcher.h"
#include "views/board/tokens/ITokenColliderFactory.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;

// Frame loop, physics world and layers are static state shared between tests. They are reset
// before Install so that it starts from a clean world, and TearDown uninstalls before it resets
// the loop and world again.
class BoardPhysicsTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::PhysicsWorld::ResetForTests();
    Engine::LayerMask::ResetForTests();
    Vesko::View::BoardPhysics::Install();
  }
  void TearDown() override {
    Vesko::View::BoardPhysics::Uninstall();
    Engine::FrameLoop::ResetForTests();
    Engine::PhysicsWorld::ResetForTests();
  }
  // Changes to colliders, transforms or tags are checked only after a step, as triggers and the
  // switcher react while the frame loop runs.
  static void Step() { Engine::FrameLoop::Step(0.02f); }
};

// Keeps enters and exits in one ordered list, "+" or "-" before the other object's name, so a
// repeated or missing event shows up as well as a wrong order.
struct DoorHears : Engine::Cloneable<DoorHears>, Engine::TriggerListener {
  void OnTriggerEnter(Engine::Collider& other) override { heard.push_back("+" + other.name()); }
  void OnTriggerExit(Engine::Collider& other) override { heard.push_back("-" + other.name()); }
  std::vector<std::string> heard;
};

TEST_F(BoardPhysicsTest, TheTokenGetsATriggerBoxFittedToItsModelThatDoorsHear) {
  // Fatal, since the factory is dereferenced below; the fixture's Install is what provides it.
  ASSERT_NE(Vesko::View::ITokenColliderFactory::Installed(), nullptr);
  EXPECT_GE(Engine::LayerMask::NameToLayer("WalkPath"), 0);
  auto material = Engine::Material::Create("Unlit/Color");
  SceneObject* token = Testing::MakeMeshObject("Token", Testing::MakeCube(), material);
  token->transform()->SetPosition({10.0f, 0.0f, 0.0f});
  SceneObject* body = Testing::MakeMeshObject("Body", Testing::MakeCube(), material);
  body->SetParent(token, false);
  body->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});  // the model spans y -0.5 .. 1.5
  Engine::Component* added = Vesko::View::ITokenColliderFactory::Installed()->AddBoxCollider(*token);
  auto* box = dynamic_cast<Engine::BoxCollider*>(added);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isTrigger());
  // The token's cube spans y -0.5 to 0.5 and the body's 0.5 to 1.5. Together they give height 1.5
  // - (-0.5) = 2 and centre (1.5 - 0.5) / 2 = 0.5, while x stays one cube wide.
  EXPECT_NEAR(box->size().y, 2.0f, 1e-4f);
  EXPECT_NEAR(box->size().x, 1.0f, 1e-4f);
  EXPECT_NEAR(box->center().y, 0.5f, 1e-4f);
  // Zero although the token stands at world x 10: the box is measured in the token's own space.
  EXPECT_NEAR(box->center().x, 0.0f, 1e-4f);

  // The token view keeps it off until it moves; a door trigger hears it once
  // when it is switched on inside, and once when it leaves.
  box->SetEnabled(false);
  SceneObject* door = SceneObject::Create("Door");
  // Shares x and z with the token, and y 1 lies inside the token's -0.5 to 1.5. They overlap from
  // the start, so the silence after the first step comes from the disabled box alone.
  door->transform()->SetPosition({10.0f, 1.0f, 0.0f});
  door->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
  auto* hears = door->AddComponent<DoorHears>();
  Step();
  EXPECT_TRUE(hears->heard.empty());
  // The second step changes nothing, so an enter that was repeated every frame would add another
  // entry to the list.
  box->SetEnabled(true);
  Step();
  Step();
  // Moving the token carries its box ten units clear of the door; again a second step would expose
  // a repeated exit.
  token->transform()->SetPosition({20.0f, 0.0f, 0.0f});
  Step();
  Step();
  EXPECT_EQ(hears->heard, (std::vector<std::string>{"+Token", "-Token"}));
}

TEST_F(BoardPhysicsTest, TheFollowSwitcherTakesTheSideCameraBehindATaggedWall) {
  SceneObject* target = SceneObject::Create("CameraFollow");
  SceneObject* cameras[4];
  // Same order as the SetCameras arguments and as the digits that active() returns: follow, top
  // view, left, right.
  const Vector3 positions[4] = {{0, 5, -10}, {0, 10, 0}, {-5, 5, -5}, {5, 5, -5}};
  for (int i = 0; i < 4; ++i) {
    cameras[i] = SceneObject::Create("Camera" + std::to_string(i));
    cameras[i]->transform()->SetPosition(positions[i]);
    cameras[i]->AddComponent<Engine::VirtualCamera>();
  }
  auto* switcher = target->AddComponent<Vesko::View::FollowCameraSwitcher>();
  switcher->SetCameras(cameras[0], cameras[1], cameras[2], cameras[3]);
  Step();  // starts without a probe: takes the physics world's
  const auto active = [&] {
    std::string flags;
    for (SceneObject* camera : cameras) flags += camera->activeSelf() ? "1" : "0";
    return flags;
  };
  switcher->OnActiveCameraChanged("FollowToken");

  // A wall half-way between the follow camera and the target.
  SceneObject* wall = SceneObject::Create("Wall");
  // Midpoint of the follow camera at (0, 5, -10) and the target at the origin. The wall is thin
  // along z and wide in x and y, so it crosses the line between them.
  wall->transform()->SetPosition({0.0f, 2.5f, -5.0f});
  wall->transform()->SetLocalScale({4.0f, 4.0f, 0.2f});
  wall->AddComponent<Engine::BoxCollider>();
  struct Case {
    const char* tag;
    Vector3 wallAt;
    bool doorTrigger;    // the wall is a trigger instead: hides nothing
    const char* active;  // follow, top view, left, right (a hit keeps the others)
  };
  // Rows share one wall and one switcher, so their order matters. The second row moves the wall
  // away and brings the state back to 1000; from there the right tag adds only the right camera.
  // The first row has no such clearing before it, so its top view digit is carried over. A tag
  // that names no side, as in the last row, brings in the top view.
  const Case cases[] = {{"CamCollider_LEFT", {0.0f, 2.5f, -5.0f}, false, "1110"},
                        {"Untagged", {30.0f, 0.0f, 0.0f}, false, "1000"},
                        {"CamCollider_RIGHT", {0.0f, 2.5f, -5.0f}, false, "1001"},
                        {"CamCollider_LEFT", {0.0f, 2.5f, -5.0f}, true, "1000"},
                        {"Wall", {0.0f, 2.5f, -5.0f}, false, "1100"}};
  for (const Case& c : cases) {
    wall->SetTag(c.tag);
    wall->transform()->SetPosition(c.wallAt);
    // Set for every row, so the trigger row does not leak into the one after it.
    wall->GetComponent<Engine::BoxCollider>()->SetIsTrigger(c.doorTrigger);
    Step();
    EXPECT_EQ(active(), c.active) << c.tag << (c.doorTrigger ? " trigger" : "");
    // 1000 is the state with nothing in the way, so a hit must be recorded exactly when another
    // camera is on; the second row also shows that an old hit is cleared. The std::string makes
    // this compare text instead of pointers.
    ASSERT_EQ(switcher->LastHitInfo().has_value(), c.active != std::string("1000"));
    if (switcher->LastHitInfo()) {
      EXPECT_EQ(switcher->LastHitInfo()->tag, c.tag);
    }
  }
}

}  // namespace
