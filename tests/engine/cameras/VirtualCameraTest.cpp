// Virtual cameras and the brain that puts the real camera on the live one.

#include <gtest/gtest.h>

#include "../scene/SceneTestSupport.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"

using namespace Engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class VirtualCameraTest : public SceneTesting::SceneTest {
protected:
  // The base fixture is set up first, before any scene object is created. The linear 1 s blend
  // makes elapsed seconds equal to the blended share.
  void SetUp() override {
    SceneTest::SetUp();
    SceneObject* cam = SceneObject::Create("Main Camera");
    camera = cam->AddComponent<Camera>();
    brain = cam->AddComponent<CameraBrain>();
    brain->defaultBlend = {CameraBlendStyle::Linear, 1.0f};
  }

  // Yaw is 10 degrees per unit of x, so cameras at different x also differ in rotation: x = 4
  // faces 40 degrees. Cameras made later are activated later, which decides between equal
  // priorities.
  VirtualCamera* Make(const char* name, Vector3 position, float fov, int priority = 10, bool active = true) {
    SceneObject* o = SceneObject::Create(name);
    o->transform()->SetPosition(position);
    o->transform()->SetRotation(Quat::Euler(0.0f, position.x * 10.0f, 0.0f));
    auto* v = o->AddComponent<VirtualCamera>();
    v->fieldOfView = fov;
    v->priority = priority;
    o->SetActive(active);
    return v;
  }

  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
};

TEST_F(VirtualCameraTest, BlendsToNewLiveCameraAndBackWhenItIsDeactivated) {
  VirtualCamera* a = Make("A", {0, 1, 0}, 40.0f);
  Step(0.1f);
  EXPECT_EQ(brain->liveCameraName(), "A");
  ExpectNear(camera->transform()->position(), {0, 1, 0});  // the first live camera is cut to
  EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.0f);

  VirtualCamera* b = Make("B", {4, 3, 2}, 80.0f);
  for (int i = 0; i < 5; ++i) Step(0.1f);  // half the 1 s linear blend
  EXPECT_EQ(brain->liveCameraName(), "B");
  EXPECT_TRUE(brain->isBlending());
  // Halfway from (0, 1, 0) to (4, 3, 2), just as the field of view is halfway from 40 to 80.
  ExpectNear(camera->transform()->position(), {2, 2, 1});
  EXPECT_NEAR(camera->fieldOfView(), 60.0f, 1e-3f);
  const Quaternion mid = Quat::Slerp(a->transform()->rotation(), b->transform()->rotation(), 0.5f);
  EXPECT_NEAR(Quat::Angle(camera->transform()->rotation(), mid), 0.0f, 0.05f);
  EXPECT_FALSE(camera->hasCustomProjection());

  // Six steps rather than five bring the total to 1.1 s, so rounding in the summed 0.1 s steps
  // cannot leave the blend just short of its end.
  for (int i = 0; i < 6; ++i) Step(0.1f);
  EXPECT_FALSE(brain->isBlending());
  ExpectNear(camera->transform()->position(), {4, 3, 2});

  b->sceneObject()->SetActive(false);
  Step(0.1f);
  // The live name changes as soon as another camera is chosen; it does not wait for the blend back
  // to finish.
  EXPECT_EQ(brain->liveCameraName(), "A");
}

TEST_F(VirtualCameraTest, LiveIsHighestPriorityThenLastActivated) {
  VirtualCamera* a = Make("A", {0, 0, 0}, 60.0f, 10);
  VirtualCamera* b = Make("B", {1, 0, 0}, 60.0f, 10);
  VirtualCamera* low = Make("Low", {2, 0, 0}, 60.0f, 5);
  EXPECT_EQ(VirtualCamera::Live(), b);
  // Switching A off and on makes it the latest to be activated, so it wins the tie at priority 10
  // that B held.
  a->SetEnabled(false);
  a->SetEnabled(true);
  EXPECT_EQ(VirtualCamera::Live(), a);
  // Priority is a plain field, so the choice has to be worked out from its current value when Live
  // is called.
  low->priority = 11;
  EXPECT_EQ(VirtualCamera::Live(), low);
  low->SetEnabled(false);
  a->sceneObject()->SetActive(false);
  EXPECT_EQ(VirtualCamera::Live(), b);
  b->SetEnabled(false);
  EXPECT_EQ(VirtualCamera::Live(), nullptr);
}

