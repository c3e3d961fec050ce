/*
 * Appends the states in which a human seat makes its choices during play, all built for the same
 * playerId and owned by the list through unique_ptr.
 */
#include "game/players/StateSets.h"
#include "game/players/human/HConfirmReadyState.h"
#include "game/players/human/HMoveState.h"
#include "game/players/human/HPickAccusationState.h"
#include "game/players/human/HPickFollowUpQuestionState.h"
#include "game/players/human/HPickSuggestionReplyState.h"
#include "game/players/human/HPickSuggestionState.h"
#include "game/players/human/HPickTurnEndOptionState.h"
#include "game/players/human/HRollDiceState.h"

namespace Vesko::Logic {

// Entries already in the list are kept and not compared, so a second call for the same seat would
// add, for example, another HRollDiceState with the same GetStateIndex.
void AddHumanTurnStates(StateList& states, const std::string& playerId) {
  states.push_back(std::make_unique<HRollDiceState>(playerId));
  states.push_back(std::make_unique<HMoveState>(playerId));
  states.push_back(std::make_unique<HPickSuggestionState>(playerId));
  states.push_back(std::make_unique<HPickTurnEndOptionState>(playerId));
  states.push_back(std::make_unique<HPickAccusationState>(playerId));
  states.push_back(std::make_unique<HPickFollowUpQuestionState>(playerId));
  states.push_back(std::make_unique<HConfirmReadyState>(playerId));
  states.push_back(std::make_unique<HPickSuggestionReplyState>(playerId));
}

}  // namespace Vesko::Logic
