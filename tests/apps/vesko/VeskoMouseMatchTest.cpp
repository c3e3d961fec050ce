// A person plays with the mouse alone: the real program in a window of its
// own, driven from outside by X pointer events only. The program says what
// waits for the player ("[VQA: PROMPT <Name>] ...") and where its controls
// are ("[VQA: TARGETS <Name>] label=x,y ..."); the test clicks those
// places, drags the dice, and follows a seeded Classic match of three seats
// from seat 0's first roll to the score screen and back to the main menu.
// Seat 0 moves (a room first), suggests when it stands in a room, then
// accuses at once; the computers play the match out and seat 0 answers
// their suggestions by clicking a card. No step may stall (the step
// watchdog) and no lookup may fail. A picture of each step stays under the
// build folder. A second test opens, zooms and marks the viri sheet by
// mouse at two window sizes.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "MissingThingLines.h"
#include "engine/assets/Texture2D.h"
#include "GameWindowSupport.h"
#include "support/GameWindow.h"

namespace {

using Testing::GameWindow;
using Testing::WindowRect;

// The clock runs this much faster than real time.
constexpr const char* kTimeScale = "10";
// Match seconds a step of the presentation may take before the watchdog
// names it: the steps that wait for the player's click count too, and the
// test answers each within a few real seconds (tens of match seconds).
constexpr const char* kStepTimeLimit = "300";
constexpr const char* kSeed = "7";
// Boot, the quick game's computer start and the board scene on the software
// renderer on a loaded machine.
constexpr double kFirstPromptSeconds = 180.0;
// Between two prompts: computer turns at the raised clock.
constexpr double kPromptSeconds = 120.0;
constexpr double kTargetsSeconds = 20.0;
// A picker's next list after a pick.
constexpr double kListSeconds = 8.0;
// The whole match, bounded.
constexpr double kMatchSeconds = 540.0;
constexpr int kMaxPrompts = 200;

const std::vector<std::string>& FaultLines() {
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> all = Testing::MissingThingLines();
    all.push_back("[StepWatchdog]");
    return all;
  }();
  return lines;
}

// A drag from the target upwards, released while moving: a throw.
void ThrowDice(GameWindow& game, int x, int y) {
  game.MoveMouse(x, y);
  game.MouseDown();
  for (int step = 1; step <= 6; ++step) game.MoveMouse(x + step * 6, y - step * 35);
  game.MouseUp();
}

void ClickTarget(GameWindow& game, const GameWindow::Target& target) { game.Click(target.x, target.y); }

bool IsButtonLabel(const std::string& label) { return label == "Submit" || label == "Cancel"; }

