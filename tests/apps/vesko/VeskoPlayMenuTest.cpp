// From the main menu through the play menu into a single-player match, in
// the real program's window on a display of its own, by keyboard, mouse
// and virtual pad: every screen's prompt in order, a numbered picture of
// every screen kept for a person to look at, and no line of the missing
// things logged.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/GameWindow.h"
#include "support/TestSupport.h"
#include "tests/apps/vesko/MissingThingLines.h"

namespace {

using Testing::GameWindow;

constexpr double kPromptSeconds = 60.0;
constexpr double kMatchSeconds = 180.0;
constexpr auto kSettle = std::chrono::milliseconds(700);

Testing::GameWindowOptions Options(const std::string& name) {
  Testing::GameWindowOptions options;
  options.executable = VESKO_EXECUTABLE;
  options.name = name;
  options.arguments = {"-skipTitleWait", "-skipPrivacyFlow"};
  return options;
}

// Waits for the screen's prompt, lets it settle and keeps its numbered picture.
class Walk {
public:
  explicit Walk(GameWindow& game) : m_Game(game) {}

  std::optional<GameWindow::Prompt> Expect(const std::string& name) {
    const auto prompt = m_Game.WaitForPrompt(kPromptSeconds);
    if (!prompt) return std::nullopt;
    m_Seen.push_back(prompt->name);
    std::this_thread::sleep_for(kSettle);
    char number[8];
    std::snprintf(number, sizeof number, "%02d-", ++m_Count);
    m_Game.Picture(number + name);
    return prompt;
  }
  // A numbered picture of the screen as it is now, a moment after a change.
  void Shot(const std::string& name) {
    std::this_thread::sleep_for(kSettle);
    char number[8];
    std::snprintf(number, sizeof number, "%02d-", ++m_Count);
    m_Game.Picture(number + name);
  }
  const std::vector<std::string>& Seen() const { return m_Seen; }

private:
  GameWindow& m_Game;
  std::vector<std::string> m_Seen;
  int m_Count = 0;
};

// The keyboard's or the virtual pad's press of an action.
enum class Action { Submit, Down };
void Do(GameWindow& game, bool pad, Action action) {
  static const char* keys[] = {"Return", "Down"};
  static const char* buttons[] = {"a", "dpdown"};
  if (pad)
    game.PadTap(buttons[static_cast<int>(action)]);
  else
    game.TapKey(keys[static_cast<int>(action)]);
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
}

// The first key or pad press on a screen selects its default control; the
// next submits it.
void SelectAndSubmit(GameWindow& game, bool pad) {
  if (!pad) Do(game, pad, Action::Submit);
  Do(game, pad, Action::Submit);
}

class VeskoPlayMenuByInput : public ::testing::TestWithParam<bool> {};

TEST_P(VeskoPlayMenuByInput, FromTheMainMenuThroughTheScreensIntoTheLobby) {
  const bool pad = GetParam();
  VESKO_START_GAME_WINDOW(game, Options(pad ? "VeskoPlayMenu/Pad" : "VeskoPlayMenu/Keys"));
  Walk walk(game);
  ASSERT_TRUE(walk.Expect("MainMenu")) << game.LogTail();
  if (pad) Do(game, pad, Action::Down);  // the pad becomes the control scheme
  SelectAndSubmit(game, pad);
  const auto play = walk.Expect("PlayMenu");
  ASSERT_TRUE(play) << game.LogTail();
  EXPECT_EQ(play->name, "PlayMenu");
  SelectAndSubmit(game, pad);
  ASSERT_TRUE(game.WaitForLine("[VQA: THEME SELECTION MENU REACHED]", kPromptSeconds)) << game.LogTail();
  const auto themes = walk.Expect("ThemeSelectionMenu");
  ASSERT_TRUE(themes) << game.LogTail();
  EXPECT_EQ(themes->words.rfind("Harrowmere | Saltmarsh", 0), 0u) << themes->words;
  Do(game, pad, Action::Submit);  // the first card is selected
  ASSERT_TRUE(game.WaitForLine("[VQA: GAME MODES MENU REACHED]", kPromptSeconds)) << game.LogTail();
  ASSERT_TRUE(walk.Expect("GameModesMenu")) << game.LogTail();
  SelectAndSubmit(game, pad);
  ASSERT_TRUE(walk.Expect("LobbyMenu")) << game.LogTail();
  walk.Shot("LobbyMenu-settled");
  for (const std::string& line : Testing::MissingThingLines()) EXPECT_EQ(game.CountLines(line), 0) << line;
  const std::vector<std::string> expected = {"MainMenu", "PlayMenu", "ThemeSelectionMenu", "GameModesMenu",
                                             "LobbyMenu"};
  EXPECT_EQ(walk.Seen(), expected);
}

INSTANTIATE_TEST_SUITE_P(Input, VeskoPlayMenuByInput, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Pad" : "Keys"); });

// Escape over the board opens the in-game settings (a second Escape would
// close them again: each try waits long enough for the screen).
bool OpenSettings(GameWindow& game) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    game.TapKey("Escape");
    if (game.WaitForLine("[VQA: PROMPT Settings]", 8.0)) return true;
  }
  return false;
}

