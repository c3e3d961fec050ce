#pragma once
// The gamepad user's pointer on the board: a cursor graphic on the in-game
// UI canvas that the stick (Ingame_CursorMove) moves, inside a bounds
// rectangle, at m_VelocityMult canvas units per second per unit of stick
// deflection. It raises CursorMoveEvent with its screen position in each
// frame the stick moves it and CursorSubmitEvent when the player submits
// (Ingame_CursorSubmit); the board view answers a move by ray-casting that
// position into the board and calling OnMoveUpdateCursor with what lies
// there, which may snap the cursor onto a lit square or leave it on a room.
//
// It is visible and moves only while its owner has enabled it (SetEnabled)
// and the control scheme is Gamepad, or KeyboardMouse while the keys (the
// arrows, WASD) drive it: a key of the move action brings it out, a mouse
// move or click hides it again. Bounds of all zeros leave it unbounded;
// a bounds component, while it exists, gives the bounds afresh every frame.
// The repeat timer (ContinousMovementCheck) lets the board view step once
// when the stick is pushed and again every m_ContiuousMovementResetTimer
// seconds while it is held.
//
// It lives in the views because it finds the UI root view among its
// parents and takes the application's cursor bounds; the board view owns
// it and calls Init. Init attaches it to the input manager of that moment
// (its move and submit actions and its control-scheme event); Cleanup and
// destruction detach it. The component belongs on an object that stays
// active: the cursor graphic's own object is switched on and off.
//
// Main thread only.

#include <optional>
#include <string_view>

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/board/GameBoard.h"
#include "ui/input/InputEnums.h"

namespace Engine {
class Camera;
class InputAction;
class SceneObject;
struct InputActionContext;
namespace UI {
class Canvas;
class Image;
class RectTransform;
}  // namespace UI
}  // namespace Engine
namespace Vesko {
class VirtualCursorBounds;
}
namespace Vesko::UI::Input {
class VeskoInputManager;
}

namespace Vesko::View {

class BoardSpaceView;

class VeskoVirtualCursor : public Engine::Cloneable<VeskoVirtualCursor> {
public:
  static constexpr const char* kLogChannel = "VeskoVirtualCursor";
  static constexpr float kDefaultVelocityMult = 100.0f;
  static constexpr float kDefaultContinuousMovementResetTimer = 0.2f;

  VeskoVirtualCursor() = default;
  // Copies the settings; listeners and state stay with the original.
  VeskoVirtualCursor(const VeskoVirtualCursor& other);
  ~VeskoVirtualCursor() override;

  // Raised with the cursor's screen position.
  Engine::Event<Engine::Vector2> CursorSubmitEvent;
  Engine::Event<Engine::Vector2> CursorMoveEvent;

  // --- settings (before Init) ---
  // The cursor graphic, anchored at the centre of the UI canvas; its image
  // is the one on the same object.
  void SetCursor(Engine::UI::RectTransform* cursor);
  // The highlight shown over a lit area (optional).
  void SetHighlight(Engine::UI::RectTransform* highlight);
  void SetVelocityMult(float unitsPerSecond) { m_VelocityMult = unitsPerSecond; }
  void SetContinuousMovementResetTimer(float seconds) { m_ContiuousMovementResetTimer = seconds; }
  // The glyph hints shown with the cursor (optional).
  void SetIndicatorsParent(Engine::SceneObject* indicators);

  // Takes the board camera and the bounds (the bounds component's while it
  // exists, else defaultBounds), centres the cursor in bounds that are not
  // all zero, finds the UI canvas and attaches to the input manager.
  void Init(Engine::Camera* boardCamera, VirtualCursorBounds* virtualCursorBounds, const Engine::Rect& defaultBounds);
  // Detaches from the input manager; Init attaches again.
  void Cleanup();

  // The owner's switch (the component itself stays enabled): the cursor
  // shows and moves while this is on and the scheme is Gamepad, or
  // KeyboardMouse once a key of the move action was pushed and until the
  // mouse moves or clicks again.
  void SetEnabled(bool enable);
  bool IsCursorEnabled() const { return m_State; }
  bool IsVisible() const;

