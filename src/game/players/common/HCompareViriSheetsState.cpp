/*
 * Runs the human seat's notes comparison on top of the post-game input handling it inherits. Enter
 * subscribes through the base before it announces the state, and Exit unsubscribes before it
 * announces the end. Update is inherited, so the seat stays until the main menu is chosen.
 */
#include "game/players/common/HCompareViriSheetsState.h"

#include "game/events/EventDispatcherRegistry.h"
#include "game/events/StateEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/players/common/SeatStateSupport.h"

namespace Vesko::Logic {

int HCompareViriSheetsState::GetStateIndex() const { return StateSlot(Players::EPlayerState::CompareViriSheetNotes); }

void HCompareViriSheetsState::Enter(GameContext& gameContext) {
  HPostGameAnalysisState::Enter(gameContext);
  if (auto* registry = gameContext.GetEventDispatcher())
    registry->StateDispatchers.CompareViriSheetStateDispatcher.Dispatch(m_PlayerId, true);
}

void HCompareViriSheetsState::Exit(GameContext& gameContext) {
  HPostGameAnalysisState::Exit(gameContext);
  if (auto* registry = gameContext.GetEventDispatcher())
    registry->StateDispatchers.CompareViriSheetStateDispatcher.Dispatch(m_PlayerId, false);
}

}  // namespace Vesko::Logic
