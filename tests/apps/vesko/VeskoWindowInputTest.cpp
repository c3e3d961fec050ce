// The title and the main menu as a person meets them: the real program in a
// window on a display of its own, driven from outside by the mouse, the
// keyboard or a gamepad (the program's virtual pad, heard through SDL). The
// title gives way to a click, a key or a pad button; the main menu's Quit
// lights under the pointer and sinks while pressed, is selected by Tab or
// the d-pad, and each way ends the program in order with code 0. At 1920 x
// 1080 and 1280 x 720; the pictures stay under the build folder.

#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <iostream>
#include <string>
#include <thread>

#include "PlaceholderMainMenu.h"
#include "engine/assets/Texture2D.h"
#include "GameWindowSupport.h"
#include "support/GameWindow.h"

namespace {

using Testing::GameWindow;
using Testing::WindowRect;
using Vesko::App::PlaceholderMainMenu;

enum class Way { Mouse, Keyboard, Gamepad };

struct Case {
  Way way;
  int width;
  int height;
};

std::string WayName(Way way) {
  switch (way) {
    case Way::Mouse: return "Mouse";
    case Way::Keyboard: return "Keyboard";
    case Way::Gamepad: return "Gamepad";
  }
  return "?";
}

std::string CaseName(const Case& c) {
  return WayName(c.way) + "_" + std::to_string(c.width) + "x" + std::to_string(c.height);
}

void PrintTo(const Case& c, std::ostream* out) { *out << CaseName(c); }

// The menus are laid out on a 1920 x 1080 canvas scaled to the window.
constexpr float kCanvasHeight = 1080.0f;
// Boot, title and menu on the software renderer take a few seconds; these
// leave room for a loaded machine.
constexpr double kShowSeconds = 60.0;
constexpr double kQuitSeconds = 30.0;
// Longer than the menu's fade-in and a few slow frames.
constexpr auto kSettle = std::chrono::milliseconds(600);
// A look comes within a few frames of its input; slow frames on a loaded
// machine take longer.
constexpr double kLookSeconds = 10.0;

WindowRect QuitRect(const GameWindow& game) {
  const float scale = static_cast<float>(game.Height()) / kCanvasHeight;
  const int width = static_cast<int>(PlaceholderMainMenu::kQuitWidth * scale);
  const int height = static_cast<int>(PlaceholderMainMenu::kQuitHeight * scale);
  const int centreY = game.Height() / 2 - static_cast<int>(PlaceholderMainMenu::kQuitOffsetY * scale);
  return {game.Width() / 2 - width / 2, centreY - height / 2, width, height};
}

// A look that changes a good part of the button, not a few pixels of noise.
constexpr double kLookChanged = 0.2;

// The selection's ivory rim shows just above Quit's plate (the rim reaches
// ten canvas units beyond it).
bool ShowsSelectedRim(const GameWindow& game, const Engine::Texture2D& picture) {
  const WindowRect quit = QuitRect(game);
  const Engine::Color32 rim = GameWindow::PixelAt(picture, quit.x + quit.width / 2, quit.y - 1);
  return rim.r > 200 && rim.g > 190 && rim.b > 150;
}

class VeskoWindowInput : public ::testing::TestWithParam<Case> {};

TEST_P(VeskoWindowInput, TheTitleGivesWayAndQuitEndsTheProgram) {
  const Case c = GetParam();
  Testing::GameWindowOptions options;
  options.executable = VESKO_EXECUTABLE;
  options.name = "VeskoWindowInput/" + CaseName(c);
  options.width = c.width;
  options.height = c.height;
  options.arguments = {"-skipPrivacyFlow"};
  VESKO_START_GAME_WINDOW(game, options);

  const auto title = game.WaitForPrompt(kShowSeconds);
  ASSERT_TRUE(title.has_value());
  EXPECT_EQ(title->name, "Title");
  EXPECT_FALSE(title->words.empty()) << "the start button's words";
  const double titleShown = game.SecondsSinceStart();
  game.Picture("1-title");
  switch (c.way) {
    case Way::Mouse: Testing::ClickTitleStart(game, title->words); break;
    case Way::Keyboard: game.TapKey("Return"); break;
    case Way::Gamepad: game.PadTap("a"); break;
  }
  const auto menuPrompt = game.WaitForPrompt(kShowSeconds);
  ASSERT_TRUE(menuPrompt.has_value()) << "the title did not give way";
  EXPECT_EQ(menuPrompt->name, "MainMenu");
  EXPECT_EQ(menuPrompt->words, "Quit");
  const double menuShown = game.SecondsSinceStart();
  std::this_thread::sleep_for(kSettle);
  const auto menu = game.Picture("2-menu");
  ASSERT_NE(menu, nullptr);
  const WindowRect quit = QuitRect(game);
  // The menu says itself where its Quit stands and what it shows.
  const auto menus = game.Menus();
  ASSERT_TRUE(menus.has_value());
  const auto dumped = GameWindow::FindInMenus(*menus, "Quit");
  ASSERT_TRUE(dumped.has_value()) << *menus;
  EXPECT_NEAR(dumped->x, quit.x, 3) << *menus;
  EXPECT_NEAR(dumped->y, quit.y, 3) << *menus;
  EXPECT_NEAR(dumped->width, quit.width, 3) << *menus;
  EXPECT_NEAR(dumped->height, quit.height, 3) << *menus;
  const auto texts = GameWindow::TextsInMenus(*menus);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Vesko"), texts.end()) << *menus;
  const int x = dumped->x + dumped->width / 2, y = dumped->y + dumped->height / 2;
  const auto changedFrom = [&](const std::shared_ptr<Engine::Texture2D>& before) {
    return [&game, before](const Engine::Texture2D& now) {
      return GameWindow::ChangedShare(*before, now, QuitRect(game)) > kLookChanged;
    };
  };
  const auto selected = [&game](const Engine::Texture2D& now) { return ShowsSelectedRim(game, now); };

  switch (c.way) {
    case Way::Mouse: {
      EXPECT_FALSE(ShowsSelectedRim(game, *menu)) << "nothing is selected for a mouse player";
      game.MoveMouse(x, y);
      const auto hovered = game.WaitForPicture("3-quit-hovered", changedFrom(menu), kLookSeconds);
      ASSERT_NE(hovered, nullptr);
      EXPECT_TRUE(changedFrom(menu)(*hovered)) << "Quit does not light under the pointer";
      game.MouseDown();
      const auto pressed = game.WaitForPicture("4-quit-pressed", changedFrom(hovered), kLookSeconds);
      ASSERT_NE(pressed, nullptr);
      EXPECT_TRUE(changedFrom(hovered)(*pressed)) << "Quit does not sink while pressed";
      game.MouseUp();
      break;
    }
    case Way::Keyboard: {
      EXPECT_FALSE(ShowsSelectedRim(game, *menu)) << "nothing is selected before the first key";
      game.TapKey("Tab");
      const auto picture = game.WaitForPicture("3-quit-selected", selected, kLookSeconds);
      ASSERT_NE(picture, nullptr);
      EXPECT_TRUE(selected(*picture)) << "Tab does not select Quit";
      EXPECT_TRUE(changedFrom(menu)(*picture)) << "the selected look is the resting one";
      game.TapKey("Return");
      break;
    }
    case Way::Gamepad: {
      // The pad passed the title: its player finds Quit selected, and the
      // d-pad keeps it so.
      const auto opened = game.WaitForPicture("2-menu-selected", selected, kLookSeconds);
      ASSERT_NE(opened, nullptr);
      EXPECT_TRUE(selected(*opened)) << "a gamepad player does not find Quit selected";
      game.PadTap("dpdown");
      const auto picture = game.WaitForPicture("3-quit-selected", selected, kLookSeconds);
      ASSERT_NE(picture, nullptr);
      EXPECT_TRUE(selected(*picture)) << "the d-pad does not select Quit";
      game.PadTap("a");
      break;
    }
  }
  const auto code = game.WaitForExit(kQuitSeconds);
  ASSERT_TRUE(code.has_value()) << "Quit did not end the program; the log ends:\n" << game.LogTail();
  EXPECT_EQ(*code, 0) << game.LogTail();
  EXPECT_EQ(game.CountLines("Quit chosen on the main menu"), 1) << game.LogTail();
  std::cout << "[  WINDOW  ] " << CaseName(c) << ": the title after " << titleShown << " s, the menu after "
            << menuShown << " s, quit after " << game.SecondsSinceStart() << " s\n";
}

INSTANTIATE_TEST_SUITE_P(EveryWayAtTwoSizes, VeskoWindowInput,
                         ::testing::Values(Case{Way::Mouse, 1920, 1080}, Case{Way::Keyboard, 1920, 1080},
                                           Case{Way::Gamepad, 1920, 1080}, Case{Way::Mouse, 1280, 720},
                                           Case{Way::Keyboard, 1280, 720}, Case{Way::Gamepad, 1280, 720}),
                         [](const ::testing::TestParamInfo<Case>& info) { return CaseName(info.param); });

}  // namespace
