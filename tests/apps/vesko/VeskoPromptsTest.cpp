// The game's own prompts in the real program's window, driven by X events
// from a fresh profile: the welcome tutorial over the main menu once (not
// after a restart), and the first single-player match's story
// confirmations, its presentation waiting on each until it is clicked;
// pictures of the welcome and the storyline are kept under the build folder.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "support/GameWindow.h"
#include "support/TestSupport.h"

namespace {

using Testing::GameWindow;

constexpr double kShowSeconds = 60.0;
constexpr double kMatchSeconds = 240.0;

Testing::GameWindowOptions Options(const std::string& name, const std::filesystem::path& data) {
  Testing::GameWindowOptions options;
  options.executable = VESKO_EXECUTABLE;
  options.name = "VeskoPrompts/" + name;
  options.width = 1280;
  options.height = 720;
  options.virtualGamepad = false;
  options.tutorials = true;
  options.dataFolder = data.string();
  options.arguments = {"-skipTitleWait", "-skipPrivacyFlow"};
  return options;
}

std::filesystem::path FreshData(const std::string& name) {
  const auto data = std::filesystem::temp_directory_path() / ("vesko-prompts-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  return data;
}

// Clicks the button of those words in the menus' dump; false when none.
bool ClickWords(GameWindow& game, const std::string& words) {
  const auto menus = game.Menus();
  if (!menus) return false;
  const auto button = GameWindow::FindInMenus(*menus, words);
  if (!button) return false;
  game.Click(button->x + button->width / 2, button->y + button->height / 2);
  return true;
}

TEST(VeskoPrompts, TheWelcomeShowsOnceOnAFreshProfile) {
  const auto data = FreshData("welcome");
  {
    VESKO_START_GAME_WINDOW(game, Options("Welcome", data));
    ASSERT_TRUE(game.WaitForLine("[VQA: PROMPT FTUEPopup] Welcome to Vesko", kShowSeconds));
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    game.Picture("welcome");
    ASSERT_TRUE(ClickWords(game, "OK"));
    ASSERT_TRUE(game.WaitForLine("close FTUE step: WELCOME_TO_VESKO", 20));
    ASSERT_TRUE(game.WaitForLine("[VQA: PROMPT MainMenu]", 20)) << "the menu has the focus again";
  }
  VESKO_START_GAME_WINDOW(again, Options("WelcomeAgain", data));
  ASSERT_TRUE(again.WaitForLine("[VQA: PROMPT MainMenu]", kShowSeconds));
  std::this_thread::sleep_for(std::chrono::seconds(2));
  EXPECT_FALSE(again.WaitForLine("[VQA: PROMPT FTUEPopup]", 0.5)) << "seen: not after a restart";
  std::filesystem::remove_all(data);
}

TEST(VeskoPrompts, TheFirstSinglePlayerMatchWaitsForEachStoryConfirmation) {
  const auto data = FreshData("story");
  auto options = Options("Story", data);
  options.arguments.insert(options.arguments.end(), {"--start", "SinglePlayer"});
  VESKO_START_GAME_WINDOW(game, options);
  // The lobby the start opens, then its loading screen's Continue when it asks.
  ASSERT_TRUE(game.WaitForLine("[VQA: PROMPT LobbyMenu]", kShowSeconds));
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  ASSERT_TRUE(ClickWords(game, "Start Game"));
  // The loading screen waits for its Continue.
  ASSERT_TRUE(game.WaitForLine("[VQA: LOADING DONE]", kMatchSeconds));
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  if (!ClickWords(game, "Continue")) game.TapKey("Escape");
  const char* const steps[][2] = {{"FTUEStoryline", "ENVELOPE_CARDS"},
                                  {"FTUEEnvelopeCards", "GAME_OBJECTIVE"},
                                  {"FTUEGameObjective", "PLAYER_CARDS"},
                                  {"FTUEPlayerCards", "CLASSIC_MOVEMENT"}};
  for (const auto& [message, next] : steps) {
    SCOPED_TRACE(message);
    ASSERT_TRUE(game.WaitForLine(std::string("[VQA: PROMPT ") + message + "]", kMatchSeconds));
    const auto mark = game.Mark();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    if (std::string(message) == "FTUEStoryline") game.Picture("storyline");
    EXPECT_FALSE(game.WaitForLineAfter(mark, std::string("on ftue step: ") + next, 0.1))
        << "the match waits for the click";
    ASSERT_TRUE(ClickWords(game, "OK"));
  }
  std::filesystem::remove_all(data);
}

}  // namespace
