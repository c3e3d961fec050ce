// A whole Variant match played by the keyboard as a person would play it:
// the real program in a window of its own at 1280 x 720, seat 0 a human
// against two computers, every answer of the human a key sent through XTest,
// the screen read from the prompt lines of the log. Return passes the
// title; the roll key throws; the board cursor's arrow and Return move; the
// pickers' arrows, Return and their submit key make a suggestion; Space
// confirms; the arrows pick the key question's seat and then, once its row
// shows, a card, and its cancel key declines it; Return ends the first
// turn, the arrows and Return reach Accuse on the second, and a (wrong)
// accusation ends the match; Return leaves the score screen, Escape on the
// main menu asks to quit and Return confirms. A step alive too long, a failed lookup or
// a prompt that never comes fails it. The pictures of each step stay under
// the build folder.

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "MissingThingLines.h"
#include "support/GameWindow.h"

namespace {

using Testing::GameWindow;

// A seeded quick game of three seats in the Variant mode, at a raised clock,
// every step of the presentation watched.
const std::vector<std::string> kMatch = {"-skipPrivacyFlow", "-timeScale",   "10",           "-stepTimeLimit", "60",
                                         "--quick-game", "trigger=FirstTurn", "seed=1",   "mode=Variant",
                                         "players=3"};
// Boot, the quick game's own computer matches and the board's load on the
// software renderer take a while on a loaded machine.
constexpr double kFirstPromptSeconds = 240.0;
// The computers' turns between two of the human's prompts.
constexpr double kPromptSeconds = 90.0;
constexpr double kQuitSeconds = 30.0;
// Input after a prompt shows: its view's fade-in and a few slow frames.
constexpr auto kSettle = std::chrono::milliseconds(700);
// No match of three seats that the human ends on its second turn takes
// more prompts than this.
constexpr int kMostPrompts = 200;

// How long a key is held: a few of the program's frames on the software
// renderer, shorter than the UI's repeat delay.
constexpr auto kHold = std::chrono::milliseconds(250);

void Settle() { std::this_thread::sleep_for(kSettle); }

// A key pressed as a person presses it: down for a few frames, then up.
void Press(GameWindow& game, const std::string& key) {
  game.KeyDown(key);
  std::this_thread::sleep_for(kHold);
  game.KeyUp(key);
}

// How long a picker's list takes to come, and to stay put before it is
// answered (it slides in over a few slow frames).
constexpr double kListSeconds = 30.0;
constexpr double kListSettleSeconds = 1.5;

// Picks the first card of each open category, each once its list has come
// and settled (the arrow focuses the list, Return takes the focused card),
// then the picker's submit key. False when a list never came.
bool PickByKeys(GameWindow& game, const std::string& picker, int categories) {
  std::optional<std::size_t> after;
  for (int i = 0; i < categories; ++i) {
    const auto list = game.WaitForTargets(picker, kListSeconds, kListSettleSeconds, after);
    if (!list) return false;
    after = list->index + 1;
    Press(game, "Down");
    Settle();
    Press(game, "Return");
  }
  game.WaitForTargets(picker, kListSeconds, kListSettleSeconds, after);
  Press(game, "s");
  return true;
}

}  // namespace

