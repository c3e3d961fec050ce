#include "views/board/BoardSpaceView.h"

#include "game/board/GameBoard.h"

namespace Vesko::View {

BoardSpaceView::BoardSpaceView(const GameBoard& board, Utils::Coord coord, const Engine::Vector3& position)
    : m_Board(&board), m_Coord(coord), m_Position(position) {}

bool BoardSpaceView::IsDoor() const {
  const GameBoard::GameBoardSpace* space = m_Board->GetBoardSpace(m_Coord);
  return space && space->Data && space->Data->HasType(DataStore::EBoardSpaceType::DOOR);
}

}  // namespace Vesko::View