// Clicks the middle of the first text of the open menus that reads text.
bool ClickText(GameWindow& game, const std::string& text) {
  const auto menus = game.Menus();
  if (!menus) return false;
  const auto rect = GameWindow::FindInMenus(*menus, text);
  if (!rect) return false;
  game.Click(rect->x + rect->width / 2, rect->y + rect->height / 2);
  return true;
}

TEST(VeskoPlayMenu, MouseFromLaunchToASinglePlayerMatchAndBack) {
  auto options = Options("VeskoPlayMenu/Mouse");
  options.arguments.insert(options.arguments.end(), {"-debugKeys", "-timeScale", "10"});
  VESKO_START_GAME_WINDOW(game, options);
  const std::filesystem::path save = std::filesystem::path(game.RunFolder()) / "data/SaveGames/auto_SinglePlayer.vz2";
  Walk walk(game);
  ASSERT_TRUE(walk.Expect("MainMenu")) << game.LogTail();
  ASSERT_TRUE(ClickText(game, "Play")) << game.LogTail();
  ASSERT_TRUE(walk.Expect("PlayMenu")) << game.LogTail();
  ASSERT_TRUE(ClickText(game, "Single Player")) << game.LogTail();
  ASSERT_TRUE(walk.Expect("ThemeSelectionMenu")) << game.LogTail();
  ASSERT_TRUE(ClickText(game, "Harrowmere")) << game.LogTail();
  ASSERT_TRUE(walk.Expect("GameModesMenu")) << game.LogTail();
  ASSERT_TRUE(ClickText(game, "Classic")) << game.LogTail();
  ASSERT_TRUE(walk.Expect("LobbyMenu")) << game.LogTail();
  // A computer seat out and in again.
  ASSERT_TRUE(ClickText(game, "Remove")) << game.LogTail();
  walk.Shot("LobbyMenu-seat-removed");
  ASSERT_TRUE(ClickText(game, "Add Computer")) << game.LogTail();
  walk.Shot("LobbyMenu-computer-added");
  // The own seat: a suspect of the other theme and its second token.
  ASSERT_TRUE(ClickText(game, "Edit")) << game.LogTail();
  ASSERT_TRUE(walk.Expect("SuspectSelectionMenu")) << game.LogTail();
  const std::size_t picked = game.Mark();
  ASSERT_TRUE(ClickText(game, "Imogen Sallow")) << game.LogTail();
  ASSERT_TRUE(game.WaitForLineAfter(picked, "Setting vm' suspect id to Harrowmere_Sallow", 20)) << game.LogTail();
  std::this_thread::sleep_for(kSettle);
  walk.Shot("SuspectSelectionMenu-picked");
  ASSERT_TRUE(ClickText(game, "Back")) << game.LogTail();
  ASSERT_TRUE(walk.Expect("LobbyMenu")) << game.LogTail();
  ASSERT_TRUE(ClickText(game, "Start Game")) << game.LogTail();
  ASSERT_TRUE(game.WaitForLine("[VQA: LOADING DONE]", kMatchSeconds)) << game.LogTail();
  walk.Shot("Board");
  EXPECT_TRUE(std::filesystem::exists(save)) << "the unfinished match is kept as its autosave";

  // The in-game settings' quit, its popup, the main menu.
  ASSERT_TRUE(OpenSettings(game)) << game.LogTail();
  walk.Shot("Settings");
  ASSERT_TRUE(ClickText(game, "QuitButton")) << game.LogTail();
  walk.Shot("QuitPopup");
  ASSERT_TRUE(ClickText(game, "Quit")) << game.LogTail();
  ASSERT_TRUE(game.WaitForLine("[VQA: PROMPT MainMenu]", kPromptSeconds)) << game.LogTail();
  walk.Shot("MainMenu-after-quit");

  // Single player again offers the match; resuming it loads it.
  ASSERT_TRUE(ClickText(game, "Play")) << game.LogTail();
  ASSERT_TRUE(game.WaitForLine("[VQA: PROMPT PlayMenu]", kPromptSeconds)) << game.LogTail();
  std::this_thread::sleep_for(kSettle);
  ASSERT_TRUE(ClickText(game, "Single Player")) << game.LogTail();
  std::this_thread::sleep_for(kSettle);
  const auto offered = game.Menus();
  ASSERT_TRUE(offered && offered->find("ResumeGamePopup") != std::string::npos) << game.LogTail();
  walk.Shot("ResumeGamePopup");
  const std::size_t resumed = game.Mark();
  ASSERT_TRUE(ClickText(game, "Harrowmere")) << game.LogTail();
  ASSERT_TRUE(game.WaitForLineAfter(resumed, "[VQA: PROMPT ViriSheet]", kMatchSeconds)) << game.LogTail();
  walk.Shot("Board-resumed");

  // A win by the debug accusation key, the score screen, the main menu; the
  // autosave is gone.
  // The own turn is played by keys to its accusation (a roll, a move, a
  // suggestion of the first cards, Accuse), where F1 accuses with the
  // envelope's cards; a card is shown when asked and readiness confirmed.
  bool score = false;
  for (int i = 0; i < 80 && !score; ++i) {
    const auto prompt = game.WaitForPrompt(kMatchSeconds);
    ASSERT_TRUE(prompt) << game.LogTail();
    const std::string& name = prompt->name;
    if (name != "ViriSheet") std::this_thread::sleep_for(kSettle);
    if (name == "Score") {
      score = true;
    } else if (name == "Reply") {
      game.TapKey("Right");
      std::this_thread::sleep_for(kSettle);
      game.TapKey("Return");
    } else if (name == "ConfirmReady" || name == "Roll") {
      game.TapKey("space");
    } else if (name == "Move") {
      game.TapKey("Right");
      std::this_thread::sleep_for(kSettle);
      game.TapKey("Return");
    } else if (name == "PickSuggestion") {
      std::optional<std::size_t> after;
      for (int category = 0; category < 2; ++category) {
        const auto list = game.WaitForTargets(name, 30.0, 1.5, after);
        ASSERT_TRUE(list) << game.LogTail();
        after = list->index + 1;
        game.TapKey("Down");
        std::this_thread::sleep_for(kSettle);
        game.TapKey("Return");
      }
      game.WaitForTargets(name, 30.0, 1.5, after);
      game.TapKey("s");
    } else if (name == "EndTurn") {
      game.TapKey("Right");
      std::this_thread::sleep_for(kSettle);
      game.TapKey("Return");
    } else if (name == "PickAccusation") {
      game.TapKey("F1");
    }
  }
  ASSERT_TRUE(score) << game.LogTail();
  walk.Shot("Score");
  const std::size_t left = game.Mark();
  for (int attempt = 0; attempt < 10 && !game.WaitForLineAfter(left, "[VQA: PROMPT MainMenu]", 6.0); ++attempt)
    game.TapKey("Return");
  ASSERT_TRUE(game.WaitForLineAfter(left, "[VQA: PROMPT MainMenu]", kPromptSeconds)) << game.LogTail();
  walk.Shot("MainMenu-after-win");
  EXPECT_FALSE(std::filesystem::exists(save)) << "the won match's autosave is gone";
  for (const std::string& line : Testing::MissingThingLines()) EXPECT_EQ(game.CountLines(line), 0) << line;
  const std::vector<std::string> expected = {"MainMenu", "PlayMenu", "ThemeSelectionMenu", "GameModesMenu",
                                             "LobbyMenu", "SuspectSelectionMenu", "LobbyMenu"};
  ASSERT_GE(walk.Seen().size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(walk.Seen().begin(), walk.Seen().begin() + expected.size()), expected);
}

