// The virtual cursor's rectangle: the screen in canvas units, centred on the
// origin, measured when the component is made; the object goes on its
// first frame.

#include "app/services/VirtualCursorBounds.h"

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "ui/utils/UICanvasUtils.h"

namespace {

using Vesko::VirtualCursorBounds;
using Vesko::Utils::UICanvasUtils;

class VirtualCursorBoundsTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::SceneManager::ResetForTests();
    Engine::Screen::ResetForTests();
  }
  void TearDown() override {
    UICanvasUtils::SetScaleFactor(1.0f);
    Engine::Screen::ResetForTests();
    Engine::SceneManager::ResetForTests();
    Engine::FrameLoop::ResetForTests();
  }
};

void ExpectRect(const Engine::Rect& r, float x, float y, float width, float height) {
  EXPECT_FLOAT_EQ(r.x, x);
  EXPECT_FLOAT_EQ(r.y, y);
  EXPECT_FLOAT_EQ(r.width, width);
  EXPECT_FLOAT_EQ(r.height, height);
}

TEST_F(VirtualCursorBoundsTest, TheScreenInCanvasUnitsCentredOnTheOrigin) {
  struct Case {
    int w, h;
    float scale;
    float x, y, width, height;
  };
  for (const Case& c : {Case{1920, 1080, 0.5f, -1920, -1080, 3840, 2160}, Case{3840, 2160, 1.0f, -1920, -1080, 3840, 2160},
                        Case{1280, 720, 2.0f, -320, -180, 640, 360}, Case{0, 0, 0.5f, 0, 0, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at " + std::to_string(c.scale));
    ExpectRect(VirtualCursorBounds::DefaultBoundsFor(c.w, c.h, c.scale), c.x, c.y, c.width, c.height);
  }
  // A factor that is not positive is taken as 1 rather than giving infinite bounds.
  ExpectRect(VirtualCursorBounds::DefaultBoundsFor(1920, 1080, 0.0f), -960, -540, 1920, 1080);
}

TEST_F(VirtualCursorBoundsTest, TakesTheScreenAndScaleAtConstructionAndGoesOnItsFirstFrame) {
  Engine::Screen::SetHeadlessSize(1920, 1080);
  UICanvasUtils::SetScaleFactor(0.5f);
  Engine::SceneObject* object = Engine::SceneObject::Create("CursorBounds");
  Engine::Ref<VirtualCursorBounds> bounds = object->AddComponent<VirtualCursorBounds>();
  // Later changes are not followed: the cursor reads what was measured.
  UICanvasUtils::SetScaleFactor(1.0f);
  Engine::Screen::SetHeadlessSize(800, 600);
  ExpectRect(bounds->GetScreenSpaceBounds(), -1920, -1080, 3840, 2160);

  Engine::Ref<Engine::SceneObject> kept = object;
  Engine::FrameLoop::Step(1.0f / 60);
  EXPECT_FALSE(kept) << "the object destroys itself on its first frame";
  EXPECT_FALSE(bounds);
}

}  // namespace
