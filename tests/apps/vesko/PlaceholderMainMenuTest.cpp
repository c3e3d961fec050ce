// The placeholder main menu as a player uses it: its Quit entry, clicked,
// asks for the orderly quit with code 0, and the menu follows the window's
// size.

#include <gtest/gtest.h>

#include "PlaceholderMainMenu.h"
#include "core/logging/M.h"
#include "engine/core/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "support/TestSupport.h"
#include "tests/engine/ui/events/EventTestSupport.h"

namespace {

using Vesko::App::PlaceholderMainMenu;

class PlaceholderMainMenuTest : public UITesting::EventTest {
protected:
  void SetUp() override {
    UITesting::EventTest::SetUp();
    QztLogger::M::Init();
  }
  void TearDown() override {
    Engine::Application::ResetQuitForTests();
    UITesting::EventTest::TearDown();
  }
  static Engine::Vector2 Centre(const PlaceholderMainMenu& menu) {
    const Engine::Vector3 p = menu.quitButton()->transform()->position();
    return {p.x, p.y};
  }
};

TEST_F(PlaceholderMainMenuTest, QuitAsksForTheOrderlyQuitWithCodeZero) {
  Testing::LogCapture log;
  PlaceholderMainMenu* menu = PlaceholderMainMenu::Show();
  EXPECT_TRUE(log.Contains("[VQA: MAIN MENU REACHED]"));
  Frame();
  // A click beside the entry does nothing.
  Click(Centre(*menu) + Engine::Vector2(0.0f, 60.0f));
  EXPECT_FALSE(Engine::Application::IsQuitting());
  Click(Centre(*menu));
  EXPECT_TRUE(Engine::Application::IsQuitting());
  EXPECT_EQ(Engine::Application::ExitCode(), 0);
}

TEST_F(PlaceholderMainMenuTest, FollowsTheWindowSize) {
  Engine::Screen::SetHeadlessSize(640, 360);
  PlaceholderMainMenu* menu = PlaceholderMainMenu::Show();
  Frame();
  const Engine::Vector2 small = Centre(*menu);
  EXPECT_FLOAT_EQ(small.x, 320.0f);
  Engine::Screen::SetHeadlessSize(1600, 900);
  Frame();
  const Engine::Vector2 large = Centre(*menu);
  EXPECT_FLOAT_EQ(large.x, 800.0f);
  // Laid out for 1920 x 1080: below the middle by the same share of the height.
  EXPECT_NEAR((180.0f - small.y) / 360.0f, 140.0f / 1080.0f, 1e-3f);
  EXPECT_NEAR((450.0f - large.y) / 900.0f, 140.0f / 1080.0f, 1e-3f);
  Click(large);
  EXPECT_TRUE(Engine::Application::IsQuitting());
}

}  // namespace
