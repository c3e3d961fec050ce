#include "game/players/human/HViriCardPickLocationState.h"

#include "game/actions/ViriCardChoiceActions.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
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

std::shared_ptr<GameBoard> BoardOf(const GameContext& gameContext) {
  const Data::GameData* game = gameContext.GetGameData();
  const DataStore::VeskoDataStore* store = gameContext.GetDataStore();
  if (!game || !store || !game->BoardId()) return nullptr;
  return store->GetGameBoardById(*game->BoardId());
}
}  // namespace

void HViriCardPickLocationState::Enter(GameContext& gameContext) {
  m_GameContext = &gameContext;
  if (View::BoardView* board = BoardViewOf(gameContext)) {
    board->OnTileSelected = [this](Utils::Coord square) { _LocationPicked(square); };
    board->OnRoomSelected = [this](const std::string& room) { _LocationPicked(room); };
  }
  // Lets the board view take board input for this device's player.
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::ViriCardPickLocationStateDispatcher, true);
}

void HViriCardPickLocationState::Exit(GameContext& gameContext) {
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::ViriCardPickLocationStateDispatcher, false);
  if (View::BoardView* board = BoardViewOf(gameContext)) {
    board->OnTileSelected = nullptr;
    board->OnRoomSelected = nullptr;
  }
  m_GameContext = nullptr;
  m_Intent = nullptr;
}

void HViriCardPickLocationState::_LocationPicked(Utils::Coord locationCoord) {
  if (!m_GameContext) return;
  const auto board = BoardOf(*m_GameContext);
  const GameBoard::Location* room = board ? board->GetBoardLocation(locationCoord) : nullptr;
  if (!room) return;  // a corridor square
  m_Intent = std::make_shared<Action::ActionPickLocationToMoveForViriCard>(m_PlayerId, room->Name);
}

void HViriCardPickLocationState::_LocationPicked(const std::string& locationName) {
  if (!m_GameContext) return;
  const auto board = BoardOf(*m_GameContext);
  const GameBoard::Location* room = board ? board->GetBoardLocationByName(locationName) : nullptr;
  if (!room) return;
  m_Intent = std::make_shared<Action::ActionPickLocationToMoveForViriCard>(m_PlayerId, room->Name);
}

}  // namespace Vesko::Logic
