#pragma once
// The main screen's 3D board: one view per board square, built when the
// board is loaded, the navigation mesh over the board's floor, the players'
// tokens, the board's root object with its rooms and roofs, the rooms'
// highlights, locators and secret-passage sound players. It is the path
// search's board surface (a square's position is its view's, snapped to the
// mesh) and the steps' 3D board. It shows which squares and rooms a player
// may move to and turns a tap on a shown square or a room into a pick; it
// decides no rule (the seat states validate the picks).
//
// Taps: while the view receives input, no menu is active and a main camera
// is set, a primary button press casts a ray through the camera's viewport
// against "Default" and "WalkPath" up to kTapDistance. A hit square wins
// over the room highlight under it; unmarked squares are inactive, so only
// squares shown as reachable can be hit. A tap on the hatch of the mover's
// secret passage (its square or one beside it, in the mover's room) picks
// the room beyond while that room is lit.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"
#include "game/host/IBoardSurface.h"
#include "game/utils/Coord.h"
#include "views/base/BaseView.h"
#include "views/base/PromptMarker.h"
#include "views/board/BoardSpaceView.h"
#include "views/board/IBoardSceneView.h"
#include "views/board/ISecretPassageAudioPlayer.h"
#include "views/board/tokens/RoomHighlight.h"

namespace Engine {
struct Ray;
class Camera;
class NavMesh;
class SceneObject;
class Transform;
}  // namespace Engine
namespace Vesko::DataStore {
class Board;
}
namespace Vesko::Data {
class GameData;
class PlayerData;
}

namespace Vesko {
class BoardNavigation;
class GameBoard;
}  // namespace Vesko
namespace Vesko::Events {
class EventDispatcherRegistry;
}
namespace Vesko::Events::Input {
class InputEventDispatchers;
}

namespace Vesko::View {

class VeskoVirtualCursor;

class BoardView : public Engine::Cloneable<BoardView, BaseView>, public IBoardSceneView, public Host::IBoardSurface {
public:
  using ReachableSpaces = IPlayerView::ReachableSpaces;
  // A step that clears the board's highlights as it starts and is finished
  // at once (the move presentation opens every move with it). Nothing
  // happens without a board.
  class FeedbackBoardViewReset : public Feedback::Feedback {
  public:
    explicit FeedbackBoardViewReset(IBoardSceneView* boardView) : m_BoardView(boardView) {}
    void OnStart() override {
      if (m_BoardView) m_BoardView->Reset();
    }

  private:
    IBoardSceneView* m_BoardView;
  };

  // What a tap hit: the square, else the room (both empty: nothing).
  struct TapPick {
    std::optional<Utils::Coord> square;
    std::optional<std::string> room;
  };

  // The box, in half sizes, within which a point is snapped to the
  // navigation mesh.
  static constexpr float kNavMeshSnapExtent = 1000.0f;
  static constexpr const char* kLogChannel = "BoardView";
  // A room's object under the board's root: this and the room's name in
  // lower case.
  static constexpr const char* kRoomReferencePrefix = "room_";
  static constexpr const char* kBoardRootName = "ROOT_board";
  // The board's square objects: this and the board id, from the "ingame"
  // collection.
  static constexpr const char* kBoardDataPath = "GameAssets/3D/BoardData/";
  static constexpr const char* kBoardDataCollection = "ingame";
  // The room highlight entry that darkens what lies outside the rooms.
  static constexpr const char* kExteriorName = "Exterior";
  static constexpr const char* kRemovableName = "removable";
  static constexpr const char* kRemovableTag = "Removable";
  static constexpr const char* kVictimLocatorName = "Victim";
  static constexpr const char* kMurdererLocatorName = "Murderer";
  static constexpr float kTapDistance = 10000.0f;
  // A nav-mesh point is sampled this far above the asked point, within
  // kNavMeshSampleDistance.
  static constexpr float kNavMeshSampleHeight = 12.0f;
  static constexpr float kNavMeshSampleDistance = 10000.0f;
  static constexpr const char* kWalkPathLayer = "WalkPath";
  static constexpr const char* kDefaultLayer = "Default";
  // The move prompt, logged on kPromptLogChannel as "[VQA: PROMPT Move] "
  // and its words once each time the board starts taking this device's
  // player's pick, with its targets: the lit rooms (by card id, each at its
  // square nearest the room's middle) and then a few reachable corridor
  // squares ("Square_<x>_<y>").
  static constexpr const char* kPromptLogChannel = "VQA";
  static constexpr const char* kMovePromptTerm = "GeneralInGame/Text/MovePrompt";
  // The viri card's room pick (any room of the board), logged as
  // "[VQA: PROMPT ViriCardChoice] " and its words.
  static constexpr const char* kLocationPromptTerm = "GeneralInGame/Text/ViriCardLocationPrompt";
  static constexpr const char* kMovePromptVariantTerm = "GeneralInGame/Text/MovePromptVariant";
  // A lit corridor square under the mouse grows by this much.
  static constexpr float kHoverSquareScale = 1.3f;
  // How many corridor squares the move prompt's targets name.
  static constexpr int kMoveTargetSquares = 6;

