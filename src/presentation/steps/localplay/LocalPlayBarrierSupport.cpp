/*
 * Answers the barrier steps' questions about match and room by reading the game context afresh on
 * each call; nothing is cached or changed here. Missing pieces along the way, such as no logic, no
 * match data or no room, become the neutral results 0, -1, null or nullopt, so callers test the
 * result instead of the context. Roles are decided in one place, HasRole, which both the main
 * screen and the companion lookups go through.
 */
#include "presentation/steps/localplay/LocalPlayBarrierSupport.h"

#include <cstdint>
#include <variant>

#include "game/actions/BaseAction.h"
#include "game/host/IMatchNetwork.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/logic/BoardPhaseLogic.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/state/GameData.h"
#include "game/utils/ActionHistoryUtils.h"
#include "game/utils/EPlayerNetworkType.h"
#include "game/utils/UPlayersLocalPlay.h"

namespace Vesko::Feedback::LocalPlay {

namespace {

// The role is compared as the enumerator's text, so renaming an enumerator changes which players
// match.
bool HasRole(const Qzt::Network::NetworkPlayer& player, Data::EPlayerNetworkType role) {
  return U::HasNetworkRole(player, Engine::Json::EnumToString(role));
}

}  // namespace

int CurrentActionId(const Logic::GameContext& gameContext) {
  const Logic::GameLogic* gameLogic = gameContext.GetGameLogic();
  const auto* board = gameLogic ? gameLogic->GetCurrentPhase<Logic::BoardPhaseLogic>() : nullptr;
  if (!board || !board->CurrentFeedbackAction()) return 0;
  return board->CurrentFeedbackAction()->ActionId();
}

int HistoryIndex(const Logic::GameContext& gameContext, int actionId) {
  const Data::GameData* gameData = gameContext.GetGameData();
  return gameData ? Utils::ActionHistoryUtils::FindActionHistoryIndex(gameData->GameHistory(), actionId) : -1;
}

// The pointer refers to the match network's own controller and passes no ownership. Ask again at
// each use, since the device may have left the room in between.
Qzt::Network::IMultiplayerController* RoomOf(const Logic::GameContext& gameContext) {
  Host::IMatchNetwork* multiplayer = gameContext.GetMultiplayer();
  if (!multiplayer || !multiplayer->Controller().IsInRoom()) return nullptr;
  return &multiplayer->Controller();
}

std::shared_ptr<Qzt::Network::NetworkPlayer> MainScreenPlayer(const Qzt::Network::IMultiplayerController& room) {
  std::shared_ptr<Qzt::Network::NetworkPlayer> found;
  if (!room.IsInRoom()) return found;
  for (const auto& player : room.GetRoomPlayers()) {
    // Taking the lowest actor number makes the choice independent of the list's order: spectators
    // 7, 3 and 5 give 3.
    if (player && HasRole(*player, Data::EPlayerNetworkType::Spectator) &&
        (!found || player->ActorNumber < found->ActorNumber))
      found = player;
  }
  return found;
}

int CompanionActorNumber(const Logic::GameContext& gameContext, const std::string& userId) {
  const Qzt::Network::IMultiplayerController* room = RoomOf(gameContext);
  if (!room) return -1;
  // The user id alone is not enough: an entry with the same id but without the companion role is
  // passed over and the search goes on.
  for (const auto& player : room->GetRoomPlayers())
    if (player && player->UserId == userId && IsCompanion(*player)) return player->ActorNumber;
  return -1;
}

// An absent property stays distinct from a published 0, so callers must treat nullopt as no news
// rather than as an action id.
std::optional<int> PublishedProgress(const Qzt::Network::NetworkPlayer& player) {
  const auto found = player.CustomProperties.find(Host::kFeedbackActionIdProperty);
  if (found == player.CustomProperties.end()) return std::nullopt;
  return Utils::ActionHistoryUtils::PropertyAsActionId(found->second);
}

bool IsCompanion(const Qzt::Network::NetworkPlayer& player) {
  return HasRole(player, Data::EPlayerNetworkType::Player);
}

}  // namespace Vesko::Feedback::LocalPlay
