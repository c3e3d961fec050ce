// The main menu in the real program's window, on a display of its own: in
// each of the game's seven languages (a player whose stored language it is)
// its words are that language's, a picture of it is kept under the build
// folder, Escape asks to quit and Escape again goes back to the menu (its
// music not started again), and Escape with the confirmation's Quit (keys
// sent through XTest) ends the program with code 0. A quick game started from the menu shows
// its board with no menu over it.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "support/GameWindow.h"
#include "support/TestSupport.h"

namespace {

using Testing::GameWindow;

constexpr double kShowSeconds = 60.0;
constexpr double kQuitSeconds = 30.0;
constexpr double kMatchSeconds = 180.0;
// Longer than the menu's fade-in and a few slow frames.
constexpr auto kSettle = std::chrono::milliseconds(600);

struct Language {
  const char* code;
  const char* name;  // the English name the settings store
};

constexpr Language kLanguages[] = {{"en-GB", "English (UK)"}, {"en-US", "English (United States)"},
                                   {"fr", "French"},          {"it", "Italian"},
                                   {"de", "German"},          {"es", "Spanish"},
                                   {"pt-BR", "Portuguese (Brazil)"}};

// A term's text in a language's source table ("Key = Text" under its
// "@prefix"); empty when the table lacks it.
std::string SourceText(const std::string& code, const std::string& table, const std::string& term) {
  const std::filesystem::path root = std::filesystem::path(Testing::SourcePath(__FILE__)).parent_path() / "../../..";
  std::ifstream file(root / "content/src/Text" / code / (table + ".txt"));
  std::string prefix, line;
  while (std::getline(file, line)) {
    if (line.rfind("@prefix ", 0) == 0) {
      prefix = line.substr(8);
      continue;
    }
    const auto equals = line.find(" = ");
    if (equals != std::string::npos && prefix + line.substr(0, equals) == term) return line.substr(equals + 3);
  }
  return {};
}

class VeskoMainMenuLanguages : public ::testing::TestWithParam<Language> {};

TEST_P(VeskoMainMenuLanguages, TheMenuSpeaksThePlayersLanguageAndEscapeThenQuitEndsTheProgram) {
  const Language language = GetParam();
  // A player whose stored language it is: the store is the program's own
  // file in a folder of the test's, given after the harness's folder.
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("vesko-mainmenu-" + std::string(language.code) + "-" +
                                                std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  std::ofstream(data / "SaveData.vz2") << R"({"Ints":{},"Floats":{},"Strings":{"settings_language":")"
                                       << language.name << R"("}})";
  Testing::GameWindowOptions options;
  options.executable = VESKO_EXECUTABLE;
  options.name = std::string("VeskoMainMenu/") + language.code;
  options.width = 1280;
  options.height = 720;
  options.virtualGamepad = false;
  options.arguments = {"-skipTitleWait", "-skipPrivacyFlow", "-persistentPathOverride", data.string()};
  VESKO_START_GAME_WINDOW(game, options);

  const auto prompt = game.WaitForPrompt(kShowSeconds);
  ASSERT_TRUE(prompt.has_value()) << game.LogTail();
  EXPECT_EQ(prompt->name, "MainMenu");
  const std::string play = SourceText(language.code, "Buttons", "Buttons/Button/Play");
  const std::string settings = SourceText(language.code, "MainMenu", "MainMenu/Settings");
  ASSERT_FALSE(play.empty());
  ASSERT_FALSE(settings.empty());
  EXPECT_EQ(prompt->words.rfind(play + " | ", 0), 0u) << prompt->words;
  EXPECT_NE(prompt->words.find(" | " + settings + " | "), std::string::npos) << prompt->words;
  std::this_thread::sleep_for(kSettle);
  ASSERT_NE(game.Picture(std::string("main-menu-") + language.code), nullptr);

  // Escape on the confirmation takes it away, and the menu is back without
  // starting its music again; Escape asks once more.
  game.TapKey("Escape");
  const auto first = game.WaitForPrompt(kShowSeconds);
  ASSERT_TRUE(first.has_value()) << "Escape did not ask to quit:\n" << game.LogTail();
  EXPECT_EQ(first->name, "QuitPopup");
  std::this_thread::sleep_for(kSettle);
  game.TapKey("Escape");
  const auto back = game.WaitForPrompt(kShowSeconds);
  ASSERT_TRUE(back.has_value()) << "the confirmation did not give way:\n" << game.LogTail();
  EXPECT_EQ(back->name, "MainMenu");
  EXPECT_EQ(game.CountLines("front-end music Music_FrontEnd_Intro is playing"), 1);
  EXPECT_GE(game.CountLines("Setting rich presence to"), 2);
  std::this_thread::sleep_for(kSettle);
  game.TapKey("Escape");
  const auto asked = game.WaitForPrompt(kShowSeconds);
  ASSERT_TRUE(asked.has_value()) << "Escape did not ask to quit:\n" << game.LogTail();
  EXPECT_EQ(asked->name, "QuitPopup");
  EXPECT_EQ(asked->words, SourceText(language.code, "Buttons", "Buttons/Button/Quit"));
  std::this_thread::sleep_for(kSettle);
  game.Picture(std::string("quit-") + language.code);
  game.TapKey("Return");
  const auto code = game.WaitForExit(kQuitSeconds);
  ASSERT_TRUE(code.has_value()) << "the confirmation's Quit did not end the program:\n" << game.LogTail();
  EXPECT_EQ(*code, 0) << game.LogTail();
  EXPECT_EQ(game.CountLines("Quit chosen on the main menu"), 1);
  std::filesystem::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, VeskoMainMenuLanguages, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) {
                           std::string name = info.param.code;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

// The quick game loads from the menu as a player's load does: the menus go
// first, so the board is not covered.
TEST(VeskoMainMenu, AQuickGameShowsItsBoardWithNoMenuOverIt) {
  Testing::GameWindowOptions options;
  options.executable = VESKO_EXECUTABLE;
  options.name = "VeskoMainMenu/QuickGame";
  options.width = 1280;
  options.height = 720;
  options.virtualGamepad = false;
  options.arguments = {"-skipTitleWait", "-skipPrivacyFlow", "--quick-game", "trigger=FirstTurn", "seed=5",
                       "players=3"};
  VESKO_START_GAME_WINDOW(game, options);
  ASSERT_TRUE(game.WaitForLine("[VQA: MAIN MENU REACHED]", kShowSeconds)) << game.LogTail();
  // The match's first question to the player (the sheet's own modes come
  // and go beside it).
  std::optional<GameWindow::Prompt> asked;
  do asked = game.WaitForPrompt(kMatchSeconds);
  while (asked && (asked->name == "MainMenu" || asked->name == "ViriSheet"));
  ASSERT_TRUE(asked.has_value()) << "the match never asked anything:\n" << game.LogTail();
  std::cout << "[  WINDOW  ] the quick game's first prompt: " << asked->name << ": " << asked->words << "\n";
  std::this_thread::sleep_for(kSettle);
  ASSERT_NE(game.Picture("board"), nullptr);
  const auto menus = game.Menus();
  ASSERT_TRUE(menus.has_value());
  EXPECT_EQ(menus->find("\"MainMenu\""), std::string::npos) << "a menu covers the board: " << *menus;
  EXPECT_EQ(game.Stop(), 0) << game.LogTail();
}

}  // namespace
