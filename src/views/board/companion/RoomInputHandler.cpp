/*
 * Turns a click on a room into the square that GameBoard picks there for the local player, asking
 * anew at each click from the pointers that Init stores.
 */
#include "views/board/companion/RoomInputHandler.h"

#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"

namespace Vesko::View {

void RoomInputHandler::Init(Logic::GameContext& context, const GameBoard& board,
                            const GameBoard::Location* location) {
  // The handler owns none of these, so context, board and location must stay alive while clicks
  // can arrive.
  m_GameContext = &context;
  m_GameBoard = &board;
  m_Location = location;
}

std::optional<Utils::Coord> RoomInputHandler::PickedSquare() const {
  if (!m_Location || !m_GameBoard || !m_GameContext) return std::nullopt;
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const LocalGameData* local = m_GameContext->GetLocalGameData();
  if (!gameData || !local || !local->LocalPlayerId()) return std::nullopt;
  return m_GameBoard->GetUnoccupiedLocatorInRoom(*local->LocalPlayerId(), *m_Location, *gameData);
}

void RoomInputHandler::OnPointerClick(Engine::UI::PointerEventData& /*eventData*/) {
  if (const std::optional<Utils::Coord> square = PickedSquare()) OnRoomClicked.Invoke(*square);
}

}  // namespace Vesko::View
