/*
 * Appends a computer seat's lobby states; the controller files each by its own state index, not by
 * its position here.
 */
#include "game/players/StateSets.h"
#include "game/players/ai/ALobbyReadyState.h"
#include "game/players/ai/ALobbyState.h"

namespace Vesko::Logic {

void AddComputerLobbyStates(StateList& states, const std::string& playerId) {
  states.push_back(std::make_unique<ALobbyReadyState>(playerId));
  states.push_back(std::make_unique<ALobbyState>(playerId));
}

}  // namespace Vesko::Logic
