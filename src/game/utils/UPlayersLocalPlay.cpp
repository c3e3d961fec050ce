/*
 * Answers questions about a local-play match from two sources: the roles that network players
 * publish in their custom properties, and the seats held in the game data. Room questions run from
 * the context to the multiplayer controller, then through PlayersWithRole, which filters the room
 * by GetNetworkRole. Seat questions go through the local game data, whose player id leads to a
 * seat. Nothing is cached or changed here, so an answer holds only for the moment of the call.
 */
#include "game/utils/UPlayersLocalPlay.h"

#include "core/logging/M.h"
#include "game/actions/ActionAccuse.h"
#include "game/host/EAppType.h"
#include "game/host/IGameView.h"
#include "game/host/IMatchNetwork.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/EPlayerNetworkType.h"

namespace Vesko::U {

namespace {

using Qzt::Network::IMultiplayerController;
using Qzt::Network::NetworkPlayer;
using PlayerList = std::vector<std::shared_ptr<NetworkPlayer>>;

constexpr std::string_view kChannel = "Utils";
constexpr std::string_view kSpectatorNameChannel = "GetLocalPlaySpectatorName";
constexpr std::string_view kCompanionChannel = "GetLocalPlayCompanionAppNames";
// Roles are compared with these texts letter for letter, including the names GetNetworkRole makes
// out of numeric roles, so both must stay equal to the published spelling.
constexpr const char* kSpectator = "Spectator";
constexpr const char* kPlayer = "Player";

// A context without game data counts as not being local play, so callers need no null test of
// their own before asking.
bool IsLocalPlay(const Logic::GameContext& context) {
  const Data::GameData* gameData = context.GetGameData();
  return gameData && gameData->GameType() == Data::EGameType::LocalPlay;
}

// Only logs: the caller carries on with its lookup outside local play too, and must cope with
// whatever that finds.
void CheckLocalPlay(const Logic::GameContext& context, std::string_view channel) {
  if (!IsLocalPlay(context)) QztLogger::M::LogError(channel, "Function called in wrong context");
}

// The pointer is borrowed from the match network and must not be kept or deleted by the caller; it
// is null when the context has no multiplayer.
const IMultiplayerController* ControllerOf(const Logic::GameContext& context) {
  const Host::IMatchNetwork* multiplayer = context.GetMultiplayer();
  return multiplayer ? &multiplayer->Controller() : nullptr;
}

bool HasRole(const NetworkPlayer& player, std::string_view role) { return HasNetworkRole(player, role); }

// Keeps the order of the room's player list, which decides the spectator taken when there are
// several. Null players are dropped here, so callers can dereference every entry of the result.
PlayerList PlayersWithRole(const IMultiplayerController& controller, std::string_view role) {
  PlayerList players;
  if (!controller.IsInRoom()) return players;
  for (const auto& player : controller.GetRoomPlayers())
    if (player && HasRole(*player, role)) players.push_back(player);
  return players;
}

// Needs both records: the local data knows which player this device is, the game data holds the
// seat. If either is absent, or no local player id is set yet, there is no seat.
std::shared_ptr<Data::PlayerData> LocalSeat(const Logic::GameContext& context) {
  const Data::GameData* gameData = context.GetGameData();
  const LocalGameData* local = context.GetLocalGameData();
  if (!gameData || !local || !local->LocalPlayerId()) return nullptr;
  return gameData->GetPlayerById(*local->LocalPlayerId());
}

}  // namespace

// A player that publishes no readable role matches no role at all.
bool HasNetworkRole(const NetworkPlayer& player, std::string_view role) {
  const std::optional<std::string> published = GetNetworkRole(player);
  return published && *published == role;
}

std::optional<std::string> GetNetworkRole(const NetworkPlayer& player) {
  auto it = player.CustomProperties.find(Data::kPlayerNetworkTypeProperty);
  if (it == player.CustomProperties.end()) return std::nullopt;
  // Text is handed back as it stands, without checking that it names a known role.
  if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
  // A role sent as the member's number reads as its name.
  if (const auto* number = std::get_if<std::int32_t>(&it->second)) {
    if (auto name = Engine::Json::EnumName(static_cast<Data::EPlayerNetworkType>(*number))) return std::string(*name);
  }
  // Reached for a number that has no enumerator name and for a property of another type; both
  // count as publishing no role.
  return std::nullopt;
}

bool IsCompanionApp(const Logic::GameContext& context) {
  const View::IGameView* view = context.GetGameView();
  return view && view->GetAppType() == Host::EAppType::CompanionApp;
}

bool SendsLocalNotesAfter(const Logic::GameContext& context, const Action::BaseAction& action, bool originatedHere) {
  // The pointer form of dynamic_cast gives null for other action types, so these leave before any
  // match state is read.
  if (!dynamic_cast<const Action::ActionAccuse*>(&action)) return false;
  if (!IsLocalPlay(context) || !IsCompanionApp(context)) return false;
  const Data::GameData* gameData = context.GetGameData();
  const LocalGameData* notes = context.GetLocalGameData();
  if (!gameData || !notes || !notes->LocalPlayerId()) return false;
  const std::shared_ptr<Data::PlayerData> seat = gameData->GetPlayerById(*notes->LocalPlayerId());
  if (!seat || !seat->LocalPlayPlatformPlayer()) return false;
  // Ended() is read as the match stands now, so the action must have run first. Example: an
  // accusation from another device gives false while the match goes on, but true if it ended the
  // match.
  return gameData->Ended() || originatedHere;
}

bool IsLocalPlaySpectator(const Logic::GameContext& context) {
  if (!IsLocalPlay(context)) return false;
  const IMultiplayerController* controller = ControllerOf(context);
  // Without a controller or a local network player the device is reported as not being the
  // spectator, and that answer is logged as well.
  const std::shared_ptr<NetworkPlayer> local = controller ? controller->GetLocalPlayer() : nullptr;
  const bool spectator = local && HasRole(*local, kSpectator);
  QztLogger::M::LogF(kChannel, "is spectator: {0}", spectator);
  return spectator;
}

// Takes the controller instead of the context, so it neither checks nor logs whether the match is
// local play.
std::shared_ptr<NetworkPlayer> GetLocalPlaySpectatorNetworkPlayer(const IMultiplayerController& multiplayerController) {
  const PlayerList spectators = PlayersWithRole(multiplayerController, kSpectator);
  if (spectators.empty()) return nullptr;
  if (spectators.size() > 1) {
    QztLogger::M::LogErrorF(kChannel, "The room has {0} local-play spectators; the first one is taken",
                            spectators.size());
  }
  return spectators.front();
}

std::string GetLocalPlaySpectatorName(const Logic::GameContext& context) {
  // A call outside local play leaves its own log entry first, then the search runs as usual.
  CheckLocalPlay(context, kSpectatorNameChannel);
  const IMultiplayerController* controller = ControllerOf(context);
  const std::shared_ptr<NetworkPlayer> spectator =
      controller ? GetLocalPlaySpectatorNetworkPlayer(*controller) : nullptr;
  if (!spectator) {
    QztLogger::M::LogError(kSpectatorNameChannel, "Failed to fetch spectator player");
    return std::string();
  }
  auto it = spectator->CustomProperties.find(Data::kSpectatorNameProperty);
  // The pointer leads into the spectator's own properties, which the shared pointer keeps alive
  // until the name is copied on return. A property that holds something other than text gives
  // null, like an absent one.
  const std::string* name = it == spectator->CustomProperties.end() ? nullptr : std::get_if<std::string>(&it->second);
  if (name == nullptr) {
    QztLogger::M::LogError(kSpectatorNameChannel, "The spectator has no spectatorName");
    return std::string();
  }
  return *name;
}

std::vector<std::shared_ptr<NetworkPlayer>> GetLocalPlayCompanionAppNetworkPlayers(const Logic::GameContext& context) {
  const IMultiplayerController* controller = ControllerOf(context);
  return controller ? PlayersWithRole(*controller, kPlayer) : PlayerList();
}

std::vector<int> GetLocalPlayCompanionAppActorNumbers(const Logic::GameContext& context) {
  CheckLocalPlay(context, kCompanionChannel);
  std::vector<int> actorNumbers;
  // Actor numbers come out in the same room order as the players.
  for (const auto& player : GetLocalPlayCompanionAppNetworkPlayers(context)) actorNumbers.push_back(player->ActorNumber);
  if (actorNumbers.empty()) QztLogger::M::LogError(kCompanionChannel, "No companion apps found");
  return actorNumbers;
}

std::shared_ptr<Data::PlayerData> GetLocalPlayPrimaryPlayer(const Logic::GameContext& context) {
  CheckLocalPlay(context, kCompanionChannel);
  const Data::GameData* gameData = context.GetGameData();
  if (!gameData) return nullptr;
  std::shared_ptr<Data::PlayerData> primary;
  for (const auto& player : gameData->Players()) {
    if (!player || !player->LocalPlayPrimaryPlayer()) continue;
    // The loop goes on after the first match only to detect a second one. With seats A and B both
    // marked, A is returned and the log names both; the break means a third would not be reported.
    if (primary) {
      QztLogger::M::LogErrorF(kCompanionChannel, "Both {0} and {1} set the local-play match up; {0} is taken",
                              primary->PlayerId(), player->PlayerId());
      break;
    }
    primary = player;
  }
  return primary;
}

// Reads the mark on this device's own seat and does not compare it with the result of
// GetLocalPlayPrimaryPlayer.
bool IsLocalPlayerPrimaryPlayer(const Logic::GameContext& context) {
  if (!IsLocalPlay(context)) return false;
  const auto seat = LocalSeat(context);
  return seat && seat->LocalPlayPrimaryPlayer();
}

// A device without a seat, such as one with no local player id, has confirmed no name.
bool HasLocalPlayerSelectedUsername(const Logic::GameContext& context) {
  if (!IsLocalPlay(context)) return false;
  const auto seat = LocalSeat(context);
  return seat && seat->LocalPlayUsernameConfirmed();
}

}  // namespace Vesko::U
