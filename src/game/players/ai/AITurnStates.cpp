/*
 * Appends the states a computer seat needs for its turn to a list the caller supplies, each built
 * for the same player id and owned by the list from then on.
 */
#include <memory>

#include "game/players/StateSets.h"
#include "game/players/ai/AConfirmReadyState.h"
#include "game/players/ai/AMoveState.h"
#include "game/players/ai/APickAccusationState.h"
#include "game/players/ai/APickFollowUpQuestionState.h"
#include "game/players/ai/APickSuggestionReplyState.h"
#include "game/players/ai/APickSuggestionState.h"
#include "game/players/ai/APickTurnEndOptionState.h"
#include "game/players/ai/ARollDiceState.h"

namespace Vesko::Logic {

// Entries already in the list stay where they are, so AddComputerViriCardStates can fill the same
// list. Nothing looks for duplicates: a second call for one list adds a second set.
void AddComputerTurnStates(StateList& states, const std::string& playerId) {
  states.push_back(std::make_unique<ARollDiceState>(playerId));
  states.push_back(std::make_unique<AMoveState>(playerId));
  states.push_back(std::make_unique<APickSuggestionState>(playerId));
  states.push_back(std::make_unique<APickTurnEndOptionState>(playerId));
  states.push_back(std::make_unique<APickAccusationState>(playerId));
  states.push_back(std::make_unique<APickFollowUpQuestionState>(playerId));
  states.push_back(std::make_unique<AConfirmReadyState>(playerId));
  states.push_back(std::make_unique<APickSuggestionReplyState>(playerId));
}

}  // namespace Vesko::Logic
