// The render studios' grid, their cameras in the base camera's overlay
// stack, the lens shift that puts a model on a viewport point, and the
// photograph sizes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/renderstudio/RenderStudio.h"
#include "ui/renderstudio/RenderStudioCamera.h"
#include "ui/renderstudio/RenderStudioManager.h"
#include "ui/renderstudio/RenderStudioTokenView.h"

namespace {

using Engine::Camera;
using Engine::SceneObject;
using Engine::Vector3;
using Vesko::ERenderOrder;
using Vesko::UI::RenderStudio;
using Vesko::UI::RenderStudioCamera;
using Vesko::UI::RenderStudioManager;

// The manager sits away from the origin, at (100, -50, 7), so a studio placed by its slot offset
// alone, without the manager's position, would fail. The base camera's stack starts as UICamera,
// HudCamera, and the expected stacks are built around these two.
class RenderStudioTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The frame loop is global, so it is reset before and after each test to keep one test's state
    // out of the next.
    Engine::FrameLoop::ResetForTests();
    SceneObject* managerObject = SceneObject::Create("RenderStudios");
    managerObject->transform()->SetPosition(Vector3(100.0f, -50.0f, 7.0f));
    manager = managerObject->AddComponent<RenderStudioManager>();
    manager->SetStudioSpacing(Engine::Vector2(20.0f, 30.0f));
    base = SceneObject::Create("FrontendCamera")->AddComponent<Camera>();
    manager->SetBaseCamera(base);
    ui = SceneObject::Create("UICamera")->AddComponent<Camera>();
    hud = SceneObject::Create("HudCamera")->AddComponent<Camera>();
    base->cameraStack().Add(ui);
    base->cameraStack().Add(hud);
  }
  void TearDown() override { Engine::FrameLoop::ResetForTests(); }

  // A studio with its own camera, configured while inactive, then enabled.
  RenderStudio* AddStudio(const std::string& name, ERenderOrder order = ERenderOrder::RenderLast,
                          const std::string& reference = "", bool excluded = false) {
    SceneObject* object = SceneObject::Create(name);
    // Enabling is what registers the studio, so camera, reference, order and exclusion have to be
    // in place before the object is activated again. Callers check slot and stack straight after
    // this returns, without stepping a frame.
    object->SetActive(false);
    auto* studio = object->AddComponent<RenderStudio>();
    // The camera is named after its studio: "Studio" gives the "StudioCamera" seen in the expected
    // stacks.
    studio->SetCamera(SceneObject::Create(name + "Camera", object)->AddComponent<Camera>());
    studio->SetStackRenderOrderCamera(reference);
    studio->SetStackRenderOrder(order);
    studio->SetCameraExcludedFromStack(excluded);
    object->SetActive(true);
    return studio;
  }

  // Lists the stack in its own order, so comparing names checks position, absence and duplicates
  // in one go.
  std::vector<std::string> StackNames() const {
    std::vector<std::string> names;
    for (Camera* camera : base->cameraStack().cameras()) names.push_back(camera->name());
    return names;
  }

  RenderStudioManager* manager = nullptr;
  Camera* base = nullptr;
  Camera* ui = nullptr;
  Camera* hud = nullptr;
};

