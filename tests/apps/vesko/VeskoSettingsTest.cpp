// The settings screen in the real program, driven from outside as a player
// drives it: opened over a quick game by the Escape key, its controls
// clicked and stepped with the keyboard and the pad, left with resume, the
// program ended and started again on the same player's data: every value
// holds, the window keeps the display mode chosen, and each changed play
// aid is reported once per save. Quitting from the screen's quit popup ends
// the match on the main menu. From the main menu the same round trip runs by
// the virtual pad alone, and the vibration switch shows what the player's
// store holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/GameWindow.h"

namespace {

namespace fs = std::filesystem;

constexpr double kBoot = 120.0;

// The label the dump gives the active menu's control of that object name.
std::optional<std::string> ControlLabel(const std::string& menusJson, const std::string& name) {
  const nlohmann::json dump = nlohmann::json::parse(menusJson, nullptr, false);
  if (dump.is_discarded()) return std::nullopt;
  for (const auto& menu : dump.value("menus", nlohmann::json::array())) {
    if (!menu.value("active", false)) continue;
    for (const auto& control : menu.value("controls", nlohmann::json::array()))
      if (control.value("name", "") == name) return control.value("label", "");
  }
  return std::nullopt;
}

nlohmann::json Store(const std::string& dataFolder) {
  std::ifstream in(dataFolder + "/SaveData.vz2", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str(), nullptr, false);
}

int Count(const std::vector<std::string>& lines, const std::string& text) {
  int count = 0;
  for (const std::string& line : lines)
    if (line.find(text) != std::string::npos) ++count;
  return count;
}

class VeskoSettings : public ::testing::Test {
protected:
  static Testing::GameWindowOptions Options(const std::string& name) {
    Testing::GameWindowOptions options;
    options.executable = VESKO_EXECUTABLE;
    options.name = name;
    options.arguments = {"-skipTitleWait", "-skipPrivacyFlow", "--quick-game", "trigger=FirstTurn", "seed=3"};
    // A first start in British English, whatever this machine speaks.
    options.environment = {"LC_ALL=en_GB.UTF-8"};
    return options;
  }

  // Escape over the board opens the in-game settings (a second Escape
  // would close them again: each try waits long enough for the screen).
  static bool OpenSettings(Testing::GameWindow& game) {
    for (int attempt = 0; attempt < 8; ++attempt) {
      game.TapKey("Escape");
      if (game.WaitForLine("[VQA: PROMPT Settings]", 8.0)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return true;
      }
    }
    return false;
  }

  static bool ClickControl(Testing::GameWindow& game, const std::string& name, float across = 0.5f) {
    const auto menus = game.Menus();
    const auto rect = menus ? Testing::GameWindow::FindInMenus(*menus, name) : std::nullopt;
    EXPECT_TRUE(rect.has_value()) << name;
    if (!rect) return false;
    game.Click(rect->x + static_cast<int>(static_cast<float>(rect->width) * across), rect->y + rect->height / 2);
    return true;
  }

  static std::optional<std::string> Label(Testing::GameWindow& game, const std::string& name) {
    const auto menus = game.Menus();
    return menus ? ControlLabel(*menus, name) : std::nullopt;
  }

  // From a fresh start (or the data folder of one) to the main menu's
  // settings, opened by a click: the front-end layout.
  static ::testing::AssertionResult OpenFrontEndSettings(Testing::GameWindow& game) {
    if (!game.WaitForLine("[VQA: PROMPT MainMenu]", kBoot)) return ::testing::AssertionFailure() << "no main menu";
    // A click while the menu is still taking its focus does nothing: again.
    std::optional<std::string> prompt;
    for (int attempt = 0; attempt < 3 && !prompt; ++attempt) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      const auto menus = game.Menus();
      const auto button = menus ? Testing::GameWindow::FindInMenus(*menus, "SettingsButton") : std::nullopt;
      if (!button) return ::testing::AssertionFailure() << "no settings button";
      game.Click(button->x + button->width / 2, button->y + button->height / 2);
      // Out of the way: a list row under the pointer takes the selection.
      game.MoveMouse(4, 4);
      prompt = game.WaitForLine("[VQA: PROMPT Settings]", 8);
    }
    if (!prompt || prompt->find("(front end)") == std::string::npos)
      return ::testing::AssertionFailure() << "no front-end settings: " << prompt.value_or("<none>");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return ::testing::AssertionSuccess();
  }

