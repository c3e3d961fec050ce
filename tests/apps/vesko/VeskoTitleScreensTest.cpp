// The launch screens on a fresh profile in three languages, in the real
// program in a window on a display of its own, with a stub age service: the
// real splash, the age gate (its day list open), the privacy popup and the
// title with its authored clips; the gate and the popup answered by their QA
// commands, the title's start pressed from outside (a key, the virtual pad,
// a click). The pictures stay under the build folder for a person.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "GameWindowSupport.h"
#include "KeptPicture.h"
#include "support/GameWindow.h"
#include "support/StubServer.h"
#include "support/TestSupport.h"

namespace {

using Testing::GameWindow;

constexpr double kShowSeconds = 90.0;
constexpr auto kSettle = std::chrono::milliseconds(900);

enum class Press { Key, Pad, Click };

struct Case {
  const char* language;  // as LC_ALL gives it
  const char* name;
  Press press;
};

class VeskoTitleScreens : public ::testing::TestWithParam<Case> {};

TEST_P(VeskoTitleScreens, AFreshProfileMeetsSplashAgeGatePrivacyAndTitleInOrder) {
  const Case c = GetParam();
  Testing::StubServer server;
  server.Reply("/v1/countries/child-age", 200, R"({"country":"GB","consentAgeForCountry":13,"age":36,"isMinor":false})",
               "application/json");
  Testing::GameWindowOptions options;
  options.executable = VESKO_EXECUTABLE;
  options.name = std::string("VeskoTitleScreens/") + c.name;
  options.width = 1280;
  options.height = 720;
  options.realSplash = true;
  // An attached pad makes the gamepad the control scheme until the mouse moves.
  options.virtualGamepad = c.press == Press::Pad;
  options.arguments = {"-quitAfterMainMenu"};
  options.environment = {std::string("LC_ALL=") + c.language + ".UTF-8", "VESKO_AGE_SERVICE_HOST=" + server.BaseUrl()};
  VESKO_START_GAME_WINDOW(game, options);
  const std::string prefix = std::string("boot-") + c.name + "-";

  ASSERT_TRUE(game.WaitForLine("[VQA: SPLASH SCREENS SHOWING]", kShowSeconds)) << game.LogTail();
  // The licensor's picture is fully in from 3 s to 5 s.
  std::this_thread::sleep_for(std::chrono::milliseconds(3800));
  Testing::KeepPicture(game, prefix + "1-splash");

  ASSERT_TRUE(game.WaitForLine("[VQA: AGE GATE REACHED]", kShowSeconds)) << game.LogTail();
  std::this_thread::sleep_for(kSettle);
  // The day list is first in every language but en-US, where the month is
  // (the region of English (UK) counts, though the start-up keeps "en").
  const float scale = static_cast<float>(game.Height()) / 1080.0f;
  const int listX = static_cast<int>(game.Width() / 2.0f - 340.0f * scale);
  const int listY = static_cast<int>(game.Height() / 2.0f - 20.0f * scale);
  std::size_t mark = game.Mark();
  game.MoveMouse(listX, listY);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  game.Click(listX, listY);
  EXPECT_TRUE(game.WaitForLineAfter(mark, std::string("open ") + (std::string(c.language) == "en_US" ? "Month" : "Day") +
                                             "Dropdown",
                                    15.0));
  std::this_thread::sleep_for(kSettle);
  Testing::KeepPicture(game, prefix + "2-age-gate-list-open");
  ASSERT_EQ(game.QA("PassAgeGate"), "OK");

  ASSERT_TRUE(game.WaitForLine("[VQA: PRIVACY POLICY REACHED]", kShowSeconds)) << game.LogTail();
  std::this_thread::sleep_for(kSettle);
  Testing::KeepPicture(game, prefix + "3-privacy");
  ASSERT_EQ(game.QA("AcceptPrivacyPolicy"), "OK");

  // The popups' own prompt lines may come first.
  std::optional<GameWindow::Prompt> prompt;
  for (int i = 0; i < 4 && !(prompt && prompt->name == "Title"); ++i) prompt = game.WaitForPrompt(kShowSeconds);
  ASSERT_TRUE(prompt.has_value()) << game.LogTail();
  ASSERT_EQ(prompt->name, "Title");
  const auto first = game.Picture(prefix + "4-title");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const auto second = game.Picture(prefix + "5-title-half-a-second-on");
  ASSERT_TRUE(first && second);
  EXPECT_GT(GameWindow::ChangedShare(*first, *second, {0, 0, game.Width(), game.Height()}), 0.01)
      << "the title clip moves";
  // The start button's pulse rises from nothing over 3 s.
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  Testing::KeepPicture(game, prefix + "4-title");

  // The authored clips play: both prepared, neither fell back.
  EXPECT_EQ(game.CountLines("VideoPlayer prepared to playback media: "), 2) << "one line a clip";
  EXPECT_EQ(game.CountLines("_InitFallback"), 0);
  // In order: splash, gate, privacy, title.
  const auto order = game.LinesSince(0);
  std::size_t at = 0;
  for (const char* marker : {"[VQA: SPLASH SCREENS SHOWING]", "[VQA: AGE GATE REACHED]",
                             "[VQA: PRIVACY POLICY REACHED]", "[VQA: PROMPT Title]"}) {
    bool found = false;
    for (; at < order.size() && !found; ++at) found = order[at].find(marker) != std::string::npos;
    EXPECT_TRUE(found) << marker << " is not where it belongs";
  }

  switch (c.press) {
    case Press::Key: game.TapKey("Return"); break;
    case Press::Pad: game.PadTap("a"); break;
    case Press::Click: Testing::ClickTitleStart(game, prompt->words); break;
  }
  const auto menu = game.WaitForPrompt(kShowSeconds);
  ASSERT_TRUE(menu.has_value()) << game.LogTail();
  EXPECT_EQ(menu->name, "MainMenu");
  EXPECT_EQ(game.WaitForExit(30.0), 0);
  EXPECT_TRUE(server.Requests().empty()) << "the QA command passes the gate without asking the service";
}

// A run given its own data folder keeps every store there: the language a
// player chose in the default folder (the engine's key-value file) neither
// reaches the run nor is rewritten by it (it was: the language and the
// logger's channels were stored there by every run).
TEST(VeskoOwnDataFolder, TheDefaultFoldersLanguageDoesNotReachTheRun) {
  const std::filesystem::path home = Testing::NewTempSubdir("vesko-data-home");
  const std::filesystem::path folder = home / "vesko";
  std::filesystem::create_directories(folder);
  const std::string planted =
      R"({"Lq2_Language": {"t":"s","v":"German"}, "Lq2_LanguageCode": {"t":"s","v":"de"}})";
  std::ofstream(folder / "prefs.json") << planted;
  Testing::GameWindowOptions options;
  options.executable = VESKO_EXECUTABLE;
  options.name = "VeskoOwnDataFolder/Title";
  options.virtualGamepad = false;
  options.arguments = {"-skipPrivacyFlow"};
  // The default folder is $XDG_DATA_HOME/vesko (the harness's environment has none of its own).
  options.environment = {"XDG_DATA_HOME=" + home.string(), "LC_ALL=en_GB.UTF-8"};
  VESKO_START_GAME_WINDOW(game, options);
  const auto prompt = game.WaitForPrompt(kShowSeconds);
  ASSERT_TRUE(prompt.has_value()) << game.LogTail();
  EXPECT_EQ(prompt->name, "Title");
  EXPECT_EQ(prompt->words, "Press to Start");
  game.Stop();
  std::ifstream in(folder / "prefs.json");
  const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(after, planted);
}

INSTANTIATE_TEST_SUITE_P(ThreeLanguages, VeskoTitleScreens,
                         ::testing::Values(Case{"en_GB", "en-GB", Press::Key}, Case{"de_DE", "de", Press::Pad},
                                           Case{"en_US", "en-US", Press::Click}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (ch == '-') ch = '_';
                           return name;
                         });

}  // namespace
