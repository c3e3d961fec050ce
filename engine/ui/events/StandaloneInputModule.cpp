/*
 * Drives the UI from mouse, touch, axes and buttons, and decides when this module should take
 * over. UpdateModule samples the mouse position; Process then sends the update event to the
 * selected object, handles touches or the mouse, and last sends move, submit and cancel events
 * unless an earlier update or move event was used. A pointer goes through PressPointer, the drag
 * steps and ReleaseMouse, which pass state along in its PointerEventData. m_InputPointerId
 * remembers the last pointer pressed or released, so that a loss of focus can end its drag.
 */
#include "engine/ui/events/StandaloneInputModule.h"

#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"

namespace Engine::UI {

namespace {
bool NearZero(float v) { return std::fabs(v) < 1e-6f; }
}  // namespace

// Copies the settings alone; mouse positions, the remembered pointer and the repeat timing are not
// carried over to the clone.
StandaloneInputModule::StandaloneInputModule(const StandaloneInputModule& other)
    : Cloneable(other),
      m_HorizontalAxis(other.m_HorizontalAxis),
      m_VerticalAxis(other.m_VerticalAxis),
      m_SubmitButton(other.m_SubmitButton),
      m_CancelButton(other.m_CancelButton),
      m_InputActionsPerSecond(other.m_InputActionsPerSecond),
      m_RepeatDelay(other.m_RepeatDelay),
      m_MoveDeadZone(other.m_MoveDeadZone),
      m_ForceModuleActive(other.m_ForceModuleActive) {}

bool StandaloneInputModule::ShouldActivateModule() {
  if (!PointerInputModule::ShouldActivateModule()) return false;
  if (m_ForceModuleActive) return true;
  BaseInput* in = input();
  if (in->GetButtonDown(m_SubmitButton) || in->GetButtonDown(m_CancelButton)) return true;
  if (!NearZero(in->GetAxisRaw(m_HorizontalAxis)) || !NearZero(in->GetAxisRaw(m_VerticalAxis))) return true;
  // Both positions are sampled in UpdateModule, so that has to run while this module is still
  // inactive, or mouse movement cannot wake it.
  const Vector2 moved = m_MousePosition - m_LastMousePosition;
  if (moved.x * moved.x + moved.y * moved.y > 0.0f) return true;
  if (in->GetMouseButtonDown(0)) return true;
  return in->touchCount() > 0;
}

void StandaloneInputModule::ActivateModule() {
  EventSystem* es = eventSystem();
  if (es == nullptr || !es->isFocused()) return;
  PointerInputModule::ActivateModule();
  m_MousePosition = input()->mousePosition();
  // Equal positions make the movement zero, so activation itself is not read as a mouse move.
  m_LastMousePosition = m_MousePosition;
  SceneObject* toSelect = es->currentSelectedGameObject();
  if (toSelect == nullptr) toSelect = es->firstSelectedGameObject();
  es->SetSelectedGameObject(toSelect, &GetBaseEventData());
}

void StandaloneInputModule::DeactivateModule() {
  PointerInputModule::DeactivateModule();
  ClearSelection();
}

void StandaloneInputModule::UpdateModule() {
  EventSystem* es = eventSystem();
  if (es != nullptr && !es->isFocused()) {
    // Losing focus mid-drag would leave the drag hanging: end it.
    if (m_HasInputPointer) {
      // Looks the data up by id, since the data of a finished touch has been removed by now.
      PointerEventData* data = GetLastPointerEventData(m_InputPointerId);
      if (data != nullptr && data->pointerDrag.get() != nullptr && data->dragging) {
        ReleaseMouse(*data, data->pointerCurrentRaycast.gameObject.get());
      }
    }
    // Clearing the flag, which ReleaseMouse sets again, makes the block above run once per loss of
    // focus. Returning before the sampling leaves both mouse positions as they were.
    m_HasInputPointer = false;
    return;
  }
  m_LastMousePosition = m_MousePosition;
  m_MousePosition = input()->mousePosition();
}

void StandaloneInputModule::Process() {
  EventSystem* es = eventSystem();
  if (es == nullptr || !es->isFocused()) return;
  bool usedEvent = SendUpdateEventToSelectedObject();
  // Touches take the place of the mouse while there are any.
  if (!ProcessTouchEvents() && input()->mousePresent()) ProcessMouseEvent();
  if (es->sendNavigationEvents()) {
    // A used update event blocks navigation for this frame, and a used move event blocks submit
    // and cancel.
    if (!usedEvent) usedEvent |= SendMoveEventToSelectedObject();
    if (!usedEvent) SendSubmitEventToSelectedObject();
  }
}

bool StandaloneInputModule::ProcessTouchEvents() {
  BaseInput* in = input();
  const int count = in->touchCount();
  for (int i = 0; i < count; ++i) {
    const Touch touch = in->GetTouch(i);
    bool pressed = false;
    bool released = false;
    PointerEventData* pointer = GetTouchPointerEventData(touch, pressed, released);
    ProcessTouchPress(*pointer, pressed, released);
    if (!released) {
      ProcessMove(*pointer);
      ProcessDrag(*pointer);
    } else {
      // The release has already ended the hover. Removing the data destroys it, so pointer must
      // not be used after this.
      RemovePointerData(pointer);
    }
  }
  return count > 0;
}

void StandaloneInputModule::PressPointer(PointerEventData& pointerEvent, SceneObject* currentOverGo) {
  pointerEvent.eligibleForClick = true;
  // ProcessDrag runs in the same frame after the press; a zero delta makes it return.
  pointerEvent.delta = Vector2(0.0f);
  pointerEvent.dragging = false;
  // Set before the handlers run, so that one for initializePotentialDrag can turn the threshold
  // off for this press.
  pointerEvent.useDragThreshold = true;
  pointerEvent.pressPosition = pointerEvent.position;
  pointerEvent.pointerPressRaycast = pointerEvent.pointerCurrentRaycast;

  DeselectIfSelectionChanged(currentOverGo, pointerEvent);

  SceneObject* newPressed =
      ExecuteEvents::ExecuteHierarchy(currentOverGo, pointerEvent, ExecuteEvents::pointerDownHandler);
  SceneObject* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
  // Something that only handles clicks still counts as pressed.
  if (newPressed == nullptr) newPressed = newClick;

  const float time = Time::unscaledTime();
  // This must come before SetPointerPress. After a click on A the press target is null and
  // lastPress is A; setting A again would move the null into lastPress and lose the match. A
  // second press on A within kMultiClickSeconds takes clickCount from 1 to 2; a later one, or one
  // on another object, starts at 1.
  if (newPressed != nullptr && newPressed == pointerEvent.lastPress()) {
    const float diff = time - pointerEvent.clickTime;
    pointerEvent.clickCount = diff < kMultiClickSeconds ? pointerEvent.clickCount + 1 : 1;
  } else {
    pointerEvent.clickCount = 1;
  }
  pointerEvent.SetPointerPress(newPressed);
  pointerEvent.rawPointerPress = currentOverGo;
  pointerEvent.pointerClick = newClick;
  pointerEvent.clickTime = time;

  pointerEvent.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo);
  if (SceneObject* drag = pointerEvent.pointerDrag.get()) {
    ExecuteEvents::Execute(drag, pointerEvent, ExecuteEvents::initializePotentialDrag);
  }
  m_InputPointerId = pointerEvent.pointerId;
  m_HasInputPointer = true;
}