  // One pad button, then the control the selection is on afterwards (none:
  // a while for the game to take it: a move and a press in the same frame
  // would be a move alone).
  static ::testing::AssertionResult Pad(Testing::GameWindow& game, const std::string& button,
                                        const std::string& target) {
    const std::size_t mark = game.Mark();
    game.PadTap(button);
    if (target.empty()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(600));
      return ::testing::AssertionSuccess();
    }
    if (game.WaitForLineAfter(mark, "[VQA: TARGETS Settings] " + target, 5)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << button << " did not move the selection to " << target;
  }

  // On a dropdown: opens its list (on the entry stored), one step, picks.
  static ::testing::AssertionResult PadPick(Testing::GameWindow& game, const std::string& opensOn,
                                            const std::string& step, const std::string& entry) {
    if (auto opened = Pad(game, "a", opensOn); !opened) return opened;
    if (auto moved = Pad(game, step, entry); !moved) return moved;
    return Pad(game, "a", "");
  }

  // Both round trips make the same changes: vibration and cross-play off,
  // auto-hide off, auto-edit and hints on, borderless, 30 frames a second,
  // no vertical sync, English (US).
  static void ExpectEachChangedPlayAidReportedOnce(const std::vector<std::string>& lines) {
    EXPECT_EQ(Count(lines, "analytics event ViriSheetAutoHideSettingChanged Value=false"), 1);
    EXPECT_EQ(Count(lines, "analytics event ViriSheetAutoEditModeSettingChanged Value=true"), 1);
    EXPECT_EQ(Count(lines, "analytics event GameHintsSettingChanged Value=true"), 1);
  }
  static void ExpectTheChangesStored(const nlohmann::json& store) {
    ASSERT_FALSE(store.is_discarded());
    const auto& ints = store["Ints"];
    EXPECT_EQ(ints.value("settings_vibration", -1), 0);
    EXPECT_EQ(ints.value("settings_crossplay_enabled", -1), 0);
    EXPECT_EQ(ints.value("settings_virisheet_auto_hide", -1), 0);
    EXPECT_EQ(ints.value("settings_virisheet_auto_edit", -1), 1);
    EXPECT_EQ(ints.value("settings_game_hints", -1), 1);
    EXPECT_EQ(ints.value("settings_display", -1), 1);
    EXPECT_EQ(ints.value("settings_fps", -1), 0);
    EXPECT_EQ(ints.value("settings_vsync", -1), 0);
    EXPECT_EQ(store["Strings"].value("settings_language", ""), "English (US)");
  }
  // On the next start's screen (cross-play shows the platform's state, not
  // the stored one).
  static void ExpectTheChangesShown(Testing::GameWindow& game) {
    EXPECT_EQ(Label(game, "RumbleToggle"), "Off");
    const auto texts = Testing::GameWindow::TextsInMenus(*game.Menus());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "English(US)"), texts.end());
    ASSERT_TRUE(ClickControl(game, "GameplayTab"));
    EXPECT_EQ(Label(game, "AutoHideToggle"), "Off");
    EXPECT_EQ(Label(game, "AutoEditToggle"), "On");
    EXPECT_EQ(Label(game, "GameHintsToggle"), "On");
    ASSERT_TRUE(ClickControl(game, "DisplayTab"));
    EXPECT_EQ(Label(game, "DisplayDropdown"), "Borderless");
    EXPECT_EQ(Label(game, "FramerateDropdown"), "30");
    EXPECT_EQ(Label(game, "VsyncToggle"), "Off");
    game.Picture("second-start-display");
  }

  // Opens a dropdown by a click and picks the entry of that text.
  static void Pick(Testing::GameWindow& game, const std::string& dropdown, const std::string& entry) {
    ASSERT_TRUE(ClickControl(game, dropdown));
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    ASSERT_TRUE(ClickControl(game, entry));
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
  }
};