TEST_F(RenderStudioTest, StudiosFillSixSlotsPerRowAndReuseTheFirstFreeSlot) {
  std::vector<RenderStudio*> studios;
  for (int i = 0; i < 8; ++i) studios.push_back(AddStudio("Studio" + std::to_string(i)));
  struct Case {
    int slot;
    Vector3 offset;
  };
  // The column is slot % 6 and the row slot / 6, spaced 20 and 30 apart. Slot 5 ends the first row
  // at x 100; slot 7 is column 1 of row 1, so its offset is (20, 30, 0) and its position (120,
  // -20, 7).
  const Case cases[] = {{0, {0, 0, 0}}, {1, {20, 0, 0}}, {5, {100, 0, 0}}, {6, {0, 30, 0}}, {7, {20, 30, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(manager->SlotOf(*studios[static_cast<std::size_t>(c.slot)]), c.slot);
    EXPECT_EQ(studios[static_cast<std::size_t>(c.slot)]->transform()->position(), Vector3(100, -50, 7) + c.offset);
  }

  // Registering again keeps the slot; a disabled studio frees its slot for
  // the next one, and unregistering a stranger changes nothing.
  manager->RegisterStudio(*studios[3]);
  EXPECT_EQ(manager->SlotOf(*studios[3]), 3);
  studios[2]->sceneObject()->SetActive(false);
  EXPECT_EQ(manager->SlotOf(*studios[2]), -1);
  // This studio already lost its slot when it was disabled, so it is the stranger here; a second
  // release must not disturb the others.
  manager->UnregisterStudio(*studios[2]);
  RenderStudio* next = AddStudio("Next");
  EXPECT_EQ(manager->SlotOf(*next), 2);
  // Slot 2 again: 100 + 2 * 20 = 140.
  EXPECT_EQ(next->transform()->position(), Vector3(140, -50, 7));
  // The freed slot was filled again, so the count stays at eight, and the next studio has to open
  // slot 8.
  EXPECT_EQ(manager->SlotCount(), 8);
  EXPECT_EQ(manager->SlotOf(*AddStudio("Ninth")), 8);
}

TEST_F(RenderStudioTest, StudioCamerasGoWhereTheirRenderOrderPutsThem) {
  struct Case {
    ERenderOrder order;
    std::string reference;
    std::vector<std::string> stack;
  };
  const Case cases[] = {
      {ERenderOrder::RenderFirst, "", {"StudioCamera", "UICamera", "HudCamera"}},
      {ERenderOrder::RenderLast, "", {"UICamera", "HudCamera", "StudioCamera"}},
      {ERenderOrder::RenderBefore, "HudCamera", {"UICamera", "StudioCamera", "HudCamera"}},
      {ERenderOrder::RenderAfter, "UICamera", {"UICamera", "StudioCamera", "HudCamera"}},
      // A reference the stack lacks: last before it, first after it.
      {ERenderOrder::RenderBefore, "NoSuchCamera", {"UICamera", "HudCamera", "StudioCamera"}},
      {ERenderOrder::RenderAfter, "NoSuchCamera", {"StudioCamera", "UICamera", "HudCamera"}},
  };
  // Each pass disables its studio at the end, which takes the camera out of the stack, so the next
  // case starts from UICamera and HudCamera again.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.order));
    SCOPED_TRACE(c.reference);
    RenderStudio* studio = AddStudio("Studio", c.order, c.reference);
    EXPECT_EQ(StackNames(), c.stack);
    // The per-frame re-add keeps the camera where it is.
    Engine::FrameLoop::Step(0.1f);
    // Stepped more than once so that a re-add which moved or duplicated the camera would show up
    // in the list.
    Engine::FrameLoop::Step(0.1f);
    EXPECT_EQ(StackNames(), c.stack);
    studio->sceneObject()->SetActive(false);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"UICamera", "HudCamera"}));
  }
}

TEST_F(RenderStudioTest, ExclusionAndNewOrdersMoveTheCameraAndSurviveFrames) {
  // Starts out excluded; the frame step shows that the per-frame re-add respects this too.
  RenderStudio* studio = AddStudio("Studio", ERenderOrder::RenderLast, "", true);
  Engine::FrameLoop::Step(0.1f);
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"UICamera", "HudCamera"}));
  // No frame is stepped between the setters and their checks: a changed exclusion or order has to
  // reach the stack at once.
  studio->SetCameraExcludedFromStack(false);
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"UICamera", "HudCamera", "StudioCamera"}));
  studio->SetStackRenderOrder(ERenderOrder::RenderFirst);
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"StudioCamera", "UICamera", "HudCamera"}));

  // A scene change emptied the stack: the next frame puts the camera back.
  base->cameraStack().Clear();
  Engine::FrameLoop::Step(0.1f);
  // The manager restores its studio's camera alone; the UI and HUD cameras were added to the stack
  // by the fixture and stay gone.
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"StudioCamera"}));
  studio->SetCameraExcludedFromStack(true);
  Engine::FrameLoop::Step(0.1f);
  EXPECT_TRUE(StackNames().empty());
}

TEST_F(RenderStudioTest, WithoutABaseCameraOrAStudioCameraNothingIsStacked) {
  // Registering, stepping and disabling all run here with no base camera to stack on. The base is
  // put back afterwards so its untouched stack can be checked at the end.
  manager->SetBaseCamera(nullptr);
  RenderStudio* studio = AddStudio("Studio");
  Engine::FrameLoop::Step(0.1f);
  studio->sceneObject()->SetActive(false);
  manager->SetBaseCamera(base);

  SceneObject* bare = SceneObject::Create("Bare");
  // The object is active already, so the studio is enabled without a camera; it gets no slot, and
  // SlotOf answers -1.
  auto* cameraless = bare->AddComponent<RenderStudio>();
  Engine::FrameLoop::Step(0.1f);
  EXPECT_EQ(manager->SlotOf(*cameraless), -1);
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"UICamera", "HudCamera"}));
}

// [SECTION] Lens shift

