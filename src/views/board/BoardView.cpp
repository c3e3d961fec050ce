/*
 * Runs the board on screen: it loads the match's board and its scene objects, gives the players
 * their tokens, lights the squares and rooms a player may go to, and turns taps into picks sent to
 * the input dispatchers. Loading goes from the square views to the scene bindings, the doors and
 * then the tokens. Highlighting fills m_HighlightedSpaces and m_HighlightedRooms; the hover, the
 * prompts and the secret passage pick read them until Reset empties them. Cleanup takes the board
 * down again, so that a later Init can load another.
 */
#include "views/board/BoardView.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <stdexcept>

#include "core/logging/M.h"
#include "engine/animation/Animator.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/ULocalization.h"
#include "ui/menus/Menu.h"
#include "ui/menus/MenuManager.h"
#include "ui/utils/UScene.h"
#include "views/board/BoardNavigation.h"
#include "views/board/BoardSpaceObject.h"
#include "views/board/VeskoVirtualCursor.h"
#include "views/board/cursor/BoardCursorNavigator.h"
#include "views/board/doors/BoardDoors.h"
#include "views/board/doors/DoorAnimationTrigger.h"
#include "views/board/movement/NavMeshAgentMover.h"
#include "views/board/tokens/BoardRoomHighlight.h"
#include "views/board/tokens/TokenAnimations.h"

