// The privacy flow as a person meets it on a fresh profile: the real program
// in a window on a display of its own, with a stub age service, driven from
// outside. On the age gate the day and month lists are opened and scrolled
// with the wheel, the year typed, confirm pressed; on the privacy popup both
// ticks are set and confirm pressed; the title's start is pressed by key
// and the main menu follows (splash, gate, privacy, title in that order). The stub sees one
// request with the picked date, and the answers are kept: a second start
// shows neither popup. The pictures (the gate with its day list open, the
// privacy popup) stay under the build folder.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <regex>
#include <string>
#include <thread>

#include "GameWindowSupport.h"
#include "support/GameWindow.h"
#include "support/StubServer.h"
#include "support/TestSupport.h"

namespace {

using Testing::GameWindow;

constexpr const char* kServicePath = "/v1/countries/child-age";
constexpr double kShowSeconds = 90.0;
constexpr double kLookSeconds = 15.0;
// Longer than the popups' scale-in and a few slow frames.
constexpr auto kSettle = std::chrono::milliseconds(900);

// The popups are laid out on a 1920 x 1080 canvas scaled to the window,
// positions from the screen's centre, y up.
struct At {
  int x, y;
};
At OnScreen(const GameWindow& game, float x, float y) {
  const float scale = static_cast<float>(game.Height()) / 1080.0f;
  return {static_cast<int>(game.Width() / 2.0f + x * scale), static_cast<int>(game.Height() / 2.0f - y * scale)};
}
void Click(GameWindow& game, At at) {
  game.Click(at.x, at.y);
  std::this_thread::sleep_for(kSettle);
}

Testing::GameWindowOptions Options(const std::string& name) {
  Testing::GameWindowOptions options;
  options.executable = VESKO_EXECUTABLE;
  options.name = "VeskoPrivacyFlow/" + name;
  options.width = 1280;
  options.height = 720;
  options.virtualGamepad = false;
  options.arguments = {"-skipTitleWait", "-quitAfterMainMenu"};
  return options;
}

TEST(VeskoPrivacyFlow, AFreshProfilePicksADateTicksBothBoxesAndReachesTheMainMenu) {
  Testing::StubServer server;
  server.Reply(kServicePath, 200, R"({"country":"GB","consentAgeForCountry":13,"age":36,"isMinor":false})",
               "application/json");
  // The child takes the stub from its environment (a development build).
  setenv("VESKO_AGE_SERVICE_HOST", server.BaseUrl().c_str(), 1);
  std::string dataFolder;
  {
    Testing::GameWindowOptions first = Options("FirstStart");
    first.arguments = {"-quitAfterMainMenu"};
    first.realSplash = true;
    VESKO_START_GAME_WINDOW(game, first);
    dataFolder = game.RunFolder();
    ASSERT_TRUE(game.WaitForLine("[VQA: AGE GATE REACHED]", kShowSeconds));
    std::this_thread::sleep_for(kSettle);
    game.Picture("1-age-gate");

    // en-GB: day, month, year from left to right.
    const At day = OnScreen(game, -340.0f, 20.0f), month = OnScreen(game, 0.0f, 20.0f),
             year = OnScreen(game, 340.0f, 20.0f), confirm = OnScreen(game, 0.0f, -200.0f),
             title = OnScreen(game, 0.0f, 200.0f);
    std::size_t mark = game.Mark();
    Click(game, day);
    ASSERT_TRUE(game.WaitForLineAfter(mark, "open DayDropdown", kLookSeconds));
    game.MoveMouse(day.x, day.y);
    game.Scroll(-6);
    std::this_thread::sleep_for(kSettle);
    game.Picture("2-day-list-open");
    Click(game, title);  // off the list: it closes
    ASSERT_TRUE(game.WaitForLineAfter(mark, "close DayDropdown", kLookSeconds));
    EXPECT_EQ(game.FirstLineHoldingAny({"day changed: 1"}), std::nullopt) << "the log keeps no date of birth";

    mark = game.Mark();
    Click(game, month);
    ASSERT_TRUE(game.WaitForLineAfter(mark, "open MonthDropdown", kLookSeconds));
    game.MoveMouse(month.x, month.y);
    game.Scroll(-3);
    std::this_thread::sleep_for(kSettle);
    game.Picture("3-month-list-open");
    Click(game, title);
    ASSERT_TRUE(game.WaitForLineAfter(mark, "close MonthDropdown", kLookSeconds));

    Click(game, year);
    game.TypeText("1990");
    game.TapKey("Return");
    std::this_thread::sleep_for(kSettle);
    game.Picture("4-date-picked");
    mark = game.Mark();
    Click(game, confirm);
    ASSERT_TRUE(game.WaitForLineAfter(mark, "[VQA: PRIVACY POLICY REACHED]", kShowSeconds)) << game.LogTail();
    std::this_thread::sleep_for(kSettle);
    game.Picture("5-privacy-popup");

    // The typed year, and the day and month the wheel brought (not the
    // lists' first rows).
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    std::smatch date;
    const std::string dob = requests[0].Param("dob");
    ASSERT_TRUE(std::regex_match(dob, date, std::regex("1990-([0-9]+)-([0-9]+)"))) << dob;
    EXPECT_GT(std::stoi(date[1]), 1) << "the wheel moved the month list: " << dob;
    EXPECT_GT(std::stoi(date[2]), 1) << "the wheel moved the day list: " << dob;
    EXPECT_EQ(game.FirstLineHoldingAny({dob, "1990"}), std::nullopt) << "the log keeps no date of birth";

    Click(game, OnScreen(game, -498.0f, 80.0f));  // the terms' tick
    Click(game, OnScreen(game, -498.0f, -40.0f));  // the privacy policy's tick
    game.Picture("6-both-ticks");
    Click(game, OnScreen(game, 0.0f, -210.0f));  // confirm
    ASSERT_TRUE(game.WaitForLine("privacy policy accepted", kLookSeconds)) << game.LogTail();
    // The real title after the real splash: its start pressed by key.
    ASSERT_TRUE(game.WaitForLine("[VQA: PROMPT Title]", kShowSeconds)) << game.LogTail();
    const auto lines = game.LinesSince(0);
    std::size_t at = 0;
    for (const char* marker : {"[VQA: SPLASH SCREENS SHOWING]", "[VQA: AGE GATE REACHED]",
                               "[VQA: PRIVACY POLICY REACHED]", "[VQA: PROMPT Title]"}) {
      bool found = false;
      for (; at < lines.size() && !found; ++at) found = lines[at].find(marker) != std::string::npos;
      EXPECT_TRUE(found) << marker << " is not where it belongs";
    }
    game.Picture("7-title");
    game.TapKey("Return");
    ASSERT_TRUE(game.WaitForLine("[VQA: PROMPT MainMenu]", kShowSeconds));
    EXPECT_EQ(game.WaitForExit(30.0), 0);
  }

  // The same profile again: neither popup, straight to the main menu.
  Testing::GameWindowOptions again = Options("SecondStart");
  again.arguments.push_back("-persistentPathOverride");
  again.arguments.push_back(dataFolder + "/data");
  {
    VESKO_START_GAME_WINDOW(game, again);
    ASSERT_TRUE(game.WaitForLine("[VQA: PROMPT MainMenu]", kShowSeconds));
    EXPECT_EQ(game.CountLines("[VQA: AGE GATE REACHED]"), 0);
    EXPECT_EQ(game.CountLines("[VQA: PRIVACY POLICY REACHED]"), 0);
    EXPECT_EQ(game.WaitForExit(30.0), 0);
  }
  EXPECT_EQ(server.Requests().size(), 1u);
  unsetenv("VESKO_AGE_SERVICE_HOST");
}

// args: "headless" or "skip" (a window on SDL's offscreen driver with
// -skipPrivacyFlow), the data folder. Becomes the game.
VESKO_TEST_CHILD(vesko_without_privacy_flow) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (args.at(0) == "headless") {
    execl(VESKO_EXECUTABLE, "vesko", "--headless", "-persistentPathOverride", args.at(1).c_str(), nullptr);
  } else {
    Testing::WithoutLeakCheckForTheGlDrivers();
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    execl(VESKO_EXECUTABLE, "vesko", "-persistentPathOverride", args.at(1).c_str(), "-quitAfterMainMenu",
          "-skipTitleWait", "-skipPrivacyFlow", nullptr);
  }
  return 127;
}

// Headless and with -skipPrivacyFlow the flow finishes at once: no popup,
// nothing of it in the store, analytics off.
TEST(VeskoPrivacyFlow, HeadlessAndWithTheSkipOptionNothingIsAskedNorStored) {
  namespace fs = std::filesystem;
  for (const char* how : {"headless", "skip"}) {
    SCOPED_TRACE(how);
    const fs::path data = Testing::NewTempSubdir("vesko-privacy");
    const Testing::ChildResult r = Testing::RunChild("vesko_without_privacy_flow", {how, data.string()});
    ASSERT_EQ(r.signal, 0) << r.output;
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("privacy flow skipped"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[VQA: AGE GATE REACHED]"), std::string::npos);
    EXPECT_NE(r.output.find("HasGDPRConsent == false, skipping analytics init"), std::string::npos);
    std::ifstream in(data / "SaveData.vz2", std::ios::binary);
    std::ostringstream store;
    store << in.rdbuf();
    ASSERT_FALSE(store.str().empty()) << "the run saved its store";
    EXPECT_EQ(store.str().find("gdpr_"), std::string::npos) << store.str();
    EXPECT_EQ(store.str().find("superawesome_"), std::string::npos) << store.str();
  }
}

}  // namespace
