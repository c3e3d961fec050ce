#include "game/players/StateSets.h"

namespace Vesko::Logic {

void AddHumanTurnStates(StateList& /*states*/, const std::string& /*playerId*/) {}

}  // namespace Vesko::Logic
