/*
 * Turns raw mouse and touch input into per-pointer event data and runs the hover and drag steps on
 * it. m_PointerData owns the data by pointer id and keeps it between frames, which is how deltas,
 * presses and drags carry over; the raw pointers handed out are borrowed from it. A frame first
 * fills the data through GetTouchPointerEventData or GetMousePointerEventData, then a derived
 * module handles presses, and ProcessMove and ProcessDrag follow. Both fill methods use
 * m_RaycastResultCache as scratch space and empty it after use.
 */
#include "engine/ui/events/PointerInputModule.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"

namespace Engine::UI {

bool PointerInputModule::MouseState::AnyPressesThisFrame() const {
  for (const auto& b : m_Buttons) {
    if (b.PressedThisFrame()) return true;
  }
  return false;
}

bool PointerInputModule::MouseState::AnyReleasesThisFrame() const {
  for (const auto& b : m_Buttons) {
    if (b.ReleasedThisFrame()) return true;
  }
  return false;
}

PointerInputModule::MouseButtonEventData& PointerInputModule::MouseState::GetButtonState(InputButton button) {
  // The enum values 0, 1 and 2 double as array indexes, so a new button needs a larger m_Buttons.
  return m_Buttons[static_cast<int>(button)];
}

void PointerInputModule::MouseState::SetButtonState(InputButton button, FramePressState state,
                                                    PointerEventData* data) {
  auto& b = m_Buttons[static_cast<int>(button)];
  b.buttonState = state;
  b.buttonData = data;
}

bool PointerInputModule::GetPointerData(int id, PointerEventData*& data, bool create) {
  auto it = m_PointerData.find(id);
  // Data made for another event system counts as missing: with create set it is replaced below,
  // which destroys the old object, otherwise the caller gets null.
  if (it != m_PointerData.end() && it->second->eventSystem() == eventSystem()) {
    data = it->second.get();
    return false;
  }
  if (!create) {
    data = nullptr;
    return false;
  }
  auto made = std::make_unique<PointerEventData>(eventSystem());
  made->pointerId = id;
  data = made.get();
  m_PointerData[id] = std::move(made);
  return true;
}

PointerEventData* PointerInputModule::GetLastPointerEventData(int id) const {
  auto it = m_PointerData.find(id);
  return it == m_PointerData.end() ? nullptr : it->second.get();
}

void PointerInputModule::RemovePointerData(PointerEventData* data) {
  if (data == nullptr) return;
  m_PointerData.erase(data->pointerId);
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) {
  PointerEventData* data = GetLastPointerEventData(pointerId);
  return data != nullptr && data->pointerEnter.get() != nullptr;
}

PointerEventData* PointerInputModule::GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released) {
  PointerEventData* data = nullptr;
  const bool created = GetPointerData(touch.fingerId, data, true);
  data->Reset();
  // A finger without stored data counts as pressed even if its Began phase was not seen.
  pressed = created || touch.phase == TouchPhase::Began;
  released = touch.phase == TouchPhase::Canceled || touch.phase == TouchPhase::Ended;
  if (created) data->position = touch.position;
  // The delta needs the previous position, so it is taken before position is overwritten. From
  // (100, 50) to (104, 53) it is (4, 3); on a press it is zero, as this touch has no earlier
  // point.
  data->delta = pressed ? Vector2(0.0f) : touch.position - data->position;
  data->position = touch.position;
  data->button = InputButton::Left;
  if (touch.phase == TouchPhase::Canceled) {
    data->pointerCurrentRaycast = RaycastResult{};
  } else if (EventSystem* es = eventSystem()) {
    es->RaycastAll(*data, m_RaycastResultCache);
    data->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
    m_RaycastResultCache.clear();
  }
  return data;
}

// Copies what the mouse buttons share and leaves the press, click and drag fields alone, so that
// each button can follow its own press and drag.
void PointerInputModule::CopyFromTo(const PointerEventData& from, PointerEventData& to) {
  to.position = from.position;
  to.delta = from.delta;
  to.scrollDelta = from.scrollDelta;
  to.pointerCurrentRaycast = from.pointerCurrentRaycast;
  to.pointerEnter = from.pointerEnter;
}

FramePressState PointerInputModule::StateForMouseButton(int buttonId) {
  BaseInput* in = input();
  const bool pressed = in->GetMouseButtonDown(buttonId);
  const bool released = in->GetMouseButtonUp(buttonId);
  if (pressed && released) return FramePressState::PressedAndReleased;
  if (pressed) return FramePressState::Pressed;
  if (released) return FramePressState::Released;
  return FramePressState::NotChanged;
}