TEST_F(VeskoSettings, EveryChangeHoldsAcrossTwoStartsAndEachSaveReportsItOnce) {
  std::string data;
  {
    auto options = Options("VeskoSettings/RoundTrip_1");
    VESKO_START_GAME_WINDOW(game, options);
    data = game.RunFolder() + "/data";
    ASSERT_TRUE(game.WaitForLine("[VQA: PROMPT ViriSheet]", kBoot));
    // The quick game's load ends after its board first answers (the resume's
    // fades): the settings are used once it has.
    ASSERT_TRUE(game.WaitForLineAfter(0, "[LoadGameLogic] Loading Done", kBoot));
    ASSERT_TRUE(OpenSettings(game));
    game.Picture("in-game-general");
    // Both volumes by the mouse, near a quarter and three quarters.
    ASSERT_TRUE(ClickControl(game, "MusicSlider", 0.25f));
    ASSERT_TRUE(ClickControl(game, "SfxSlider", 0.75f));
    // The language: back from the first wraps to the last, on from the last
    // wraps to the first, then on to English (US).
    const std::size_t mark = game.Mark();
    ASSERT_TRUE(ClickControl(game, "PrevLanguageButton"));
    ASSERT_TRUE(game.WaitForLineAfter(mark, "new lang: pt-BR (Portuguese (Brazil))", 5));
    ASSERT_TRUE(ClickControl(game, "NextLanguageButton"));
    ASSERT_TRUE(game.WaitForLineAfter(mark, "new lang: en-GB (English (UK))", 5));
    ASSERT_TRUE(ClickControl(game, "NextLanguageButton"));
    ASSERT_TRUE(game.WaitForLineAfter(mark, "new lang: en-US (English (US))", 5));
    // The first run's vibration is on; a click turns it off.
    EXPECT_EQ(Label(game, "RumbleToggle"), "On");
    ASSERT_TRUE(ClickControl(game, "RumbleToggle"));
    // Cross-play shows the platform's state (on here); off is stored at the save.
    EXPECT_EQ(Label(game, "CrossPlayToggle"), "On");
    ASSERT_TRUE(ClickControl(game, "CrossPlayToggle"));
    // The play aids by the pad: the tab, then each switch by the mouse.
    ASSERT_TRUE(ClickControl(game, "GameplayTab"));
    game.Picture("in-game-play-aids");
    for (const char* name : {"AutoHideToggle", "AutoEditToggle", "GameHintsToggle"}) ASSERT_TRUE(ClickControl(game, name));
    ASSERT_TRUE(ClickControl(game, "NextAssistButton"));
    // The window: borderless, 30 frames a second, vertical sync off.
    ASSERT_TRUE(ClickControl(game, "DisplayTab"));
    game.Picture("in-game-display");
    Pick(game, "DisplayDropdown", "Borderless");
    ASSERT_TRUE(game.WaitForLineAfter(mark, "display mode 1: the window is", 5));
    Pick(game, "FramerateDropdown", "30");
    ASSERT_TRUE(game.WaitForLineAfter(mark, "target frame rate 30", 5));
    ASSERT_TRUE(ClickControl(game, "VsyncToggle"));
    // Resume saves; a second visit with a focus loss between saves twice.
    ASSERT_TRUE(ClickControl(game, "ResumeButton"));
    ASSERT_TRUE(game.WaitForLineAfter(mark, "settings saved", 10));
    ASSERT_TRUE(OpenSettings(game));
    const std::size_t second = game.Mark();
    game.TapKey("Escape");
    ASSERT_TRUE(game.WaitForLineAfter(second, "settings saved", 10));
    const auto lines = game.LinesSince(mark);
    ExpectEachChangedPlayAidReportedOnce(lines);
    EXPECT_EQ(Count(lines, "analytics event SettingsViriSheetAssistanceHelpAccessed"), 1);
  }
  // The program ended in order and wrote the player's store.
  const nlohmann::json store = Store(data);
  ExpectTheChangesStored(store);
  const float music = store["Floats"].value("settings_music", -1.0f);
  const float sfx = store["Floats"].value("settings_sfx", -1.0f);
  EXPECT_GT(music, 0.1f);
  EXPECT_LT(music, 0.4f);
  EXPECT_GT(sfx, 0.6f);
  EXPECT_LT(sfx, 0.9f);
  // Two decimals.
  EXPECT_FLOAT_EQ(music * 100.0f, std::round(music * 100.0f));

  {
    auto options = Options("VeskoSettings/RoundTrip_2");
    options.dataFolder = data;
    VESKO_START_GAME_WINDOW(game, options);
    // The window is back in the borderless mode (read from the window).
    const auto restored = game.WaitForLine("the window as the settings left it", kBoot);
    ASSERT_TRUE(restored);
    EXPECT_NE(restored->find("display entry 1"), std::string::npos) << *restored;
    ASSERT_TRUE(game.WaitForLine("[VQA: PROMPT ViriSheet]", kBoot));
    // The quick game's load ends after its board first answers (the resume's
    // fades): the settings are used once it has.
    ASSERT_TRUE(game.WaitForLineAfter(0, "[LoadGameLogic] Loading Done", kBoot));
    ASSERT_TRUE(OpenSettings(game));
    ExpectTheChangesShown(game);
  }
}

