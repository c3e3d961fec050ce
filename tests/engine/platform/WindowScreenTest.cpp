/*
 * Drives Screen, Window and QualitySettings through their static interfaces and reads the results
 * back, including what reaches the graphics target and the frame loop's rate. Some tests run
 * headless, where sizes are plain numbers; those that need a real window skip unless the OpenGL
 * backend starts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../render/RenderTestSupport.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/QualitySettings.h"
#include "engine/runtime/FrameLoop.h"
#include "support/TestSupport.h"

using namespace Engine;
using namespace Testing;

namespace {
class ScreenTest : public RenderTest {};
}  // namespace

TEST_F(ScreenTest, HeadlessSizeModesAndSafeArea) {
  EXPECT_EQ(Screen::width(), 1920);
  EXPECT_EQ(Screen::height(), 1080);
  std::vector<std::pair<int, int>> seen;
  Screen::sizeChanged().Add([&](int w, int h) { seen.emplace_back(w, h); });
  Screen::SetResolution(800, 600, FullScreenMode::ExclusiveFullScreen);
  Screen::SetResolution(800, 600, FullScreenMode::ExclusiveFullScreen);  // no change, no event
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{800, 600}}));
  EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::ExclusiveFullScreen);
  EXPECT_TRUE(Screen::fullScreen());
  Screen::SetFullScreen(false);
  EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::Windowed);
  EXPECT_EQ(Screen::resolutions().size(), 1u);
  EXPECT_EQ(Screen::currentResolution().width, 800);
  EXPECT_FLOAT_EQ(Screen::dpi(), 96.0f);

  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 800, 600));
  // Insets of 44 at the sides and 21 at top and bottom: 44 + 712 leaves 44 of 800, and 21 + 558
  // leaves 21 of 600.
  Screen::SetSafeAreaOverride(Rect(44, 21, 712, 558));
  EXPECT_TRUE(Screen::hasSafeAreaOverride());
  EXPECT_EQ(Screen::safeArea(), Rect(44, 21, 712, 558));
  Screen::ClearSafeAreaOverride();
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 800, 600));
}

TEST_F(ScreenTest, WindowSizeAndResolutionChanges) {
  if (StartGraphics(RendererBackend::Auto, 160, 120) != RendererBackend::OpenGL) GTEST_SKIP() << "no window here";
  Window* window = Graphics::window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Screen::attachedWindow(), window);
  EXPECT_EQ(Screen::width(), 160);
  EXPECT_EQ(Screen::height(), 120);
  window->SetTitle("Board");
  EXPECT_EQ(window->title(), "Board");
  EXPECT_FALSE(Screen::resolutions().empty());
  EXPECT_GT(Screen::currentResolution().width, 0);
  EXPECT_GE(Window::displayCount(), 1);

  int events = 0;
  Screen::sizeChanged().Add([&](int, int) { ++events; });
  Screen::SetResolution(200, 100, FullScreenMode::Windowed);
  FrameLoop::Step(0.016f);  // the event pump sees the window's own events too
  EXPECT_EQ(Screen::width(), 200);
  EXPECT_EQ(Screen::height(), 100);
  // The resize may be reported both by SetResolution and by the window event pumped in the step,
  // yet listeners must hear of one size once.
  EXPECT_EQ(events, 1);
  // The window's scene target follows the new size.
  EXPECT_EQ(Graphics::sceneTargetWidth(), 200);
  EXPECT_FALSE(window->SetDisplayIndex(99));
}

TEST_F(ScreenTest, QualityLevels) {
  EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Low", "Medium", "High"}));
  // The last level, High, is the one in force at the start.
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  int changes = 0;
  QualitySettings::changed().Add([&] { ++changes; });
  QualitySettings::SetQualityLevel(0);
  EXPECT_EQ(QualitySettings::antiAliasing(), 0);
  QualitySettings::SetQualityLevel(1, false);  // the expensive part waits
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
  // The index has moved to 1, but anti-aliasing still has the value that level 0 applied.
  EXPECT_EQ(QualitySettings::antiAliasing(), 0);
  LogCapture log;
  QualitySettings::SetQualityLevel(9);
  // An index past the end falls back to the last level, here 2, with a warning.
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Quality level 9 does not exist"));
  QualitySettings::SetAntiAliasing(5);
  // A sample count of 5 is not taken as given but becomes 4.
  EXPECT_EQ(QualitySettings::antiAliasing(), 4);
  // The second argument picks the level that applies at once: index 1, Beautiful, with its 8
  // samples.
  QualitySettings::SetLevels({{"Fastest", 0, 0}, {"Beautiful", 8, 1}}, 1);
  EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Fastest", "Beautiful"}));
  EXPECT_EQ(QualitySettings::antiAliasing(), 8);
  // Five calls above change something: levels 0, 1 and 9, the sample count, and the new list. More
  // notices than that are accepted.
  EXPECT_GE(changes, 5);
}

TEST_F(ScreenTest, FramePacingFollowsVSyncAndTargetRate) {
  StartGraphics(RendererBackend::Null);
  QualitySettings::SetVSyncCount(0);
  QualitySettings::SetTargetFrameRate(30);
  EXPECT_EQ(FrameLoop::targetFrameRate(), 30);
  // No window to sync to: the frame loop keeps pacing itself.
  QualitySettings::SetVSyncCount(1);
  EXPECT_EQ(FrameLoop::targetFrameRate(), 30);
  QualitySettings::SetTargetFrameRate(0);
  // A target of 0 is stored as -1, meaning no limit, and both classes report it that way.
  EXPECT_EQ(FrameLoop::targetFrameRate(), -1);
  EXPECT_EQ(QualitySettings::targetFrameRate(), -1);
  QualitySettings::SetVSyncCount(9);
  // The count is capped at 4.
  EXPECT_EQ(QualitySettings::vSyncCount(), 4);
}

TEST_F(ScreenTest, VSyncPacesAWindow) {
  if (StartGraphics(RendererBackend::Auto) != RendererBackend::OpenGL) GTEST_SKIP() << "no window here";
  QualitySettings::SetTargetFrameRate(30);
  QualitySettings::SetVSyncCount(1);
  // Where the driver refuses a swap interval (some X servers), the frame
  // loop has to keep pacing itself.
  const bool synced = Graphics::device().SetSwapInterval(1);
  // When the swap itself waits for the display, the loop's own limit is off and reads -1, so that
  // a frame is not held back twice. Otherwise the 30 stays in force.
  EXPECT_EQ(FrameLoop::targetFrameRate(), synced ? -1 : 30);
  QualitySettings::SetVSyncCount(0);
  // The target of 30 was kept while VSync was on and comes back without being set again.
  EXPECT_EQ(FrameLoop::targetFrameRate(), 30);
}
