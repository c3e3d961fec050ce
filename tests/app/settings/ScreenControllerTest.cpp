// The window watch: the match value follows the rounded aspect ratio, and a
// change of size raises both events once, in order, while a frame without a
// change raises nothing.

#include "app/settings/ScreenController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "ui/utils/UICanvasUtils.h"

namespace {

using Vesko::ScreenController;

// Isolates tests that share static state: the frame loop, the headless screen size and the canvas
// scale factor. Creating a controller changes the scale factor, so TearDown puts it back to 1 for
// whatever test runs next.
class ScreenControllerTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::Screen::ResetForTests();
  }
  void TearDown() override {
    Engine::FrameLoop::ResetForTests();
    Engine::Screen::ResetForTests();
    Vesko::Utils::UICanvasUtils::SetScaleFactor(1.0f);
  }

  // The size must be set before the component is added, because the controller measures the window
  // on creation; the tests read its values without stepping a frame first. The returned pointer is
  // not owned by the caller.
  ScreenController* Create(int width, int height) {
    Engine::Screen::SetHeadlessSize(width, height);
    return Engine::SceneObject::Create("Root")->AddComponent<ScreenController>();
  }
};

TEST_F(ScreenControllerTest, MatchValueIsHeightForWindowsThatRoundToSixteenByNineOrWider) {
  struct Case {
    int width, height;
    float match;
  };
  // The ratio is compared after rounding, with 16:9 counting as 1.78. So 1600x901 (1.7758, rounded
  // to 1.78) matches by height although it is slightly narrower than 16:9, while 1600x904 (1.7699,
  // rounded to 1.77) matches by width. The last two cases sit exactly on either side of that
  // limit.
  const Case cases[] = {{1920, 1080, 1}, {1280, 720, 1}, {2560, 1080, 1}, {1920, 1200, 0},
                        {2048, 1536, 0}, {1600, 904, 0}, {1600, 901, 1}, {1770, 1000, 0}, {1780, 1000, 1}};
  for (const Case& c : cases) {
    ScreenController* screen = Create(c.width, c.height);
    EXPECT_EQ(screen->CanvasScalerScreenMatchValue(), c.match) << c.width << "x" << c.height;
    EXPECT_EQ(screen->ScreenSize(), std::make_pair(c.width, c.height));
  }
}

TEST_F(ScreenControllerTest, CreationSetsTheSharedScaleFactorWithoutRaisingEvents) {
  ScreenController* screen = Create(1920, 1200);
  // Width-matched: 1920 / 3840.
  EXPECT_FLOAT_EQ(Vesko::Utils::UICanvasUtils::ScaleFactor(), 0.5f);
  // Both listeners share one counter, so either event in either frame would make it non-zero.
  int raised = 0;
  screen->ScreenSizeChangedEvent.Add([&](int, int) { ++raised; });
  screen->CanvasScalerScreenMatchModeValueChangedEvent.Add([&](float) { ++raised; });
  Engine::FrameLoop::Step(1.0f / 60);
  Engine::FrameLoop::Step(1.0f / 60);
  EXPECT_EQ(raised, 0) << "no event without a change";
}

TEST_F(ScreenControllerTest, AResizeRaisesTheSizeThenTheMatchValueOnceEvenWhenTheValueStays) {
  // The starting size and the first resize both have match value 1, which is what shows that the
  // match event follows a change of size and not a change of value.
  ScreenController* screen = Create(1920, 1080);
  // Both listeners write to one list so that their relative order can be checked, not just their
  // number.
  std::vector<std::string> raised;
  screen->ScreenSizeChangedEvent.Add(
      [&](int w, int h) { raised.push_back("size " + std::to_string(w) + "x" + std::to_string(h)); });
  screen->CanvasScalerScreenMatchModeValueChangedEvent.Add(
      [&](float m) { raised.push_back("match " + std::to_string(static_cast<int>(m))); });

  Engine::Screen::SetHeadlessSize(1280, 720);
  Engine::FrameLoop::Step(1.0f / 60);
  // The second frame sees the same size as the first, so it must add nothing to the list.
  Engine::FrameLoop::Step(1.0f / 60);
  EXPECT_EQ(raised, (std::vector<std::string>{"size 1280x720", "match 1"}));
  // Height-matched: 720 / 2160.
  EXPECT_FLOAT_EQ(Vesko::Utils::UICanvasUtils::ScaleFactor(), 1.0f / 3.0f);

  raised.clear();
  // 1280 / 1024 is 1.25, well under 1.78, so this time the match value really changes, from 1 to
  // 0.
  Engine::Screen::SetHeadlessSize(1280, 1024);
  Engine::FrameLoop::Step(1.0f / 60);
  EXPECT_EQ(raised, (std::vector<std::string>{"size 1280x1024", "match 0"}));
  EXPECT_EQ(screen->CanvasScalerScreenMatchValue(), 0.0f);
  EXPECT_EQ(screen->ScreenSize(), std::make_pair(1280, 1024));
}

}  // namespace
