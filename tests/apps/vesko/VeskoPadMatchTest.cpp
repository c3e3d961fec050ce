// A whole Viri Cards match played by a gamepad as a person would play it:
// the real program in a window of its own at 1920 x 1080, seat 0 a human
// against two computers, every answer of the human given by the program's
// virtual pad (heard through SDL's own queue), the screen read from the
// prompt lines of the log. From the title through the first roll, the viri
// card's choices, moves, replies and the end of the turns to the score
// screen, back to the main menu and Quit. A step alive too long, a failed
// lookup or a prompt that never comes fails it. The pictures of each step
// stay under the build folder.

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "MissingThingLines.h"
#include "engine/assets/Texture2D.h"
#include "support/GameWindow.h"

namespace {

using Testing::GameWindow;

// A seeded quick game of three seats whose first turn is seat 0's.
const std::vector<std::string> kMatch = {"-timeScale",     "10",          "-stepTimeLimit", "60",
                                         "--quick-game",   "trigger=FirstTurn", "seed=1",   "mode=ViriCards",
                                         "players=3"};
// Boot, the quick game's own computer matches and the board's load on the
// software renderer take a while on a loaded machine.
constexpr double kFirstPromptSeconds = 240.0;
// The computers' turns between two of the human's prompts.
constexpr double kPromptSeconds = 60.0;
constexpr double kQuitSeconds = 30.0;
// Input after a prompt shows: its view's fade-in and a few slow frames.
constexpr auto kSettle = std::chrono::milliseconds(700);
// No match of three seats takes more prompts than this.
constexpr int kMostPrompts = 400;

void Settle() { std::this_thread::sleep_for(kSettle); }

}  // namespace

TEST(VeskoPadMatch, AViriCardsMatchPlayedByGamepadFromItsFirstRollToTheMainMenu) {
  Testing::GameWindowOptions options;
  options.executable = VESKO_EXECUTABLE;
  options.name = "VeskoPadMatch/ViriCards_1920x1080";
  options.width = 1920;
  options.height = 1080;
  options.arguments = kMatch;
  VESKO_START_GAME_WINDOW(game, options);

  std::map<std::string, int> seen;
  bool finished = false;
  int step = 0;
  for (int i = 0; i < kMostPrompts && !finished; ++i) {
    const auto prompt = game.WaitForPrompt(i == 0 ? kFirstPromptSeconds : kPromptSeconds);
    if (!prompt) game.Picture(std::to_string(step + 1) + "-no-prompt");
    ASSERT_TRUE(prompt.has_value()) << "no prompt came after " << step << " steps";
    const int count = ++seen[prompt->name];
    std::cout << "[  PROMPT  ] " << game.SecondsSinceStart() << " s " << prompt->name << ": " << prompt->words << "\n";
    if (const auto stuck = game.FirstLineHoldingAny({"[StepWatchdog]"})) FAIL() << *stuck;
    Settle();
    game.Picture(std::to_string(++step) + "-" + prompt->name);
    const std::string& name = prompt->name;
    if (name == "Title") {
      game.PadTap("a");
    } else if (name == "MainMenu") {
      if (seen.count("Score") || seen.count("GameScore")) {
        game.PadTap("a");
        finished = true;
      }
    } else if (name == "Roll") {
      game.PadTap("a");
    } else if (name == "Move") {
      game.PadTap("dpup");
      Settle();
      game.PadTap("a");
    } else if (name == "EndTurn") {
      game.PadTap("a");
    } else if (name == "ViriCardChoice") {
      game.PadTap("dpright");
      Settle();
      game.PadTap("a");
      Settle();
      game.PadTap("a");
    } else if (name == "ViriCardReady" || name == "ConfirmReady" || name == "KeyQuestion") {
      game.PadTap("a");
    } else if (name == "Reply") {
      game.PadTap("dpright");
      Settle();
      game.PadTap("a");
    } else if (name == "Score" || name == "GameScore") {
      game.PadTap("a");
    }
    (void)count;
  }
  ASSERT_TRUE(finished) << "the match did not reach the main menu";
  const auto code = game.WaitForExit(kQuitSeconds);
  ASSERT_TRUE(code.has_value()) << "Quit did not end the program; the log ends:\n" << game.LogTail();
  EXPECT_EQ(*code, 0);
  EXPECT_EQ(game.FirstLineHoldingAny({"[StepWatchdog]"}), std::nullopt);
  EXPECT_EQ(game.FirstLineHoldingAny(Testing::MissingThingLines()), std::nullopt);
}
