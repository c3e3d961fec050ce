/*
 * Moves an on-screen cursor by stick or keys, reports its screen position to listeners and lets
 * their answer snap it to a world point. Init gathers the canvas, the bounds and the input
 * manager, and SetEnabled reads the control scheme that decides whether Update goes past its first
 * check. In a pushed frame Update moves and clamps the cursor, then raises CursorMoveEvent; a
 * handler may call OnMoveUpdateCursor, which can store a world anchor. Later frames project that
 * anchor through the board camera again until the next push drops it.
 */
#include "views/board/VeskoVirtualCursor.h"

#include <algorithm>

#include "app/services/VirtualCursorBounds.h"
#include "core/logging/M.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "ui/input/VeskoInputManager.h"
#include "ui/utils/UICanvasUtils.h"
#include "views/base/UIRootView.h"

namespace Vesko::View {

using QztLogger::M;
using UI::Input::EControlScheme;
using UI::Input::EInputAction;
using UI::Input::VeskoInputManager;

namespace {

// Exact comparison on all four fields: a rectangle of zero size away from the origin still counts
// as bounds and pins the cursor to one point.
bool IsAllZero(const Engine::Rect& r) { return r.x == 0.0f && r.y == 0.0f && r.width == 0.0f && r.height == 0.0f; }

// Between the two edges, whichever way round the rectangle was given.
float ClampBetween(float value, float edge, float size) {
  // std::clamp needs its low limit first, and a negative size puts the far edge below the near
  // one: edge 100 with size -40 clamps to 60..100.
  return std::clamp(value, std::min(edge, edge + size), std::max(edge, edge + size));
}

}  // namespace

// The manager, callback id, camera, canvas and cursor image are left at their defaults, so a copy
// is detached and switched off until it gets its own Init and SetEnabled.
VeskoVirtualCursor::VeskoVirtualCursor(const VeskoVirtualCursor& other)
    : Cloneable(other),
      m_Cursor(other.m_Cursor),
      m_Highlight(other.m_Highlight),
      m_VelocityMult(other.m_VelocityMult),
      m_ContiuousMovementResetTimer(other.m_ContiuousMovementResetTimer),
      m_IndicatorsParent(other.m_IndicatorsParent) {}

// Harmless after OnDestroy or Cleanup: the first _Detach clears m_Manager, and the next one
// returns early.
VeskoVirtualCursor::~VeskoVirtualCursor() { _Detach(); }

void VeskoVirtualCursor::SetCursor(Engine::UI::RectTransform* cursor) { m_Cursor = cursor; }
void VeskoVirtualCursor::SetHighlight(Engine::UI::RectTransform* highlight) { m_Highlight = highlight; }
void VeskoVirtualCursor::SetIndicatorsParent(Engine::SceneObject* indicators) { m_IndicatorsParent = indicators; }

// ---------------------------------------------------------------------------
// [SECTION] Set-up

void VeskoVirtualCursor::Init(Engine::Camera* boardCamera, VirtualCursorBounds* virtualCursorBounds,
                              const Engine::Rect& defaultBounds) {
  m_BoardCamera = boardCamera;
  Engine::UI::RectTransform* cursor = m_Cursor.get();
  if (!cursor) M::LogError(kLogChannel, "No cursor graphic set: the virtual cursor will not show or move.");
  // The image is kept apart from its object so that _ToggleCursorVisibility can hide the picture
  // while the object stays active.
  m_CursorImage = cursor ? cursor->sceneObject()->GetComponent<Engine::UI::Image>() : nullptr;
  m_VirtualCursorBounds = virtualCursorBounds;
  m_CursorBounds = virtualCursorBounds ? virtualCursorBounds->GetScreenSpaceBounds() : defaultBounds;
  if (cursor && !IsAllZero(m_CursorBounds)) cursor->SetAnchoredPosition(m_CursorBounds.center());
  _FindCanvas();
  _Attach();
}

void VeskoVirtualCursor::_FindCanvas() {
  Engine::UI::RectTransform* cursor = m_Cursor.get();
  Engine::UI::Canvas* canvas = nullptr;
  if (cursor) {
    // The root view's canvas wins, then a canvas component on the same object. The nearest canvas
    // is tried only when there is no root view at all; a root view without a canvas leaves
    // m_Canvas null, and snapping then does nothing but log.
    if (const UIRootView* root = cursor->sceneObject()->GetComponentInParent<UIRootView>(true)) {
      canvas = root->Canvas();
      if (!canvas) canvas = root->GetComponent<Engine::UI::Canvas>();
    } else if (Engine::UI::Canvas* nearest = cursor->sceneObject()->GetComponentInParent<Engine::UI::Canvas>(true)) {
      M::LogWarning(kLogChannel, "No UI root view above the cursor: its own root canvas is used.");
      canvas = nearest->rootCanvas();
    }
  }
  m_Canvas = canvas;
  m_CanvasTrf = canvas ? canvas->sceneObject()->GetComponent<Engine::UI::RectTransform>() : nullptr;
}

void VeskoVirtualCursor::Cleanup() { _Detach(); }

void VeskoVirtualCursor::OnDestroy() { _Detach(); }

void VeskoVirtualCursor::_Attach() {
  // Detaching first lets Init run repeatedly without registering the submit callback or the scheme
  // handler twice.
  _Detach();
  VeskoInputManager* manager = VeskoInputManager::Instance();
  if (!manager) return;
  m_Manager = manager;
  m_CursorMoveAction = manager->FindAction(EInputAction::Ingame_CursorMove);
  // The action may outlive this component (the asset is shared): the
  // callback reaches it only while it exists.
  Engine::Ref<VeskoVirtualCursor> self(this);
  m_SubmitCallbackId =
      manager->RegisterActionCallback(EInputAction::Ingame_CursorSubmit, [self](const Engine::InputActionContext& c) {
        if (VeskoVirtualCursor* cursor = self.get()) cursor->_OnSubmitInputAction(c);
      });
  // Registered with a plain this, unlike the submit callback, so _Detach has to remove it before
  // the component goes away.
  manager->ControlSchemeChangedEvent.Add(this, &VeskoVirtualCursor::_OnControlSchemeChanged);
}

void VeskoVirtualCursor::_Detach() {
  // Taken before the member is cleared, because the manager is still needed for the unregistering
  // below. The action pointer is dropped even when the manager no longer exists.
  VeskoInputManager* manager = m_Manager.get();
  m_Manager = nullptr;
  m_CursorMoveAction = nullptr;
  if (!manager) return;
  if (m_SubmitCallbackId != 0) manager->UnregisterActionCallback(EInputAction::Ingame_CursorSubmit, m_SubmitCallbackId);
  m_SubmitCallbackId = 0;
  manager->ControlSchemeChangedEvent.Remove(this, &VeskoVirtualCursor::_OnControlSchemeChanged);
}

// ---------------------------------------------------------------------------
// [SECTION] Per frame

void VeskoVirtualCursor::Update() {
  // Refreshed even while the cursor is off; once the bounds component is gone, the last rectangle
  // stays in force.
  if (const VirtualCursorBounds* bounds = m_VirtualCursorBounds.get()) m_CursorBounds = bounds->GetScreenSpaceBounds();
  if (!m_ValidControlScheme || !m_State) return;
  // A cursor snapped to the board stays over its point while the camera
  // moves.
  if (m_AnchorWorld) _FollowAnchor();
  // The action belongs to the manager's asset: not read once it is gone.
  const Engine::InputAction* move = m_Manager.get() ? m_CursorMoveAction : nullptr;
  Engine::UI::RectTransform* cursor = m_Cursor.get();
  const bool pushed = move && move->IsPressed();
  // Keyboard and mouse share a scheme: the keys bring the cursor out, the
  // mouse puts it away.
  if (m_Scheme == EControlScheme::KeyboardMouse) {
    const bool mouseUsed = Engine::Input::mousePositionDelta() != Engine::Vector2(0.0f) ||
                           Engine::Input::GetMouseButtonDown(0) || Engine::Input::GetMouseButtonDown(1);
    // A held key beats mouse use in the same frame; with neither, the previous choice stands.
    const bool pointerDriven = pushed ? false : (mouseUsed ? true : m_PointerDriven);
    // Acts on a change only: _UpdateCursorVisualState sets the highlight's object too, so running
    // it every frame would override what _ShowHighlight last chose.
    if (pointerDriven != m_PointerDriven) {
      m_PointerDriven = pointerDriven;
      _UpdateCursorVisualState();
    }
  }
  // Releasing the stick zeroes the repeat timer, so every push starts counting afresh. The anchor
  // is kept, and a snapped cursor goes on following its point.
  if (!pushed || !cursor) {
    m_CursorReset = true;
    m_TimeSinceReset = 0.0f;
    return;
  }
  const Engine::Vector2 stick = move->ReadValue<glm::vec2>();
  const float dt = Engine::Time::deltaTime();
  m_CursorFrameInput = stick * dt;
  // The highlight and the anchor are dropped before the event, since its handler may set both
  // again through OnMoveUpdateCursor. An anchor left in place would pull the cursor back in the
  // next frame.
  _ShowHighlight(false);
  m_AnchorWorld.reset();
  // At full deflection, a factor of 100 and a frame of 0.02 s, this is a step of 2 canvas units.
  cursor->SetAnchoredPosition(cursor->anchoredPosition() + stick * dt * m_VelocityMult);
  _ClampCursorPosition(*cursor);
  // Raised before the two lines below, so in the first frame of a push a handler still finds
  // CursorReset true and the timer at 0.
  CursorMoveEvent.Invoke(_GetCursorScreenPosition());
  m_CursorReset = false;
  m_TimeSinceReset += dt;
}

void VeskoVirtualCursor::_ClampCursorPosition(Engine::UI::RectTransform& cursor) const {
  if (IsAllZero(m_CursorBounds)) return;
  const Engine::Vector2 p = cursor.anchoredPosition();
  cursor.SetAnchoredPosition(Engine::Vector2(ClampBetween(p.x, m_CursorBounds.x, m_CursorBounds.width),
                                             ClampBetween(p.y, m_CursorBounds.y, m_CursorBounds.height)));
}

float VeskoVirtualCursor::_GetUIScale() { return Utils::UICanvasUtils::ScaleFactor(); }

// Turns centre-based canvas units into pixels: at scale 2 on a 1920x1080 screen, (100, -50)
// becomes (1160, 440). Without a cursor the result is the screen's centre.
Engine::Vector2 VeskoVirtualCursor::_GetCursorScreenPosition() const {
  const Engine::UI::RectTransform* cursor = m_Cursor.get();
  const Engine::Vector2 anchored = cursor ? cursor->anchoredPosition() : Engine::Vector2(0.0f);
  const float scale = _GetUIScale();
  return Engine::Vector2(scale * anchored.x + static_cast<float>(Engine::Screen::width()) / 2.0f,
                         scale * anchored.y + static_cast<float>(Engine::Screen::height()) / 2.0f);
}

// Called from the move event with 0.15 s frames and a 0.2 s limit, it sees 0, 0.15 and 0.30 and
// returns true in the third frame. That frame's own time is added afterwards, so the next true
// comes two frames later.
bool VeskoVirtualCursor::ContinousMovementCheck() {
  if (m_TimeSinceReset <= m_ContiuousMovementResetTimer) return false;
  m_TimeSinceReset = 0.0f;
  return true;
}

// ---------------------------------------------------------------------------
// [SECTION] Snapping

void VeskoVirtualCursor::OnMoveUpdateCursor(bool onHighlightedArea, const BoardSpaceView* boardSpaceView,
                                            const Engine::Vector3& pos, const GameBoard::Location* location) {
  m_CurrentBoardSpaceView = boardSpaceView;
  // A room takes precedence over a lit square: with a location given, the cursor is not snapped
  // and the highlight goes off.
  if (onHighlightedArea && !location) {
    _ShowHighlight(true);
    SetPosition(pos);
  } else {
    // Leaving a room or a lit square puts the cursor back on the board; in
    // a room it stays where the stick took it.
    if (!location && (_IsHighlightShowing() || m_CurrentLocation)) SetPosition(pos);
    _ShowHighlight(false);
  }
  Engine::UI::RectTransform* cursor = m_Cursor.get();
  // Copied after any snap, so the highlight lands where the cursor now is.
  if (Engine::UI::RectTransform* highlight = m_Highlight.get(); highlight && cursor)
    highlight->SetAnchoredPosition(cursor->anchoredPosition());
  // Stored only now because the test above needs the previous room to notice that the cursor has
  // left it.
  m_CurrentLocation = location;
  _ToggleCursorVisibility(!onHighlightedArea);
}

void VeskoVirtualCursor::SetPosition(const Engine::Vector3& worldPos) {
  // Kept even when the cursor can't be placed yet; _FollowAnchor tries again each frame.
  m_AnchorWorld = worldPos;
  if (Engine::UI::RectTransform* cursor = m_Cursor.get()) _SetPosition(worldPos, *cursor);
}

void VeskoVirtualCursor::_FollowAnchor() {
  Engine::UI::RectTransform* cursor = m_Cursor.get();
  // Checked here without a message, as _SetPosition would otherwise log its warning in every
  // frame.
  if (!cursor || !m_BoardCamera.get() || !m_CanvasTrf.get() || !m_Canvas.get()) return;
  _SetPosition(*m_AnchorWorld, *cursor);
  if (Engine::UI::RectTransform* highlight = m_Highlight.get()) highlight->SetAnchoredPosition(cursor->anchoredPosition());
}

// Projects world to screen to canvas-local point. The result is not clamped, so a snap may land
// outside the bounds; the next stick move brings the cursor back inside.
void VeskoVirtualCursor::_SetPosition(const Engine::Vector3& worldPos, Engine::UI::RectTransform& cursor) {
  const Engine::Camera* camera = m_BoardCamera.get();
  const Engine::UI::RectTransform* canvasTrf = m_CanvasTrf.get();
  const Engine::UI::Canvas* canvas = m_Canvas.get();
  if (!camera || !canvasTrf || !canvas) {
    M::LogWarning(kLogChannel, "SetPosition without a board camera or a UI canvas: the cursor stays where it is.");
    return;
  }
  const Engine::Vector3 screen = camera->WorldToScreenPoint(worldPos);
  // An overlay canvas is drawn straight to the screen, so the conversion gets no camera for it.
  const Engine::Camera* uiCamera =
      canvas->renderMode() == Engine::UI::RenderMode::ScreenSpaceOverlay ? nullptr : canvas->worldCamera();
  Engine::Vector2 local;
  if (Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvasTrf, Engine::Vector2(screen), uiCamera,
                                                                          local))
    cursor.SetAnchoredPosition(local);
}

