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

#include <algorithm>
#include <chrono>
#include <cstdlib>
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

// A seeded quick game of three seats whose first turn is seat 0's: the
// seeded dice bring the human a viri card's choice in the first round and a
// room (a suggestion) on its first turn. The software renderer's frames
// are slow: every third is drawn.
const std::vector<std::string> kMatch = {"-skipPrivacyFlow", "-timeScale",   "10",           "-renderEvery",      "3",
                                         "-stepTimeLimit", "60",         "--quick-game",      "trigger=FirstTurn",
                                         "seed=5",       "mode=ViriCards", "players=3"};
// Boot, the quick game's own computer matches and the board's load on the
// software renderer take a while on a loaded machine.
constexpr double kFirstPromptSeconds = 240.0;
// The computers' turns between two of the human's prompts.
constexpr double kPromptSeconds = 240.0;
constexpr double kQuitSeconds = 30.0;
// Input after a prompt shows: its view's fade-in and a few slow frames.
constexpr auto kSettle = std::chrono::milliseconds(700);
// No match of three seats takes more prompts than this.
constexpr int kMostPrompts = 400;

void Settle() { std::this_thread::sleep_for(kSettle); }

// Taps the buttons one after another, each once its look has come.
void Taps(GameWindow& game, const std::vector<std::string>& buttons) {
  for (const std::string& button : buttons) {
    game.PadTap(button);
    Settle();
  }
}

// How long a picker's list takes to come, and to stay put before it is
// answered (it slides in over a few slow frames).
constexpr double kListSeconds = 30.0;
constexpr double kListSettleSeconds = 1.5;

// A card of each category's list, each once the list has come and settled
// (the d-pad focuses its first card, south takes it), then the north
// button submits. False when a list never came.
bool PickByPad(GameWindow& game, const std::string& picker, int categories) {
  std::optional<std::size_t> after;
  for (int i = 0; i < categories; ++i) {
    const auto list = game.WaitForTargets(picker, kListSeconds, kListSettleSeconds, after);
    if (!list) return false;
    after = list->index + 1;
    Taps(game, {"dpdown", "a"});
  }
  game.WaitForTargets(picker, kListSeconds, kListSettleSeconds, after);
  Taps(game, {"y"});
  return true;
}

// The roll banner's gamepad glyph (the south button, green) stands left of
// its words; without it the banner is red there.
bool ShowsThePadsRollGlyph(const Engine::Texture2D& picture) {
  const Engine::Color32 glyph = GameWindow::PixelAt(picture, 425, 935);
  return glyph.g > glyph.r + 20 && glyph.g > glyph.b;
}

// The banner slides in over a few frames, which are slow when several games
// share the machine: the glyph must show within a few seconds of the prompt.
constexpr int kGlyphLooks = 8;
bool RollGlyphComes(GameWindow& game, const std::string& step) {
  for (int look = 0; look < kGlyphLooks; ++look) {
    const auto picture = game.Picture(step + "-glyph-" + std::to_string(look));
    if (picture && ShowsThePadsRollGlyph(*picture)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
  }
  return false;
}

// The viri cards' choices: a room on the board or a card's Confirm, a card
// of a row, a seat on the strip.
int ViriChoices(std::map<std::string, int>& seen) {
  return seen["ViriCardChoice"] + seen["ViriCardPickCard"] + seen["ViriCardPickPlayer"];
}

// The viri card's room pick on the board.
constexpr const char* kLocationPromptWords = "Choose a room to move to";

// The human accuses (most likely wrongly, which ends a single-player
// match) at the end of a turn once a viri card has had their choice, or at
// the latest at this turn's end.
constexpr int kLatestAccusingTurn = 5;

}  // namespace

