#include "game/players/StateSets.h"

namespace Vesko::Logic {

void AddHumanLobbyStates(StateList& /*states*/, const std::string& /*playerId*/) {}

}  // namespace Vesko::Logic
