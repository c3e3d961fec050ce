#include "game/players/StateSets.h"

namespace Vesko::Logic {

void AddHumanWaitingStates(StateList& /*states*/, const std::string& /*playerId*/) {}
void AddComputerWaitingStates(StateList& /*states*/, const std::string& /*playerId*/) {}

}  // namespace Vesko::Logic
