#include "game/players/StateSets.h"

namespace Vesko::Logic {

void AddComputerViriCardStates(StateList& /*states*/, const std::string& /*playerId*/) {}

}  // namespace Vesko::Logic
