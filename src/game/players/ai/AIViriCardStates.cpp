/*
 * Appends a computer seat's states for playing and answering Viri cards to the caller's list,
 * which takes ownership of them.
 */
#include <memory>

#include "game/players/StateSets.h"
#include "game/players/ai/AViewViriCardsConsequencesState.h"
#include "game/players/ai/AViriCardPickCardState.h"
#include "game/players/ai/AViriCardPickLocationState.h"
#include "game/players/ai/AViriCardPickPlayerState.h"
#include "game/players/ai/AViriCardRespond.h"

namespace Vesko::Logic {

// Works by appending alone, so it neither needs the turn states to be present nor disturbs them if
// they are.
void AddComputerViriCardStates(StateList& states, const std::string& playerId) {
  states.push_back(std::make_unique<AViriCardPickPlayerState>(playerId));
  states.push_back(std::make_unique<AViriCardPickCardState>(playerId));
  states.push_back(std::make_unique<AViriCardPickLocationState>(playerId));
  states.push_back(std::make_unique<AViewViriCardsConsequencesState>(playerId));
  states.push_back(std::make_unique<AViriCardRespond>(playerId));
}

}  // namespace Vesko::Logic