  BoardView() = default;
  // A copy (a view made from a template) keeps the square sizes and the
  // board cursor.
  BoardView(const BoardView& other);
  ~BoardView() override = default;
  BoardView& operator=(const BoardView&) = delete;

  // Square sizes of the board's scene; SpaceSize is TileSize - Spacing.
  float Spacing = 0.025f;
  float TileSize = 0.27f;
  float SpaceSize() const { return TileSize - Spacing; }

  // [SECTION] Lifecycle
  // The base's; the picks go to the match's input unless SetInput chose
  // other dispatchers; then, when no board is loaded yet, the match's board
  // from the content with its navigation, its square objects (the board
  // data, instantiated and bound), the scene's pieces handed in by
  // SetBoardObjects (BindBoardScene) and one token view per occupied seat,
  // in seat order, under this view (a copy of the token-view template, else
  // a bare PlayerView), with a navigation agent and mover, an animator
  // playing TokenAnimations and a first child holding its model (each added
  // where the template lacks it), its model with a collider exactly when the
  // scene has door triggers. A view that holds a board is shown.
  void Init(Logic::GameContext& gameContext) override;
  // Clears the highlights, destroys the token views Init made, lets go of
  // the others, empties the caches and drops the board.
  void Cleanup() override;
  // The object copied for each seat's token view (null: a bare one).
  void SetTokenViewTemplate(Engine::SceneObject* tokenTemplate) { m_TokenViewTemplate = tokenTemplate; }
  // The gamepad cursor over the board (null: none); Reset switches it off.
  void SetVirtualCursor(VeskoVirtualCursor* cursor);
  VeskoVirtualCursor* VirtualCursor() const;
  // Whether the scene has door triggers (the doors say so as they load);
  // only then do tokens get colliders.
  void SetDoorTriggersPresent(bool present) { m_DoorTriggersPresent = present; }
  // Stores the flag: taps are turned into picks exactly while it is set.
  void SetInteractable(bool interactable) override;
  bool ReceivingInput() const { return Interactable(); }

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
  // The loaded board; null before LoadBoard (or Init) and after Cleanup.
  const GameBoard* GetGameBoard() const { return m_GameBoard; }

  // The square's view position; none for a square without a view.
  std::optional<Engine::Vector3> SquarePosition(Utils::Coord square) const override;
  // The nearest point of the mesh within kNavMeshSnapExtent; none when the
  // mesh has nothing there. Without a mesh the point is its own snap.
  std::optional<Engine::Vector3> SnapToWalkable(const Engine::Vector3& point) const override;

  // The input the board's picks go to (Init takes the match's when none is
  // set); null: nobody is told. The dispatchers must outlive the view or be unset first.
  void SetInput(Events::Input::InputEventDispatchers* input) { m_Input = input; }
  // The board presenter calls these when the player touches a square or a
  // room. A pick is one input event (BoardCoordPickedDispatcher,
  // BoardRoomPickedDispatcher) for whichever seat state waits for it: the
  // move and viri-card location states subscribe while they are entered.
  void OnTileSelected(Utils::Coord square) const;
  void OnRoomSelected(const std::string& roomName) const;

  // [SECTION] Binding the board scene
  // Binds every BoardSpaceObject under the board data (inactive ones too)
  // to its square's view: the square takes the object's position, the
  // object is renamed to the square's text, its
  // renderer shown only on corridor squares, and it is made inactive until
  // the square is shown as reachable. An object of a square the board
  // lacks is logged and left alone.
  void BindBoardData(Engine::Transform* boardData);
  // From the objects SetBoardObjects handed in, in this order: the token
  // locators, the secret-passage locators, the room labels and the room
  // highlights (which take the labels).
  void BindBoardScene();
  // A room's token-locator square linked to its locator object: that
  // object's position.
  std::optional<Engine::Vector3> LocatorPosition(Utils::Coord coord) const;
  // The room's highlight (null: none).
  RoomHighlight* FindRoomHighlight(const std::string& roomName);
  // The room's label locator (null: none, or not bound).
  Engine::Transform* GetRoomLabel(const std::string& roomName) const;
  // The room's ordered secret-passage path points; empty when it has none.
  std::vector<Engine::Transform*> GetSecrePassageLocators(const std::string& roomName) const;
  bool IsSecretPassageOpened(const std::string& roomName) const;
  void OpenSecretPassage(const std::string& roomName);

