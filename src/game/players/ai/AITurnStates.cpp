#include "game/players/StateSets.h"

namespace Vesko::Logic {

void AddComputerTurnStates(StateList& /*states*/, const std::string& /*playerId*/) {}

}  // namespace Vesko::Logic
