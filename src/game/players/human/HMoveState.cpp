/*
 * Turns a pick on the board into a pending ActionMove for this seat while the state is entered.
 * Enter keeps the context before it subscribes the two handlers, since both return at once without
 * it. Each handler checks its pick against the game data and stores the move in m_Intent; a room
 * is first resolved to a locator on the board. Exit undoes all of this.
 */
#include "game/players/human/HMoveState.h"

#include "game/actions/ActionMove.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/players/common/SeatStateSupport.h"
#include "game/state/GameData.h"

namespace Vesko::Logic {

void HMoveState::Enter(GameContext& gameContext) {
  m_GameContext = &gameContext;
  _Subscribe(gameContext, true);
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::MoveStateDispatcher, true);
}

void HMoveState::Exit(GameContext& gameContext) {
  // A board that outlives the seat's controller must not reach this state.
  _Subscribe(gameContext, false);
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::MoveStateDispatcher, false);
  m_Intent = nullptr;
  // A pick that still reaches a handler after this stops at its null check and creates no intent.
  m_GameContext = nullptr;
}

void HMoveState::_Subscribe(GameContext& gameContext, bool subscribe) {
  Events::EventDispatcherRegistry* registry = _Registry(gameContext);
  if (!registry) return;
  auto& input = registry->InputDispachers;
  Follow<&HMoveState::_OnPositionChosen>(input.BoardCoordPickedDispatcher, this, subscribe);
  Follow<&HMoveState::_OnLocationChosen>(input.BoardRoomPickedDispatcher, this, subscribe);
}

// A pending intent does not block this handler: a second valid square replaces the first, while a
// refused one returns early and leaves the earlier move standing.
void HMoveState::_OnPositionChosen(Utils::Coord targetPosition) {
  if (!m_GameContext) return;
  const Data::GameData* game = m_GameContext->GetGameData();
  if (!game || !m_GameContext->GetDataStore()) return;
  if (!game->IsValidPosition(targetPosition, m_PlayerId, *m_GameContext)) return;
  m_Intent = std::make_shared<Action::ActionMove>(m_PlayerId, targetPosition);
}

void HMoveState::_OnLocationChosen(const std::string& locationName) {
  if (!m_GameContext) return;
  const Data::GameData* game = m_GameContext->GetGameData();
  const DataStore::VeskoDataStore* store = m_GameContext->GetDataStore();
  if (!game || !store || !game->BoardId()) return;
  if (!game->IsValidLocation(locationName, m_PlayerId, *m_GameContext)) return;
  // The room is a raw pointer obtained from the board, so the board stays in a local until the
  // locator has been taken from it.
  const auto board = store->GetGameBoardById(*game->BoardId());
  const GameBoard::Location* room = board ? board->GetBoardLocationByName(locationName) : nullptr;
  if (!room) return;
  m_Intent = std::make_shared<Action::ActionMove>(m_PlayerId, board->GetUnoccupiedLocatorInRoom(m_PlayerId, *room, *game));
}

}  // namespace Vesko::Logic