PointerInputModule::MouseState& PointerInputModule::GetMousePointerEventData(int /*id*/) {
  BaseInput* in = input();
  PointerEventData* left = nullptr;
  const bool created = GetPointerData(kMouseLeftId, left, true);
  left->Reset();
  const Vector2 pos = in->mousePosition();
  // Without this the first delta would run from the initial (0, 0): a mouse at (400, 300) would
  // seem to have moved by that much.
  if (created) left->position = pos;
  left->delta = pos - left->position;
  left->position = pos;
  left->scrollDelta = in->mouseScrollDelta();
  left->button = InputButton::Left;
  if (EventSystem* es = eventSystem()) es->RaycastAll(*left, m_RaycastResultCache);
  left->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
  m_RaycastResultCache.clear();

  PointerEventData* right = nullptr;
  GetPointerData(kMouseRightId, right, true);
  right->Reset();
  // The left data must be complete by now, because its single raycast serves the three buttons.
  CopyFromTo(*left, *right);
  right->button = InputButton::Right;

  PointerEventData* middle = nullptr;
  GetPointerData(kMouseMiddleId, middle, true);
  middle->Reset();
  CopyFromTo(*left, *middle);
  middle->button = InputButton::Middle;

  m_MouseState.SetButtonState(InputButton::Left, StateForMouseButton(0), left);
  m_MouseState.SetButtonState(InputButton::Right, StateForMouseButton(1), right);
  m_MouseState.SetButtonState(InputButton::Middle, StateForMouseButton(2), middle);
  return m_MouseState;
}

bool PointerInputModule::ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold,
                                         bool useDragThreshold) {
  if (!useDragThreshold) return true;
  const Vector2 d = pressPos - currentPos;
  // Compares squares to avoid a root. With a threshold of 10, a move by (6, 8) gives 36 + 64 = 100
  // and starts the drag, so reaching the limit is enough.
  return d.x * d.x + d.y * d.y >= threshold * threshold;
}

void PointerInputModule::ProcessMove(PointerEventData& pointerEvent) {
  HandlePointerExitAndEnter(pointerEvent, pointerEvent.pointerCurrentRaycast.gameObject.get());
}

void PointerInputModule::ProcessDrag(PointerEventData& pointerEvent) {
  if (!pointerEvent.IsPointerMoving() || pointerEvent.pointerDrag.get() == nullptr) return;
  EventSystem* es = eventSystem();
  const float threshold = es ? static_cast<float>(es->pixelDragThreshold()) : 10.0f;
  if (!pointerEvent.dragging &&
      ShouldStartDrag(pointerEvent.pressPosition, pointerEvent.position, threshold, pointerEvent.useDragThreshold)) {
    ExecuteEvents::Execute(pointerEvent.pointerDrag.get(), pointerEvent, ExecuteEvents::beginDragHandler);
    pointerEvent.dragging = true;
  }
  if (pointerEvent.dragging) {
    // A drag that is not the pressed object cancels the press: no click.
    if (pointerEvent.pointerPress() != pointerEvent.pointerDrag.get()) {
      // The old target gets its up event before it is cleared, since the release will no longer
      // find it. When the press and drag targets are the same object this block is skipped, and
      // the release may still click.
      ExecuteEvents::Execute(pointerEvent.pointerPress(), pointerEvent, ExecuteEvents::pointerUpHandler);
      pointerEvent.eligibleForClick = false;
      pointerEvent.SetPointerPress(nullptr);
      pointerEvent.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute(pointerEvent.pointerDrag.get(), pointerEvent, ExecuteEvents::dragHandler);
  }
}

void PointerInputModule::ClearSelection() {
  BaseEventData& base = GetBaseEventData();
  // Exits go out first, because clearing the map destroys the record of what the pointers hover.
  for (auto& [id, data] : m_PointerData) HandlePointerExitAndEnter(*data, nullptr);
  m_PointerData.clear();
  if (EventSystem* es = eventSystem()) es->SetSelectedGameObject(nullptr, &base);
}

void PointerInputModule::DeselectIfSelectionChanged(SceneObject* currentOverGo, BaseEventData& pointerEvent) {
  EventSystem* es = eventSystem();
  if (es == nullptr) return;
  // Compares the select handler found for the pressed object, not the object itself, so a press on
  // a part of the selected control need not deselect it.
  SceneObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
  if (selectHandler != es->currentSelectedGameObject()) es->SetSelectedGameObject(nullptr, &pointerEvent);
}

}  // namespace Engine::UI
