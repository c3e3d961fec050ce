/*
 * Drives the board's gamepad cursor. Connect subscribes two handlers: a move event leads to room
 * or square stepping by game mode, and a submit passes the cursor's square to the view. Update
 * switches the cursor on and off with the board's input and places it at the start. Steps that
 * land on a square go through _MoveCursorToSquare, which tells the cursor its new place and
 * updates the hovered room and the room lock. That lock makes the next square step leave the room
 * first.
 */
#include "views/board/cursor/BoardCursorNavigator.h"

#include <cmath>
#include <cstdlib>

#include "core/logging/M.h"
#include "app/services/VirtualCursorBounds.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "ui/input/VeskoInputManager.h"
#include "views/board/BoardView.h"
#include "views/board/VeskoVirtualCursor.h"

namespace Vesko::View {

namespace {

using UI::Input::EControlScheme;
using UI::Input::VeskoInputManager;

bool IsZero(const Engine::Vector2& direction) { return direction.x == 0.0f && direction.y == 0.0f; }

const GameBoard::Location* LocationOf(const BoardView& view, const BoardSpaceView* square) {
  const GameBoard* board = view.GetGameBoard();
  return board && square ? board->GetBoardLocation(square->GetCoord()) : nullptr;
}

// The room's first square (in the record's order); null without one.
const BoardSpaceView* FirstSquareOf(const BoardView& view, const GameBoard::Location& room) {
  if (room.Area == nullptr || room.Area->Spaces.empty()) return nullptr;
  return view.FindBoardSpaceView(room.Area->Spaces.front());
}

}  // namespace

BoardCursorNavigator::~BoardCursorNavigator() { Disconnect(); }

bool BoardCursorNavigator::Connect(BoardView& boardView, VeskoVirtualCursor& cursor, VirtualCursorBounds* bounds,
                                   const Engine::Rect& defaultBounds) {
  // The scheme is tested before Disconnect, so a refused call leaves an earlier connection as it
  // was.
  const VeskoInputManager* manager = VeskoInputManager::Instance();
  if (manager == nullptr || !manager->IsControlSchemeSupported(EControlScheme::Gamepad)) return false;
  Disconnect();
  m_BoardView = &boardView;
  m_VirtualCursor = &cursor;
  m_Bounds = bounds;
  m_DefaultBounds = defaultBounds;
  m_CursorCamera = boardView.MainCamera();
  cursor.Init(boardView.MainCamera(), bounds, defaultBounds);
  m_MoveListener = cursor.CursorMoveEvent.Add([this](Engine::Vector2 p) { _OnVirtualCursorMoveEvent(p); });
  m_SubmitListener = cursor.CursorSubmitEvent.Add([this](Engine::Vector2 p) { _OnVirtualCursorSubmitEvent(p); });
  return true;
}

void BoardCursorNavigator::Disconnect() {
  // The listeners go first, so nothing the cursor raises while it is switched off and cleaned up
  // reaches the handlers. Without a cursor the block is skipped, which lets OnDestroy and the
  // destructor both call Disconnect.
  if (VeskoVirtualCursor* cursor = m_VirtualCursor.get()) {
    cursor->CursorMoveEvent.Remove(m_MoveListener);
    cursor->CursorSubmitEvent.Remove(m_SubmitListener);
    cursor->SetEnabled(false);
    cursor->Cleanup();
  }
  m_MoveListener = m_SubmitListener = 0;
  m_VirtualCursor = nullptr;
  m_CursorCamera = nullptr;
  m_Bounds = nullptr;
  // _ClearHover needs the board view to switch the room's display off, so m_BoardView is cleared
  // only after it.
  _ClearHover();
  m_BoardView = nullptr;
  m_CursorLockedInRoom = false;
}

// Reuses a navigator already on the cursor's object, so that Connect replaces its earlier wiring
// and no second navigator subscribes to the same cursor.
bool BoardCursorNavigator::ConnectForGamepad(BoardView& boardView, VeskoVirtualCursor& cursor) {
  Engine::SceneObject* object = cursor.sceneObject();
  if (object == nullptr) return false;
  auto* navigator = object->GetComponent<BoardCursorNavigator>();
  if (navigator == nullptr) navigator = object->AddComponent<BoardCursorNavigator>();
  return navigator->Connect(boardView, cursor, Engine::FindObjectOfType<VirtualCursorBounds>(), Engine::Rect());
}

void BoardCursorNavigator::DisconnectFrom(VeskoVirtualCursor& cursor) {
  if (Engine::SceneObject* object = cursor.sceneObject())
    if (auto* navigator = object->GetComponent<BoardCursorNavigator>()) navigator->Disconnect();
}

bool BoardCursorNavigator::IsConnected() const { return m_VirtualCursor.get() != nullptr && m_BoardView.get(); }

void BoardCursorNavigator::OnDestroy() { Disconnect(); }

void BoardCursorNavigator::Update() {
  BoardView* view = m_BoardView.get();
  VeskoVirtualCursor* cursor = m_VirtualCursor.get();
  if (view == nullptr || cursor == nullptr) return;
  // When the board's camera has changed, the cursor is initialised again with the bounds kept from
  // Connect. Recording the camera here makes that happen once per change, not on each update.
  if (view->MainCamera() != m_CursorCamera.get()) {
    m_CursorCamera = view->MainCamera();
    cursor->Init(view->MainCamera(), m_Bounds.get(), m_DefaultBounds);
  }
  const bool wanted = view->ReceivingInput() && !view->HighlightedSpaces().empty();
  // Acts only on a change. Hover and lock are dropped before _PlaceAtStart, which may set both
  // anew; a lock left over would make the first push try to leave a room.
  if (wanted != cursor->IsCursorEnabled()) {
    cursor->SetEnabled(wanted);
    _ClearHover();
    m_CursorLockedInRoom = false;
    if (wanted) _PlaceAtStart(*view, *cursor);
  }
}

void BoardCursorNavigator::_PlaceAtStart(BoardView& view, VeskoVirtualCursor& cursor) {
  // The lit square nearest the mover's own, in steps across the grid; the
  // first lit one wins a tie.
  const Logic::GameContext* context = view.GameContext();
  const Data::GameData* gameData = context ? context->GetGameData() : nullptr;
  const auto player = gameData ? gameData->GetCurrentPlayer() : nullptr;
  const Utils::Coord from = player ? player->BoardPosition() : Utils::Coord();
  const BoardSpaceView* best = nullptr;
  int bestDistance = 0;
  for (const BoardSpaceView* square : view.HighlightedSpaces()) {
    const Utils::Coord c = square->GetCoord();
    // From (3, 4), lit squares (5, 1) and (4, 6) are 2 + 3 = 5 and 1 + 2 = 3 steps away, so (4, 6)
    // is chosen.
    const int distance = std::abs(c.x - from.x) + std::abs(c.y - from.y);
    if (best == nullptr || distance < bestDistance) {
      best = square;
      bestDistance = distance;
    }
  }
  if (best != nullptr) _MoveCursorToSquare(view, cursor, best, best->GetPosition(), false);
}

Engine::Vector2 BoardCursorNavigator::StepDirection(const Engine::Vector2& frameInput) {
  const float length = std::sqrt(frameInput.x * frameInput.x + frameInput.y * frameInput.y);
  // The negated comparison also catches a NaN length, which counts as no push and does not reach
  // the division.
  if (!(length > kMinInputLength)) return Engine::Vector2(0.0f);
  const Engine::Vector2 n = frameInput / length;
  const auto sign = [](float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); };
  // The longer axis wins and a tie goes to x: (0.3, -0.8) gives (0, -1), and (0.5, 0.5) gives (1,
  // 0).
  if (std::fabs(n.y) > std::fabs(n.x)) return Engine::Vector2(0.0f, sign(n.y));
  return Engine::Vector2(sign(n.x), 0.0f);
}

