/*
 * Answers what kind of square a view shows by asking the board on each call, and switches the
 * bound scene objects as the square becomes reachable.
 */
#include "views/board/BoardSpaceView.h"

#include "game/board/GameBoard.h"

namespace Vesko::View {

namespace {

using DataStore::EBoardSpaceType;

// Null both for a coordinate the board lacks and for a space without data, so the type queries
// answer false in either case.
const DataStore::Board::BoardSpace* SpaceData(const GameBoard& board, Utils::Coord coord) {
  const GameBoard::GameBoardSpace* space = board.GetBoardSpace(coord);
  return space ? space->Data : nullptr;
}

}  // namespace

BoardSpaceView::BoardSpaceView(const GameBoard& board, Utils::Coord coord, const Engine::Vector3& position)
    : m_Board(&board), m_Coord(coord), m_Position(position) {}

bool BoardSpaceView::IsDoor() const {
  const auto* data = SpaceData(*m_Board, m_Coord);
  return data && data->HasType(EBoardSpaceType::DOOR);
}

bool BoardSpaceView::IsCorridor() const {
  const auto* data = SpaceData(*m_Board, m_Coord);
  return data && data->HasType(EBoardSpaceType::CORRIDOR);
}

// The area bits are compared as a whole under the mask, not tested for a single flag.
bool BoardSpaceView::IsRoomSquare() const {
  const auto* data = SpaceData(*m_Board, m_Coord);
  return data && (data->Type & EBoardSpaceType::AREA_MASK) == EBoardSpaceType::ROOM;
}

const std::string* BoardSpaceView::GetLocationName() const {
  const GameBoard::Location* room = m_Board->GetBoardLocation(m_Coord);
  return room ? &room->Name : nullptr;
}

void BoardSpaceView::SetSceneObject(Engine::SceneObject* object, Engine::SceneObject* areaLabel) {
  m_Object = object;
  m_AreaLabel = areaLabel;
}

// The label is only switched off here; BoardView hands it to the room's highlight instead.
void BoardSpaceView::SetReachable(bool reachable) {
  m_Reachable = reachable;
  if (Engine::SceneObject* object = m_Object.get()) object->SetActive(reachable);
  if (!reachable)
    if (Engine::SceneObject* label = m_AreaLabel.get()) label->SetActive(false);
}

}  // namespace Vesko::View
