#include "views/board/BoardView.h"

#include <stdexcept>

#include "engine/navigation/NavMesh.h"
#include "game/board/GameBoard.h"
#include "game/events/InputEventDispatchers.h"
#include "views/board/BoardNavigation.h"

namespace Vesko::View {

void BoardView::LoadBoard(const GameBoard& board, std::shared_ptr<const BoardNavigation> navigation) {
  m_SpaceViews.clear();
  m_Navigation = std::move(navigation);
  if (!board.GetBoard()) return;
  for (const auto& space : board.GetBoard()->Spaces) {
    const Engine::Vector3 position = m_Navigation ? m_Navigation->SquarePosition(space.Id)
                                                  : Engine::BoardGrid::SquareCenter(space.Id.x, space.Id.y);
    m_SpaceViews.try_emplace(space.Id, board, space.Id, position);
  }
}

const BoardSpaceView& BoardView::GetBoardSpaceView(Utils::Coord coord) const {
  const BoardSpaceView* view = FindBoardSpaceView(coord);
  if (!view) throw std::out_of_range("BoardView: no view for square " + coord.ToString());
  return *view;
}

const BoardSpaceView* BoardView::FindBoardSpaceView(Utils::Coord coord) const {
  const auto it = m_SpaceViews.find(coord);
  return it == m_SpaceViews.end() ? nullptr : &it->second;
}

const Engine::NavMesh* BoardView::GetNavMesh() const {
  return m_Navigation && m_Navigation->Mesh() ? m_Navigation->Mesh().get() : nullptr;
}

std::optional<Engine::Vector3> BoardView::SquarePosition(Utils::Coord square) const {
  const BoardSpaceView* view = FindBoardSpaceView(square);
  if (!view) return std::nullopt;
  return view->GetPosition();
}

std::optional<Engine::Vector3> BoardView::SnapToWalkable(const Engine::Vector3& point) const {
  const Engine::NavMesh* mesh = GetNavMesh();
  if (!mesh) return point;
  const auto hit = mesh->FindNearestPoint(point, Engine::Vector3(kNavMeshSnapExtent), Engine::NavMesh::kAllAreas);
  if (!hit) return std::nullopt;
  return hit->position;
}

void BoardView::OnTileSelected(Utils::Coord square) const {
  if (m_Input) m_Input->BoardCoordPickedDispatcher.Dispatch(square);
}

void BoardView::OnRoomSelected(const std::string& roomName) const {
  if (m_Input) m_Input->BoardRoomPickedDispatcher.Dispatch(roomName);
}

}  // namespace Vesko::View
