#pragma once
// The board scene's view of the loaded board, as far as the token path
// search, the board picks and the board-scene steps need it: one view per
// board square, built when the board is loaded, the navigation mesh over
// the board's floor, the players' tokens, the board's root object with its
// rooms, and the rooms' secret-passage sound players. It is the path
// search's board surface (a square's position is its view's, snapped to the
// mesh) and the steps' 3D board.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/scene/Ref.h"
#include "game/host/IBoardSurface.h"
#include "game/utils/Coord.h"
#include "views/board/BoardSpaceView.h"
#include "views/board/IBoardSceneView.h"
#include "views/board/ISecretPassageAudioPlayer.h"

namespace Engine {
class Camera;
class NavMesh;
class SceneObject;
class Transform;
}  // namespace Engine
namespace Vesko::DataStore {
class Board;
}

namespace Vesko {
class BoardNavigation;
class GameBoard;
}  // namespace Vesko
namespace Vesko::Events::Input {
class InputEventDispatchers;
}

namespace Vesko::View {

class BoardView : public IBoardSceneView, public Host::IBoardSurface {
public:
  // The box, in half sizes, within which a point is snapped to the
  // navigation mesh.
  static constexpr float kNavMeshSnapExtent = 1000.0f;
  static constexpr const char* kLogChannel = "BoardView";
  // A room's object under the board's root: this and the room's name in
  // lower case.
  static constexpr const char* kRoomReferencePrefix = "room_";

  BoardView() = default;
  virtual ~BoardView() = default;
  BoardView(const BoardView&) = delete;
  BoardView& operator=(const BoardView&) = delete;

  // Replaces the square views with one per square of the board, placed by
  // the navigation, whose mesh the path search snaps to. The board and the
  // navigation must outlive the views.
  void LoadBoard(const GameBoard& board, std::shared_ptr<const BoardNavigation> navigation);

  // The view of a square; throws std::out_of_range when the square has none.
  const BoardSpaceView& GetBoardSpaceView(Utils::Coord coord) const;
  // The view of a square, or null when it has none.
  virtual const BoardSpaceView* FindBoardSpaceView(Utils::Coord coord) const;
  // Null before a board is loaded.
  virtual const Engine::NavMesh* GetNavMesh() const;
  int SpaceViewCount() const { return static_cast<int>(m_SpaceViews.size()); }

  // The square's view position; none for a square without a view.
  std::optional<Engine::Vector3> SquarePosition(Utils::Coord square) const override;
  // The nearest point of the mesh within kNavMeshSnapExtent; none when the
  // mesh has nothing there. Without a mesh the point is its own snap.
  std::optional<Engine::Vector3> SnapToWalkable(const Engine::Vector3& point) const override;

  // The match's input, which the board's picks go to; null (the default):
  // nobody is told. The dispatchers must outlive the view or be unset first.
  void SetInput(Events::Input::InputEventDispatchers* input) { m_Input = input; }
  // The board presenter calls these when the player touches a square or a
  // room. A pick is one input event (BoardCoordPickedDispatcher,
  // BoardRoomPickedDispatcher) for whichever seat state waits for it: the
  // move and viri-card location states subscribe while they are entered.
  void OnTileSelected(Utils::Coord square) const;
  void OnRoomSelected(const std::string& roomName) const;

  // [SECTION] The board scene's objects
  // The player's token (null: none); the views are the scene's and may be
  // destroyed first.
  void SetPlayerView(const std::string& playerId, PlayerView* view);
  PlayerView* GetPlayerView(const std::string& playerId) override;
  // The tokens deselected, their rings off and their marked squares cleared.
  void Reset() override;
  // The square's position snapped to the mesh; a square without a view is
  // logged and gives the origin.
  Engine::Vector3 GetNavMeshWorldPos(Utils::Coord coord) const override;
  // The object the rooms hang under (null: none).
  void SetBoardRoot(Engine::Transform* root);
  Engine::Transform* GetRoomReference(const std::string& roomName) const override;
  // The room's passage sound player by room name (null: none).
  void SetSecretPassageAudioPlayer(const std::string& roomName, ISecretPassageAudioPlayer* player);
  void ArmSecretPassageAudioPlayer(const std::string& roomName, ESecretPassageAnimationEvent event) override;

  // The loaded board scene's record and roots, handed over once the scene
  // is in (kept, nothing else): the room locators, the labels, the
  // secret-passage locators, the room highlights and the grid overlay.
  void SetBoardObjects(std::shared_ptr<DataStore::Board> boardData, Engine::Transform* roomLocatorsParent,
                       Engine::Transform* labelLocatorsParent, Engine::Transform* secPassageLocatorsParent,
                       Engine::Transform* roomHighlightsParent, Engine::SceneObject* gridOverlay);
  const std::shared_ptr<DataStore::Board>& BoardData() const { return m_BoardData; }
  Engine::Transform* RoomLocatorsParent() const;
  Engine::Transform* LabelLocatorsParent() const;
  Engine::Transform* SecPassageLocatorsParent() const;
  Engine::Transform* RoomHighlightsParent() const;
  Engine::SceneObject* GridOverlay() const;
  // The camera the board's taps are cast through (null: none).
  void SetMainCamera(Engine::Camera* camera);
  Engine::Camera* MainCamera() const;

private:
  std::unordered_map<Utils::Coord, BoardSpaceView> m_SpaceViews;
  std::unordered_map<std::string, Engine::Ref<PlayerView>> m_PlayerViews;
  std::unordered_map<std::string, Engine::Ref<ISecretPassageAudioPlayer>> m_SecretPassageAudioPlayers;
  Engine::Ref<Engine::Transform> m_BoardRoot;
  std::shared_ptr<DataStore::Board> m_BoardData;
  Engine::Ref<Engine::Transform> m_RoomLocatorsParent;
  Engine::Ref<Engine::Transform> m_LabelLocatorsParent;
  Engine::Ref<Engine::Transform> m_SecPassageLocatorsParent;
  Engine::Ref<Engine::Transform> m_RoomHighlightsParent;
  Engine::Ref<Engine::SceneObject> m_GridOverlay;
  Engine::Ref<Engine::Camera> m_MainCamera;
  std::shared_ptr<const BoardNavigation> m_Navigation;
  Events::Input::InputEventDispatchers* m_Input = nullptr;
};

}  // namespace Vesko::View
