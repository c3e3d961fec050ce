#pragma once
// Local-play helpers of the game's static helper U: whether this device is
// the shared screen (the spectator) or a companion phone, who the other
// devices of the room are, and which seat sets the match up. Every network
// player of a local-play room publishes its role (EPlayerNetworkType.h).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Qzt::Network {
class IMultiplayerController;
class NetworkPlayer;
}  // namespace Qzt::Network
namespace Vesko::Data {
class PlayerData;
}
namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::Action {
class BaseAction;
}

namespace Vesko::U {

// The role a network player publishes; nothing when it publishes none.
std::optional<std::string> GetNetworkRole(const Qzt::Network::NetworkPlayer& player);
// Whether the network player publishes that role ("Player" or "Spectator").
bool HasNetworkRole(const Qzt::Network::NetworkPlayer& player, std::string_view role);

bool IsCompanionApp(const Logic::GameContext& context);
// Whether this phone sends its notes record to the main screen after the
// action ran here: an accusation in a local-play match, on a companion
// phone whose record's player is a seat of the match marked as using the
// main device's platform user, once the match has ended or when the
// accusation originated on this phone.
bool SendsLocalNotesAfter(const Logic::GameContext& context, const Action::BaseAction& action, bool originatedHere);
// False outside local play; logged on "Utils".
bool IsLocalPlaySpectator(const Logic::GameContext& context);
// Null when not in a room or when no room player is the spectator.
std::shared_ptr<Qzt::Network::NetworkPlayer> GetLocalPlaySpectatorNetworkPlayer(
    const Qzt::Network::IMultiplayerController& multiplayerController);
// Empty (logged) when there is no spectator.
std::string GetLocalPlaySpectatorName(const Logic::GameContext& context);
// The companion phones in room order; empty when not in a room.
std::vector<std::shared_ptr<Qzt::Network::NetworkPlayer>> GetLocalPlayCompanionAppNetworkPlayers(
    const Logic::GameContext& context);
// Empty (logged) when there are none.
std::vector<int> GetLocalPlayCompanionAppActorNumbers(const Logic::GameContext& context);
// The seat that sets the local-play match up, or null.
std::shared_ptr<Data::PlayerData> GetLocalPlayPrimaryPlayer(const Logic::GameContext& context);
bool IsLocalPlayerPrimaryPlayer(const Logic::GameContext& context);
bool HasLocalPlayerSelectedUsername(const Logic::GameContext& context);

}  // namespace Vesko::U
