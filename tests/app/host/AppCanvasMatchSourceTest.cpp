// The menus' canvas match as the application gives it: the screen
// controller's value and its changes, until a subscription is dropped or the
// controller is gone.

#include "app/host/AppCanvasMatchSource.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/settings/ScreenController.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"

namespace {

TEST(AppCanvasMatchSource, FollowsTheScreenControllerUntilItIsGone) {
  Engine::FrameLoop::ResetForTests();
  Engine::Screen::SetHeadlessSize(1600, 1200);
  Engine::SceneObject* root = Engine::SceneObject::Create("Root");
  auto* screen = root->AddComponent<Vesko::ScreenController>();
  Vesko::AppCanvasMatchSource source(screen);
  EXPECT_FLOAT_EQ(source.CanvasMatchValue(), 0.0f) << "4:3 scales with the width";

  std::vector<float> seen;
  const std::uint64_t id = source.Subscribe([&](float match) { seen.push_back(match); });
  EXPECT_NE(id, 0u);
  Engine::Screen::SetHeadlessSize(2560, 1080);
  Engine::FrameLoop::Step(0.02f);
  EXPECT_EQ(seen, std::vector<float>{1.0f});
  EXPECT_FLOAT_EQ(source.CanvasMatchValue(), 1.0f);

  source.Unsubscribe(id);
  Engine::Screen::SetHeadlessSize(1600, 1200);
  Engine::FrameLoop::Step(0.02f);
  EXPECT_EQ(seen.size(), 1u) << "no longer told";

  Engine::Object::DestroyImmediate(root);
  EXPECT_FLOAT_EQ(source.CanvasMatchValue(), 0.0f);
  EXPECT_EQ(source.Subscribe([](float) {}), 0u);
  source.Unsubscribe(id);  // nothing to drop
  Engine::Screen::ResetForTests();
  Engine::FrameLoop::ResetForTests();
}

}  // namespace
