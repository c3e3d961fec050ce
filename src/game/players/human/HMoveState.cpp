#include "game/players/human/HMoveState.h"

#include "game/actions/ActionMove.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/host/IGameView.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "views/board/BoardView.h"

namespace Vesko::Logic {

namespace {
View::BoardView* BoardViewOf(GameContext& gameContext) {
  View::IGameView* view = gameContext.GetGameView();
  return view ? view->GetBoardView() : nullptr;
}
}  // namespace

void HMoveState::Enter(GameContext& gameContext) {
  m_GameContext = &gameContext;
  if (auto* registry = _Registry(gameContext))
    registry->InputDispachers.BoardCoordPickedDispatcher.Subscribe<&HMoveState::_OnPositionChosen>(this);
  if (View::BoardView* board = BoardViewOf(gameContext)) {
    board->OnTileSelected = [this](Utils::Coord square) { _OnPositionChosen(square); };
    board->OnRoomSelected = [this](const std::string& room) { _OnLocationChosen(room); };
  }
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::MoveStateDispatcher, true);
}

void HMoveState::Exit(GameContext& gameContext) {
  if (auto* registry = _Registry(gameContext))
    registry->InputDispachers.BoardCoordPickedDispatcher.Unsubscribe<&HMoveState::_OnPositionChosen>(this);
  // The callbacks hold this state; a board view that outlives the seat's
  // controller must not call into it, so they go with the state.
  if (View::BoardView* board = BoardViewOf(gameContext)) {
    board->OnTileSelected = nullptr;
    board->OnRoomSelected = nullptr;
  }
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::MoveStateDispatcher, false);
  m_Intent = nullptr;
  m_GameContext = nullptr;
}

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
  const auto board = store->GetGameBoardById(*game->BoardId());
  const GameBoard::Location* room = board ? board->GetBoardLocationByName(locationName) : nullptr;
  if (!room) return;
  m_Intent = std::make_shared<Action::ActionMove>(m_PlayerId, board->GetUnoccupiedLocatorInRoom(m_PlayerId, *room, *game));
}

}  // namespace Vesko::Logic
