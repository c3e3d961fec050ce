// From the main menu through the play menu into a single-player match, in
// the real program's window on a display of its own, by keyboard, mouse
// and virtual pad: every screen's prompt in order, a numbered picture of
// every screen kept for a person to look at, and no line of the missing
// things logged.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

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
enum class Action { Submit, Down, Up, Left, Right, Menu };
void Do(GameWindow& game, bool pad, Action action) {
  static const char* keys[] = {"Return", "Down", "Up", "Left", "Right", "Escape"};
  static const char* buttons[] = {"a", "dpdown", "dpup", "dpleft", "dpright", "start"};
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

struct Control {
  std::string name;
  std::string label;
  double x = 0, y = 0;
  bool selected = false;
};

// The controls of the menu that takes input.
std::vector<Control> ActiveControls(GameWindow& game) {
  std::vector<Control> controls;
  const auto dump = game.Menus();
  if (!dump) return controls;
  const nlohmann::json menus = nlohmann::json::parse(*dump, nullptr, false);
  if (menus.is_discarded()) return controls;
  for (const auto& menu : menus.value("menus", nlohmann::json::array())) {
    if (!menu.value("active", false)) continue;
    for (const auto& c : menu.value("controls", nlohmann::json::array())) {
      if (!c.value("interactable", false)) continue;
      controls.push_back({c.value("name", ""), c.value("label", ""), c.value("x", 0) + c.value("w", 0) / 2.0,
                          c.value("y", 0) + c.value("h", 0) / 2.0, c.value("selected", false)});
    }
  }
  return controls;
}

// Moves the focus, as a person does, towards the first control named or
// labelled `target` until it holds it. False when it never does.
bool FocusOn(GameWindow& game, bool pad, const std::string& target) {
  // A move that left the focus where it was (left and right step a slider)
  // is tried along the other axis next.
  std::string lastFocused;
  bool lastAcross = false;
  for (int step = 0; step < 16; ++step) {
    const std::vector<Control> controls = ActiveControls(game);
    const Control* wanted = nullptr;
    const Control* focused = nullptr;
    for (const Control& c : controls) {
      // A seat's control is named with the seat's number after its own name.
      const bool named = c.name.rfind(target, 0) == 0 &&
                         c.name.find_first_not_of("0123456789", target.size()) == std::string::npos;
      if (!wanted && (named || c.label == target)) wanted = &c;
      if (c.selected) focused = &c;
    }
    if (!wanted) {
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
      continue;
    }
    if (focused == wanted) return true;
    if (step == 15) break;
    if (!focused) {
      Do(game, pad, Action::Down);
      continue;
    }
    const double dx = wanted->x - focused->x;
    const double dy = wanted->y - focused->y;
    bool across = std::abs(dx) > std::abs(dy);
    if (focused->name == lastFocused && dx != 0.0 && dy != 0.0) across = !lastAcross;
    lastFocused = focused->name;
    lastAcross = across;
    if (across)
      Do(game, pad, dx > 0 ? Action::Right : Action::Left);
    else
      Do(game, pad, dy > 0 ? Action::Down : Action::Up);
  }
  std::cout << "[  FOCUS   ] " << target << " never took the focus among:";
  for (const Control& c : ActiveControls(game))
    std::cout << " " << c.name << "/" << c.label << (c.selected ? "*" : "") << "@" << c.x << "," << c.y;
  std::cout << std::endl;
  return false;
}

// A first arrow where nothing has the focus gives it to the screen's default.
void EnsureFocus(GameWindow& game, bool pad) {
  for (int step = 0; step < 3; ++step) {
    const std::vector<Control> controls = ActiveControls(game);
    if (std::any_of(controls.begin(), controls.end(), [](const Control& c) { return c.selected; })) return;
    Do(game, pad, Action::Right);
  }
}

bool Press(GameWindow& game, bool pad, const std::string& target) {
  if (!FocusOn(game, pad, target)) return false;
  Do(game, pad, Action::Submit);
  return true;
}

// The lobby's prompt once its seat count reads `seats`.
bool WaitForLobbySeats(GameWindow& game, std::size_t mark, const std::string& seats) {
  return game.WaitForLineAfter(mark, "[VQA: PROMPT LobbyMenu]", kPromptSeconds) &&
         [&] {
           for (int i = 0; i < 40; ++i) {
             for (const std::string& line : game.LinesSince(mark))
               if (line.find("[VQA: PROMPT LobbyMenu]") != std::string::npos && line.find(seats) != std::string::npos)
                 return true;
             std::this_thread::sleep_for(std::chrono::milliseconds(250));
           }
           return false;
         }();
}

class VeskoPlayMenuByInput : public ::testing::TestWithParam<bool> {};

TEST_P(VeskoPlayMenuByInput, FromLaunchToASinglePlayerMatchAndBack) {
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
  const auto lobby = walk.Expect("LobbyMenu");
  ASSERT_TRUE(lobby) << game.LogTail();
  EXPECT_NE(lobby->words.find("6 seats"), std::string::npos) << lobby->words;

  // A computer seat out and in again.
  std::size_t mark = game.Mark();
  ASSERT_TRUE(Press(game, pad, "RemovePlayerButton")) << game.LogTail();
  ASSERT_TRUE(WaitForLobbySeats(game, mark, "5 seats")) << game.LogTail();
  walk.Shot("LobbyMenu-seat-removed");
  mark = game.Mark();
  ASSERT_TRUE(Press(game, pad, "Add Computer")) << game.LogTail();
  ASSERT_TRUE(WaitForLobbySeats(game, mark, "6 seats")) << game.LogTail();
  walk.Shot("LobbyMenu-computer-added");

  // The own seat: another suspect and its next token.
  mark = game.Mark();
  ASSERT_TRUE(Press(game, pad, "Edit")) << game.LogTail();
  ASSERT_TRUE(game.WaitForLineAfter(mark, "[VQA: PROMPT SuspectSelectionMenu]", kPromptSeconds)) << game.LogTail();
  walk.Shot("SuspectSelectionMenu");
  mark = game.Mark();
  // The focus starts on the seat's own suspect; the one to its right is picked.
  EnsureFocus(game, pad);
  Do(game, pad, Action::Right);
  Do(game, pad, Action::Submit);
  ASSERT_TRUE(game.WaitForLineAfter(mark, "' suspect id to ", 20)) << game.LogTail();
  walk.Shot("SuspectSelectionMenu-suspect-picked");
  // The token row under the preview: its first token.
  mark = game.Mark();
  ASSERT_TRUE(FocusOn(game, pad, "TokenButton")) << game.LogTail();
  Do(game, pad, Action::Submit);
  EXPECT_TRUE(game.WaitForLineAfter(mark, "Selected token: ", 20)) << game.LogTail();
  walk.Shot("SuspectSelectionMenu-token-picked");
  mark = game.Mark();
  ASSERT_TRUE(Press(game, pad, "BackButton")) << game.LogTail();
  ASSERT_TRUE(game.WaitForLineAfter(mark, "[VQA: PROMPT LobbyMenu]", kPromptSeconds)) << game.LogTail();
  walk.Shot("LobbyMenu-after-edit");

  // Start, the loading screen's Continue, the board.
  ASSERT_TRUE(Press(game, pad, "Start Game")) << game.LogTail();
  ASSERT_TRUE(game.WaitForLine("[VQA: LOADING DONE]", kMatchSeconds)) << game.LogTail();
  walk.Shot("Loading-done");
  mark = game.Mark();
  Do(game, pad, Action::Submit);
  ASSERT_TRUE(game.WaitForLineAfter(mark, "[VQA: PROMPT ", kMatchSeconds)) << game.LogTail();
  walk.Shot("Board");

  // The in-game settings' quit, its popup, the main menu.
  bool settings = false;
  for (int attempt = 0; attempt < 16 && !settings; ++attempt) {
    mark = game.Mark();
    Do(game, pad, Action::Menu);
    settings = game.WaitForLineAfter(mark, "[VQA: PROMPT Settings]", 8.0).has_value();
  }
  ASSERT_TRUE(settings) << game.LogTail();
  walk.Shot("Settings");
  ASSERT_TRUE(Press(game, pad, "QuitButton")) << game.LogTail();
  walk.Shot("QuitPopup");
  mark = game.Mark();
  ASSERT_TRUE(Press(game, pad, "Quit")) << game.LogTail();
  ASSERT_TRUE(game.WaitForLineAfter(mark, "[VQA: PROMPT MainMenu]", kPromptSeconds)) << game.LogTail();
  walk.Shot("MainMenu-after-quit");

  for (const std::string& line : Testing::MissingThingLines()) EXPECT_EQ(game.CountLines(line), 0) << line;
  const std::vector<std::string> expected = {"MainMenu", "PlayMenu", "ThemeSelectionMenu", "GameModesMenu",
                                             "LobbyMenu"};
  EXPECT_EQ(walk.Seen(), expected);
  // The screens' markers in the order the walk met them.
  std::vector<std::string> order;
  for (const std::string& line : game.LinesSince(0))
    for (const char* screen : {"MainMenu]", "PlayMenu]", "ThemeSelectionMenu]", "GameModesMenu]", "LobbyMenu]",
                               "SuspectSelectionMenu]", "Settings]"})
      if (line.find(std::string("[VQA: PROMPT ") + screen) != std::string::npos &&
          (order.empty() || order.back() != screen))
        order.push_back(screen);
  const std::vector<std::string> inOrder = {"MainMenu]", "PlayMenu]",  "ThemeSelectionMenu]", "GameModesMenu]",
                                            "LobbyMenu]", "SuspectSelectionMenu]", "LobbyMenu]", "Settings]",
                                            "MainMenu]"};
  EXPECT_EQ(order, inOrder);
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
  // The lobby lays its seats out again after the add: the click is tried
  // until the seat editor answers.
  bool editor = false;
  for (int attempt = 0; attempt < 4 && !editor; ++attempt) {
    const std::size_t mark = game.Mark();
    ASSERT_TRUE(ClickText(game, "Edit")) << game.LogTail();
    editor = game.WaitForLineAfter(mark, "[VQA: PROMPT SuspectSelectionMenu]", 10).has_value();
  }
  ASSERT_TRUE(editor) << game.LogTail();
  walk.Shot("SuspectSelectionMenu");
  const std::size_t picked = game.Mark();
  ASSERT_TRUE(ClickText(game, "Imogen Sallow")) << game.LogTail();
  ASSERT_TRUE(game.WaitForLineAfter(picked, "Setting vm' suspect id to Harrowmere_Sallow", 20)) << game.LogTail();
  std::this_thread::sleep_for(kSettle);
  walk.Shot("SuspectSelectionMenu-picked");
  const std::size_t back = game.Mark();
  ASSERT_TRUE(ClickText(game, "Back")) << game.LogTail();
  ASSERT_TRUE(game.WaitForLineAfter(back, "[VQA: PROMPT LobbyMenu]", kPromptSeconds)) << game.LogTail();
  walk.Shot("LobbyMenu-after-edit");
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
                                             "LobbyMenu"};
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
