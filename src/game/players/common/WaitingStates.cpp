/*
 * Builds the waiting states for a human or a computer seat and appends them to the caller's list,
 * which owns them. Both kinds share three classes and differ in the two that send and compare
 * notes. States already in the list are left in place.
 */
#include <memory>

#include "game/players/StateSets.h"
#include "game/players/common/ACompareViriSheetsState.h"
#include "game/players/common/ASendViriSheetNotes.h"
#include "game/players/common/DecideOnPostWrongAccusationFlowState.h"
#include "game/players/common/HCompareViriSheetsState.h"
#include "game/players/common/HSendViriSheetNotes.h"
#include "game/players/common/WaitForAllPlayersToChooseLocationOrCardForViriCardState.h"
#include "game/players/common/WaitForAllPlayersToViewViriCardsConsequencesState.h"

namespace Vesko::Logic {

namespace {

// Each controller gets its own instances of the shared classes.
void AddSharedWaitingStates(StateList& states, const std::string& playerId) {
  // A fresh object per call matters because these states keep per-seat fields, such as the
  // active-player flag of the viri card waits.
  states.push_back(std::make_unique<WaitForAllPlayersToChooseLocationOrCardForViriCardState>(playerId));
  states.push_back(std::make_unique<WaitForAllPlayersToViewViriCardsConsequencesState>(playerId));
  states.push_back(std::make_unique<DecideOnPostWrongAccusationFlowState>(playerId));
}

}  // namespace

void AddHumanWaitingStates(StateList& states, const std::string& playerId) {
  AddSharedWaitingStates(states, playerId);
  // The human pair takes player input, which is why it differs from the computer's.
  states.push_back(std::make_unique<HSendViriSheetNotes>(playerId));
  states.push_back(std::make_unique<HCompareViriSheetsState>(playerId));
}

void AddComputerWaitingStates(StateList& states, const std::string& playerId) {
  AddSharedWaitingStates(states, playerId);
  states.push_back(std::make_unique<ASendViriSheetNotes>(playerId));
  states.push_back(std::make_unique<ACompareViriSheetsState>(playerId));
}

}  // namespace Vesko::Logic