TEST(VeskoPlayMenu, TheRoomFilterOpenedByTheDevelopmentFlagShowsItsThemePageAndBackOpensTheMainMenu) {
  auto options = Options("VeskoPlayMenu/RoomFilter");
  options.arguments.insert(options.arguments.end(), {"--open-menu", "RoomFilterMenu"});
  VESKO_START_GAME_WINDOW(game, options);
  ASSERT_TRUE(game.WaitForLine("[VQA: PROMPT RoomFilterMenu]", kPromptSeconds)) << game.LogTail();
  std::this_thread::sleep_for(kSettle);
  const auto shown = game.Menus();
  ASSERT_TRUE(shown);
  EXPECT_TRUE(GameWindow::FindInMenus(*shown, "Harrowmere")) << "the theme page's cards: " << *shown;
  ASSERT_NE(game.Picture("room-filter-theme-page"), nullptr);
  const std::size_t mark = game.Mark();
  ASSERT_TRUE(ClickText(game, "Back")) << game.LogTail();
  ASSERT_TRUE(game.WaitForLineAfter(mark, "[VQA: MAIN MENU REACHED]", kPromptSeconds)) << game.LogTail();
  for (const std::string& line : Testing::MissingThingLines()) EXPECT_EQ(game.CountLines(line), 0) << line;
}

}  // namespace