TEST_F(VirtualCameraTest, PerPairBlendAndCut) {
  brain->customBlends = {{"A", "B", {CameraBlendStyle::Cut, 1.0f}}, {"", "A", {CameraBlendStyle::EaseInOut, 1.0f}}};
  // Pairs are ordered: A to B cuts, while B to A eases. The pair C to B is not listed and falls
  // back to the default blend.
  EXPECT_EQ(brain->BlendBetween("B", "A").style, CameraBlendStyle::EaseInOut);
  EXPECT_EQ(brain->BlendBetween("C", "B").style, CameraBlendStyle::Linear);
  Make("A", {0, 0, 0}, 60.0f);
  Step(0.1f);
  VirtualCamera* b = Make("B", {4, 0, 0}, 60.0f);
  Step(0.1f);
  ExpectNear(camera->transform()->position(), {4, 0, 0});
  b->SetEnabled(false);
  for (int i = 0; i < 3; ++i) Step(0.1f);  // ease in-out at 0.3: 0.216 of the way
  // The curve is 3t² - 2t³: with t = 0.3 that is 0.27 - 0.054 = 0.216, so x has gone from 4 to
  // 3.136.
  ExpectNear(camera->transform()->position(), {4.0f * (1.0f - 0.216f), 0, 0});
}

TEST_F(VirtualCameraTest, FollowsTargetMovedInUpdateAndLooksAtIt) {
  SceneObject* target = SceneObject::Create("Target");
  auto* mover = target->AddComponent<SceneTesting::Recorder>("Mover");
  mover->onUpdate = [](SceneTesting::Recorder& r) { r.transform()->Translate({1, 0, 0}); };
  VirtualCamera* v = Make("Follow", {0, 0, 0}, 50.0f);
  v->followTarget = target->transform();
  v->followOffset = {0, 2, -5};
  v->lookAtTarget = target->transform();
  Step(0.1f);
  Step(0.1f);
  // Two updates have moved the target to x = 2, and the offset is added to that. A camera placed
  // before Update ran would still be at x = 1.
  ExpectNear(camera->transform()->position(), {2, 2, -5});
  ExpectNear(camera->transform()->forward(), glm::normalize(Vector3(0, -2, 5)));
}

TEST_F(VirtualCameraTest, OrbitalBodyCirclesItsTarget) {
  SceneObject* target = SceneObject::Create("Centre");
  target->transform()->SetPosition({1, 0, 1});
  VirtualCamera* v = Make("Orbit", {0, 0, 0}, 50.0f);
  v->body = CameraBody::Orbital;
  v->followTarget = target->transform();
  v->orbitRadius = 2.0f;
  v->orbitPitch = 0.0f;
  v->orbitYaw = 90.0f;
  const CameraPose pose = v->ComputePose();
  // Yaw 90 with no pitch looks along +x, and the camera sits 2 units behind the target on that
  // line: 1 - 2 = -1. ComputePose is called directly, so no frame step or brain is involved.
  ExpectNear(pose.position, {-1, 0, 1});
  ExpectNear(Quat::Rotate(pose.rotation, {0, 0, 1}), {1, 0, 0});
}

TEST_F(VirtualCameraTest, LateUpdateAfterTheBrainReadsThisFramesFieldOfView) {
  Make("A", {0, 0, 0}, 30.0f);
  Step(0.1f);
  Make("B", {0, 0, 0}, 90.0f);
  SceneObject* probeObject = SceneObject::Create("Probe");
  auto* probe = probeObject->AddComponent<SceneTesting::Recorder>("Probe");
  float seen = 0.0f;
  probe->onLateUpdate = [&](SceneTesting::Recorder&) { seen = camera->fieldOfView(); };
  Step(0.25f);
  // A quarter of the 1 s blend from 30 to 90 gives 45. A probe that ran before the brain would
  // still see 30.
  EXPECT_NEAR(seen, 45.0f, 1e-3f);
  EXPECT_NEAR(camera->fieldOfView(), seen, 1e-6f);
}

}  // namespace