// ---------------------------------------------------------------------------
// [SECTION] Submit, scheme and visibility

void VeskoVirtualCursor::_OnSubmitInputAction(const Engine::InputActionContext& /*context*/) {
  // A submit while the cursor is hidden raises nothing.
  if (IsVisible()) CursorSubmitEvent.Invoke(_GetCursorScreenPosition());
}

bool VeskoVirtualCursor::IsVisible() const {
  return m_State && m_ValidControlScheme && !(m_Scheme == EControlScheme::KeyboardMouse && m_PointerDriven);
}

void VeskoVirtualCursor::SetEnabled(bool enable) {
  m_State = enable;
  // Falls back to the current manager so that the scheme can be read before Init or after Cleanup;
  // with no manager the cursor stays hidden.
  const VeskoInputManager* manager = m_Manager.get() ? m_Manager.get() : VeskoInputManager::Instance();
  _SetScheme(manager ? std::optional<EControlScheme>(manager->CurrentControlSchemeValue()) : std::nullopt);
  _UpdateCursorVisualState();
}

void VeskoVirtualCursor::_OnControlSchemeChanged(EControlScheme scheme) {
  _SetScheme(scheme);
  _UpdateCursorVisualState();
}

void VeskoVirtualCursor::_SetScheme(std::optional<EControlScheme> scheme) {
  // A new scheme starts with the pointer's habits: under keyboard and mouse
  // the cursor waits for a key.
  if (!scheme || *scheme != m_Scheme) m_PointerDriven = true;
  // The fallback value only fills the field: without a scheme m_ValidControlScheme is false, which
  // hides the cursor whatever m_Scheme holds.
  m_Scheme = scheme.value_or(EControlScheme::KeyboardMouse);
  m_ValidControlScheme =
      scheme && (*scheme == EControlScheme::Gamepad || *scheme == EControlScheme::KeyboardMouse);
}

void VeskoVirtualCursor::_UpdateCursorVisualState() {
  const bool visible = IsVisible();
  if (Engine::UI::RectTransform* cursor = m_Cursor.get()) cursor->sceneObject()->SetActive(visible);
  // In a room the highlight stays off even when the cursor becomes visible again.
  if (Engine::UI::RectTransform* highlight = m_Highlight.get())
    highlight->sceneObject()->SetActive(visible && !m_CurrentLocation);
  if (Engine::SceneObject* indicators = m_IndicatorsParent.get()) indicators->SetActive(visible);
}

void VeskoVirtualCursor::_ToggleCursorVisibility(bool show) {
  if (Engine::UI::Image* image = m_CursorImage.get()) image->SetEnabled(show);
}

void VeskoVirtualCursor::_ShowHighlight(bool show) {
  if (Engine::UI::RectTransform* highlight = m_Highlight.get()) highlight->sceneObject()->SetActive(show);
}

bool VeskoVirtualCursor::_IsHighlightShowing() const {
  const Engine::UI::RectTransform* highlight = m_Highlight.get();
  return highlight && highlight->sceneObject()->activeSelf();
}

}  // namespace Vesko::View
