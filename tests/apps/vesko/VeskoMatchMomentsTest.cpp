// Moments of a match as a player sees them, in the real program's window
// (an X server of its own): a quick game saved at an accusation plays its
// last turn on to it, and pictures are kept under the build folder
// (pictures/<name>.png) of the room's title as the suggestion in it begins
// (ivory ringed in ink over the room's close-up) and of the envelope opened
// at the accusation, its solution laid out over the accused cards. Nothing
// looked up is missing on the way.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "KeptPicture.h"
#include "MissingThingLines.h"
#include "support/GameWindow.h"

namespace {

using Testing::GameWindow;

// Boot, the quick game's computer matches and the board's load on the
// software renderer of a loaded machine.
constexpr double kFirstSeconds = 240.0;
constexpr double kStepSeconds = 90.0;

void After(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

TEST(VeskoMatchMoments, TheRoomsTitleAndTheEnvelopeAtAnAccusationOnTheRealScreen) {
  Testing::GameWindowOptions options;
  options.executable = VESKO_EXECUTABLE;
  options.name = "VeskoMatchMoments/Accusation_1280x720";
  options.virtualGamepad = false;
  options.arguments = {"-skipTitleWait", "-skipPrivacyFlow", "--quick-game", "trigger=Accusation", "seed=5", "players=4"};
  VESKO_START_GAME_WINDOW(game, options);

  // The suggestion's room: its title once the lines have grown out of it.
  ASSERT_TRUE(game.WaitForLine("[Audio System] Started playing: SFX_RoomIntro", kFirstSeconds));
  After(700);
  ASSERT_NO_FATAL_FAILURE(Testing::KeepPicture(game, "room-intro-title"));
  // The accusation: the envelope opens and its cards come out and turn.
  ASSERT_TRUE(game.WaitForLine("[Audio System] Started playing: SFX_EnvelopeReveal", kStepSeconds));
  After(300);
  ASSERT_NO_FATAL_FAILURE(Testing::KeepPicture(game, "envelope-opening"));
  ASSERT_TRUE(game.WaitForLine("[Audio System] Started playing: SFX_CardFlip", kStepSeconds));
  After(600);
  ASSERT_NO_FATAL_FAILURE(Testing::KeepPicture(game, "envelope-solution"));
  EXPECT_EQ(game.CountLines("No accusation marker template"), 0);
  if (const auto missing = game.FirstLineHoldingAny(Testing::MissingThingLines())) ADD_FAILURE() << *missing;
}

// In another language the board's room plates carry that language's names
// (a picture of the board at the first roll, in German).
TEST(VeskoMatchMoments, TheBoardNamesItsRoomsInTheChosenLanguage) {
  Testing::GameWindowOptions options;
  options.executable = VESKO_EXECUTABLE;
  options.name = "VeskoMatchMoments/German_1280x720";
  options.virtualGamepad = false;
  options.environment = {"LANG=de_DE.UTF-8"};
  options.arguments = {"-skipTitleWait", "-skipPrivacyFlow", "--quick-game", "trigger=FirstTurn", "seed=5", "players=4"};
  VESKO_START_GAME_WINDOW(game, options);

  ASSERT_TRUE(game.WaitForLine("[LocalizedMainTexture] RoomNames shows its picture for de", kFirstSeconds));
  ASSERT_TRUE(game.WaitForLine("[VQA: PROMPT ViriSheet]", kStepSeconds));
  After(500);
  ASSERT_NO_FATAL_FAILURE(Testing::KeepPicture(game, "room-plates-de"));
  EXPECT_EQ(game.CountLines("[LocalizedMainTexture] no picture"), 0);
  if (const auto missing = game.FirstLineHoldingAny(Testing::MissingThingLines())) ADD_FAILURE() << *missing;
}

}  // namespace