void StandaloneInputModule::ProcessTouchPress(PointerEventData& pointerEvent, bool pressed, bool released) {
  SceneObject* currentOverGo = pointerEvent.pointerCurrentRaycast.gameObject.get();
  if (pressed) {
    if (pointerEvent.pointerEnter.get() != currentOverGo) HandlePointerExitAndEnter(pointerEvent, currentOverGo);
    PressPointer(pointerEvent, currentOverGo);
  }
  // Not an else: a touch can be new and already ended in one update, and then gets its press and
  // release in turn.
  if (released) {
    ReleaseMouse(pointerEvent, currentOverGo);
    // A lifted finger hovers nothing.
    HandlePointerExitAndEnter(pointerEvent, nullptr);
  }
}

void StandaloneInputModule::ProcessMouseEvent(int id) {
  MouseState& mouse = GetMousePointerEventData(id);
  MouseButtonEventData& left = mouse.GetButtonState(InputButton::Left);
  m_CurrentFocusedGameObject = left.buttonData->pointerCurrentRaycast.gameObject.get();

  ProcessMousePress(left);
  // The move step runs for the left data alone, since the three buttons share one position and one
  // raycast.
  ProcessMove(*left.buttonData);
  ProcessDrag(*left.buttonData);

  MouseButtonEventData& right = mouse.GetButtonState(InputButton::Right);
  ProcessMousePress(right);
  ProcessDrag(*right.buttonData);
  MouseButtonEventData& middle = mouse.GetButtonState(InputButton::Middle);
  ProcessMousePress(middle);
  ProcessDrag(*middle.buttonData);

  PointerEventData& leftData = *left.buttonData;
  if (leftData.IsScrolling()) {
    SceneObject* scrollHandler =
        ExecuteEvents::GetEventHandler<IScrollHandler>(leftData.pointerCurrentRaycast.gameObject.get());
    ExecuteEvents::ExecuteHierarchy(scrollHandler, leftData, ExecuteEvents::scrollHandler);
  }
}