std::string Padded(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

class MousePlayer {
public:
  explicit MousePlayer(GameWindow& game) : m_Game(game) {}

  // Plays prompts until the main menu shows again after the score; false
  // (with a failure) when something does not come.
  bool PlayMatch() {
    const auto started = std::chrono::steady_clock::now();
    for (int n = 0; n < kMaxPrompts; ++n) {
      if (std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() > kMatchSeconds) {
        ADD_FAILURE() << "the match did not end in " << kMatchSeconds << " s; prompts seen: " << Seen();
        return false;
      }
      if (!NoFault()) return false;
      const auto prompt = m_Game.WaitForPrompt(m_Steps == 0 ? kFirstPromptSeconds : kPromptSeconds);
      if (!prompt) {
        ADD_FAILURE() << "no prompt came after " << Seen();
        return false;
      }
      // The sheet's own modes come and go beside the match's prompts.
      if (prompt->name == "ViriSheet") continue;
      m_Names.push_back(prompt->name);
      const std::string step = Padded(++m_Steps) + "-" + prompt->name;
      if (prompt->name == "Title") {
        m_Game.Picture(step);
        Testing::ClickTitleStart(m_Game, prompt->words);
        continue;
      }
      if (prompt->name == "MainMenu") {
        m_Game.Picture(step);
        if (m_ScoreSeen) return true;
        continue;  // the quick game starts from the menu by itself
      }
      if (!Answer(*prompt, step)) return false;
    }
    ADD_FAILURE() << "more than " << kMaxPrompts << " prompts: " << Seen();
    return false;
  }

  bool NoFault() {
    if (const auto fault = m_Game.FirstLineHoldingAny(FaultLines())) {
      ADD_FAILURE() << "the log has: " << *fault << "\nafter " << Seen();
      return false;
    }
    return true;
  }

  std::string Seen() const {
    std::string seen;
    for (const std::string& name : m_Names) seen += name + " ";
    return seen;
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (const std::string& seen : m_Names) n += seen == name;
    return n;
  }
  bool Accused() const { return m_Accused; }

private:
  std::optional<GameWindow::TargetsLine> Targets(const std::string& name,
                                                 std::optional<std::size_t> after = std::nullopt) {
    auto line = m_Game.WaitForTargets(name, kTargetsSeconds, 0.6, after);
    if (!line) {
      ADD_FAILURE() << "the " << name << " prompt gives no targets";
      m_Game.Picture(Padded(m_Steps) + "-no-targets-" + name);
    }
    else if (line->targets.empty()) ADD_FAILURE() << "the " << name << " prompt has no control to click";
    if (line && line->targets.empty()) return std::nullopt;
    return line;
  }

  bool Answer(const GameWindow::Prompt& prompt, const std::string& step) {
    const std::string& name = prompt.name;
    auto line = Targets(name);
    if (!line) return false;
    m_Game.Picture(step);
    if (name == "Roll") {
      const auto* dice = line->Find("Dice");
      if (!dice) {
        ADD_FAILURE() << "the roll gives no dice to grab";
        return false;
      }
      ThrowDice(m_Game, dice->x, dice->y);
      if (!m_Game.WaitForLine("[VQA: RESULT Roll]", kPromptSeconds)) {
        ADD_FAILURE() << "a throw by the mouse brought no roll";
        return false;
      }
      m_Game.Picture(step + "-result");
      return true;
    }
    if (name == "Move") {
      // The rooms come first.
      ClickTarget(m_Game, line->targets.front());
      return true;
    }
    if (name == "PickSuggestion" || name == "PickAccusation") return Pick(name, *line, step);
    if (name == "EndTurn") {
      const auto* choice = line->Find(m_Accused ? "EndTurn" : "Accuse");
      if (!choice) {
        ADD_FAILURE() << "the turn's end has no " << (m_Accused ? "EndTurn" : "Accuse");
        return false;
      }
      ClickTarget(m_Game, *choice);
      return true;
    }
    if (name == "Score" || name == "GameScore") m_ScoreSeen = true;
    // A reply's cards, a ready, the score's buttons: the first answers.
    ClickTarget(m_Game, line->targets.front());
    return true;
  }

  // One option per category, each list as it comes, then Submit. When a
  // list stays after a click (the option took none), the next option is
  // tried; when the list stays after a pick (the picker does not move on by
  // itself), the next category's slot of the preview.
  bool Pick(const std::string& name, GameWindow::TargetsLine line, const std::string& step) {
    // The lists met so far, by their first option: the one on show is the
    // category's index.
    std::vector<std::string> lists;
    std::size_t tried = 0;
    bool pickedHere = false;
    const auto optionsOf = [](const GameWindow::TargetsLine& of) {
      std::vector<std::string> options;
      for (const auto& target : of.targets)
        if (!IsButtonLabel(target.label) && target.label.rfind("Slot", 0) != 0) options.push_back(target.label);
      return options;
    };
    for (int clicks = 0; clicks < 40; ++clicks) {
      if (const auto* submit = line.Find("Submit")) {
        m_Game.Picture(step + "-picked");
        ClickTarget(m_Game, *submit);
        if (name == "PickAccusation") m_Accused = true;
        return true;
      }
      const std::vector<std::string> options = optionsOf(line);
      if (!options.empty() && std::find(lists.begin(), lists.end(), options.front()) == lists.end()) {
        lists.push_back(options.front());
        tried = 0;
        pickedHere = false;
      }
      bool clickedOption = false;
      if (!pickedHere && tried < options.size()) {
        ClickTarget(m_Game, *line.Find(options[tried++]));
        clickedOption = true;
      } else if (const auto* slot = line.Find("Slot" + std::to_string(lists.size()))) {
        m_Game.Picture(step + "-slot-" + std::to_string(lists.size()));
        ClickTarget(m_Game, *slot);
      } else {
        m_Game.Picture(step + "-stuck");
        ADD_FAILURE() << "the " << name << " picker takes no option and offers no next slot";
        return false;
      }
      auto next = m_Game.WaitForTargets(name, kListSeconds, 0.6, line.index + 1);
      if (!next) continue;
      // The same list again, less the option picked: picked, not moved on.
      const std::vector<std::string> now = optionsOf(*next);
      if (clickedOption)
        for (const std::string& option : now)
          if (std::find(options.begin(), options.end(), option) != options.end()) pickedHere = true;
      line = std::move(*next);
    }
    ADD_FAILURE() << "the " << name << " picker never offered Submit";
    return false;
  }

  GameWindow& m_Game;
  int m_Steps = 0;
  std::vector<std::string> m_Names;
  bool m_Accused = false;
  bool m_ScoreSeen = false;
};

Testing::GameWindowOptions MatchOptions(const std::string& name, int width, int height) {
  Testing::GameWindowOptions options;
  options.executable = VESKO_EXECUTABLE;
  options.name = name;
  options.width = width;
  options.height = height;
  options.virtualGamepad = false;
  options.arguments = {"-skipPrivacyFlow", "-timeScale",     kTimeScale,    "-stepTimeLimit", kStepTimeLimit, "--quick-game",
                       "trigger=FirstTurn", std::string("seed=") + kSeed, "mode=Classic",  "players=3"};
  return options;
}

TEST(VeskoMouseMatch, AClassicMatchPlayedByTheMouseFromTheFirstRollToTheMainMenu) {
  VESKO_START_GAME_WINDOW(game, MatchOptions("VeskoMouseMatch/Classic_1920x1080", 1920, 1080));
  MousePlayer player(game);
  const bool ended = player.PlayMatch();
  EXPECT_TRUE(ended) << "prompts seen: " << player.Seen();
  player.NoFault();
  EXPECT_GE(player.Count("Roll"), 1);
  EXPECT_GE(player.Count("Move"), 1);
  EXPECT_TRUE(player.Accused()) << "seat 0 never accused";
  EXPECT_EQ(game.CountLines("[VQA: GAME FINISHED]"), 1) << game.LogTail();
  std::cout << "[  WINDOW  ] the match by mouse: " << player.Seen() << "in " << game.SecondsSinceStart() << " s\n";
  EXPECT_EQ(game.Stop(), 0) << game.LogTail();
}

// [SECTION] The viri sheet by mouse

struct SheetCase {
  int width;
  int height;
};

std::string SheetCaseName(const SheetCase& c) { return std::to_string(c.width) + "x" + std::to_string(c.height); }

void PrintTo(const SheetCase& c, std::ostream* out) { *out << SheetCaseName(c); }

// The latest targets line of the prompt in the whole log, with its index.
std::optional<GameWindow::TargetsLine> LatestTargets(GameWindow& game, const std::string& name) {
  const std::vector<std::string> lines = game.LinesSince(0);
  const std::string wanted = "[VQA: TARGETS " + name + "]";
  for (std::size_t i = lines.size(); i-- > 0;)
    if (lines[i].find(wanted) != std::string::npos) return GameWindow::TargetsLine{i, GameWindow::ReadTargets(lines[i])};
  return std::nullopt;
}

// A square of the window around a point.
WindowRect Around(const GameWindow& game, int x, int y, int half) {
  const int left = std::max(0, x - half), top = std::max(0, y - half);
  return {left, top, std::min(2 * half, game.Width() - left), std::min(2 * half, game.Height() - top)};
}

const WindowRect WholeWindow(const GameWindow& game) { return {0, 0, game.Width(), game.Height()}; }

// A look that changes more than a few pixels of noise.
constexpr double kSheetChanged = 0.02;
constexpr double kSheetSettleSeconds = 1.0;

struct ModeShown {
  std::string mode;
  std::shared_ptr<Engine::Texture2D> picture;
};

// Clicks the target and waits for the sheet's next mode; the window then
// looks other than before (more than noise).
std::optional<ModeShown> ClickForMode(GameWindow& game, const GameWindow::Target& target, const std::string& name,
                                      const Engine::Texture2D& before) {
  const std::size_t mark = game.Mark();
  game.Click(target.x, target.y);
  const auto line = game.WaitForLineAfter(mark, "[VQA: PROMPT ViriSheet]", kPromptSeconds);
  if (!line) return std::nullopt;
  std::this_thread::sleep_for(std::chrono::duration<double>(kSheetSettleSeconds));
  ModeShown shown{GameWindow::ReadPrompt(*line)->words, game.Picture(name)};
  if (!shown.picture) return std::nullopt;
  EXPECT_GT(GameWindow::ChangedShare(before, *shown.picture, WholeWindow(game)), kSheetChanged)
      << "the window looks the same after the click for " << shown.mode;
  return shown;
}

class VeskoMouseSheet : public ::testing::TestWithParam<SheetCase> {};

TEST_P(VeskoMouseSheet, TheSheetOpensZoomsAndTakesAMarkByMouse) {
  const SheetCase c = GetParam();
  VESKO_START_GAME_WINDOW(game, MatchOptions("VeskoMouseSheet/" + SheetCaseName(c), c.width, c.height));
  const auto title = game.WaitForLine("[VQA: PROMPT Title]", kFirstPromptSeconds);
  ASSERT_TRUE(title.has_value());
  Testing::ClickTitleStart(game, "Press to Start");
  // Seat 0 throws by mouse; while it moves, the sheet shows its overview.
  ASSERT_TRUE(game.WaitForLine("[VQA: PROMPT Roll]", kFirstPromptSeconds));
  const auto roll = game.WaitForTargets("Roll", kTargetsSeconds);
  ASSERT_TRUE(roll.has_value() && roll->Find("Dice"));
  ThrowDice(game, roll->Find("Dice")->x, roll->Find("Dice")->y);
  ASSERT_TRUE(game.WaitForLine("[VQA: PROMPT Move]", kPromptSeconds)) << "the throw brought no move";
  std::this_thread::sleep_for(std::chrono::duration<double>(kSheetSettleSeconds));
  const auto overview = LatestTargets(game, "ViriSheet");
  ASSERT_TRUE(overview.has_value()) << "the sheet gives no targets\n" << game.LogTail();
  const auto* zoom = overview->Find("Zoom");
  ASSERT_NE(zoom, nullptr) << "the sheet has no zoom button on the window\n" << game.LogTail();
  const auto before = game.Picture("1-sheet-overview");
  ASSERT_NE(before, nullptr);

  // Zoom: a new mode and a new look.
  const auto zoomed = ClickForMode(game, *zoom, "2-sheet-zoomed", *before);
  ASSERT_TRUE(zoomed.has_value()) << "a click on the zoom button changes no mode";
  EXPECT_EQ(zoomed->mode, "Edit");

  // The first tool of the sheet's bar, then a cell: the cell shows the
  // tool's mark.
  const auto editing = LatestTargets(game, "ViriSheet");
  ASSERT_TRUE(editing.has_value());
  const GameWindow::Target* tool = editing->Find("Tool0");
  const GameWindow::Target* cell = nullptr;
  for (const auto& target : editing->targets)
    if (target.label.rfind("Cell", 0) == 0) {
      cell = &target;
      break;
    }
  ASSERT_NE(tool, nullptr) << "the zoomed sheet shows no tool";
  ASSERT_NE(cell, nullptr) << "the zoomed sheet shows no cell";
  game.Click(tool->x, tool->y);
  std::this_thread::sleep_for(std::chrono::duration<double>(kSheetSettleSeconds));
  const auto toolPicked = game.Picture("3-tool-picked");
  ASSERT_NE(toolPicked, nullptr);
  game.Click(cell->x, cell->y);
  const WindowRect cellArea = Around(game, cell->x, cell->y, std::max(8, game.Height() / 90));
  const auto markedPicture = game.WaitForPicture(
      "4-cell-marked",
      [&](const Engine::Texture2D& now) { return GameWindow::ChangedShare(*toolPicked, now, cellArea) > 0.1; }, 10.0);
  ASSERT_NE(markedPicture, nullptr);
  EXPECT_GT(GameWindow::ChangedShare(*toolPicked, *markedPicture, cellArea), 0.1) << "the cell shows no mark";

  // The sheet's button shuts it and opens it again.
  const auto marking = LatestTargets(game, "ViriSheet");
  ASSERT_TRUE(marking.has_value() && marking->Find("Open"));
  const auto shut = ClickForMode(game, *marking->Find("Open"), "6-sheet-shut", *markedPicture);
  ASSERT_TRUE(shut.has_value()) << "a click on the sheet's button does not shut it";
  EXPECT_EQ(shut->mode, "Hide");
  const auto hidden = LatestTargets(game, "ViriSheet");
  ASSERT_TRUE(hidden.has_value() && hidden->Find("Open"));
  const auto open = ClickForMode(game, *hidden->Find("Open"), "7-sheet-open", *shut->picture);
  ASSERT_TRUE(open.has_value()) << "a click on the sheet's button does not open it";
  EXPECT_NE(open->mode, "Hide");
  EXPECT_FALSE(game.FirstLineHoldingAny(FaultLines()).has_value()) << *game.FirstLineHoldingAny(FaultLines());
  EXPECT_EQ(game.Stop(), 0) << game.LogTail();
}

INSTANTIATE_TEST_SUITE_P(TwoSizes, VeskoMouseSheet, ::testing::Values(SheetCase{1920, 1080}, SheetCase{1280, 720}),
                         [](const ::testing::TestParamInfo<SheetCase>& info) { return SheetCaseName(info.param); });

}  // namespace