// [SECTION] Handlers

void BoardCursorNavigator::_OnVirtualCursorMoveEvent(Engine::Vector2 cursorScreenPos) {
  BoardView* view = m_BoardView.get();
  VeskoVirtualCursor* cursor = m_VirtualCursor.get();
  if (view == nullptr || cursor == nullptr || view->GetGameBoard() == nullptr) return;
  if (_IsVariant(*view))
    _StepRooms(*view, *cursor);
  else
    _StepSquares(*view, *cursor, cursorScreenPos);
}

void BoardCursorNavigator::_OnVirtualCursorSubmitEvent(Engine::Vector2 /*cursorScreenPos*/) {
  const BoardView* view = m_BoardView.get();
  const VeskoVirtualCursor* cursor = m_VirtualCursor.get();
  if (view == nullptr || cursor == nullptr) return;
  if (const BoardSpaceView* square = cursor->CurrentBoardSpaceView()) view->OnTileSelected(square->GetCoord());
}

// [SECTION] Room stepping

void BoardCursorNavigator::_StepRooms(BoardView& view, VeskoVirtualCursor& cursor) {
  // Unlike a square step, a room step does not accept the repeat interval, so holding the stick
  // moves the cursor by one room only.
  if (!cursor.CursorReset()) return;
  const GameBoard& board = *view.GetGameBoard();
  const GameBoard::Location* room = cursor.CurrentLocation();
  // While the cursor is in no room, the step starts from the room the current player stands in; if
  // he is in none either, nothing moves.
  if (room == nullptr) {
    const Logic::GameContext* context = view.GameContext();
    const Data::GameData* gameData = context ? context->GetGameData() : nullptr;
    const auto player = gameData ? gameData->GetCurrentPlayer() : nullptr;
    if (player) room = board.GetBoardLocation(player->BoardPosition());
  }
  if (room == nullptr) return;
  const Engine::Vector2 direction = StepDirection(cursor.CursorFrameInput());
  // NeighbouringRooms is indexed by side: 0 left, 1 up, 2 right, 3 down. StepDirection fills one
  // axis at most, so at most one test below applies; without a push slot stays -1 and the step
  // ends.
  int slot = -1;
  if (direction.x < 0.0f) slot = 0;
  if (direction.y > 0.0f) slot = 1;
  if (direction.x > 0.0f) slot = 2;
  if (direction.y < 0.0f) slot = 3;
  if (slot < 0 || slot >= static_cast<int>(room->NeighbouringRooms.size())) return;
  const GameBoard::Location* next = room->NeighbouringRooms[static_cast<std::size_t>(slot)];
  if (next == nullptr) return;
  // The step aims at the neighbour's first door square. It is not forced, so in Variant an
  // unreachable door square leaves the cursor where it is.
  const std::vector<Utils::Coord> doors = next->GetDoorsCoordinates();
  if (doors.empty()) return;
  const BoardSpaceView* square = view.FindBoardSpaceView(doors.front());
  if (square == nullptr) return;
  _MoveCursorToSquare(view, cursor, square, square->GetPosition(), false);
}

