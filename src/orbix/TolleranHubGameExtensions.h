#pragma once
// How the platform's screens differ between the maker's games: one switch
// per difference over TolleranHubGame. A game a switch has no row for logs
// "TolleranHubGame.<Switch>: No mapping for [<game>] exists. Returning
// <default>" and gets the default.

#include <string>

#include "orbix/TolleranHubGame.h"

namespace Qzt::Hub {

// The layers the platform's screens open on.
enum class UILayer { Default = 0, Overlay = 1, FullScreenOverlay = 2, SafeFullScreenOverlay = 3 };

class TolleranHubGameExtensions {
public:
  using Game = Orbix::Cloud::Shared::Domain::Values::TolleranHubGame;

  static bool IsWelcomeFlowMandatory(Game game);
  static bool IsChatroomFullscreen(Game game);
  static bool IsLoginFullscreen(Game game);
  static bool IsGroupInfoUIFullscreen(Game game);
  static bool IsFriendInfoFullscreen(Game game);
  static bool IsOrbixKeptOpenAfterLogin(Game game);
  static bool ShouldShowMainMenuBackButtonDuringAccountCreationFlow(Game game);
  static bool SkipInviteFriendsForFirstTimeUsers(Game game);
  static bool IsUsingAccountSettingsScreen(Game game);
  static bool HasHelpButtonOnWelcomeScreen(Game game);
  static bool HasBackButtonOnWelcomeScreen(Game game);
  // Never logs.
  static bool IsUsingCloudSave(Game game);

  static int MaxMultiplayerPlayers(Game game);
  static UILayer WelcomeScreenParent(Game game);

  // The invitation texts, from the platform texts' per-game table.
  static std::string GetGameInvitationLocalisationTerm(Game game);
  static std::string GetGameInvitationLocalisationString(Game game);
  static std::string GetPlayerGameInvitationLocalisationTerm(Game game);

  // "Pindle", or the number of a value with no name.
  static std::string GameName(Game game);
  static std::string LayerName(UILayer layer);
};

}  // namespace Qzt::Hub
