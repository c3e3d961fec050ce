#pragma once
// What the local-play barrier steps read of the match and the room: the
// action whose presentation is playing, where an action lies in the
// history, the main screen, and a member's published progress.

#include <memory>
#include <optional>
#include <string>

namespace Qzt::Network {
class IMultiplayerController;
class NetworkPlayer;
}  // namespace Qzt::Network
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Feedback::LocalPlay {

// The id of the board phase's current presentation action; 0 outside the
// board phase or while none plays.
int CurrentActionId(const Logic::GameContext& gameContext);
// ActionHistoryUtils::FindActionHistoryIndex over the match's history; -1
// without one.
int HistoryIndex(const Logic::GameContext& gameContext, int actionId);
// The room this device is in; null when there is none (no network, or not
// in a room).
Qzt::Network::IMultiplayerController* RoomOf(const Logic::GameContext& gameContext);
// The main screen: the room's spectator, and with two of them the one with
// the lowest actor number; null when there is none.
std::shared_ptr<Qzt::Network::NetworkPlayer> MainScreenPlayer(const Qzt::Network::IMultiplayerController& room);
// The companion phone of that user id, or -1 when it is not in the room as one.
int CompanionActorNumber(const Logic::GameContext& gameContext, const std::string& userId);
// The member's "FeedbackActionId"; nothing when absent or not an integer.
std::optional<int> PublishedProgress(const Qzt::Network::NetworkPlayer& player);
bool IsCompanion(const Qzt::Network::NetworkPlayer& player);

}  // namespace Vesko::Feedback::LocalPlay