namespace Vesko::View {

namespace {

// The cast to unsigned char is needed: tolower is undefined for negative values, which bytes
// outside ASCII have where char is signed.
std::string Lower(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Looks at direct children only and returns the first whose name matches exactly, case included. A
// null parent gives null, so callers can pass a locator parent that was not set.
Engine::Transform* ChildNamed(const Engine::Transform* parent, const std::string& name) {
  if (!parent) return nullptr;
  for (int i = 0; i < parent->childCount(); ++i) {
    Engine::Transform* child = parent->GetChild(i);
    if (child->sceneObject()->name() == name) return child;
  }
  return nullptr;
}

// An index past the last child gives null, so a room entry with fewer children simply lacks that
// part.
Engine::SceneObject* ChildObject(const Engine::Transform* parent, int index) {
  return parent && index < parent->childCount() ? parent->GetChild(index)->sceneObject() : nullptr;
}

}  // namespace

// Spacing, TileSize and the cursor are copied here; the view's other members start at their
// defaults, so squares, caches and state subscriptions are not shared with the source and come
// from the copy's own Init.
BoardView::BoardView(const BoardView& other)
    : Cloneable(other),
      IBoardSceneView(),
      Host::IBoardSurface(),
      Spacing(other.Spacing),
      TileSize(other.TileSize),
      // The template's cursor: the copy's own once the copy is remapped.
      m_VirtualCursor(other.m_VirtualCursor) {}

// [SECTION] Lifecycle

void BoardView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  Events::EventDispatcherRegistry* events = gameContext.GetEventDispatcher();
  if (!m_Input && events) m_Input = &events->InputDispachers;
  // A board that is already present is kept, so a repeated Init rebuilds neither squares nor
  // tokens. Cleanup clears it and lets the next Init load afresh.
  if (!m_GameBoard) _LoadMatchBoard(gameContext);
  // Gamepad play steps a cursor over the board; touch devices leave it off.
  if (VeskoVirtualCursor* cursor = m_VirtualCursor.get()) BoardCursorNavigator::ConnectForGamepad(*this, *cursor);
  // Shown whenever it holds a board, a repeated Init included.
  if (m_GameBoard) SetVisible(true);
  // Detaching first keeps a repeated Init from subscribing the same handlers twice, and lets the
  // registry differ between calls.
  _SubscribeStates(nullptr);
  _SubscribeStates(events);
}

// Moves both state subscriptions from the remembered registry to the given one; null only
// detaches. The remembered registry is used to unsubscribe, so it has to outlive the
// subscriptions. A handler added to one half must be added to the other.
void BoardView::_SubscribeStates(Events::EventDispatcherRegistry* registry) {
  if (Events::EventDispatcherRegistry* old = m_StateRegistry) {
    old->StateDispatchers.MoveStateDispatcher.Unsubscribe<&BoardView::_OnMoveStateTransitioned>(this);
    old->StateDispatchers.ViriCardPickLocationStateDispatcher
        .Unsubscribe<&BoardView::_OnLocationPickStateTransitioned>(this);
  }
  m_StateRegistry = registry;
  if (registry) {
    registry->StateDispatchers.MoveStateDispatcher.Subscribe<&BoardView::_OnMoveStateTransitioned>(this);
    registry->StateDispatchers.ViriCardPickLocationStateDispatcher
        .Subscribe<&BoardView::_OnLocationPickStateTransitioned>(this);
  }
}

// The event names a player, and one other than this device's player is ignored. A missing context
// or missing local data counts as not local, which leaves the input as it was.
void BoardView::_OnInteractableStateTransitioned(std::string playerId, bool entered) {
  const Logic::GameContext* context = GameContext();
  const LocalGameData* local = context ? context->GetLocalGameData() : nullptr;
  if (!local || local->LocalPlayerId() != playerId) return;
  SetInteractable(entered);
}

void BoardView::_OnMoveStateTransitioned(std::string playerId, bool entered) {
  const Logic::GameContext* context = GameContext();
  const LocalGameData* local = context ? context->GetLocalGameData() : nullptr;
  if (local && local->LocalPlayerId() == playerId) m_MoveStateEntered = entered;
  // playerId is moved out here, so the comparison that sets the flag has to come first.
  _OnInteractableStateTransitioned(std::move(playerId), entered);
}

// Takes the same path as the move state but with its own flag. Update shows the move prompt only
// while this flag is off, so the location pick wins when both states are entered.
void BoardView::_OnLocationPickStateTransitioned(std::string playerId, bool entered) {
  const Logic::GameContext* context = GameContext();
  const LocalGameData* local = context ? context->GetLocalGameData() : nullptr;
  if (local && local->LocalPlayerId() == playerId) m_LocationPickEntered = entered;
  _OnInteractableStateTransitioned(std::move(playerId), entered);
}

void BoardView::_LoadMatchBoard(Logic::GameContext& gameContext) {
  const Data::GameData* gameData = gameContext.GetGameData();
  const DataStore::VeskoDataStore* store = gameContext.GetDataStore();
  if (!gameData || !gameData->BoardId() || !store) {
    QztLogger::M::LogError(kLogChannel, "The match has no board to show");
    return;
  }
  std::shared_ptr<GameBoard> board = store->GetGameBoardById(*gameData->BoardId());
  if (!board) {
    QztLogger::M::LogError(kLogChannel, "No board " + *gameData->BoardId() + " in the content");
    return;
  }
  // Build may return null. The board then still shows, with its squares placed by the plain grid,
  // no mesh to snap to and no agents added to the tokens.
  LoadBoard(*board, BoardNavigation::Build(*board));
  // Stored after LoadBoard, which resets m_OwnedBoard: set any earlier, the ownership would be
  // dropped again and m_GameBoard would point to a board this view does not hold.
  m_OwnedBoard = std::move(board);
  m_OpenedSecretPassages.clear();
  _LoadBoardData(*gameData->BoardId());
  BindBoardScene();
  // The doors before the tokens: a token carries a collider only where door
  // triggers can hear it.
  if (Engine::Transform* root = _BoardRoot()) {
    BoardDoors::Init(*root, gameContext, *m_GameBoard, *this);
    if (!root->GetComponentsInChildren<DoorAnimationTrigger>(true).empty()) SetDoorTriggersPresent(true);
  }
  _CreateTokenViews(gameContext);
}

// Without an initialised resource system this returns quietly, while a missing asset logs an
// error. In both cases the squares keep the positions LoadBoard gave them and have no scene
// object, so marking them reachable shows nothing.
void BoardView::_LoadBoardData(const std::string& boardId) {
  if (!Qzt::ResourceSystem::ResourceSystem::IsInitialized()) return;
  const auto asset = Qzt::ResourceSystem::ResourceSystem::Load<Engine::TemplateAsset>(
      kBoardDataPath + boardId, kBoardDataCollection, kBoardDataCollection);
  Engine::SceneObject* boardData = asset ? asset->Instantiate() : nullptr;
  if (!boardData) {
    QztLogger::M::LogError(kLogChannel, "No board data for " + boardId + ": its squares have no objects");
    return;
  }
  BindBoardData(boardData->transform());
}

void BoardView::_CreateTokenViews(Logic::GameContext& gameContext) {
  const Data::GameData* gameData = gameContext.GetGameData();
  if (!gameData) return;
  for (int seat = 0; seat < gameData->GetNumPlayers(true); ++seat) {
    std::shared_ptr<Data::PlayerData> player = gameData->GetPlayerByIndex(seat);
    if (!player) continue;
    // A copy of the template may bring its own PlayerView, animator, agent or mover, so each is
    // looked up before it is added. The bare object made without a template gets them from the
    // lines below.
    Engine::SceneObject* object = m_TokenViewTemplate.get()
                                      ? Engine::Instantiate(m_TokenViewTemplate.get(), sceneObject(), false)
                                      : Engine::SceneObject::Create("PlayerView_" + player->PlayerId(), sceneObject());
    PlayerView* token = object->GetComponent<PlayerView>();
    if (!token) token = object->AddComponent<PlayerView>();
    // The token's hop, squeeze, bob and settle play on its first child,
    // which holds the model: a template without them gets them here.
    if (object->childCount() == 0) Engine::SceneObject::Create(TokenAnimations::kModelHolder, object);
    if (!object->GetComponent<Engine::Animator>())
      object->AddComponent<Engine::Animator>()->SetController(TokenAnimations::Controller());
    // Every token walks the board's mesh: a template without its agent and
    // mover gets them here.
    if (m_Navigation) {
      if (!object->GetComponent<Engine::NavMeshAgent>()) object->AddComponent<Engine::NavMeshAgent>();
      auto* mover = object->GetComponent<NavMesh::NavMeshAgentMover>();
      if (!mover) mover = object->AddComponent<NavMesh::NavMeshAgentMover>();
      mover->Init(m_Navigation->Mesh(), player);
    }
    // Recorded as owned, so that Cleanup destroys it. Views handed in through SetPlayerView by
    // other callers are not in this list and are only forgotten there.
    m_OwnedTokenViews.emplace_back(object);
    token->Init(gameContext, this, player);
    token->InstantiateTokenObj(player, gameContext, m_DoorTriggersPresent);
    // Comes after the token has been given its player, because SetPlayerView reads the view's
    // m_PlayerData to index it by character as well.
    SetPlayerView(player->PlayerId(), token);
  }
}

// The order counts. Reset walks the player views, squares and room highlights, so it runs before
// they are cleared, and the doors need GameContext(), so BaseView::Cleanup waits until the end.
// The board is released after the square views that point to it.
void BoardView::Cleanup() {
  _SubscribeStates(nullptr);
  SetInteractable(false);
  Reset();
  if (VeskoVirtualCursor* cursor = m_VirtualCursor.get()) BoardCursorNavigator::DisconnectFrom(*cursor);
  // The remembered root is read directly: _BoardRoot() would search the scene by name again when
  // no root was ever found.
  if (Engine::Transform* root = m_BoardRoot.get())
    if (Logic::GameContext* context = GameContext()) BoardDoors::Cleanup(*root, *context);
  m_BoardRoot = nullptr;
  for (const auto& token : m_OwnedTokenViews)
    if (Engine::SceneObject* object = token.get()) Engine::Destroy(object);
  m_OwnedTokenViews.clear();
  m_PlayerViews.clear();
  m_PlayerViewsByCharacter.clear();
  m_RoofCache.clear();
  m_RoomLabels.clear();
  m_LocatorsCache.clear();
  m_RoomsHighlights.clear();
  m_SpaceViews.clear();
  m_GameBoard = nullptr;
  m_OwnedBoard.reset();
  m_Navigation.reset();
  BaseView::Cleanup();
}

void BoardView::SetInteractable(bool interactable) { BaseView::SetInteractable(interactable); }

// Builds the square views for the board data. m_HighlightedSpaces is emptied along with them,
// since it holds plain pointers into m_SpaceViews. The board is not owned through this call, so
// the caller keeps it alive, as _LoadMatchBoard does with m_OwnedBoard. A board without data ends
// up with no views.
void BoardView::LoadBoard(const GameBoard& board, std::shared_ptr<const BoardNavigation> navigation) {
  m_HighlightedSpaces.clear();
  m_SpaceViews.clear();
  m_GameBoard = &board;
  m_OwnedBoard.reset();
  m_Navigation = std::move(navigation);
  if (!board.GetBoard()) return;
  for (const auto& space : board.GetBoard()->Spaces) {
    // The navigation places squares relative to the board's smallest column and row; without it
    // the square's own column and row are used unshifted.
    const Engine::Vector3 position =
        m_Navigation ? m_Navigation->SquarePosition(space.Id) : Engine::BoardGrid::SquareCenter(space.Id.x, space.Id.y);
    // If the data lists an Id twice, the first view stays.
    m_SpaceViews.try_emplace(space.Id, board, space.Id, position);
  }
}

// For squares that must exist: a missing one throws std::out_of_range. FindBoardSpaceView returns
// null instead and suits coordinates that may lie off the board.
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

// There are three outcomes: without a mesh the point comes back as given, with one it is the
// nearest point found within kNavMeshSnapExtent, and nullopt means that a mesh exists but has
// nothing that near.
std::optional<Engine::Vector3> BoardView::SnapToWalkable(const Engine::Vector3& point) const {
  const Engine::NavMesh* mesh = GetNavMesh();
  if (!mesh) return point;
  const auto hit = mesh->FindNearestPoint(point, Engine::Vector3(kNavMeshSnapExtent), Engine::NavMesh::kAllAreas);
  if (!hit) return std::nullopt;
  return hit->position;
}

// Nothing on the board changes here. The pick is only passed on, and it is dropped without a
// message while no input is set.
void BoardView::OnTileSelected(Utils::Coord square) const {
  if (m_Input) m_Input->BoardCoordPickedDispatcher.Dispatch(square);
}

void BoardView::OnRoomSelected(const std::string& roomName) const {
  if (m_Input) m_Input->BoardRoomPickedDispatcher.Dispatch(roomName);
}

// Keeps the lookups by player and by character in step. A null view removes the player from both,
// and a view without player data or suspect can be found by player id only.
void BoardView::SetPlayerView(const std::string& playerId, PlayerView* view) {
  if (const auto old = m_PlayerViews.find(playerId); old != m_PlayerViews.end()) {
    // The old view is removed by comparing views, not by suspect id, because the player's suspect
    // may have changed since it was stored. Two references that both read null match as well, so
    // dead entries go with it.
    for (auto it = m_PlayerViewsByCharacter.begin(); it != m_PlayerViewsByCharacter.end();)
      it = it->second.get() == old->second.get() ? m_PlayerViewsByCharacter.erase(it) : std::next(it);
  }
  if (view) {
    m_PlayerViews[playerId] = view;
    if (view->m_PlayerData && view->m_PlayerData->SuspectId())
      m_PlayerViewsByCharacter[*view->m_PlayerData->SuspectId()] = view;
  } else {
    m_PlayerViews.erase(playerId);
  }
}

PlayerView* BoardView::GetPlayerView(const std::string& playerId) {
  const auto it = m_PlayerViews.find(playerId);
  return it == m_PlayerViews.end() ? nullptr : it->second.get();
}

// Returns the board to its unmarked state. HighlightReachablePositions starts with it, so one
// player's markings never add to another's.
void BoardView::Reset() {
  for (auto& [playerId, ref] : m_PlayerViews) {
    if (PlayerView* view = ref.get()) {
      view->m_IsSelected = false;
      view->ClearPotentialMoves();
      view->ToggleHighlight(false, false);
    }
  }
  // An empty pick gives the hovered square its own scale back and ends the room's hover. Without
  // this, the square would be switched off while still enlarged.
  _SetPointerHover({});
  for (BoardSpaceView* square : m_HighlightedSpaces) square->SetReachable(false);
  for (auto& [name, room] : m_RoomsHighlights) room.Reset();
  m_HighlightedSpaces.clear();
  m_HighlightedRooms.clear();
  if (Engine::SceneObject* overlay = m_GridOverlay.get()) overlay->SetActive(false);
  if (VeskoVirtualCursor* cursor = m_VirtualCursor.get()) cursor->SetEnabled(false);
}

void BoardView::SetVirtualCursor(VeskoVirtualCursor* cursor) { m_VirtualCursor = cursor; }

VeskoVirtualCursor* BoardView::VirtualCursor() const { return m_VirtualCursor.get(); }

// A token locator bound from the scene outranks the square's centre. Either point is snapped to
// the mesh, or kept as it is when nothing walkable is near. A square without a view logs an error
// and yields the zero vector.
Engine::Vector3 BoardView::GetNavMeshWorldPos(Utils::Coord coord) const {
  if (const std::optional<Engine::Vector3> locator = LocatorPosition(coord))
    return SnapToWalkable(*locator).value_or(*locator);
  const std::optional<Engine::Vector3> square = SquarePosition(coord);
  if (!square) {
    QztLogger::M::LogError(kLogChannel, "No square view for " + coord.ToString());
    return Engine::Vector3(0.0f);
  }
  return SnapToWalkable(*square).value_or(*square);
}

// Gives the position stored in the square's view, in world space, without snapping it to the mesh
// and without regard to the locators.
Engine::Vector3 BoardView::GetCoordinateLocalPosition(Utils::Coord coord) const {
  const std::optional<Engine::Vector3> square = SquarePosition(coord);
  if (!square) {
    QztLogger::M::LogError(kLogChannel, "No square view for " + coord.ToString());
    return Engine::Vector3(0.0f);
  }
  return *square;
}

// The search starts from a point raised by kNavMeshSampleHeight above the origin. When it finds
// nothing, the origin itself is returned and not the raised point, and a null mesh returns it
// without a warning.
Engine::Vector3 BoardView::GetNavmeshClosestPosition(const Engine::NavMesh* mesh, const Engine::Vector3& origin) {
  if (!mesh) return origin;
  const Engine::Vector3 raised = origin + Engine::Vector3(0.0f, kNavMeshSampleHeight, 0.0f);
  const auto hit = mesh->SamplePosition(raised, kNavMeshSampleDistance, Engine::NavMesh::kAllAreas);
  if (!hit) {
    QztLogger::M::LogWarning(
        kLogChannel, QztLogger::Format("No navigation mesh point near ({0}, {1}, {2}): the point is kept", origin.x,
                                       origin.y, origin.z));
    return origin;
  }
  return hit->position;
}

Engine::Vector3 BoardView::GetNavmeshClosestPosition(const Engine::Vector3& origin) const {
  return GetNavmeshClosestPosition(GetNavMesh(), origin);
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
  // Handed in after the board loaded (the board scene loads after the view's
  // Init): the locators, labels and highlights are bound now. The passages'
  // path points need no board.
  if (m_GameBoard) {
    BindBoardScene();
  } else {
    _BindSecretPassageLocators();
  }
}

// Rebuilt from scratch on each binding, so no points of an earlier parent remain. The points keep
// their order among the entry's children, and GetSecrePassageLocators hands them out in that
// order.
void BoardView::_BindSecretPassageLocators() {
  m_SecretPassageLocators.clear();
  // A later entry of the same name replaces an earlier one.
  if (Engine::Transform* parent = m_SecPassageLocatorsParent.get()) {
    for (int i = 0; i < parent->childCount(); ++i) {
      Engine::Transform* entry = parent->GetChild(i);
      std::vector<Engine::Ref<Engine::Transform>> points;
      for (int k = 0; k < entry->childCount(); ++k) points.emplace_back(entry->GetChild(k));
      m_SecretPassageLocators[entry->sceneObject()->name()] = std::move(points);
    }
  }
}

void BoardView::SetMainCamera(Engine::Camera* camera) { m_MainCamera = camera; }

Engine::Transform* BoardView::RoomLocatorsParent() const { return m_RoomLocatorsParent.get(); }

Engine::Transform* BoardView::LabelLocatorsParent() const { return m_LabelLocatorsParent.get(); }

Engine::Transform* BoardView::SecPassageLocatorsParent() const { return m_SecPassageLocatorsParent.get(); }

Engine::Transform* BoardView::RoomHighlightsParent() const { return m_RoomHighlightsParent.get(); }

Engine::SceneObject* BoardView::GridOverlay() const { return m_GridOverlay.get(); }

Engine::Camera* BoardView::MainCamera() const { return m_MainCamera.get(); }

// The room name is lower-cased before the search, so "Hall" is looked up as the prefix followed by
// "hall", and the scene objects have to be named that way.
Engine::Transform* BoardView::GetRoomReference(const std::string& roomName) const {
  return U::SearchForChild(_BoardRoot(), kRoomReferencePrefix + Lower(roomName));
}

void BoardView::SetSecretPassageAudioPlayer(const std::string& roomName, ISecretPassageAudioPlayer* player) {
  if (player) {
    m_SecretPassageAudioPlayers[roomName] = player;
  } else {
    m_SecretPassageAudioPlayers.erase(roomName);
  }
}

// A room that was never registered and one whose player is gone are treated alike: an error is
// logged and nothing is armed.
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

namespace Vesko::View {

// [SECTION] Binding the board scene

void BoardView::BindBoardData(Engine::Transform* boardData) {
  if (!boardData) return;
  // A marker naming a square the board lacks is reported and left as it is. When two markers name
  // the same square, the later one stays bound.
  for (BoardSpaceObject* marker : boardData->sceneObject()->GetComponentsInChildren<BoardSpaceObject>(true)) {
    const auto it = m_SpaceViews.find(marker->m_BoardSpaceId);
    if (it == m_SpaceViews.end()) {
      QztLogger::M::LogWarning(kLogChannel, "The board has no square " + marker->m_BoardSpaceId.ToString() +
                                                " for the object " + marker->name());
      continue;
    }
    BoardSpaceView& square = it->second;
    Engine::SceneObject* object = marker->sceneObject();
    object->SetName(square.GetCoord().ToString());
    // Only corridor squares are drawn. Another square's object still becomes active when
    // reachable, so a tap can hit it, while the room's highlight does the showing.
    if (auto* renderer = object->GetComponent<Engine::Renderer>()) renderer->SetEnabled(square.IsCorridor());
    // From here on the object's place in the scene replaces the position from LoadBoard, for token
    // targets, prompts and the passage pick alike.
    square.SetPosition(object->transform()->position());
    square.SetSceneObject(object, marker->AreaLabel.get());
    square.SetReachable(false);
  }
}

// Runs when the match board loads and again when SetBoardObjects delivers the scene's parents
// later, so the lookups are cleared first. Labels are bound before highlights, because each
// highlight takes its label from m_RoomLabels.
void BoardView::BindBoardScene() {
  m_CoordToLocator.clear();
  m_RoomLabels.clear();
  m_RoomsHighlights.clear();
  _BindSecretPassageLocators();
  if (!m_GameBoard) return;
  // Token locators: a room's k-th locator object stands on its k-th spot.
  if (Engine::Transform* parent = m_RoomLocatorsParent.get()) {
    for (int i = 0; i < parent->childCount(); ++i) {
      Engine::Transform* roomObject = parent->GetChild(i);
      const GameBoard::Location* room = m_GameBoard->GetBoardLocationByName(roomObject->sceneObject()->name());
      if (!room) continue;
      const std::vector<Utils::Coord>& spots = m_GameBoard->GetTokenRoomLocators(*room);
      // The shorter list decides. With 4 locator objects and 6 spots, k runs from 0 to 3, and the
      // last two spots fall back on their squares' centres in GetNavMeshWorldPos.
      const int count = std::min(roomObject->childCount(), static_cast<int>(spots.size()));
      for (int k = 0; k < count; ++k) m_CoordToLocator[spots[k]] = roomObject->GetChild(k)->position();
    }
  }
  for (const GameBoard::Location* room : m_GameBoard->Locations())
    m_RoomLabels[room->Name] = ChildNamed(m_LabelLocatorsParent.get(), room->Name);
  // A room's entry: darkening child 0, highlight 1, hover 2.
  if (Engine::Transform* parent = m_RoomHighlightsParent.get()) {
    for (int i = 0; i < parent->childCount(); ++i) {
      Engine::Transform* entry = parent->GetChild(i);
      const std::string& name = entry->sceneObject()->name();
      const auto label = m_RoomLabels.find(name);
      Engine::Transform* labelObject = label == m_RoomLabels.end() ? nullptr : label->second.get();
      // The arguments run highlight, darkening, hover, which differs from the order of the
      // children. Names are not checked against the board's rooms, so the exterior can have an
      // entry too. A later entry of the same name replaces the earlier one.
      m_RoomsHighlights.insert_or_assign(
          name, RoomHighlight(ChildObject(entry, 1), ChildObject(entry, 0), ChildObject(entry, 2),
                              labelObject ? labelObject->sceneObject() : nullptr));
    }
  }
}

std::optional<Engine::Vector3> BoardView::LocatorPosition(Utils::Coord coord) const {
  const auto it = m_CoordToLocator.find(coord);
  if (it == m_CoordToLocator.end()) return std::nullopt;
  return it->second;
}

// The pointer leads into m_RoomsHighlights and must not be kept across BindBoardScene, which
// rebuilds the entries.
RoomHighlight* BoardView::FindRoomHighlight(const std::string& roomName) {
  const auto it = m_RoomsHighlights.find(roomName);
  return it == m_RoomsHighlights.end() ? nullptr : &it->second;
}

Engine::Transform* BoardView::GetRoomLabel(const std::string& roomName) const {
  const auto it = m_RoomLabels.find(roomName);
  return it == m_RoomLabels.end() ? nullptr : it->second.get();
}

std::vector<Engine::Transform*> BoardView::GetSecrePassageLocators(const std::string& roomName) const {
  std::vector<Engine::Transform*> points;
  const auto it = m_SecretPassageLocators.find(roomName);
  if (it != m_SecretPassageLocators.end())
    for (const auto& point : it->second)
      if (Engine::Transform* transform = point.get()) points.push_back(transform);
  return points;
}

bool BoardView::IsSecretPassageOpened(const std::string& roomName) const {
  return std::find(m_OpenedSecretPassages.begin(), m_OpenedSecretPassages.end(), roomName) !=
         m_OpenedSecretPassages.end();
}

// Opening a passage twice stores its name twice, which makes no difference to
// IsSecretPassageOpened. The list is emptied when a match board is loaded, not by Reset or
// Cleanup.
void BoardView::OpenSecretPassage(const std::string& roomName) { m_OpenedSecretPassages.push_back(roomName); }

// [SECTION] Highlights

bool BoardView::_AddHighlightedRoom(const std::string& roomName) {
  // True only for the first request, which is how a room gets lit once and how the walk in
  // HighlightReachablePositions adds its squares once.
  if (std::find(m_HighlightedRooms.begin(), m_HighlightedRooms.end(), roomName) != m_HighlightedRooms.end())
    return false;
  m_HighlightedRooms.push_back(roomName);
  return true;
}

// The same square can be recorded twice, since the walk may reach a room square directly and again
// through its room. Switching it on or off repeatedly gives the same result.
void BoardView::_MarkReachable(BoardSpaceView* square) {
  square->SetReachable(true);
  m_HighlightedSpaces.push_back(square);
}

void BoardView::_HighlightRoom(const std::string& roomName, const BoardSpaceView& square) {
  RoomHighlight* room = FindRoomHighlight(roomName);
  // The room is already listed in m_HighlightedRooms by now, so one without highlight objects is
  // only reported: its squares are still marked and it still counts as offered.
  if (!room) {
    QztLogger::M::LogWarning(kLogChannel, "could not highlight room " + roomName);
    return;
  }
  // A square that carries its room's label gives it to a room without one.
  if (Engine::SceneObject* label = square.AreaLabel(); label && !room->Label()) room->SetLabel(label);
  room->ToggleHighlight(true);
}

// Must run once m_HighlightedRooms is complete, because a room missing from it is toggled off. The
// exterior is toggled off in any case.
void BoardView::_DarkenRooms() {
  for (auto& [name, room] : m_RoomsHighlights)
    if (std::find(m_HighlightedRooms.begin(), m_HighlightedRooms.end(), name) == m_HighlightedRooms.end())
      room.ToggleHighlight(false);
  if (RoomHighlight* exterior = FindRoomHighlight(kExteriorName)) exterior->ToggleHighlight(false);
}

// Chooses among three ways of lighting. Without reachableSpaces all of the board's locations are
// lit and none is darkened. In Variant mode the rooms allowed to the player are lit, and the
// content of reachableSpaces is not read. Otherwise the given squares are walked, each room among
// them being lit as a whole.
void BoardView::HighlightReachablePositions(const Data::PlayerData& player, const ReachableSpaces* reachableSpaces) {
  Reset();
  for (auto& [playerId, ref] : m_PlayerViews)
    if (PlayerView* view = ref.get()) view->ToggleHighlight(true, playerId == player.PlayerId());
  if (!m_GameBoard) return;

  // Lights the rooms given, every square of each and the rooms once.
  const auto lightRooms = [this](const std::vector<const GameBoard::Location*>& rooms) {
    for (const GameBoard::Location* room : rooms) {
      std::vector<Utils::Coord> squares(room->Spaces.begin(), room->Spaces.end());
      // Sorted so that the first square, whose label _HighlightRoom may give to the room, does not
      // depend on the order in which the room stores its squares.
      std::sort(squares.begin(), squares.end());
      for (Utils::Coord coord : squares) {
        const auto it = m_SpaceViews.find(coord);
        if (it == m_SpaceViews.end()) continue;
        BoardSpaceView& square = it->second;
        if (const std::string* name = square.GetLocationName())
          if (square.IsRoomSquare() && _AddHighlightedRoom(*name)) _HighlightRoom(*name, square);
        _MarkReachable(&square);
      }
    }
  };

  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  if (!reachableSpaces) {
    lightRooms(m_GameBoard->Locations());
  } else if (gameData && gameData->GameMode() == Data::EGameMode::Variant) {
    // Null when the player stands in a corridor, and passed on as such.
    const GameBoard::Location* current = m_GameBoard->GetBoardLocation(player.BoardPosition());
    lightRooms(m_GameBoard->GetAllowedLocationsToPick(current, player.AllowedSpacesToMove()));
    _DarkenRooms();
  } else {
    // Walked by index while it grows: a room square adds its whole room.
    std::vector<Utils::Coord> walk;
    for (const auto& [coord, value] : *reachableSpaces) walk.push_back(coord);
    // Take one corridor square and one square of a six-square room: walk starts with 2 entries and
    // grows to 8 when the room square is met. The added squares find the room already listed, so
    // nothing more is added and the loop ends.
    for (std::size_t i = 0; i < walk.size(); ++i) {
      const auto it = m_SpaceViews.find(walk[i]);
      if (it == m_SpaceViews.end()) continue;
      BoardSpaceView& square = it->second;
      const std::string* name = square.GetLocationName();
      if (name && square.IsRoomSquare() && _AddHighlightedRoom(*name)) {
        // Not null here: GetLocationName has just found a room for the same square on the same
        // board.
        const GameBoard::Location* room = m_GameBoard->GetBoardLocation(walk[i]);
        std::vector<Utils::Coord> squares(room->Spaces.begin(), room->Spaces.end());
        std::sort(squares.begin(), squares.end());
        walk.insert(walk.end(), squares.begin(), squares.end());
        _HighlightRoom(*name, square);
      }
      _MarkReachable(&square);
    }
    _DarkenRooms();
  }
  if (Engine::SceneObject* overlay = m_GridOverlay.get()) overlay->SetActive(true);
}

// [SECTION] Taps

bool BoardView::_MenuActive() {
  const UI::MenuSystem::MenuManager* menus = UI::MenuSystem::MenuManager::Instance();
  const std::shared_ptr<UI::MenuSystem::Menu> menu = menus ? menus->GetActiveMenu() : nullptr;
  if (!menu) return false;
  // A menu put away while the match shows (the menu the match was started
  // from, its object inactive) covers nothing of the board.
  const Engine::SceneObject* object = menu->sceneObject();
  // A menu without a scene object is taken to cover the board.
  return !object || object->activeInHierarchy();
}

void BoardView::Update() {
  // The move prompt: the board takes this device's player's pick and shows
  // where they may go.
  const bool prompting = ReceivingInput() && !m_HighlightedSpaces.empty();
  const bool movePrompt = prompting && m_MoveStateEntered && !m_LocationPickEntered;
  // Both prompts are updated on every call, with false as well as true, so that a prompt learns
  // when it is no longer wanted.
  m_MovePrompt.Update(
      movePrompt,
      [this] {
        const Logic::GameContext* context = GameContext();
        const Data::GameData* gameData = context ? context->GetGameData() : nullptr;
        return gameData ? MovePromptWords(*gameData) : std::string();
      },
      [this] { return _MoveTargets(); });
  m_LocationPrompt.Update(
      prompting && m_LocationPickEntered, [] { return U::GetLocalization(kLocationPromptTerm); },
      [this] { return _MoveTargets(); });
  // Stands before the early return, so that a hover does not stay on the board once input is taken
  // away or the highlights are gone.
  if (!prompting) _SetPointerHover({});
  if (!ReceivingInput() || _MenuActive() || !m_MainCamera.get()) return;
  const Engine::Vector2 pointer = Engine::Input::mousePosition();
  // A press is handled before the hover and ends the update, so the picked square is not hovered
  // in the same frame.
  if (Engine::Input::GetMouseButtonDown(0)) {
    Select(PickAtScreenPoint(pointer));
    return;
  }
  // A resting pointer casts no ray, and the last hover simply stays.
  if (prompting && Engine::Input::mousePositionDelta() != Engine::Vector2(0.0f))
    _SetPointerHover(_PickQuietly(pointer));
}

// Lists the lit rooms first, one target each, then up to kMoveTargetSquares lit squares outside
// rooms. Without a camera or a board the list is empty.
PromptTargets::List BoardView::_MoveTargets() const {
  PromptTargets::List targets;
  const Engine::Camera* camera = m_MainCamera.get();
  if (!camera || !m_GameBoard) return targets;
  for (const std::string& name : m_HighlightedRooms) {
    const GameBoard::Location* room = m_GameBoard->GetBoardLocationByName(name);
    if (!room || room->Spaces.empty()) continue;
    Engine::Vector3 middle(0.0f);
    int count = 0;
    for (const Utils::Coord& square : room->Spaces)
      if (const BoardSpaceView* view = FindBoardSpaceView(square)) {
        middle += view->GetPosition();
        ++count;
      }
    // Guards the division below and also ensures that nearest gets set, since the second loop
    // meets the same views.
    if (count == 0) continue;
    middle /= static_cast<float>(count);
    // A square of the room: the room's middle may lie on none.
    const BoardSpaceView* nearest = nullptr;
    // Example: for squares at x = 0, 1, 2 and 6 in one row the middle is 9 / 4 = 2.25, so the
    // square at x = 2 becomes the target.
    for (const Utils::Coord& square : room->Spaces)
      if (const BoardSpaceView* view = FindBoardSpaceView(square))
        if (!nearest || glm::distance(view->GetPosition(), middle) < glm::distance(nearest->GetPosition(), middle))
          nearest = view;
    PromptTargets::Add(targets, PromptTargets::AtWorldPoint(room->CardId, nearest->GetPosition(), *camera));
  }
  int squares = 0;
  for (const BoardSpaceView* view : m_HighlightedSpaces) {
    if (squares == kMoveTargetSquares) break;
    // Room squares are left out because their room already has a target.
    if (!view || view->IsRoomSquare() || !view->IsReachable()) continue;
    const Utils::Coord coord = view->GetCoord();
    const auto size = targets.size();
    PromptTargets::Add(targets, PromptTargets::AtWorldPoint(
                                    "Square_" + std::to_string(coord.x) + "_" + std::to_string(coord.y),
                                    view->GetPosition(), *camera));
    // Add may leave the list as it was, so only a square that really got in counts towards the
    // limit.
    if (targets.size() > size) ++squares;
  }
  return targets;
}

std::string BoardView::MovePromptWords(const Data::GameData& gameData) {
  return U::GetLocalization(gameData.GameMode() == Data::EGameMode::Variant ? kMovePromptVariantTerm
                                                                             : kMovePromptTerm);
}

BoardView::TapPick BoardView::_PickQuietly(const Engine::Vector2& pointer) const {
  // The hover follows every motion: the tap's log line is left out.
  return _Pick(pointer, false);
}

// Works out the wanted hover and changes only what differs from the one shown, so repeated calls
// with the same pick do nothing. An empty pick clears both the square and the room.
void BoardView::_SetPointerHover(const TapPick& pick) {
  // A square of a lit room stands for its room; a lit corridor square grows.
  std::optional<Utils::Coord> square;
  std::optional<std::string> room = pick.room;
  if (pick.square) {
    const BoardSpaceView* view = FindBoardSpaceView(*pick.square);
    const std::string* name = view ? view->GetLocationName() : nullptr;
    if (name && std::find(m_HighlightedRooms.begin(), m_HighlightedRooms.end(), *name) != m_HighlightedRooms.end())
      room = *name;
    else if (view && view->IsReachable())
      square = *pick.square;
  }
  // A room that came from its own collider has not been compared with the lit rooms yet, and an
  // unlit room gets no hover.
  if (room && std::find(m_HighlightedRooms.begin(), m_HighlightedRooms.end(), *room) == m_HighlightedRooms.end())
    room.reset();
  if (square != m_PointerHoverSquare) {
    // The old square shrinks before the new one grows: _ScaleSquare remembers a single rest scale,
    // and the new square would otherwise be sized by the old one's.
    if (m_PointerHoverSquare) _ScaleSquare(*m_PointerHoverSquare, 1.0f);
    if (square) _ScaleSquare(*square, kHoverSquareScale);
    m_PointerHoverSquare = square;
  }
  if (room != m_PointerHoverRoom) {
    if (m_PointerHoverRoom)
      if (RoomHighlight* highlight = FindRoomHighlight(*m_PointerHoverRoom)) highlight->ToggleHover(false);
    if (room)
      if (RoomHighlight* highlight = FindRoomHighlight(*room)) highlight->ToggleHover(true);
    m_PointerHoverRoom = room;
  }
}

void BoardView::_ScaleSquare(Utils::Coord coord, float scale) {
  const BoardSpaceView* view = FindBoardSpaceView(coord);
  if (Engine::SceneObject* object = view ? view->SceneObject() : nullptr) {
    Engine::Transform* transform = object->transform();
    // The rest scale is taken when the square first leaves it, so growing twice does not compound.
    // With a rest scale of 2 and a factor of 1.5 the square goes to 3, and a call with exactly 1.0
    // brings back 2 and forgets the stored value.
    if (!m_HoverSquareRestScale) m_HoverSquareRestScale = transform->localScale();
    transform->SetLocalScale(*m_HoverSquareRestScale * scale);
    if (scale == 1.0f) m_HoverSquareRestScale.reset();
  }
}

BoardView::TapPick BoardView::PickAtScreenPoint(const Engine::Vector2& pointer) const { return _Pick(pointer, true); }

BoardView::TapPick BoardView::_Pick(const Engine::Vector2& pointer, bool log) const {
  TapPick pick;
  const Engine::Camera* camera = m_MainCamera.get();
  const int width = Engine::Screen::width();
  const int height = Engine::Screen::height();
  if (!camera || width <= 0 || height <= 0) return pick;
  const Engine::Rect& rect = camera->rect();
  // Turns pixels into a share of the screen, scaled by the camera's rect: x = 480 on a screen 1920
  // wide gives 0.25 for a rect of width 1. The check above rules out division by zero.
  const Engine::Vector3 viewport(pointer.x / static_cast<float>(width) * rect.width,
                                 pointer.y / static_cast<float>(height) * rect.height, 0.0f);
  const Engine::Ray ray = camera->ViewportPointToRay(viewport);
  // The ray has to be cast in the physics world of the camera's own scene; the default world
  // serves only when that scene is not valid.
  const Engine::Scene scene = camera->sceneObject()->scene();
  Engine::PhysicsWorld* world =
      scene.IsValid() ? Engine::PhysicsWorld::For(scene.GetPhysicsScene()) : &Engine::PhysicsWorld::Default();
  if (!world) return pick;
  // Only these two layers can stop the ray, so objects on other layers do not block a tap on the
  // square behind them.
  const auto hit = world->Raycast(ray, kTapDistance, Engine::LayerMask::GetMask({kDefaultLayer, kWalkPathLayer}));
  const auto* square = hit && hit->collider ? hit->collider->GetComponentInParent<BoardSpaceObject>(true) : nullptr;
  const auto* room = hit && hit->collider ? hit->collider->GetComponentInParent<BoardRoomHighlight>(true) : nullptr;
  if (!square && !room) {
    // Neither a lit square nor a room: the mover's own secret passage, when
    // the point is on its hatch and the room beyond is offered.
    if (std::optional<std::string> beyond = _OfferedPassageAt(ray)) pick.room = std::move(beyond);
    return pick;
  }
  if (log)
    Engine::Log::Info(QztLogger::Format("raycast hit: {0} boardspace: {1}",
                                        QztLogger::Format("({0}, {1}, {2})", hit->point.x, hit->point.y, hit->point.z),
                                        square ? square->m_BoardSpaceId.ToString() : std::string("null")));
  // A collider below both kinds of marker reports its square only, so a pick never carries both.
  if (square)
    pick.square = square->m_BoardSpaceId;
  else if (room)
    pick.room = room->RoomName();
  return pick;
}

// Finds the hatch without any collider: it takes the square nearest to where the ray meets the
// floor and compares it with the hatches in the room of the player whose turn it is. Only rooms in
// m_HighlightedRooms are offered.
std::optional<std::string> BoardView::_OfferedPassageAt(const Engine::Ray& ray) const {
  if (!m_GameBoard || m_HighlightedRooms.empty()) return std::nullopt;
  const Logic::GameContext* context = GameContext();
  const Data::GameData* gameData = context ? context->GetGameData() : nullptr;
  const auto mover = gameData ? gameData->GetCurrentPlayer() : nullptr;
  const GameBoard::Location* here = mover ? m_GameBoard->GetBoardLocation(mover->BoardPosition()) : nullptr;
  const BoardSpaceView* moverSquare = mover ? FindBoardSpaceView(mover->BoardPosition()) : nullptr;
  if (!here || !moverSquare || here->GetSecretPassages().empty()) return std::nullopt;
  // The point of the board's floor under the ray, and the square nearest it.
  const float floor = moverSquare->GetPosition().y;
  // A ray nearly level with the floor has no usable crossing point, and dividing by its tiny y
  // would give a huge distance.
  if (std::abs(ray.direction.y) < 1e-6f) return std::nullopt;
  // Example: from y = 10 with direction.y = -0.5 and the floor at y = 0, the crossing lies at (0 -
  // 10) / -0.5 = 20 along the ray. Zero or less means that the floor is not in front of the
  // camera.
  const float distance = (floor - ray.origin.y) / ray.direction.y;
  if (distance <= 0.0f) return std::nullopt;
  const Engine::Vector3 point = ray.GetPoint(distance);
  const BoardSpaceView* nearest = nullptr;
  float best = 0.0f;
  // Squared distances in the floor plane are enough for a comparison. The height is left out, so
  // squares placed a little higher or lower compete equally.
  for (const auto& [coord, view] : m_SpaceViews) {
    const float dx = view.GetPosition().x - point.x;
    const float dz = view.GetPosition().z - point.z;
    const float d = dx * dx + dz * dz;
    if (!nearest || d < best) nearest = &view, best = d;
  }
  if (!nearest) return std::nullopt;
  const Utils::Coord at = nearest->GetCoord();
  for (const auto& passage : here->GetSecretPassages()) {
    // A passage may name either end first, so the end inside the mover's room is the hatch and the
    // other one leads to the room beyond.
    const bool aHere = here->IsTileInsideLocation(passage.PointA);
    const Utils::Coord hatch = aHere ? passage.PointA : passage.PointB;
    const GameBoard::Location* beyond = m_GameBoard->GetBoardLocation(aHere ? passage.PointB : passage.PointA);
    if (!beyond || beyond == here) continue;
    if (std::find(m_HighlightedRooms.begin(), m_HighlightedRooms.end(), beyond->Name) == m_HighlightedRooms.end())
      continue;
    // The hatch square and its eight neighbours count: a hatch at (4, 7) accepts (5, 8), where the
    // larger difference is 1, but not (6, 7), where it is 2.
    if (std::max(std::abs(at.x - hatch.x), std::abs(at.y - hatch.y)) <= 1) return beyond->Name;
  }
  return std::nullopt;
}

void BoardView::Select(const TapPick& pick) const {
  if (pick.square)
    OnTileSelected(*pick.square);
  else if (pick.room)
    OnRoomSelected(*pick.room);
}

// [SECTION] Roofs and placement

Engine::Transform* BoardView::_BoardRoot() const {
  // Searched by name until it is found and then kept, so a board scene that loads later is still
  // picked up. A root given to SetBoardRoot takes precedence over the search.
  if (!m_BoardRoot.get())
    if (Engine::SceneObject* root = Engine::SceneObject::Find(kBoardRootName)) m_BoardRoot = root->transform();
  return m_BoardRoot.get();
}

// The first call collects the roofs: objects exactly three levels below the board root whose
// lower-cased name contains kRemovableName, then the objects with the tag. Later calls only switch
// the collected ones. While nothing has been found the search is repeated, and Cleanup empties the
// list.
void BoardView::SetRoofState(bool newState) {
  if (m_RoofCache.empty()) {
    const auto cached = [this](const Engine::SceneObject* object) {
      return std::any_of(m_RoofCache.begin(), m_RoofCache.end(),
                         [object](const auto& ref) { return ref.get() == object; });
    };
    if (Engine::Transform* root = _BoardRoot()) {
      for (int a = 0; a < root->childCount(); ++a)
        for (int b = 0; b < root->GetChild(a)->childCount(); ++b) {
          Engine::Transform* level2 = root->GetChild(a)->GetChild(b);
          for (int c = 0; c < level2->childCount(); ++c) {
            Engine::SceneObject* object = level2->GetChild(c)->sceneObject();
            if (Lower(object->name()).find(kRemovableName) != std::string::npos) m_RoofCache.emplace_back(object);
          }
        }
    }
    // A tagged object may already have been collected by its name, and the check keeps it from
    // being listed twice.
    for (Engine::SceneObject* object : Engine::SceneObject::FindObjectsWithTag(kRemovableTag))
      if (!cached(object)) m_RoofCache.emplace_back(object);
  }
  for (const auto& ref : m_RoofCache)
    if (Engine::SceneObject* object = ref.get()) object->SetActive(newState);
}

// Chooses the square a token faces at the start by following the corridor in four directions at
// once, the longest run winning. A token without a corridor beside it turns towards the first door
// of its room, and gets nullopt when it has no such door.
std::optional<Utils::Coord> BoardView::GetTileToLookAtStart(Utils::Coord tokenPosition) const {
  if (!m_GameBoard) return std::nullopt;
  const int x = tokenPosition.x;
  const int y = tokenPosition.y;
  // Up, down, left, right: also the order that breaks a tie of corridor runs.
  const int dx[4] = {0, 0, -1, 1};
  const int dy[4] = {1, -1, 0, 0};
  bool alive[4] = {true, true, true, true};
  const auto at = [&](int d, int k) { return Utils::Coord(x + dx[d] * k, y + dy[d] * k); };
  // Each round goes one square further out. With runs of 3 up and 5 right, both last until k = 3;
  // at k = 4 only right is left, and (x + 4, y) is returned. The loop ends because a run stops
  // where the board has no more squares.
  for (int k = 1;; ++k) {
    // Remembers which directions were still open one step earlier, which is needed when the last
    // runs end together.
    bool before[4];
    std::copy(std::begin(alive), std::end(alive), std::begin(before));
    int count = 0;
    for (int d = 0; d < 4; ++d) {
      if (!alive[d]) continue;
      const Utils::Coord square = at(d, k);
      if (!FindBoardSpaceView(square) || m_GameBoard->GetBoardLocation(square)) alive[d] = false;
      if (alive[d]) ++count;
    }
    if (count == 1)
      for (int d = 0; d < 4; ++d)
        if (alive[d]) return at(d, k);
    if (count > 0) continue;
    // Every run ended at this distance.
    const GameBoard::Location* room = m_GameBoard->GetBoardLocation(tokenPosition);
    const std::vector<Utils::Coord> doors = room ? room->GetDoorsCoordinates() : std::vector<Utils::Coord>{};
    if (!doors.empty()) {
      const int ddx = x - doors.front().x;
      const int ddy = y - doors.front().y;
      // Turns towards the door along the axis with the larger distance. A token at (2, 5) with its
      // door at (6, 4) has ddx = -4 and ddy = 1, so it looks at (2 + k, 5). Equal distances use
      // the y axis.
      if (std::abs(ddx) > std::abs(ddy)) return ddx < 0 ? Utils::Coord(x + k, y) : Utils::Coord(x - k, y);
      return ddy < 0 ? Utils::Coord(x, y + k) : Utils::Coord(x, y - k);
    }
    if (k == 1) return std::nullopt;  // a square with no corridor beside it
    // Runs of equal length ended together. With 2 squares both up and left, k is 3 here and before
    // still holds both, so up wins with (x, y + 2). The exit for k == 1 above keeps this from
    // returning the token's own square.
    for (int d = 0; d < 4; ++d)
      if (before[d]) return at(d, k - 1);
    return std::nullopt;
  }
}

PlayerView* BoardView::GetPlayerViewByCharacter(const std::string& suspectId) const {
  const auto it = m_PlayerViewsByCharacter.find(suspectId);
  return it == m_PlayerViewsByCharacter.end() ? nullptr : it->second.get();
}

// Fills the room's cache entry on demand, the victim's locator first in the pair and the
// murderer's second. A locator that is not found stays null and is searched again on the next
// call; an unknown room gives null through ChildNamed.
Engine::Transform* BoardView::_RoomLocator(const std::string& roomName, bool victim) {
  auto& entry = m_LocatorsCache[roomName];
  Engine::Ref<Engine::Transform>& slot = victim ? entry.first : entry.second;
  if (!slot.get()) {
    Engine::Transform* room = GetRoomReference(roomName);
    slot = ChildNamed(room, victim ? kVictimLocatorName : kMurdererLocatorName);
  }
  return slot.get();
}

Engine::Transform* BoardView::GetVictimLocatorInRoom(const std::string& roomName) {
  return _RoomLocator(roomName, true);
}

Engine::Transform* BoardView::GetMurdererLocatorInRoom(const std::string& roomName) {
  return _RoomLocator(roomName, false);
}

}  // namespace Vesko::View
