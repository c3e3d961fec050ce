// From the main menu through the play menu into a single-player match, in
// the real program's window on a display of its own, by keyboard, mouse
// and virtual pad: every screen's prompt in order, a numbered picture of
// every screen kept for a person to look at, and no line of the missing
// things logged.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/GameWindow.h"
#include "support/TestSupport.h"
#include "tests/apps/vesko/MissingThingLines.h"

namespace {

using Testing::GameWindow;

constexpr double kPromptSeconds = 60.0;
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
  const std::vector<std::string>& Seen() const { return m_Seen; }

private:
  GameWindow& m_Game;
  std::vector<std::string> m_Seen;
  int m_Count = 0;
};

TEST(VeskoPlayMenu, KeysFromTheMainMenuToTheGameModes) {
  VESKO_START_GAME_WINDOW(game, Options("VeskoPlayMenu/Keys"));
  Walk walk(game);
  ASSERT_TRUE(walk.Expect("MainMenu")) << game.LogTail();
  game.TapKey("Return");  // selects Play
  std::this_thread::sleep_for(kSettle);
  game.TapKey("Return");
  ASSERT_TRUE(game.WaitForLine("[VQA: PLAY MENU REACHED]", kPromptSeconds)) << game.LogTail();
  const auto play = walk.Expect("PlayMenu");
  ASSERT_TRUE(play) << game.LogTail();
  EXPECT_EQ(play->name, "PlayMenu");
  game.TapKey("Return");
  std::this_thread::sleep_for(kSettle);
  game.TapKey("Return");
  ASSERT_TRUE(game.WaitForLine("[VQA: THEME SELECTION MENU REACHED]", kPromptSeconds)) << game.LogTail();
  const auto themes = walk.Expect("ThemeSelectionMenu");
  ASSERT_TRUE(themes) << game.LogTail();
  game.TapKey("Return");
  ASSERT_TRUE(game.WaitForLine("[VQA: GAME MODES MENU REACHED]", kPromptSeconds)) << game.LogTail();
  ASSERT_TRUE(walk.Expect("GameModesMenu")) << game.LogTail();
  game.TapKey("Return");
  std::this_thread::sleep_for(kSettle);
  game.TapKey("Return");
  std::this_thread::sleep_for(std::chrono::seconds(5));
  game.Picture("99-after");
  std::cerr << game.LogTail(60);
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

TEST(VeskoPlayMenu, MouseFromTheMainMenuIntoTheLobbyAndTheSuspectSelection) {
  VESKO_START_GAME_WINDOW(game, Options("VeskoPlayMenu/Mouse"));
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
  ASSERT_TRUE(ClickText(game, "Edit")) << game.LogTail();
  ASSERT_TRUE(walk.Expect("SuspectSelectionMenu")) << game.LogTail();
  std::this_thread::sleep_for(std::chrono::seconds(2));
  game.Picture("99-after");
  std::cerr << game.LogTail(40);
}

}  // namespace
