// The single-player lobby on the real window, reached with the development
// flag --start: a four-seat lobby (its picture kept), computer seats removed
// by the mouse and the virtual pad and added by the keyboard and the mouse
// with the focus following; the lobby left through its confirmation and
// started again on the same theme with the same computer seats; then the
// match started, the loading screen waiting for Continue (its picture
// kept), the back key pressing Continue and the board reached.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "KeptPicture.h"
#include "support/GameWindow.h"

namespace {

using Testing::GameWindow;
using Testing::WindowRect;

constexpr double kShowSeconds = 120.0;
constexpr double kAnswerSeconds = 30.0;
constexpr const char* kLobbyPrompt = "[VQA: PROMPT LobbyMenu] ";

Testing::GameWindowOptions Options(const std::string& name, const std::string& dataFolder = {}) {
  Testing::GameWindowOptions options;
  options.executable = VESKO_EXECUTABLE;
  options.name = "VeskoLobby/" + name;
  options.arguments = {"-skipPrivacyFlow", "-skipTitleWait", "--start", "SinglePlayer", "Classic", "Harrowmere", "4"};
  if (!dataFolder.empty()) options.arguments.insert(options.arguments.end(), {"-persistentPathOverride", dataFolder});
  return options;
}

// The words of the lobby's latest prompt line after mark holding text.
std::optional<std::string> WaitForLobby(GameWindow& game, std::size_t mark, const std::string& text) {
  const auto line = game.WaitForLineAfter(mark, std::string(kLobbyPrompt) + "Single Player | Harrowmere | Classic | " + text,
                                          kAnswerSeconds);
  if (!line) return std::nullopt;
  return line->substr(line->find(kLobbyPrompt) + std::string(kLobbyPrompt).size());
}

// "4 seats: A, B, C, D" of a prompt's words: the names after the count.
std::string SeatsOf(const std::string& words) {
  const auto from = words.find(" seats: ");
  const auto to = words.find(" | ", from);
  return from == std::string::npos ? std::string() : words.substr(from + 8, to - from - 8);
}

// The shown controls of the lobby whose names start with prefix, lowest on
// screen and rightmost last.
std::vector<WindowRect> Controls(GameWindow& game, const std::string& prefix) {
  std::vector<WindowRect> found;
  const auto dump = game.Menus();
  if (!dump) return found;
  const nlohmann::json menus = nlohmann::json::parse(*dump, nullptr, false);
  if (menus.is_discarded()) return found;
  for (const auto& menu : menus["menus"]) {
    if (menu.value("name", "") != "LobbyMenu") continue;
    for (const auto& control : menu["controls"])
      if (control.value("name", "").rfind(prefix, 0) == 0 && control.value("interactable", false) &&
          control.value("w", 0) > 0)
        found.push_back({control.value("x", 0), control.value("y", 0), control.value("w", 0), control.value("h", 0)});
  }
  std::sort(found.begin(), found.end(), [](const WindowRect& a, const WindowRect& b) {
    return a.y / 20 != b.y / 20 ? a.y < b.y : a.x < b.x;
  });
  return found;
}

std::vector<std::string> Split(const std::string& names) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = names.find(", ", from)) != std::string::npos; from = at + 2)
    parts.push_back(names.substr(from, at - from));
  parts.push_back(names.substr(from));
  return parts;
}