void StandaloneInputModule::ProcessMousePress(MouseButtonEventData& data) {
  PointerEventData& pointerEvent = *data.buttonData;
  SceneObject* currentOverGo = pointerEvent.pointerCurrentRaycast.gameObject.get();
  if (data.PressedThisFrame()) PressPointer(pointerEvent, currentOverGo);
  if (data.ReleasedThisFrame()) ReleaseMouse(pointerEvent, currentOverGo);
}

void StandaloneInputModule::ReleaseMouse(PointerEventData& pointerEvent, SceneObject* currentOverGo) {
  ExecuteEvents::Execute(pointerEvent.pointerPress(), pointerEvent, ExecuteEvents::pointerUpHandler);

  // A click needs the release over the object that took the press.
  SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
  // eligibleForClick is false if ProcessDrag gave the press up to a different drag target:
  // pressing a button and dragging the list around it sends no click, even when released over the
  // button.
  if (pointerEvent.pointerClick.get() != nullptr && pointerEvent.pointerClick.get() == clickHandler &&
      pointerEvent.eligibleForClick) {
    ExecuteEvents::Execute(pointerEvent.pointerClick.get(), pointerEvent, ExecuteEvents::pointerClickHandler);
  }
  if (pointerEvent.pointerDrag.get() != nullptr && pointerEvent.dragging) {
    // The drop goes to what lies under the pointer and comes before endDrag. pointerDrag is
    // cleared after both, so their handlers can still read the dragged object from it.
    ExecuteEvents::ExecuteHierarchy(currentOverGo, pointerEvent, ExecuteEvents::dropHandler);
  }

  pointerEvent.eligibleForClick = false;
  // Setting null moves the target into lastPress, where the next press looks for multi-clicks.
  pointerEvent.SetPointerPress(nullptr);
  pointerEvent.rawPointerPress = nullptr;
  pointerEvent.pointerClick = nullptr;

  if (pointerEvent.pointerDrag.get() != nullptr && pointerEvent.dragging) {
    ExecuteEvents::Execute(pointerEvent.pointerDrag.get(), pointerEvent, ExecuteEvents::endDragHandler);
  }
  pointerEvent.dragging = false;
  pointerEvent.pointerDrag = nullptr;

  // The pointer may have moved off what it pressed during the drag.
  if (currentOverGo != pointerEvent.pointerEnter.get()) {
    HandlePointerExitAndEnter(pointerEvent, nullptr);
    HandlePointerExitAndEnter(pointerEvent, currentOverGo);
  }
  m_InputPointerId = pointerEvent.pointerId;
  m_HasInputPointer = true;
}

