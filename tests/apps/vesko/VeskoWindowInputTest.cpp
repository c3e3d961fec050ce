// The title and the main menu as a person meets them: the real program in a
// window on a display of its own, driven from outside by the mouse, the
// keyboard or a gamepad (the program's virtual pad, heard through SDL). The
// title gives way to a click, a key or a pad button; on the main menu the
// mouse's Quit lights under the pointer and sinks while pressed, the first
// key selects Play and Escape asks to quit, the gamepad finds Play selected
// and the d-pad reaches Quit; the quit confirmation's Quit (clicked, or
// selected and pressed by Return or the south button) ends the program in
// order with code 0. At 1920 x 1080 and 1280 x 720; the pictures stay under
// the build folder.

#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <iostream>
#include <string>
#include <thread>

#include "frontend/mainmenu/MainMenu.h"
#include "frontend/mainmenu/MainMenuLayout.h"
#include "engine/assets/Texture2D.h"
#include "support/GameWindow.h"

namespace {

using Testing::GameWindow;
using Testing::WindowRect;
namespace Layout = Vesko::MainMenuLayout;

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

WindowRect RectOf(const GameWindow& game, const Layout::Place& place) {
  const float scale = static_cast<float>(game.Height()) / kCanvasHeight;
  const int width = static_cast<int>(place.size.x * scale);
  const int height = static_cast<int>(place.size.y * scale);
  const int centreX = game.Width() / 2 + static_cast<int>(place.centre.x * scale);
  const int centreY = game.Height() / 2 - static_cast<int>(place.centre.y * scale);
  return {centreX - width / 2, centreY - height / 2, width, height};
}

WindowRect QuitRect(const GameWindow& game) { return RectOf(game, Layout::kQuit); }

// A look that changes a good part of the button, not a few pixels of noise.
constexpr double kLookChanged = 0.2;

// The selection's ivory rim shows just above a button's plate (the rim
// reaches ten canvas units beyond it).
bool ShowsSelectedRim(const GameWindow& game, const Engine::Texture2D& picture,
                      const Layout::Place& place = Layout::kQuit) {
  const WindowRect button = RectOf(game, place);
  const Engine::Color32 rim = GameWindow::PixelAt(picture, button.x + button.width / 2, button.y - 1);
  return rim.r > 200 && rim.g > 190 && rim.b > 150;
}

// The quit confirmation's own prompt.
constexpr const char* kQuitPrompt = "[VQA: PROMPT QuitPopup]";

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
  EXPECT_EQ(title->words, "press any key or click");
  const double titleShown = game.SecondsSinceStart();
  game.Picture("1-title");
  switch (c.way) {
    case Way::Mouse: game.Click(game.Width() / 2, game.Height() / 4); break;
    case Way::Keyboard: game.TapKey("Return"); break;
    case Way::Gamepad: game.PadTap("a"); break;
  }
  const auto menuPrompt = game.WaitForPrompt(kShowSeconds);
  ASSERT_TRUE(menuPrompt.has_value()) << "the title did not give way";
  EXPECT_EQ(menuPrompt->name, "MainMenu");
  EXPECT_EQ(menuPrompt->words, "Play | Case Files | VeskoPlayer | Settings | Quit");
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

  const auto playSelected = [&game](const Engine::Texture2D& now) { return ShowsSelectedRim(game, now, Layout::kPlay); };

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
      ASSERT_TRUE(game.WaitForLine(kQuitPrompt, kShowSeconds)) << "Quit did not ask first";
      std::this_thread::sleep_for(kSettle);
      game.Picture("5-quit-asked");
      const auto popup = game.Menus();
      ASSERT_TRUE(popup.has_value());
      const auto yes = GameWindow::FindInMenus(*popup, "Quit");
      ASSERT_TRUE(yes.has_value()) << *popup;
      game.Click(yes->x + yes->width / 2, yes->y + yes->height / 2);
      break;
    }
    case Way::Keyboard: {
      EXPECT_FALSE(ShowsSelectedRim(game, *menu)) << "nothing is selected before the first key";
      game.TapKey("Tab");
      const auto picture = game.WaitForPicture("3-play-selected", playSelected, kLookSeconds);
      ASSERT_NE(picture, nullptr);
      EXPECT_TRUE(playSelected(*picture)) << "the first key does not select Play";
      game.TapKey("Escape");
      ASSERT_TRUE(game.WaitForLine(kQuitPrompt, kShowSeconds)) << "Escape did not ask to quit";
      std::this_thread::sleep_for(kSettle);
      game.Picture("4-quit-asked");
      game.TapKey("Return");
      break;
    }
    case Way::Gamepad: {
      // The pad passed the title: its player finds Play selected, and the
      // d-pad goes down to Quit.
      const auto opened = game.WaitForPicture("2-menu-selected", playSelected, kLookSeconds);
      ASSERT_NE(opened, nullptr);
      EXPECT_TRUE(playSelected(*opened)) << "a gamepad player does not find Play selected";
      game.PadTap("dpdown");
      std::this_thread::sleep_for(kSettle);
      game.PadTap("dpdown");
      const auto picture = game.WaitForPicture("3-quit-selected", selected, kLookSeconds);
      ASSERT_NE(picture, nullptr);
      EXPECT_TRUE(selected(*picture)) << "the d-pad does not reach Quit";
      game.PadTap("a");
      ASSERT_TRUE(game.WaitForLine(kQuitPrompt, kShowSeconds)) << "Quit did not ask first";
      std::this_thread::sleep_for(kSettle);
      game.Picture("4-quit-asked");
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