  // The board view's answer to a move: the square under the cursor, whether
  // it is lit, its world position and the room there (none in a corridor).
  void OnMoveUpdateCursor(bool onHighlightedArea, const BoardSpaceView* boardSpaceView, const Engine::Vector3& pos,
                          const GameBoard::Location* location);
  // Puts the cursor over a world position seen by the board camera, and
  // keeps it there while the camera moves, until the stick moves it.
  void SetPosition(const Engine::Vector3& worldPos);
  // True, restarting the timer, once the stick has been held for longer than
  // the repeat time since it was pushed or since the last true.
  bool ContinousMovementCheck();

  // --- properties ---
  const GameBoard::Location* CurrentLocation() const { return m_CurrentLocation; }
  // Valid until the board view rebuilds its squares.
  const BoardSpaceView* CurrentBoardSpaceView() const { return m_CurrentBoardSpaceView; }
  // The stick value times the frame time, of the last moving frame.
  const Engine::Vector2& CursorFrameInput() const { return m_CursorFrameInput; }
  // True while the stick is released (and in the first frame of a push,
  // while the move event runs).
  bool CursorReset() const { return m_CursorReset; }
  const Engine::Rect& CursorBounds() const { return m_CursorBounds; }

  // --- handlers and helpers ---
  void _OnSubmitInputAction(const Engine::InputActionContext& context);
  void _OnControlSchemeChanged(UI::Input::EControlScheme scheme);
  void _ToggleCursorVisibility(bool show);
  // The shared UI scale factor.
  static float _GetUIScale();
  // The cursor is anchored at the screen's centre in canvas units of that scale.
  Engine::Vector2 _GetCursorScreenPosition() const;

  std::string_view className() const override { return "VeskoVirtualCursor"; }

protected:
  void Update() override;
  void OnDestroy() override;

private:
  void _ClampCursorPosition(Engine::UI::RectTransform& cursor) const;
  void _SetPosition(const Engine::Vector3& worldPos, Engine::UI::RectTransform& cursor);
  void _UpdateCursorVisualState();
  void _SetScheme(std::optional<UI::Input::EControlScheme> scheme);
  void _FollowAnchor();
  void _ShowHighlight(bool show);
  bool _IsHighlightShowing() const;
  void _FindCanvas();
  void _Attach();
  void _Detach();

  // Settings.
  Engine::Ref<Engine::UI::RectTransform> m_Cursor;
  Engine::Ref<Engine::UI::RectTransform> m_Highlight;
  float m_VelocityMult = kDefaultVelocityMult;
  float m_ContiuousMovementResetTimer = kDefaultContinuousMovementResetTimer;
  Engine::Ref<Engine::SceneObject> m_IndicatorsParent;

  // State.
  const GameBoard::Location* m_CurrentLocation = nullptr;
  const BoardSpaceView* m_CurrentBoardSpaceView = nullptr;
  bool m_CursorReset = true;
  Engine::Vector2 m_CursorFrameInput{0.0f};
  Engine::Ref<Engine::UI::Image> m_CursorImage;
  bool m_State = false;
  // The scheme is one the cursor serves (Gamepad or KeyboardMouse).
  bool m_ValidControlScheme = false;
  UI::Input::EControlScheme m_Scheme = UI::Input::EControlScheme::KeyboardMouse;
  // Under KeyboardMouse: the mouse was used last, so the cursor hides.
  bool m_PointerDriven = true;
  // The world point of the last snap, followed while the camera moves; the
  // stick's free movement lets go of it.
  std::optional<Engine::Vector3> m_AnchorWorld;
  Engine::Rect m_CursorBounds;
  Engine::Ref<Engine::UI::Canvas> m_Canvas;
  Engine::Ref<Engine::UI::RectTransform> m_CanvasTrf;
  float m_TimeSinceReset = 0.0f;
  Engine::InputAction* m_CursorMoveAction = nullptr;
  Engine::Ref<VirtualCursorBounds> m_VirtualCursorBounds;
  Engine::Ref<Engine::Camera> m_BoardCamera;

  Engine::Ref<UI::Input::VeskoInputManager> m_Manager;
  int m_SubmitCallbackId = 0;
};

}  // namespace Vesko::View
