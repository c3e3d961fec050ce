#include "game/players/StateSets.h"

namespace Vesko::Logic {

void AddComputerLobbyStates(StateList& /*states*/, const std::string& /*playerId*/) {}

}  // namespace Vesko::Logic
