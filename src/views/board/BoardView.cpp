#include "views/board/BoardView.h"

#include <cctype>
#include <stdexcept>

#include "core/logging/M.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/board/GameBoard.h"
#include "game/events/InputEventDispatchers.h"
#include "ui/utils/UScene.h"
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

void BoardView::SetPlayerView(const std::string& playerId, PlayerView* view) {
  if (view) {
    m_PlayerViews[playerId] = view;
  } else {
    m_PlayerViews.erase(playerId);
  }
}

PlayerView* BoardView::GetPlayerView(const std::string& playerId) {
  const auto it = m_PlayerViews.find(playerId);
  return it == m_PlayerViews.end() ? nullptr : it->second.get();
}

void BoardView::Reset() {
  for (auto& [playerId, ref] : m_PlayerViews) {
    if (PlayerView* view = ref.get()) {
      view->m_IsSelected = false;
      view->ShowPlayerPotentialMoves({});
      view->ToggleHighlight(false, false);
    }
  }
}

Engine::Vector3 BoardView::GetNavMeshWorldPos(Utils::Coord coord) const {
  const std::optional<Engine::Vector3> square = SquarePosition(coord);
  if (!square) {
    QztLogger::M::LogError(kLogChannel, "No square view for " + coord.ToString());
    return Engine::Vector3(0.0f);
  }
  return SnapToWalkable(*square).value_or(*square);
}

void BoardView::SetBoardRoot(Engine::Transform* root) { m_BoardRoot = root; }

void BoardView::SetBoardObjects(std::shared_ptr<DataStore::Board> boardData, Engine::Transform* roomLocatorsParent,
                                Engine::Transform* labelLocatorsParent, Engine::Transform* secPassageLocatorsParent,
                                Engine::Transform* roomHighlightsParent, Engine::SceneObject* gridOverlay) {
  m_BoardData = std::move(boardData);
  m_RoomLocatorsParent = roomLocatorsParent;
  m_LabelLocatorsParent = labelLocatorsParent;
  m_SecPassageLocatorsParent = secPassageLocatorsParent;
  m_RoomHighlightsParent = roomHighlightsParent;
  m_GridOverlay = gridOverlay;
}

void BoardView::SetMainCamera(Engine::Camera* camera) { m_MainCamera = camera; }

Engine::Transform* BoardView::RoomLocatorsParent() const { return m_RoomLocatorsParent.get(); }

Engine::Transform* BoardView::LabelLocatorsParent() const { return m_LabelLocatorsParent.get(); }

Engine::Transform* BoardView::SecPassageLocatorsParent() const { return m_SecPassageLocatorsParent.get(); }

Engine::Transform* BoardView::RoomHighlightsParent() const { return m_RoomHighlightsParent.get(); }

Engine::SceneObject* BoardView::GridOverlay() const { return m_GridOverlay.get(); }

Engine::Camera* BoardView::MainCamera() const { return m_MainCamera.get(); }

Engine::Transform* BoardView::GetRoomReference(const std::string& roomName) const {
  std::string name = kRoomReferencePrefix;
  for (char c : roomName) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return U::SearchForChild(m_BoardRoot.get(), name);
}

void BoardView::SetSecretPassageAudioPlayer(const std::string& roomName, ISecretPassageAudioPlayer* player) {
  if (player) {
    m_SecretPassageAudioPlayers[roomName] = player;
  } else {
    m_SecretPassageAudioPlayers.erase(roomName);
  }
}

void BoardView::ArmSecretPassageAudioPlayer(const std::string& roomName, ESecretPassageAnimationEvent event) {
  const auto it = m_SecretPassageAudioPlayers.find(roomName);
  ISecretPassageAudioPlayer* player = it == m_SecretPassageAudioPlayers.end() ? nullptr : it->second.get();
  if (!player) {
    QztLogger::M::LogError(kLogChannel, "Failed to arm secret passage audio player for " + roomName);
    return;
  }
  player->Arm(event);
}

}  // namespace Vesko::View