void ClickCentre(GameWindow& game, const WindowRect& rect) {
  game.Click(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

void Pause(int milliseconds = 600) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

TEST(VeskoLobby, ComputerSeatsByMouseKeysAndPadAreKeptForTheThemeAndTheMatchStartsThroughTheLoadingScreen) {
  std::string dataFolder;
  std::string lineUp;
  {
    auto options = Options("FirstLobby");
    VESKO_START_GAME_WINDOW(game, options);
    dataFolder = game.RunFolder() + "/data";
    ASSERT_TRUE(game.WaitForLine("[VQA: LOBBY MENU REACHED]", kShowSeconds)) << game.LogTail();
    auto words = WaitForLobby(game, 0, "4 seats");
    ASSERT_TRUE(words) << game.LogTail();
    Pause(800);
    Testing::KeepPicture(game, "lobby-four-seats");

    // The mouse takes the last computer away.
    auto removes = Controls(game, "RemovePlayerButton");
    ASSERT_EQ(removes.size(), 3u) << "one remove button a computer seat";
    std::size_t mark = game.Mark();
    ClickCentre(game, removes.back());
    ASSERT_TRUE(WaitForLobby(game, mark, "3 seats")) << game.LogTail();

    // The focus moved to the remove button of the last occupied seat; the
    // pad's south takes that one away too, which leaves too few seats to start.
    Pause();
    mark = game.Mark();
    game.PadTap("a");
    words = WaitForLobby(game, mark, "2 seats");
    ASSERT_TRUE(words) << game.LogTail();
    EXPECT_EQ(words->find("Start Game"), std::string::npos) << *words;

    // The keyboard: right from the focused remove button reaches the first
    // empty seat's add button; Return adds a computer there, and the focus
    // moves on to the next empty seat's add button, where Return adds one more.
    Pause();
    mark = game.Mark();
    game.TapKey("Right");
    Pause();
    game.TapKey("Return");
    ASSERT_TRUE(WaitForLobby(game, mark, "3 seats")) << game.LogTail();
    Pause();
    mark = game.Mark();
    game.TapKey("Return");
    words = WaitForLobby(game, mark, "4 seats");
    ASSERT_TRUE(words) << game.LogTail();

    // The mouse takes one away and adds one back.
    removes = Controls(game, "RemovePlayerButton");
    ASSERT_FALSE(removes.empty());
    mark = game.Mark();
    ClickCentre(game, removes.back());
    ASSERT_TRUE(WaitForLobby(game, mark, "3 seats")) << game.LogTail();
    const auto adds = Controls(game, "AddCPUButton");
    ASSERT_EQ(adds.size(), 1u);
    mark = game.Mark();
    ClickCentre(game, adds.front());
    words = WaitForLobby(game, mark, "4 seats");
    ASSERT_TRUE(words) << game.LogTail();
    lineUp = SeatsOf(*words);

    // Leaving asks first; its yes returns to the main menu.
    Pause();
    mark = game.Mark();
    game.TapKey("Escape");
    Pause(1200);
    const auto dump = game.Menus();
    const auto yes = dump ? GameWindow::FindInMenus(*dump, "Yes") : std::nullopt;
    ASSERT_TRUE(yes) << dump.value_or("<no menus>");
    ClickCentre(game, *yes);
    ASSERT_TRUE(game.WaitForLineAfter(mark, "[VQA: MAIN MENU REACHED]", kShowSeconds)) << game.LogTail();
  }
  {
    auto options = Options("SameTheme", dataFolder);
    VESKO_START_GAME_WINDOW(game, options);
    const auto words = WaitForLobby(game, 0, "4 seats");
    ASSERT_TRUE(words) << game.LogTail();
    // The computer seats are the saved ones, but for a seat whose saved
    // suspect has the colour this device's player now has: that one gets
    // another. This device's suspect is the first one set ("Harrowmere_X").
    const std::string text = game.LogText();
    const auto setAt = text.find("[ACTION_SetSuspectId] Setting ");
    ASSERT_NE(setAt, std::string::npos);
    const std::string own = text.substr(setAt, text.find('\n', setAt) - setAt);
    const std::string ownFigure = own.substr(own.rfind('_') + 1);
    const auto computers = Split(SeatsOf(*words));
    const auto saved = Split(lineUp);
    ASSERT_EQ(computers.size(), saved.size());
    int kept = 0;
    for (std::size_t i = 1; i < saved.size(); ++i) {
      if (computers[i] == saved[i]) {
        ++kept;
        continue;
      }
      EXPECT_EQ(saved[i].substr(saved[i].rfind(' ') + 1), ownFigure)
          << "seat " << i << ": saved " << saved[i] << ", now " << computers[i] << " (" << own << ")";
    }
    EXPECT_GE(kept, 2) << "now " << SeatsOf(*words) << ", saved " << lineUp;

    Pause(800);
    const auto start = Controls(game, "StartOrReadyButton");
    ASSERT_EQ(start.size(), 1u);
    ClickCentre(game, start.front());
    ASSERT_TRUE(game.WaitForLine("[VQA: LOADING DONE]", kShowSeconds)) << game.LogTail();
    Pause(1500);
    Testing::KeepPicture(game, "loading-screen-continue");
    // The back key presses Continue.
    const std::size_t mark = game.Mark();
    game.TapKey("Escape");
    ASSERT_TRUE(game.WaitForLineAfter(mark, "toggle loading screen: False", kShowSeconds)) << game.LogTail();
    ASSERT_TRUE(game.WaitForLineAfter(mark, "[VQA: PROMPT ViriSheet]", kShowSeconds)) << game.LogTail();
  }
}

}  // namespace