TEST(VeskoPadMatch, AViriCardsMatchPlayedByGamepadFromItsFirstRollToTheMainMenu) {
  Testing::GameWindowOptions options;
  options.executable = VESKO_EXECUTABLE;
  options.name = "VeskoPadMatch/ViriCards_1920x1080";
  options.width = 1920;
  options.height = 1080;
  options.arguments = kMatch;
  // Another seed, to find one that brings the same moments after a change
  // to what the dice or the deck do.
  if (const char* seed = std::getenv("VESKO_PAD_MATCH_SEED"))
    std::replace(options.arguments.begin(), options.arguments.end(), std::string("seed=5"), "seed=" + std::string(seed));
  VESKO_START_GAME_WINDOW(game, options);

  std::map<std::string, int> seen;
  bool accused = false;
  bool finished = false;
  int step = 0;
  for (int i = 0; i < kMostPrompts && !finished; ++i) {
    const auto prompt = game.WaitForPrompt(i == 0 ? kFirstPromptSeconds : kPromptSeconds);
    if (!prompt) game.Picture(std::to_string(step + 1) + "-no-prompt");
    ASSERT_TRUE(prompt.has_value()) << "no prompt came after " << step << " steps";
    const std::string& name = prompt->name;
    ++seen[name];
    std::cout << "[  PROMPT  ] " << game.SecondsSinceStart() << " s " << name << ": " << prompt->words << std::endl;
    if (const auto stuck = game.FirstLineHoldingAny({"[StepWatchdog]"})) FAIL() << *stuck;
    Settle();
    const auto picture = game.Picture(std::to_string(++step) + "-" + name);
    if (name == "Title") {
      game.PadTap("a");
    } else if (name == "MainMenu") {
      // The first comes before the quick game's match; the second after it:
      // Play is selected, the d-pad goes down to Quit.
      if (seen.count("Score") || seen.count("GameScore")) Taps(game, {"dpdown", "dpdown", "a"});
    } else if (name == "QuitPopup") {
      // Its Quit is selected.
      game.PadTap("a");
      finished = true;
    } else if (name == "Roll") {
      if (seen[name] == 1 && !(picture && ShowsThePadsRollGlyph(*picture)))
        EXPECT_TRUE(RollGlyphComes(game, std::to_string(step) + "-Roll")) << "no gamepad glyph on the roll";
      game.PadTap("a");
    } else if (name == "Move") {
      // The cursor comes up on the lit square nearest the token: the south
      // button moves there.
      game.PadTap("a");
    } else if (name == "EndTurn") {
      const bool accuse = !accused && (ViriChoices(seen) > 0 || seen[name] >= kLatestAccusingTurn);
      // End Turn is selected; the d-pad reaches Accuse.
      if (accuse) Taps(game, {"dpright", "a"});
      else game.PadTap("a");
    } else if (name == "PickSuggestion") {
      // The suspect, then the weapon (the room is the one stood in), then
      // the north button submits.
      ASSERT_TRUE(PickByPad(game, name, 2)) << "the suggestion's lists did not come";
    } else if (name == "PickAccusation") {
      accused = true;
      ASSERT_TRUE(PickByPad(game, name, 3)) << "the accusation's lists did not come";
    } else if (name == "ViriCardPickCard") {
      // The d-pad focuses a card of the row, which brings its Confirm (the
      // ViriCardChoice prompt, answered below).
      ASSERT_TRUE(game.WaitForTargets(name, kListSeconds, kListSettleSeconds)) << "the viri card's row did not come";
      game.PadTap("dpright");
    } else if (name == "ViriCardPickPlayer") {
      // The d-pad goes down the strip to the first seat that may be asked,
      // which picks it.
      ASSERT_TRUE(game.WaitForTargets(name, kListSeconds, kListSettleSeconds)) << "the seats to ask did not come";
      game.PadTap("dpdown");
    } else if (name == "ViriCardChoice" && prompt->words == kLocationPromptWords) {
      // The cursor comes up on the lit room nearest the token: south picks it.
      game.PadTap("a");
    } else if (name == "Reply" || name == "ViriCardChoice") {
      // The first card or seat that may be picked, then confirmed.
      Taps(game, {"dpright", "a"});
      if (name == "ViriCardChoice") game.PadTap("a");
    } else if (name == "ViriCardReady" || name == "ConfirmReady" || name == "KeyQuestion" || name == "Score" ||
               name == "GameScore" || name == "CaseFileProgress") {
      game.PadTap("a");
    }
  }
  ASSERT_TRUE(finished) << "the match did not come back to the main menu";
  const auto code = game.WaitForExit(kQuitSeconds);
  ASSERT_TRUE(code.has_value()) << "Quit did not end the program; the log ends:\n" << game.LogTail();
  EXPECT_EQ(*code, 0);
  for (const char* name : {"Roll", "Move", "EndTurn", "PickAccusation", "Score"})
    EXPECT_GE(seen[name], 1) << "the match never asked for " << name;
  EXPECT_GE(ViriChoices(seen), 1) << "the match never asked for a viri card's choice";
  EXPECT_EQ(game.FirstLineHoldingAny({"[StepWatchdog]"}), std::nullopt);
  EXPECT_EQ(game.FirstLineHoldingAny(Testing::MissingThingLines()), std::nullopt);
}
