/*
 * Answers per-game questions about the platform's screens from constant tables and small switches.
 * Each yes/no method hands its row to Look, which turns the game into a column and returns the
 * entry, or the row's fallback when there is none. The player limit and the welcome layer follow
 * the same pattern by hand and share the warning helper, while two of the invitation texts are
 * forwarded to the localisation classes. Nothing here changes at run time, so calls may come in
 * any order.
 */
#include "orbix/TolleranHubGameExtensions.h"

#include <optional>

#include "engine/core/Log.h"
#include "orbix/texts/OrbixLocalisationStrings.h"

namespace Qzt::Hub {

namespace {

using Game = TolleranHubGameExtensions::Game;

// A boolean row: the values of Pindle 0 .. Snickle 5, Vesko2 6 and Trevane 8;
// nullopt marks a game the switch has no row for.
struct BoolRow {
  const char* logName;
  // Indexed by the result of Column, not by the enum value: Trevane is 8 in the enum but sits at
  // index 7.
  std::optional<bool> values[8];
  bool fallback;
  // False makes a missing entry fall back without a warning.
  bool logs = true;
};

constexpr std::optional<bool> T = true;
constexpr std::optional<bool> F = false;
// Not the same as F: Look takes this as no entry and uses the fallback.
constexpr std::optional<bool> X = std::nullopt;

// Closes the gap at 7 in the enum: 0 to 6 map to themselves and 8 maps to 7. Unknown (-1), 7 and
// Brackwen2 (9) have no column. A new game needs a case here, a wider values array and an entry in
// each row.
std::optional<int> Column(Game game) {
  const int value = static_cast<int>(game);
  if (value >= 0 && value <= 6) return value;
  if (value == 8) return 7;
  return std::nullopt;
}

void LogNoMapping(const char* logName, Game game, const std::string& fallback) {
  Engine::Log::Warning(std::string("TolleranHubGame.") + logName + ": No mapping for [" +
                       TolleranHubGameExtensions::GameName(game) + "] exists. Returning " + fallback);
}

// Falls back in two cases: the game has no column, or its entry is empty. For kChatroomFullscreen,
// Vesko2 gives column 6 and true, while Snickle gives column 5, which is empty, so it warns and
// returns false.
bool Look(const BoolRow& row, Game game) {
  if (std::optional<int> column = Column(game)) {
    // The first look tests that an entry exists, the second reads it, so a stored false is
    // returned as an answer and not taken for a gap.
    if (row.values[*column]) return *row.values[*column];
  }
  if (row.logs) LogNoMapping(row.logName, game, row.fallback ? "true" : "false");
  return row.fallback;
}

//                                                Pindle Quenby Ferrow OrbixApp Yarlo2 Snickle Vesko2 Trevane
const BoolRow kWelcomeFlowMandatory{"IsWelcomeFlowMandatory", {T, F, F, F, F, F, F, F}, true};
const BoolRow kChatroomFullscreen{"IsChatroomFullscreen", {F, T, T, T, T, X, T, T}, false};
// The fallback differs from most entries: Brackwen2, having no column, gets true, although Pindle
// is the only mapped game with true.
const BoolRow kLoginFullscreen{"IsLoginFullscreen", {T, F, F, F, F, F, F, F}, true};
const BoolRow kGroupInfoUIFullscreen{"IsGroupInfoUIFullscreen", {F, T, T, T, T, T, T, T}, false};
const BoolRow kFriendInfoFullscreen{"IsFriendInfoFullscreen", {F, T, T, T, T, T, T, T}, false};
const BoolRow kOrbixKeptOpenAfterLogin{"IsOrbixKeptOpenAfterLogin", {F, T, T, T, T, T, T, T}, false};
const BoolRow kMainMenuBackButton{
    "ShouldShowMainMenuBackButtonDuringAccountCreationFlow", {F, T, T, T, T, T, T, T}, true};
// The logged name differs from the method that reads this row, SkipInviteFriendsForFirstTimeUsers;
// search the log for the name given here.
const BoolRow kSkipInviteFriends{"SkipFirstTimeUserFlow", {F, T, T, T, T, T, T, T}, false};
const BoolRow kAccountSettingsScreen{"IsUsingAccountSettingsScreen", {F, F, F, T, F, F, F, F}, false};
const BoolRow kHelpButtonOnWelcome{"HasHelpButtonOnWelcomeScreen", {F, F, T, T, F, F, F, F}, false};
const BoolRow kBackButtonOnWelcome{"HasBackButtonOnWelcomeScreen", {T, T, T, F, T, T, T, T}, true};
// The last false silences the warning, so Unknown or Brackwen2 quietly gets false.
const BoolRow kUsingCloudSave{"IsUsingCloudSave", {F, F, F, F, F, T, F, F}, false, false};

}  // namespace

std::string TolleranHubGameExtensions::GameName(Game game) { return Engine::Json::EnumToString(game); }

std::string TolleranHubGameExtensions::LayerName(UILayer layer) {
  switch (layer) {
    case UILayer::Default: return "Default";
    case UILayer::Overlay: return "Overlay";
    case UILayer::FullScreenOverlay: return "FullScreenOverlay";
    case UILayer::SafeFullScreenOverlay: return "SafeFullScreenOverlay";
  }
  // Reached by a value outside the four names, which is shown as its number.
  return std::to_string(static_cast<int>(layer));
}

bool TolleranHubGameExtensions::IsWelcomeFlowMandatory(Game game) { return Look(kWelcomeFlowMandatory, game); }
bool TolleranHubGameExtensions::IsChatroomFullscreen(Game game) { return Look(kChatroomFullscreen, game); }
bool TolleranHubGameExtensions::IsLoginFullscreen(Game game) { return Look(kLoginFullscreen, game); }
bool TolleranHubGameExtensions::IsGroupInfoUIFullscreen(Game game) { return Look(kGroupInfoUIFullscreen, game); }
bool TolleranHubGameExtensions::IsFriendInfoFullscreen(Game game) { return Look(kFriendInfoFullscreen, game); }
bool TolleranHubGameExtensions::IsOrbixKeptOpenAfterLogin(Game game) { return Look(kOrbixKeptOpenAfterLogin, game); }
bool TolleranHubGameExtensions::ShouldShowMainMenuBackButtonDuringAccountCreationFlow(Game game) {
  return Look(kMainMenuBackButton, game);
}
bool TolleranHubGameExtensions::SkipInviteFriendsForFirstTimeUsers(Game game) {
  return Look(kSkipInviteFriends, game);
}
bool TolleranHubGameExtensions::IsUsingAccountSettingsScreen(Game game) { return Look(kAccountSettingsScreen, game); }
bool TolleranHubGameExtensions::HasHelpButtonOnWelcomeScreen(Game game) { return Look(kHelpButtonOnWelcome, game); }
bool TolleranHubGameExtensions::HasBackButtonOnWelcomeScreen(Game game) { return Look(kBackButtonOnWelcome, game); }
bool TolleranHubGameExtensions::IsUsingCloudSave(Game game) { return Look(kUsingCloudSave, game); }

int TolleranHubGameExtensions::MaxMultiplayerPlayers(Game game) {
  switch (game) {
    case Game::Pindle: return 4;
    case Game::Quenby: return 4;
    case Game::Ferrow: return 6;
    case Game::OrbixApp: return 0;
    case Game::Yarlo2: return 4;
    case Game::Trevane: return 5;
    // Snickle and Vesko2 end here too, although they have a column in the boolean rows. They get 0
    // with a warning, while OrbixApp's 0 is a real entry and logs nothing.
    default: break;
  }
  LogNoMapping("MaxMultiplayerPlayers", game, "0");
  return 0;
}

UILayer TolleranHubGameExtensions::WelcomeScreenParent(Game game) {
  if (game == Game::Yarlo2) return UILayer::FullScreenOverlay;
  // Column serves only as a test that the game is known; an unknown one gets the same layer, but
  // with a warning.
  if (Column(game)) return UILayer::SafeFullScreenOverlay;
  LogNoMapping("WelcomeScreenParent", game, "[" + LayerName(UILayer::SafeFullScreenOverlay) + "]");
  return UILayer::SafeFullScreenOverlay;
}

std::string TolleranHubGameExtensions::GetGameInvitationLocalisationTerm(Game game) {
  return OrbixLocalisationTerms::GetOrbixGameInviteTerm(game);
}

std::string TolleranHubGameExtensions::GetGameInvitationLocalisationString(Game game) {
  return OrbixLocalisationStrings::GetOrbixGameInviteTranslation(game);
}

// The game is ignored: one generic term serves all of them.
std::string TolleranHubGameExtensions::GetPlayerGameInvitationLocalisationTerm(Game) {
  return "Orbix/Social/Conversation/GameInvitation/PlayerInvitesGeneric";
}

}  // namespace Qzt::Hub
