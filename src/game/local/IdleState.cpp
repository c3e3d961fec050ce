/*
 * Holds the notes system until the board phase has a recorded action, then registers local actions
 * that prepare the notes and request the next state.
 */
#include "game/local/IdleState.h"

#include "game/local/ELocalState.h"
#include "game/local/LocalActionCreateLocalViriSheetNotes.h"
#include "game/local/LocalActionSetPlayerState.h"
#include "game/local/LocalDataSystemLogic.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"

namespace Vesko {

int IdleState::GetStateIndex() const { return static_cast<int>(ELocalState::Idle); }

bool IdleState::Update(LocalDataSystemLogic& logic, LocalGameData& localGameData,
                       const Data::GameData& readonlyGameData) {
  // Returning here leaves the queue untouched, so a later call starts afresh.
  if (readonlyGameData.CurrentPhase() != Data::EPhase::Board || readonlyGameData.GameHistory().Empty()) return false;
  // Queued ahead of the state change, and the queue runs first in, first out, so the notes action
  // is registered first.
  if (!localGameData.LocalViriSheetNotes())
    m_PendingActions.push_back(std::make_shared<LocalActionCreateLocalViriSheetNotes>());
  m_PendingActions.push_back(std::make_shared<LocalActionSetPlayerState>(ELocalState::ViriSheet));
  while (!m_PendingActions.empty()) {
    auto action = std::move(m_PendingActions.front());
    // The action leaves the queue before it is registered, so it cannot be taken twice.
    m_PendingActions.pop_front();
    logic.RegisterLocalAction(localGameData, std::move(action), readonlyGameData);
  }
  return true;
}

}  // namespace Vesko