TEST_F(VeskoSettings, TheDisplayModesReadBackFromTheWindowAndQuitEndsTheMatchOnTheMainMenu) {
  auto options = Options("VeskoSettings/DisplayAndQuit");
  VESKO_START_GAME_WINDOW(game, options);
  ASSERT_TRUE(game.WaitForLine("[VQA: PROMPT ViriSheet]", kBoot));
  // The quick game's load ends after its board first answers (the resume's
  // fades): the settings are used once it has.
  ASSERT_TRUE(game.WaitForLineAfter(0, "[LoadGameLogic] Loading Done", kBoot));
  ASSERT_TRUE(OpenSettings(game));
  ASSERT_TRUE(ClickControl(game, "DisplayTab"));
  struct Mode {
    const char* entry;
    const char* line;
  };
  // The list's entry, not the field's caption: the first run's stored
  // entry is "Full screen", so borderless comes first.
  for (const Mode& mode : {Mode{"Borderless", "display mode 1: the window is 1280x720, display entry 1"},
                           Mode{"Full screen", "display mode 0: the window is 1280x720, display entry 0"},
                           Mode{"Windowed", "display mode 2: the window is 1280x720, display entry 2"}}) {
    const std::size_t mark = game.Mark();
    Pick(game, "DisplayDropdown", mode.entry);
    EXPECT_TRUE(game.WaitForLineAfter(mark, mode.line, 10)) << mode.entry;
  }
  game.Picture("display-windowed");
  // Quit asks first; its quit ends the match (saved) on the main menu.
  ASSERT_TRUE(ClickControl(game, "QuitButton"));
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  game.Picture("quit-popup");
  const auto menus = game.Menus();
  ASSERT_TRUE(menus);
  const auto texts = Testing::GameWindow::TextsInMenus(*menus);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Leave the game?"), texts.end());
  ASSERT_TRUE(ClickControl(game, "Quit"));
  const auto route = game.WaitForLine("quitting the match: ", 10);
  ASSERT_TRUE(route);
  EXPECT_NE(route->find("close popup, close menu, save game, main menu"), std::string::npos) << *route;
  ASSERT_TRUE(game.WaitForLine("[VQA: PROMPT MainMenu]", 30));
  game.Picture("main-menu-after-quit");
}

TEST_F(VeskoSettings, TheMainMenusSettingsButtonOpensTheFrontEndLayout) {
  auto options = Options("VeskoSettings/FrontEnd");
  options.arguments = {"-skipTitleWait", "-skipPrivacyFlow"};
  VESKO_START_GAME_WINDOW(game, options);
  ASSERT_TRUE(game.WaitForLine("[VQA: MAIN MENU REACHED]", kBoot));
  std::this_thread::sleep_for(std::chrono::seconds(1));
  ASSERT_TRUE(ClickControl(game, "SettingsButton"));
  const auto prompt = game.WaitForLine("[VQA: PROMPT Settings]", 20);
  ASSERT_TRUE(prompt);
  EXPECT_NE(prompt->find("(front end)"), std::string::npos) << *prompt;
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  game.Picture("front-end-general");
  for (const char* tab : {"GameplayTab", "DisplayTab"}) {
    ASSERT_TRUE(ClickControl(game, tab));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    game.Picture(std::string("front-end-") + tab);
  }
  const auto menus = game.Menus();
  ASSERT_TRUE(menus);
  EXPECT_TRUE(Testing::GameWindow::FindInMenus(*menus, "PrivacyPolicyButton"));
  EXPECT_TRUE(Testing::GameWindow::FindInMenus(*menus, "BackButton"));
  EXPECT_FALSE(Testing::GameWindow::FindInMenus(*menus, "QuitButton"));
  const std::size_t mark = game.Mark();
  ASSERT_TRUE(ClickControl(game, "BackButton"));
  ASSERT_TRUE(game.WaitForLineAfter(mark, "settings saved", 10));
  ASSERT_TRUE(game.WaitForLineAfter(mark, "[VQA: PROMPT MainMenu]", 20));
}

