/*
 * Sends the human seat's merged notes to the comparison and finishes on its first Update. It keeps
 * the inherited input handlers subscribed between Enter and Exit, and announces both on its own
 * dispatcher.
 */
#include "game/players/common/HSendViriSheetNotes.h"

#include "game/events/EventDispatcherRegistry.h"
#include "game/events/StateEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/players/common/ComparisonNotes.h"
#include "game/players/common/SeatStateSupport.h"

namespace Vesko::Logic {

int HSendViriSheetNotes::GetStateIndex() const { return StateSlot(Players::EPlayerState::SendViriSheetNotes); }

void HSendViriSheetNotes::Enter(GameContext& gameContext) {
  HPostGameAnalysisState::Enter(gameContext);
  if (auto* registry = gameContext.GetEventDispatcher())
    registry->StateDispatchers.SendViriSheetNotesStateDispatcher.Dispatch(m_PlayerId, true);
}

// Replaces the base's wait for the main menu. It returns true whatever became of the notes, so a
// seat without usable notes does not hold up its own flow.
bool HSendViriSheetNotes::Update(GameContext& gameContext) {
  SendComparisonNotes(gameContext, m_PlayerId, MergedComparisonNotes(gameContext, m_PlayerId));
  return true;
}

void HSendViriSheetNotes::Exit(GameContext& gameContext) {
  HPostGameAnalysisState::Exit(gameContext);
  if (auto* registry = gameContext.GetEventDispatcher())
    registry->StateDispatchers.SendViriSheetNotesStateDispatcher.Dispatch(m_PlayerId, false);
}

}  // namespace Vesko::Logic
