/*
 * Compares a player id with the local player's; without local game data or a local id the answer
 * is no.
 */
#include "views/match/interaction/InteractionSupport.h"

#include "game/logic/GameContext.h"
#include "game/state/LocalGameData.h"

namespace Vesko::View {

bool IsLocalPlayer(const Logic::GameContext& context, const std::string& playerId) {
  const LocalGameData* local = context.GetLocalGameData();
  return local && local->LocalPlayerId() && *local->LocalPlayerId() == playerId;
}

}  // namespace Vesko::View