TEST_F(VeskoSettings, ThePadAloneWalksTheFrontEndSettingsAndEveryChangeHoldsAfterARestart) {
  std::string data;
  {
    auto options = Options("VeskoSettings/PadRoundTrip_1");
    options.arguments = {"-skipTitleWait", "-skipPrivacyFlow"};
    VESKO_START_GAME_WINDOW(game, options);
    data = game.RunFolder() + "/data";
    ASSERT_TRUE(OpenFrontEndSettings(game));
    const std::size_t mark = game.Mark();
    // The first press selects the open tab; down walks the rows.
    ASSERT_TRUE(Pad(game, "dpdown", "GeneralTab"));
    ASSERT_TRUE(Pad(game, "dpdown", "MusicSlider"));
    // Left and right step a slider: music down, effects up... and down.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Pad(game, "dpleft", ""));
    ASSERT_TRUE(Pad(game, "dpdown", "SfxSlider"));
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Pad(game, "dpleft", ""));
    // The language: back wraps to the last, on twice wraps to the first and
    // goes on to English (US).
    ASSERT_TRUE(Pad(game, "dpdown", "PrevLanguageButton"));
    ASSERT_TRUE(Pad(game, "a", ""));
    ASSERT_TRUE(game.WaitForLineAfter(mark, "new lang: pt-BR (Portuguese (Brazil))", 5));
    ASSERT_TRUE(Pad(game, "dpright", "NextLanguageButton"));
    ASSERT_TRUE(Pad(game, "a", ""));
    ASSERT_TRUE(game.WaitForLineAfter(mark, "new lang: en-GB (English (UK))", 5));
    ASSERT_TRUE(Pad(game, "a", ""));
    ASSERT_TRUE(game.WaitForLineAfter(mark, "new lang: en-US (English (US))", 5));
    ASSERT_TRUE(Pad(game, "dpdown", "RumbleToggle"));
    ASSERT_TRUE(Pad(game, "a", ""));
    ASSERT_TRUE(Pad(game, "dpdown", "CrossPlayToggle"));
    ASSERT_TRUE(Pad(game, "a", ""));
    game.Picture("pad-general");
    // Up to the tabs, right to the play aids, each switch on the way down.
    for (const char* target : {"RumbleToggle", "PrevLanguageButton", "SfxSlider", "MusicSlider", "GeneralTab"})
      ASSERT_TRUE(Pad(game, "dpup", target));
    ASSERT_TRUE(Pad(game, "dpright", "GameplayTab"));
    ASSERT_TRUE(Pad(game, "a", ""));
    for (const char* target : {"AutoHideToggle", "AutoEditToggle", "GameHintsToggle"}) {
      ASSERT_TRUE(Pad(game, "dpdown", target));
      ASSERT_TRUE(Pad(game, "a", ""));
    }
    game.Picture("pad-play-aids");
    // The window: borderless and 30 frames a second through the lists.
    for (const char* target : {"AutoEditToggle", "AutoHideToggle", "GameplayTab"})
      ASSERT_TRUE(Pad(game, "dpup", target));
    ASSERT_TRUE(Pad(game, "dpright", "DisplayTab"));
    ASSERT_TRUE(Pad(game, "a", ""));
    // A list opens on its stored entry: full screen, then down to borderless.
    ASSERT_TRUE(Pad(game, "dpdown", "DisplayDropdown"));
    ASSERT_TRUE(PadPick(game, "Item 0: Full screen", "dpdown", "Item 1: Borderless"));
    ASSERT_TRUE(game.WaitForLineAfter(mark, "display mode 1: the window is", 5));
    ASSERT_TRUE(Pad(game, "dpdown", "ResolutionDropdown"));
    ASSERT_TRUE(Pad(game, "dpdown", "VsyncToggle"));
    ASSERT_TRUE(Pad(game, "a", ""));
    ASSERT_TRUE(Pad(game, "dpdown", "FramerateDropdown"));
    ASSERT_TRUE(PadPick(game, "Item 1: 60", "dpup", "Item 0: 30"));
    ASSERT_TRUE(game.WaitForLineAfter(mark, "target frame rate 30", 5));
    game.Picture("pad-display");
    // Down to the bottom line and back to the main menu, which saves.
    ASSERT_TRUE(Pad(game, "dpdown", "GraphicsDropdown"));
    ASSERT_TRUE(Pad(game, "dpdown", "AntiAliasingDropdown"));
    // Down from the lists' column is the back button under them.
    ASSERT_TRUE(Pad(game, "dpdown", "BackButton"));
    ASSERT_TRUE(Pad(game, "a", ""));
    ASSERT_TRUE(game.WaitForLineAfter(mark, "settings saved", 10));
    ASSERT_TRUE(game.WaitForLineAfter(mark, "[VQA: PROMPT MainMenu]", 20));
    const auto lines = game.LinesSince(mark);
    ExpectEachChangedPlayAidReportedOnce(lines);
  }
  const nlohmann::json store = Store(data);
  ExpectTheChangesStored(store);
  // Three steps down from full and two: below full, the music lower.
  const float music = store["Floats"].value("settings_music", -1.0f);
  const float sfx = store["Floats"].value("settings_sfx", -1.0f);
  EXPECT_GT(music, 0.0f);
  EXPECT_LT(music, sfx);
  EXPECT_LT(sfx, 1.0f);

  {
    auto options = Options("VeskoSettings/PadRoundTrip_2");
    options.arguments = {"-skipTitleWait", "-skipPrivacyFlow"};
    options.dataFolder = data;
    VESKO_START_GAME_WINDOW(game, options);
    const auto restored = game.WaitForLine("the window as the settings left it", kBoot);
    ASSERT_TRUE(restored);
    EXPECT_NE(restored->find("display entry 1"), std::string::npos) << *restored;
    ASSERT_TRUE(OpenFrontEndSettings(game));
    ExpectTheChangesShown(game);
  }
}