// [SECTION] Square stepping

void BoardCursorNavigator::_StepSquares(BoardView& view, VeskoVirtualCursor& cursor,
                                        const Engine::Vector2& screenPos) {
  if (m_CursorLockedInRoom) {
    _LeaveRoom(view, cursor, screenPos);
    return;
  }
  const Engine::Vector2 direction = StepDirection(cursor.CursorFrameInput());
  const BoardSpaceView* current = cursor.CurrentBoardSpaceView();
  if (current != nullptr && current->IsReachable()) {
    if ((cursor.CursorReset() || cursor.ContinousMovementCheck()) && !IsZero(direction)) {
      const Utils::Coord c = current->GetCoord();
      // Grid y runs against the stick's y: a push up, (0, 1), from (5, 7) leads to (5, 6).
      const Utils::Coord next(c.x + static_cast<int>(direction.x), c.y - static_cast<int>(direction.y));
      if (const BoardSpaceView* square = view.FindBoardSpaceView(next)) {
        // Forced, so the step may also land on an unlit square; from such a square the next move
        // event takes the free path below.
        _MoveCursorToSquare(view, cursor, square, square->GetPosition(), true);
      } else if (!_IsVariant(view)) {
        _TellNoSquare(cursor, Engine::Vector3(direction.x, direction.y, 0.0f));
        _ClearHover();
      }
    } else {
      // No step is due, so the cursor is sent back to its own square and small stick motion does
      // not carry it off.
      _MoveCursorToSquare(view, cursor, current, current->GetPosition(), false);
    }
    return;
  }

  // Reached with no current square or an unreachable one: the cursor moves freely and takes what
  // lies under the screen point. A room picked without a square stands for its first square.
  const BoardView::TapPick pick = view.PickAtScreenPoint(screenPos);
  const BoardSpaceView* chosen = nullptr;
  if (pick.square) {
    chosen = view.FindBoardSpaceView(*pick.square);
  } else if (pick.room) {
    if (const GameBoard::Location* room = view.GetGameBoard()->GetBoardLocationByName(*pick.room))
      chosen = FirstSquareOf(view, *room);
  } else {
    _TellNoSquare(cursor, Engine::Vector3(0.0f));
    _ClearHover();
    return;
  }
  if (chosen != nullptr) _MoveCursorToSquare(view, cursor, chosen, chosen->GetPosition(), false);
}