TEST(VeskoKeysMatch, AVariantMatchPlayedByKeyboardFromItsFirstRollToTheMainMenu) {
  Testing::GameWindowOptions options;
  options.executable = VESKO_EXECUTABLE;
  options.name = "VeskoKeysMatch/Variant_1280x720";
  options.width = 1280;
  options.height = 720;
  options.virtualGamepad = false;
  options.arguments = kMatch;
  VESKO_START_GAME_WINDOW(game, options);

  std::map<std::string, int> seen;
  bool quitChosen = false;
  int step = 0;
  for (int i = 0; i < kMostPrompts && !quitChosen; ++i) {
    const auto prompt = game.WaitForPrompt(i == 0 ? kFirstPromptSeconds : kPromptSeconds);
    if (!prompt) game.Picture(std::to_string(step + 1) + "-no-prompt");
    ASSERT_TRUE(prompt.has_value()) << "no prompt came after " << step << " steps";
    const std::string& name = prompt->name;
    const int count = ++seen[name];
    std::cout << "[  PROMPT  ] " << game.SecondsSinceStart() << " s " << name << ": " << prompt->words << std::endl;
    if (const auto stuck = game.FirstLineHoldingAny({"[StepWatchdog]"})) FAIL() << *stuck;
    if (const auto missing = game.FirstLineHoldingAny(Testing::MissingThingLines())) FAIL() << *missing;
    Settle();
    game.Picture(std::to_string(++step) + "-" + name);
    if (name == "Title") {
      Press(game, "Return");
    } else if (name == "MainMenu") {
      // The first showing leads into the quick game; after the score
      // screen the back key asks to quit.
      if (seen.count("Score") || seen.count("GameScore")) Press(game, "Escape");
    } else if (name == "QuitPopup") {
      // Its Quit is selected.
      Press(game, "Return");
      quitChosen = true;
    } else if (name == "CaseFileProgress") {
      // The case-file progress after the score: its Continue is selected.
      Press(game, "Return");
    } else if (name == "Roll") {
      Press(game, "space");
    } else if (name == "Move") {
      EXPECT_EQ(prompt->words, "Choose a lit room to move to");
      // One room over with the board cursor, then its submit.
      Press(game, "Right");
      Settle();
      Press(game, "Return");
    } else if (name == "PickSuggestion") {
      // The room is the one the player stands in: suspect and weapon.
      ASSERT_TRUE(PickByKeys(game, name, 2)) << "the suggestion's lists did not come";
    } else if (name == "ConfirmReady") {
      Press(game, "space");
    } else if (name == "KeyQuestion") {
      if (count == 1) {
        // The arrow picks the seat to ask on the strip; its row of cards
        // comes next (its own prompt, below).
        Press(game, "Down");
      } else {
        // Later ones are declined by the key question's cancel key.
        Press(game, "BackSpace");
      }
    } else if (name == "KeyQuestionCard") {
      // The arrow picks a card of the row, which makes Ask answer.
      Press(game, "Right");
      Settle();
      game.Picture(std::to_string(step) + "-KeyQuestion-seat-and-card");
    } else if (name == "KeyQuestionAsk") {
      Press(game, "Return");
    } else if (name == "Reply") {
      // A card of the hand by the arrows, shown by Return.
      Press(game, "Right");
      Settle();
      Press(game, "Return");
    } else if (name == "EndTurn") {
      EXPECT_EQ(prompt->words, "End Turn | Accuse");
      // End Turn is selected; on the second turn the arrow reaches Accuse.
      if (count > 1) {
        Press(game, "Right");
        Settle();
      }
      Press(game, "Return");
    } else if (name == "PickAccusation") {
      ASSERT_TRUE(PickByKeys(game, name, 3)) << "the accusation's lists did not come";
    } else if (name == "ViriCardPickCard") {
      // The arrow focuses a card of the row, which brings its Confirm.
      ASSERT_TRUE(game.WaitForTargets(name, 30.0, 1.5)) << "the viri card's row did not come";
      Press(game, "Right");
    } else if (name == "ViriCardPickPlayer") {
      // The arrow goes down the strip to a seat, which picks it.
      ASSERT_TRUE(game.WaitForTargets(name, 30.0, 1.5)) << "the seats to ask did not come";
      Press(game, "Down");
    } else if (name == "ViriCardChoice" || name == "ViriCardReady" || name == "Score" ||
               name == "GameScore") {
      // A viri card's Confirm or room on the board (the cursor comes up on
      // the lit room nearest the token), its Ready, the score's first button.
      Press(game, "Return");
    } else if (name != "ViriSheet") {
      // The sheet's mode lines tell what it shows; anything else waits for
      // an answer this player does not know.
      game.Picture(std::to_string(step) + "-unexpected");
      FAIL() << "an unexpected prompt: " << name << ": " << prompt->words;
    }
  }
  ASSERT_TRUE(quitChosen) << "the match did not reach the main menu";
  const auto code = game.WaitForExit(kQuitSeconds);
  ASSERT_TRUE(code.has_value()) << "Quit did not end the program; the log ends:\n" << game.LogTail();
  EXPECT_EQ(*code, 0) << game.LogTail();
  EXPECT_EQ(game.CountLines("Quit chosen on the main menu"), 1);
  // Every step of the human's turn came by the keys.
  for (const char* wanted :
       {"Roll", "Move", "PickSuggestion", "KeyQuestion", "KeyQuestionCard", "KeyQuestionAsk", "EndTurn", "PickAccusation", "Score"})
    EXPECT_GE(seen[wanted], 1) << wanted << " never showed";
  EXPECT_GE(seen["EndTurn"], 2) << "the first turn was not ended by its key";
  EXPECT_EQ(game.FirstLineHoldingAny({"[StepWatchdog]"}), std::nullopt);
  EXPECT_EQ(game.FirstLineHoldingAny(Testing::MissingThingLines()), std::nullopt);
}