TEST(RenderStudioCameraTest, TheTargetLandsExactlyOnTheViewportPoint) {
  Engine::FrameLoop::ResetForTests();
  SceneObject* object = SceneObject::Create("StudioCamera");
  object->transform()->SetPosition(Vector3(3.0f, 1.5f, 10.0f));
  auto* camera = object->AddComponent<Camera>();
  camera->SetAspect(16.0f / 9.0f);
  auto* studioCamera = object->AddComponent<RenderStudioCamera>();
  studioCamera->SetCamera(camera);

  struct Case {
    Vector3 viewport;
    Vector3 target;
  };
  // Viewport points run from 0 to 1 with (0.5, 0.5) at the centre. The same camera serves all the
  // cases, so each adjustment has to replace the previous lens shift instead of adding to it.
  const Case cases[] = {
      {{0.5f, 0.5f, 4.0f}, {3.0f, 1.5f, 0.0f}},    // on the axis, to the centre
      {{0.2f, 0.8f, 4.0f}, {3.0f, 1.5f, 0.0f}},    // on the axis, to a corner
      {{0.75f, 0.3f, 0.0f}, {5.0f, 0.0f, 2.0f}},   // off the axis
      {{0.05f, 0.95f, 0.0f}, {1.0f, 4.0f, -5.0f}}, // far off, near the edge
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.viewport.x << ", " << c.viewport.y);
    studioCamera->AdjustCamera(c.viewport, c.target);
    const Vector3 drawn = camera->WorldToViewportPoint(c.target);
    // Just x and y are compared; the z of the viewport point is not expected to come back.
    EXPECT_NEAR(drawn.x, c.viewport.x, 1e-5f);
    EXPECT_NEAR(drawn.y, c.viewport.y, 1e-5f);
  }
  Engine::FrameLoop::ResetForTests();
}

TEST(RenderStudioCameraTest, NarrowScreensWidenTheAdjustedFieldOfView) {
  Engine::FrameLoop::ResetForTests();
  SceneObject* object = SceneObject::Create("StudioCamera");
  auto* camera = object->AddComponent<Camera>();
  camera->SetFieldOfView(35.0f);
  auto* studioCamera = object->AddComponent<RenderStudioCamera>();
  studioCamera->SetCamera(camera);
  EXPECT_FLOAT_EQ(studioCamera->EffectiveFieldOfView(), 35.0f);  // adjustment off: the camera's own

  struct Case {
    float aspect;
    float amount;
    float fov;
  };
  // With the reference 16/9 and a screen of 4/3 the ratio is 4/3, so 60 degrees becomes 60 * 4/3 =
  // 80 at the full amount. At 0.5 half of the extra 20 is added, giving 70.
  const Case cases[] = {
      {16.0f / 9.0f, 1.0f, 60.0f},  // the reference aspect: unchanged
      {2.0f, 1.0f, 60.0f},          // wider: unchanged
      {4.0f / 3.0f, 1.0f, 80.0f},   // the full ratio 16/9 : 4/3
      {4.0f / 3.0f, 0.5f, 70.0f},   // half of it
      {4.0f / 3.0f, 3.0f, 80.0f},   // the amount is clamped to 1
      {4.0f / 3.0f, -1.0f, 60.0f},  // and to 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.aspect << " " << c.amount);
    camera->SetAspect(c.aspect);
    // The adjusted angle starts from the 60 passed here; the 35 set on the camera no longer counts
    // once the adjustment is on.
    studioCamera->SetFieldOfViewAdjustment(true, 60.0f, 16.0f / 9.0f, c.amount);
    EXPECT_NEAR(studioCamera->EffectiveFieldOfView(), c.fov, 1e-3f);
  }
  Engine::FrameLoop::ResetForTests();
}

TEST(RenderStudioPhotographTest, SizesRoundToTheNearestPixelWithHalvesToEven) {
  struct Case {
    float size;
    int pixels;
  };
  // The .5 values are exact in a float, so they are true ties: 960.5 goes down to 960 and 961.5 up
  // to 962, while 1.5 and 2.5 both give 2. Results are kept within 1 to 16384, so 0.2, which would
  // round to 0, and -3 both give 1, and 1e9 is cut to the upper limit.
  const Case cases[] = {{960.5f, 960}, {961.5f, 962}, {540.0f, 540}, {540.49f, 540}, {540.51f, 541},
                        {0.2f, 1},     {-3.0f, 1},    {1.5f, 2},     {2.5f, 2},      {1e9f, 16384}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    EXPECT_EQ(Vesko::UI::RenderStudioTokenView::PhotographDimension(c.size), c.pixels);
  }
}

}  // namespace
