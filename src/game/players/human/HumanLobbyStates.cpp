/*
 * Appends the two lobby states of a human seat to the caller's list, both built for the same
 * playerId.
 */
#include "game/players/StateSets.h"
#include "game/players/human/HLobbyReadyState.h"
#include "game/players/human/HLobbyState.h"

namespace Vesko::Logic {

void AddHumanLobbyStates(StateList& states, const std::string& playerId) {
  states.push_back(std::make_unique<HLobbyReadyState>(playerId));
  states.push_back(std::make_unique<HLobbyState>(playerId));
}

}  // namespace Vesko::Logic
