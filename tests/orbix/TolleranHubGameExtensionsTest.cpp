/*
 * Checks per-game settings: which value each game has, which value is used when a game has no row,
 * and that only the second case writes a log line. Two lists of games drive the loops, and a table
 * of function pointers lets one test cover the boolean settings. NoMapping builds the expected
 * message, and a few messages are also written out in full so that the helper itself is held to
 * real text. New captures are made where a lookup's own lines matter, so earlier lines cannot
 * satisfy a later check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orbix/TolleranHubGameExtensions.h"
#include "support/TestSupport.h"

using Game = Orbix::Cloud::Shared::Domain::Values::TolleranHubGame;
using Qzt::Hub::TolleranHubGameExtensions;
using Qzt::Hub::UILayer;

namespace {

// The order is part of the test data: position i here is column i of each row string below, so a
// game added or moved here needs the same change in every row.
const std::vector<Game> kMapped = {Game::Pindle, Game::Quenby, Game::Ferrow, Game::OrbixApp,
                                   Game::Yarlo2, Game::Snickle, Game::Vesko2, Game::Trevane};
// Brackwen2 is a named value without a mapping, and the casts add numbers outside the mapped
// games. All of them must take the fallback.
const std::vector<Game> kUnmapped = {Game::Unknown, Game::Brackwen2, static_cast<Game>(7), static_cast<Game>(42)};

// One boolean setting: the name used in its log line, the function, the expected results by game,
// and the result when there is no row.
struct BoolSwitch {
  const char* logName;
  bool (*look)(Game);
  const char* row;  // Pindle .. Trevane as in kMapped: T, F, or - for no row
  bool fallback;
};

// In "FTTTT-TT" the dash is at index 5, which is Snickle: that lookup must return the fallback
// false and log it, while Pindle's F at index 0 must be silent. The log name need not match the
// function's name, as the SkipFirstTimeUserFlow entry shows.
const std::vector<BoolSwitch> kSwitches = {
    {"IsWelcomeFlowMandatory", &TolleranHubGameExtensions::IsWelcomeFlowMandatory, "TFFFFFFF", true},
    {"IsChatroomFullscreen", &TolleranHubGameExtensions::IsChatroomFullscreen, "FTTTT-TT", false},
    {"IsLoginFullscreen", &TolleranHubGameExtensions::IsLoginFullscreen, "TFFFFFFF", true},
    {"IsGroupInfoUIFullscreen", &TolleranHubGameExtensions::IsGroupInfoUIFullscreen, "FTTTTTTT", false},
    {"IsFriendInfoFullscreen", &TolleranHubGameExtensions::IsFriendInfoFullscreen, "FTTTTTTT", false},
    {"IsOrbixKeptOpenAfterLogin", &TolleranHubGameExtensions::IsOrbixKeptOpenAfterLogin, "FTTTTTTT", false},
    {"ShouldShowMainMenuBackButtonDuringAccountCreationFlow",
     &TolleranHubGameExtensions::ShouldShowMainMenuBackButtonDuringAccountCreationFlow, "FTTTTTTT", true},
    {"SkipFirstTimeUserFlow", &TolleranHubGameExtensions::SkipInviteFriendsForFirstTimeUsers, "FTTTTTTT", false},
    {"IsUsingAccountSettingsScreen", &TolleranHubGameExtensions::IsUsingAccountSettingsScreen, "FFFTFFFF", false},
    {"HasHelpButtonOnWelcomeScreen", &TolleranHubGameExtensions::HasHelpButtonOnWelcomeScreen, "FFTTFFFF", false},
    {"HasBackButtonOnWelcomeScreen", &TolleranHubGameExtensions::HasBackButtonOnWelcomeScreen, "TTTFTTTT", true},
};

std::string NoMapping(const std::string& logName, const std::string& game, const std::string& fallback) {
  return "TolleranHubGame." + logName + ": No mapping for [" + game + "] exists. Returning " + fallback;
}

TEST(TolleranHubGameExtensions, EveryBooleanRowAndDefaultWithItsLine) {
  for (const BoolSwitch& s : kSwitches) {
    SCOPED_TRACE(s.logName);
    for (std::size_t i = 0; i < kMapped.size(); ++i) {
      Testing::LogCapture log;
      const bool result = s.look(kMapped[i]);
      const std::string game = TolleranHubGameExtensions::GameName(kMapped[i]);
      if (s.row[i] == '-') {
        EXPECT_EQ(result, s.fallback) << game;
        EXPECT_TRUE(log.Contains(NoMapping(s.logName, game, s.fallback ? "true" : "false"))) << game;
      } else {
        // A mapped game must stay silent even when its value equals the fallback, since the log
        // line is what tells a real row from a default.
        EXPECT_EQ(result, s.row[i] == 'T') << game;
        EXPECT_TRUE(log.Lines().empty()) << game;
      }
    }
    for (Game game : kUnmapped) {
      Testing::LogCapture log;
      EXPECT_EQ(s.look(game), s.fallback);
      // Exactly one line is required, and this check must stop the test before the first line is
      // read.
      ASSERT_EQ(log.Lines().size(), 1u);
      EXPECT_EQ(log.Lines()[0].text,
                NoMapping(s.logName, TolleranHubGameExtensions::GameName(game), s.fallback ? "true" : "false"));
    }
  }
  Testing::LogCapture log;
  EXPECT_TRUE(TolleranHubGameExtensions::IsWelcomeFlowMandatory(static_cast<Game>(7)));
  // The message is spelled out here, so a mistake shared by NoMapping and GameName would show. A
  // value without a name is printed as its number, "[7]".
  EXPECT_TRUE(log.Contains("TolleranHubGame.IsWelcomeFlowMandatory: No mapping for [7] exists. Returning true"));
}

TEST(TolleranHubGameExtensions, IsUsingCloudSaveNeverLogs) {
  // One capture spans both loops, because no lookup here may log, whether the game is mapped or
  // not.
  Testing::LogCapture log;
  for (Game game : kMapped) EXPECT_EQ(TolleranHubGameExtensions::IsUsingCloudSave(game), game == Game::Snickle);
  for (Game game : kUnmapped) EXPECT_FALSE(TolleranHubGameExtensions::IsUsingCloudSave(game));
  EXPECT_TRUE(log.Lines().empty());
}

TEST(TolleranHubGameExtensions, PlayerCountsAndWelcomeLayers) {
  // OrbixApp has a real row with the value 0 and must not log. The games in the next loop also
  // give 0, but through the fallback, so only the log line separates the two cases.
  const std::vector<std::pair<Game, int>> counts = {{Game::Pindle, 4}, {Game::Quenby, 4}, {Game::Ferrow, 6},
                                                    {Game::OrbixApp, 0}, {Game::Yarlo2, 4}, {Game::Trevane, 5}};
  for (const auto& [game, players] : counts) {
    Testing::LogCapture log;
    EXPECT_EQ(TolleranHubGameExtensions::MaxMultiplayerPlayers(game), players);
    EXPECT_TRUE(log.Lines().empty());
  }
  // Snickle and Vesko2 have rows in most of the boolean settings but none for the player count:
  // being mapped is decided per setting.
  for (Game game : {Game::Snickle, Game::Vesko2, Game::Unknown, static_cast<Game>(7)}) {
    Testing::LogCapture log;
    EXPECT_EQ(TolleranHubGameExtensions::MaxMultiplayerPlayers(game), 0);
    EXPECT_TRUE(log.Contains(NoMapping("MaxMultiplayerPlayers", TolleranHubGameExtensions::GameName(game), "0")));
  }
  for (Game game : kMapped) {
    Testing::LogCapture log;
    EXPECT_EQ(TolleranHubGameExtensions::WelcomeScreenParent(game),
              game == Game::Yarlo2 ? UILayer::FullScreenOverlay : UILayer::SafeFullScreenOverlay);
    EXPECT_TRUE(log.Lines().empty());
  }
  Testing::LogCapture log;
  EXPECT_EQ(TolleranHubGameExtensions::WelcomeScreenParent(Game::Brackwen2), UILayer::SafeFullScreenOverlay);
  // This message puts the fallback in brackets, unlike the others, so NoMapping cannot build it.
  EXPECT_TRUE(log.Contains("TolleranHubGame.WelcomeScreenParent: No mapping for [Brackwen2] exists. Returning [SafeFullScreenOverlay]"));
  EXPECT_EQ(TolleranHubGameExtensions::GetPlayerGameInvitationLocalisationTerm(Game::Vesko2),
            "Orbix/Social/Conversation/GameInvitation/PlayerInvitesGeneric");
}

}  // namespace