void BoardCursorNavigator::_LeaveRoom(BoardView& view, VeskoVirtualCursor& cursor, const Engine::Vector2& screenPos) {
  const BoardSpaceView* current = cursor.CurrentBoardSpaceView();
  if (cursor.CurrentLocation() == nullptr || current == nullptr) {
    Engine::Log::Warning("cursor error state #0");
    m_CursorLockedInRoom = false;
    return;
  }
  if (!cursor.CursorReset() && !cursor.ContinousMovementCheck()) return;
  const Engine::Vector2 direction = StepDirection(cursor.CursorFrameInput());
  if (IsZero(direction)) return;
  const GameBoard& board = *view.GetGameBoard();
  const Utils::Coord from = current->GetCoord();
  const int dx = static_cast<int>(direction.x);
  const int dy = static_cast<int>(direction.y);
  // Walks from the locked square, not the label. Squares belonging to a room, this one or another,
  // are passed over: from (4, 4) with a push right, (5, 4) and (6, 4) in the room and (7, 4) in
  // the corridor, the walk ends at k = 3. If the limit runs out, the lock stays.
  for (int k = 1; k <= kMaxRoomExitSearch; ++k) {
    const Utils::Coord candidate(from.x + k * dx, from.y - k * dy);
    const BoardSpaceView* square = view.FindBoardSpaceView(candidate);
    const GameBoard::Location* room = board.GetBoardLocation(candidate);
    Engine::Log::Info((room ? room->Name : std::string("null loc")) + " # " + std::to_string(candidate.x) + " # " +
                      std::to_string(candidate.y) + " # " + std::to_string(k * dx) + " # " + std::to_string(-k * dy));
    if (square == nullptr) {
      // Off the squares: the cursor goes to that point, on whatever room
      // lies under it.
      const Engine::Vector3 point = current->GetPosition() + Engine::Vector3(static_cast<float>(k * dx), 0.0f,
                                                                               static_cast<float>(k * dy));
      const BoardView::TapPick pick = view.PickAtScreenPoint(screenPos);
      const GameBoard::Location* under = nullptr;
      if (pick.square)
        under = board.GetBoardLocation(*pick.square);
      else if (pick.room)
        under = board.GetBoardLocationByName(*pick.room);
      if (under != nullptr)
        cursor.OnMoveUpdateCursor(true, FirstSquareOf(view, *under), point, under);
      else
        cursor.OnMoveUpdateCursor(false, nullptr, point, nullptr);
      m_CursorLockedInRoom = false;
      return;
    }
    if (room == nullptr) {
      // Forced, because the corridor square in line may be unlit.
      _MoveCursorToSquare(view, cursor, square, square->GetPosition(), true);
      m_CursorLockedInRoom = false;
      return;
    }
  }
}

// [SECTION] Moving the cursor

void BoardCursorNavigator::_MoveCursorToSquare(BoardView& view, VeskoVirtualCursor& cursor,
                                               const BoardSpaceView* square, Engine::Vector3 position,
                                               bool forceSnap) {
  // An unlit square is taken only when forced. In a lit room the cursor moves to the label and
  // locks; if the room has no label the position stays as passed in, but the lock is still set.
  if (square != nullptr && (square->IsReachable() || forceSnap)) {
    const GameBoard::Location* room = LocationOf(view, square);
    if (room != nullptr && _IsLitRoom(view, room->Name)) {
      if (const Engine::Transform* label = view.GetRoomLabel(room->Name)) position = label->position();
      m_CursorLockedInRoom = true;
    }
    // The square's own reachability is passed on, so a forced unlit square arrives as not
    // reachable.
    cursor.OnMoveUpdateCursor(square->IsReachable(), square, position, room);
    if (room != nullptr)
      _Hover(view, room->Name, square->IsReachable());
    else
      _ClearHover();
    return;
  }
  // Outside Variant a refused square still moves the cursor, as not reachable and in no room; in
  // Variant nothing changes.
  if (!_IsVariant(view)) {
    cursor.OnMoveUpdateCursor(false, square, position, nullptr);
    _ClearHover();
  }
}

void BoardCursorNavigator::_TellNoSquare(VeskoVirtualCursor& cursor, const Engine::Vector3& position) {
  cursor.OnMoveUpdateCursor(false, nullptr, position, nullptr);
}

void BoardCursorNavigator::_Hover(BoardView& view, const std::string& room, bool show) {
  // One room is hovered at a time: the old one is switched off before its name is overwritten, as
  // the name is what leads back to its highlight.
  if (m_HoverLoc && *m_HoverLoc != room) _ClearHover();
  m_HoverLoc = room;
  if (RoomHighlight* highlight = view.FindRoomHighlight(room)) highlight->ToggleHover(show);
}

void BoardCursorNavigator::_ClearHover() {
  if (!m_HoverLoc) return;
  if (BoardView* view = m_BoardView.get())
    if (RoomHighlight* highlight = view->FindRoomHighlight(*m_HoverLoc)) highlight->ToggleHover(false);
  m_HoverLoc.reset();
}

// Without a context or game data this is false, so the cursor steps by squares.
bool BoardCursorNavigator::_IsVariant(const BoardView& view) const {
  const Logic::GameContext* context = view.GameContext();
  const Data::GameData* gameData = context ? context->GetGameData() : nullptr;
  return gameData && gameData->GameMode() == Data::EGameMode::Variant;
}

bool BoardCursorNavigator::_IsLitRoom(const BoardView& view, const std::string& room) const {
  for (const std::string& lit : view.HighlightedRooms())
    if (lit == room) return true;
  return false;
}

}  // namespace Vesko::View
