/*
 * Holds a seat until every seat that exists reports this same state index, then lets the current
 * player's seat resolve once. Enter decides which seat that is and does not look again, so a later
 * change of current player has no effect on this stay. Exit re-arms the state.
 */
#include "game/players/common/ViriCardWaitState.h"

#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Logic {

void ViriCardWaitState::Enter(GameContext& gameContext) {
  const Data::GameData* game = gameContext.GetGameData();
  auto current = game ? game->GetCurrentPlayer() : nullptr;
  m_ActivePlayer = current && current->PlayerId() == m_PlayerId;
}

bool ViriCardWaitState::Update(GameContext& gameContext) {
  if (!m_ActivePlayer || m_Exiting) return false;
  const Data::GameData* game = gameContext.GetGameData();
  if (!game) return false;
  const int numSeats = game->GetNumPlayers(true);
  for (int i = 0; i < numSeats; ++i) {
    auto seat = game->GetPlayerByIndex(i);
    if (seat && seat->LogicStateIndex() != GetStateIndex()) return false;
  }
  m_Exiting = true;
  _Resolve(gameContext);
  return true;
}

void ViriCardWaitState::Exit(GameContext& /*gameContext*/) { m_Exiting = false; }

}  // namespace Vesko::Logic