  // [SECTION] Highlights
  // Lights what the player may move to (see the source for the cases): a
  // null map lights every room and darkens none; in the Variant mode the
  // rooms within the player's allowance; otherwise the map's squares, a
  // room square lighting its whole room. Rooms not lit are then darkened,
  // and "Exterior" with them. Tokens ring up, the player's own animated.
  void HighlightReachablePositions(const Data::PlayerData& player, const ReachableSpaces* reachableSpaces);
  // The squares shown as reachable (a square may be listed twice) and the
  // rooms lit by the last highlight.
  const std::vector<BoardSpaceView*>& HighlightedSpaces() const { return m_HighlightedSpaces; }
  const std::vector<std::string>& HighlightedRooms() const { return m_HighlightedRooms; }

  // [SECTION] Taps
  // The pick of a tap at the screen point (pixels from the bottom left),
  // whatever the input state; callbacks untouched.
  TapPick PickAtScreenPoint(const Engine::Vector2& pointer) const;
  // The pick raised: OnTileSelected for a square, else OnRoomSelected.
  void Select(const TapPick& pick) const;
  // While the board takes the pick, the mouse's hover: the lit room under
  // it shows its hover display (also through one of its squares), a lit
  // corridor square grows. Cleared by Reset and when the pick ends.
  const std::optional<std::string>& PointerHoverRoom() const { return m_PointerHoverRoom; }
  const std::optional<Utils::Coord>& PointerHoverSquare() const { return m_PointerHoverSquare; }
  // The words of the move prompt for the match's mode.
  static std::string MovePromptWords(const Data::GameData& gameData);

  // [SECTION] Roofs and placement
  // Shows or hides the roofs: every object three levels under "ROOT_board"
  // whose name holds "removable" (any case) and every object tagged
  // "Removable", searched on the first call only.
  void SetRoofState(bool newState) override;
  int CachedRoofCount() const { return static_cast<int>(m_RoofCache.size()); }
  // The point of the mesh nearest the origin raised by kNavMeshSampleHeight;
  // the origin itself, with a warning, when the mesh has none within
  // kNavMeshSampleDistance. Without a mesh the origin.
  static Engine::Vector3 GetNavmeshClosestPosition(const Engine::NavMesh* mesh, const Engine::Vector3& origin);
  Engine::Vector3 GetNavmeshClosestPosition(const Engine::Vector3& origin) const;
  // The world position of the square view; the origin, logged, for a
  // square without one.
  Engine::Vector3 GetCoordinateLocalPosition(Utils::Coord coord) const;
  // The square a token on that square faces: along the one longest
  // straight run of squares outside rooms; several runs ending together:
  // in a room towards its first door, in no room the first of the runs in
  // the order up (y+1), down (y-1), left (x-1), right (x+1).
  std::optional<Utils::Coord> GetTileToLookAtStart(Utils::Coord tokenPosition) const override;
  // The token view of the suspect (null: none).
  PlayerView* GetPlayerViewByCharacter(const std::string& suspectId) const;
  // The room's "Victim" and "Murderer" children, cached once found.
  Engine::Transform* GetVictimLocatorInRoom(const std::string& roomName);
  Engine::Transform* GetMurdererLocatorInRoom(const std::string& roomName);

