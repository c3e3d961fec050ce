// A match's set-up as a player sees it: the real program in a window of its
// own (an X server of its own), loading a quick game saved at the match's
// start, plays the match's opening whole: in every mode the three piles
// slide in beside the envelope, are shuffled, the solution goes into the
// envelope, the rest is dealt to the turn-order strip's frames and the
// player's hand is fanned out; the Variant mode then awards the key tokens,
// the Viri Cards mode shuffles its deck. The card sounds play, no dealt card
// misses its place and nothing looked up is missing. A picture of each
// mode mid-deal stays under the build folder (pictures/setup-<mode>.png).

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "KeptPicture.h"
#include "MissingThingLines.h"
#include "support/GameWindow.h"

namespace {

using Testing::GameWindow;

// Boot, the quick game's computer start and the board's load on the
// software renderer of a loaded machine.
constexpr double kOpeningSeconds = 240.0;
// From one step of the set-up to the next.
constexpr double kStepSeconds = 60.0;

struct Mode {
  const char* name;
  // The line after which the picture of the deal is taken, and the mode's
  // own set-up sound.
  std::vector<std::string> before;
  const char* ownSound;
};

class VeskoMatchSetup : public ::testing::TestWithParam<Mode> {};

TEST_P(VeskoMatchSetup, TheOpeningDealsTheCardsWithTheirSoundsOnTheRealScreen) {
  const Mode& mode = GetParam();
  Testing::GameWindowOptions options;
  options.executable = VESKO_EXECUTABLE;
  options.name = std::string("VeskoMatchSetup/") + mode.name + "_1280x720";
  options.virtualGamepad = false;
  options.arguments = {"-skipTitleWait", "-skipPrivacyFlow", "--quick-game", "trigger=GameStart", "seed=5",
                       std::string("mode=") + mode.name, "players=4"};
  VESKO_START_GAME_WINDOW(game, options);

  ASSERT_TRUE(game.WaitForLine("[Audio System] Started playing: SFX_CardsShuffle", kOpeningSeconds));
  for (const std::string& line : mode.before) ASSERT_TRUE(game.WaitForLine(line, kStepSeconds)) << line;
  // A few frames into the step the line announced.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  const std::string picture = std::string("setup-") + mode.name;
  ASSERT_NO_FATAL_FAILURE(Testing::KeepPicture(game, picture));
  // The first roll: the opening ended.
  ASSERT_TRUE(game.WaitForLine("[VQA: PROMPT Roll]", kStepSeconds));

  for (const char* sound : {"SFX_CardsDeal", "SFX_CardsTurn", "SFX_CardsShuffle", "SFX_CardsEnvelope",
                            "SFX_CardsTravel", mode.ownSound})
    EXPECT_GT(game.CountLines(std::string("[Audio System] Started playing: ") + sound), 0) << sound;
  // Every dealt card found its place on its seat's frame.
  EXPECT_EQ(game.CountLines("on an avatar frame for a dealt card"), 0);
  if (const auto missing = game.FirstLineHoldingAny(Testing::MissingThingLines())) ADD_FAILURE() << *missing;
}

INSTANTIATE_TEST_SUITE_P(
    EveryMode, VeskoMatchSetup,
    ::testing::Values(
        // The solution's cards fly into the envelope.
        Mode{"Classic", {"[Audio System] Started playing: SFX_CardsEnvelope"}, "SFX_CardsTravel"},
        // The key tokens spread over the table.
        Mode{"Variant", {"[Audio System] Started playing: SFX_KeyQuestion"}, "SFX_KeyWoosh"},
        // The viri cards slide in once the hand is put away.
        Mode{"ViriCards",
             {"[Audio System] Started playing: SFX_CardsTravel", "[Audio System] Started playing: SFX_CardsDeal"},
             "SFX_CardWoosh"}),
    [](const ::testing::TestParamInfo<Mode>& info) { return std::string(info.param.name); });

}  // namespace
