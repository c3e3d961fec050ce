/*
 * Appends the five states a human seat uses while a viri card is resolved, each built for the same
 * playerId.
 */
#include "game/players/StateSets.h"
#include "game/players/human/HViewViriCardsConsequencesState.h"
#include "game/players/human/HViriCardPickCardState.h"
#include "game/players/human/HViriCardPickLocationState.h"
#include "game/players/human/HViriCardPickPlayerState.h"
#include "game/players/human/HViriCardRespondState.h"

namespace Vesko::Logic {

// Each of these states reports its own EPlayerState value through GetStateIndex, so its number
// does not depend on its place here.
void AddHumanViriCardStates(StateList& states, const std::string& playerId) {
  states.push_back(std::make_unique<HViriCardPickPlayerState>(playerId));
  states.push_back(std::make_unique<HViriCardPickCardState>(playerId));
  states.push_back(std::make_unique<HViriCardPickLocationState>(playerId));
  states.push_back(std::make_unique<HViewViriCardsConsequencesState>(playerId));
  states.push_back(std::make_unique<HViriCardRespondState>(playerId));
}

}  // namespace Vesko::Logic
