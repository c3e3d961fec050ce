#pragma once
// The board's side of the gamepad cursor (VeskoVirtualCursor): it turns
// the stick's pushes into discrete steps over the 3D board (BoardView) and
// a submit into the board's square pick.
//
// Stepping: Classic and Viri Cards step from square to square, one square
// per push and again at the cursor's repeat interval while the stick is
// held; Variant steps from room to room (the room's neighbour in the
// push's direction), once per push. Landing on a lit square of a lit room
// snaps the cursor onto the room's label and locks it there; the next push
// leaves the room along the push's direction to the first corridor square
// in line. Off the lit squares the cursor follows what lies under it, cast
// as the board's taps are (BoardView::PickAtScreenPoint) but raising
// nothing. The hovered room shows its hover display while its square is lit.
//
// Wiring (gamepad play only): Connect initialises the cursor with the
// board's camera and the cursor bounds and subscribes to its move and
// submit events; on a device whose input has no gamepad scheme (touch) it
// does neither. While connected, the cursor is switched on exactly while
// the board takes input and shows moves, so it follows the board's own
// reset; switched on, it starts on the lit square nearest the mover.
//
// Main thread only.

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/board/GameBoard.h"

namespace Engine {
class Camera;
}
namespace Vesko {
class VirtualCursorBounds;
}

namespace Vesko::View {

class BoardSpaceView;
class BoardView;
class VeskoVirtualCursor;

class BoardCursorNavigator : public Engine::Cloneable<BoardCursorNavigator> {
public:
  static constexpr const char* kLogChannel = "BoardCursorNavigator";
  // How far the way out of a room is searched, in squares.
  static constexpr int kMaxRoomExitSearch = 100;
  // A frame input this short counts as no push.
  static constexpr float kMinInputLength = 0.00001f;

  BoardCursorNavigator() = default;
  // A copy is not connected.
  BoardCursorNavigator(const BoardCursorNavigator& other) : Cloneable(other) {}
  ~BoardCursorNavigator() override;

  // For gamepad play: initialises the cursor (the board's main camera, the
  // bounds component or else defaultBounds) and subscribes the two
  // handlers. False, with nothing done, when the input manager has no
  // gamepad scheme. A second Connect replaces the first.
  bool Connect(BoardView& boardView, VeskoVirtualCursor& cursor, VirtualCursorBounds* bounds,
               const Engine::Rect& defaultBounds);
  // Unsubscribes, cleans the cursor up and clears the hover.
  void Disconnect();
  // The board view's wiring: the navigator on the cursor's object (added
  // when missing) connected with the scene's cursor bounds, if any. False
  // where Connect refuses.
  static bool ConnectForGamepad(BoardView& boardView, VeskoVirtualCursor& cursor);
  // Disconnects the navigator on the cursor's object, if any.
  static void DisconnectFrom(VeskoVirtualCursor& cursor);
  bool IsConnected() const;

  // The push's direction on one axis: (0, sign y) when |y| > |x|, else
  // (sign x, 0); (0, 0) for no push.
  static Engine::Vector2 StepDirection(const Engine::Vector2& frameInput);

  // The cursor's move and submit handlers (screen position in pixels).
  void _OnVirtualCursorMoveEvent(Engine::Vector2 cursorScreenPos);
  void _OnVirtualCursorSubmitEvent(Engine::Vector2 cursorScreenPos);

  // The room whose hover display is on (none: empty).
  const std::optional<std::string>& HoveredRoom() const { return m_HoverLoc; }
  bool CursorLockedInRoom() const { return m_CursorLockedInRoom; }

  std::string_view className() const override { return "BoardCursorNavigator"; }

protected:
  void Update() override;
  void OnDestroy() override;

private:
  // Puts a newly enabled cursor on the lit square nearest the mover.
  void _PlaceAtStart(BoardView& view, VeskoVirtualCursor& cursor);
  void _StepRooms(BoardView& view, VeskoVirtualCursor& cursor);
  void _StepSquares(BoardView& view, VeskoVirtualCursor& cursor, const Engine::Vector2& screenPos);
  void _LeaveRoom(BoardView& view, VeskoVirtualCursor& cursor, const Engine::Vector2& screenPos);
  void _MoveCursorToSquare(BoardView& view, VeskoVirtualCursor& cursor, const BoardSpaceView* square,
                           Engine::Vector3 position, bool forceSnap);
  void _TellNoSquare(VeskoVirtualCursor& cursor, const Engine::Vector3& position);
  void _Hover(BoardView& view, const std::string& room, bool show);
  void _ClearHover();
  bool _IsVariant(const BoardView& view) const;
  bool _IsLitRoom(const BoardView& view, const std::string& room) const;

  Engine::Ref<BoardView> m_BoardView;
  Engine::Ref<VeskoVirtualCursor> m_VirtualCursor;
  // The camera the cursor was initialised with: the board's camera may be
  // set after the board connects.
  Engine::Ref<Engine::Camera> m_CursorCamera;
  Engine::Ref<VirtualCursorBounds> m_Bounds;
  Engine::Rect m_DefaultBounds;
  Engine::ListenerId m_MoveListener = 0;
  Engine::ListenerId m_SubmitListener = 0;
  std::optional<std::string> m_HoverLoc;
  bool m_CursorLockedInRoom = false;
};

}  // namespace Vesko::View