  // [SECTION] The board scene's objects
  // The player's token (null: none), also found by its player's suspect;
  // the views are the scene's and may be destroyed first.
  void SetPlayerView(const std::string& playerId, PlayerView* view);
  PlayerView* GetPlayerView(const std::string& playerId) override;
  // The tokens deselected, their rings off and their marked squares
  // cleared; the squares unmarked, the rooms neutral, the grid overlay
  // hidden and the gamepad cursor off.
  void Reset() override;
  // A room's token-locator square: its locator's point on the mesh; any
  // other square its own point on the mesh. A square without a view is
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

protected:
  void Update() override;

private:
  void _LoadMatchBoard(Logic::GameContext& gameContext);
  void _LoadBoardData(const std::string& boardId);
  void _CreateTokenViews(Logic::GameContext& gameContext);
  void _HighlightRoom(const std::string& roomName, const BoardSpaceView& square);
  // Follows the move and viri-card location states of that registry (null:
  // none): the board takes taps while this device's player is in one.
  void _SubscribeStates(Events::EventDispatcherRegistry* registry);
  void _BindSecretPassageLocators();
  void _OnInteractableStateTransitioned(std::string playerId, bool entered);
  void _OnMoveStateTransitioned(std::string playerId, bool entered);
  void _OnLocationPickStateTransitioned(std::string playerId, bool entered);
  void _DarkenRooms();
  bool _AddHighlightedRoom(const std::string& roomName);
  void _MarkReachable(BoardSpaceView* square);
  Engine::Transform* _BoardRoot() const;
  Engine::Transform* _RoomLocator(const std::string& roomName, bool victim);
  static bool _MenuActive();
  TapPick _Pick(const Engine::Vector2& pointer, bool log) const;
  TapPick _PickQuietly(const Engine::Vector2& pointer) const;
  PromptTargets::List _MoveTargets() const;
  // The room beyond the mover's secret passage when the ray meets the
  // board's floor on the passage's hatch (or a square beside it) and that
  // room is lit; none otherwise.
  std::optional<std::string> _OfferedPassageAt(const Engine::Ray& ray) const;
  void _SetPointerHover(const TapPick& pick);
  void _ScaleSquare(Utils::Coord coord, float scale);

  const GameBoard* m_GameBoard = nullptr;
  std::shared_ptr<const GameBoard> m_OwnedBoard;
  std::unordered_map<Utils::Coord, BoardSpaceView> m_SpaceViews;
  std::vector<BoardSpaceView*> m_HighlightedSpaces;
  std::vector<std::string> m_HighlightedRooms;
  std::map<std::string, RoomHighlight> m_RoomsHighlights;
  std::vector<Engine::Ref<Engine::SceneObject>> m_RoofCache;
  std::map<std::string, std::pair<Engine::Ref<Engine::Transform>, Engine::Ref<Engine::Transform>>> m_LocatorsCache;
  std::map<std::string, std::vector<Engine::Ref<Engine::Transform>>> m_SecretPassageLocators;
  std::map<std::string, Engine::Ref<Engine::Transform>> m_RoomLabels;
  std::unordered_map<Utils::Coord, Engine::Vector3> m_CoordToLocator;
  std::vector<std::string> m_OpenedSecretPassages;
  std::unordered_map<std::string, Engine::Ref<PlayerView>> m_PlayerViewsByCharacter;
  std::vector<Engine::Ref<Engine::SceneObject>> m_OwnedTokenViews;
  Engine::Ref<Engine::SceneObject> m_TokenViewTemplate;
  Engine::Ref<VeskoVirtualCursor> m_VirtualCursor;
  bool m_DoorTriggersPresent = false;
  std::unordered_map<std::string, Engine::Ref<PlayerView>> m_PlayerViews;
  std::unordered_map<std::string, Engine::Ref<ISecretPassageAudioPlayer>> m_SecretPassageAudioPlayers;
  mutable Engine::Ref<Engine::Transform> m_BoardRoot;
  std::shared_ptr<DataStore::Board> m_BoardData;
  Engine::Ref<Engine::Transform> m_RoomLocatorsParent;
  Engine::Ref<Engine::Transform> m_LabelLocatorsParent;
  Engine::Ref<Engine::Transform> m_SecPassageLocatorsParent;
  Engine::Ref<Engine::Transform> m_RoomHighlightsParent;
  Engine::Ref<Engine::SceneObject> m_GridOverlay;
  Engine::Ref<Engine::Camera> m_MainCamera;
  std::shared_ptr<const BoardNavigation> m_Navigation;
  Events::Input::InputEventDispatchers* m_Input = nullptr;
  Events::EventDispatcherRegistry* m_StateRegistry = nullptr;
  // The move prompt is up (logged once per showing).
  PromptMarker m_MovePrompt{"Move"};
  // The viri card's room pick (any room of the board), as its own prompt.
  PromptMarker m_LocationPrompt{"ViriCardChoice"};
  // This device's player is in the move state (not a viri card's location
  // choice): the board's pick is the move prompt.
  bool m_MoveStateEntered = false;
  bool m_LocationPickEntered = false;
  std::optional<std::string> m_PointerHoverRoom;
  std::optional<Utils::Coord> m_PointerHoverSquare;
  std::optional<Engine::Vector3> m_HoverSquareRestScale;
};

}  // namespace Vesko::View