bool StandaloneInputModule::SendUpdateEventToSelectedObject() {
  EventSystem* es = eventSystem();
  if (es == nullptr || es->currentSelectedGameObject() == nullptr) return false;
  BaseEventData& data = GetBaseEventData();
  ExecuteEvents::Execute(es->currentSelectedGameObject(), data, ExecuteEvents::updateSelectedHandler);
  return data.used();
}

Vector2 StandaloneInputModule::GetRawMoveVector() {
  BaseInput* in = input();
  Vector2 move(in->GetAxisRaw(m_HorizontalAxis), in->GetAxisRaw(m_VerticalAxis));
  // The axis name is also used as a button name. A fresh press snaps the value to a full step:
  // 0.05 becomes 1 and -0.05 becomes -1, while 0 stays 0.
  if (in->GetButtonDown(m_HorizontalAxis)) move.x = move.x < 0.0f ? -1.0f : move.x > 0.0f ? 1.0f : 0.0f;
  if (in->GetButtonDown(m_VerticalAxis)) move.y = move.y < 0.0f ? -1.0f : move.y > 0.0f ? 1.0f : 0.0f;
  return move;
}

bool StandaloneInputModule::SendMoveEventToSelectedObject() {
  const float time = Time::unscaledTime();
  const Vector2 movement = GetRawMoveVector();
  if (NearZero(movement.x) && NearZero(movement.y)) {
    m_ConsecutiveMoveCount = 0;
    return false;
  }
  // The dot product is positive for directions less than 90 degrees apart. Right followed by up
  // gives 0 and counts as a new direction.
  const bool similarDir = movement.x * m_LastMoveVector.x + movement.y * m_LastMoveVector.y > 0.0f;
  if (m_HasPrevAction) {
    // The first repeat of a held direction waits repeatDelay; anything else
    // is held to the repeat rate.
    const float wait = similarDir && m_ConsecutiveMoveCount == 1 ? m_RepeatDelay : 1.0f / m_InputActionsPerSecond;
    // With a delay of 0.5 and a rate of 10 per second, a held direction moves at about 0, 0.5, 0.6
    // and 0.7 seconds: the count is 1 after the first move, which selects the delay, and 2 or more
    // after that.
    if (time < m_PrevActionTime + wait) return false;
  }
  AxisEventData& axis = GetAxisEventData(movement.x, movement.y, m_MoveDeadZone);
  if (axis.moveDir == MoveDirection::None) {
    m_ConsecutiveMoveCount = 0;
    return false;
  }
  if (EventSystem* es = eventSystem()) {
    ExecuteEvents::Execute(es->currentSelectedGameObject(), axis, ExecuteEvents::moveHandler);
  }
  // Resetting before the increment gives the first move in a new direction a count of 1, so its
  // first repeat waits the delay again.
  if (!similarDir) m_ConsecutiveMoveCount = 0;
  ++m_ConsecutiveMoveCount;
  m_PrevActionTime = time;
  m_HasPrevAction = true;
  m_LastMoveVector = movement;
  return axis.used();
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
  EventSystem* es = eventSystem();
  if (es == nullptr || es->currentSelectedGameObject() == nullptr) return false;
  BaseEventData& data = GetBaseEventData();
  BaseInput* in = input();
  if (in->GetButtonDown(m_SubmitButton)) {
    ExecuteEvents::Execute(es->currentSelectedGameObject(), data, ExecuteEvents::submitHandler);
  }
  // Not an else: both buttons can go down in one frame, and their handlers then share the same
  // event data.
  if (in->GetButtonDown(m_CancelButton)) {
    ExecuteEvents::Execute(es->currentSelectedGameObject(), data, ExecuteEvents::cancelHandler);
  }
  return data.used();
}

}  // namespace Engine::UI