// Over a match (the computers play on behind it) the screen takes the pad
// from the board's viri sheet: the pad walks it down to resume, which saves.
TEST_F(VeskoSettings, OverAMatchThePadWalksTheScreenAndResumes) {
  auto options = Options("VeskoSettings/PadInGame");
  VESKO_START_GAME_WINDOW(game, options);
  ASSERT_TRUE(game.WaitForLine("[VQA: PROMPT ViriSheet]", kBoot));
  // The quick game's load ends after its board first answers (the resume's
  // fades): the settings are used once it has.
  ASSERT_TRUE(game.WaitForLineAfter(0, "[LoadGameLogic] Loading Done", kBoot));
  ASSERT_TRUE(OpenSettings(game));
  game.MoveMouse(4, 4);
  const std::size_t mark = game.Mark();
  ASSERT_TRUE(Pad(game, "dpdown", "GeneralTab"));
  for (const char* target : {"MusicSlider", "SfxSlider", "PrevLanguageButton", "RumbleToggle", "CrossPlayToggle"})
    ASSERT_TRUE(Pad(game, "dpdown", target));
  // The bottom line: resume under the switches, quit left of it.
  ASSERT_TRUE(Pad(game, "dpdown", "ResumeButton"));
  ASSERT_TRUE(Pad(game, "dpleft", "QuitButton"));
  ASSERT_TRUE(Pad(game, "dpright", "ResumeButton"));
  game.Picture("pad-resume");
  ASSERT_TRUE(Pad(game, "a", ""));
  ASSERT_TRUE(game.WaitForLineAfter(mark, "settings saved", 10));
}

// The switch reads what the player's store holds when the screen opens: a
// first start's 1, a 1 written there, and nothing at all (off).
TEST_F(VeskoSettings, TheVibrationSwitchShowsTheStoredValue) {
  std::string data;
  auto start = [&](const std::string& name, const char* shown) {
    auto options = Options("VeskoSettings/Vibration_" + name);
    options.arguments = {"-skipTitleWait", "-skipPrivacyFlow"};
    options.dataFolder = data;
    VESKO_START_GAME_WINDOW(game, options);
    if (data.empty()) data = game.RunFolder() + "/data";
    ASSERT_TRUE(OpenFrontEndSettings(game));
    EXPECT_EQ(Label(game, "RumbleToggle"), shown) << name;
  };
  auto write = [&](const std::function<void(nlohmann::json&)>& change) {
    nlohmann::json store = Store(data);
    ASSERT_FALSE(store.is_discarded());
    change(store);
    std::ofstream(data + "/SaveData.vz2", std::ios::binary | std::ios::trunc) << store.dump();
  };
  start("FirstStart", "On");
  ASSERT_FALSE(data.empty());
  ASSERT_EQ(Store(data)["Ints"].value("settings_vibration", -1), 1);
  write([](nlohmann::json& store) { store["Ints"].erase("settings_vibration"); });
  start("Removed", "Off");
  write([](nlohmann::json& store) { store["Ints"]["settings_vibration"] = 1; });
  start("WrittenOne", "On");
}

}  // namespace
