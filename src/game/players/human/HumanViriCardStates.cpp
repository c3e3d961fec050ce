#include "game/players/StateSets.h"

namespace Vesko::Logic {

void AddHumanViriCardStates(StateList& /*states*/, const std::string& /*playerId*/) {}

}  // namespace Vesko::Logic
