/*
 * Keeps the press history of one pointer and answers small questions about its state. A press
 * target goes in through SetPointerPress, which moves the one it replaces to the last press, and
 * input code later compares against that to count clicks. The event cameras are asked of the
 * stored raycast results, the current one and the one from the press.
 */
#include "engine/ui/events/PointerEventData.h"

#include <cmath>

#include "engine/scene/SceneObject.h"

namespace Engine::UI {

PointerEventData::PointerEventData(EventSystem* eventSystem) : BaseEventData(eventSystem) {}

void PointerEventData::SetPointerPress(SceneObject* object) {
  // A repeated target must leave m_LastPress alone. Pressing A and then setting null makes A the
  // last press; setting null again returns here, so A is kept.
  if (m_PointerPress.get() == object) return;
  m_LastPress = m_PointerPress;
  m_PointerPress = object;
}

bool PointerEventData::IsPointerMoving() const { return delta.x * delta.x + delta.y * delta.y > 0.0f; }

bool PointerEventData::IsScrolling() const {
  return scrollDelta.x * scrollDelta.x + scrollDelta.y * scrollDelta.y > 0.0f;
}

Camera* PointerEventData::enterEventCamera() const { return pointerCurrentRaycast.eventCamera(); }

Camera* PointerEventData::pressEventCamera() const { return pointerPressRaycast.eventCamera(); }

std::string PointerEventData::ToString() const {
  auto name = [](SceneObject* o) { return o ? o->name() : std::string("null"); };
  auto vec = [](Vector2 v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; };
  return "<b>Position</b>: " + vec(position) + "\n<b>delta</b>: " + vec(delta) +
         "\n<b>eligibleForClick</b>: " + (eligibleForClick ? "True" : "False") +
         "\n<b>pointerEnter</b>: " + name(pointerEnter.get()) + "\n<b>pointerPress</b>: " + name(pointerPress()) +
         "\n<b>lastPointerPress</b>: " + name(lastPress()) + "\n<b>pointerDrag</b>: " + name(pointerDrag.get()) +
         "\n<b>Use Drag Threshold</b>: " + (useDragThreshold ? "True" : "False") +
         "\n<b>Current Raycast:</b>\n" + pointerCurrentRaycast.ToString() + "\n<b>Press Raycast:</b>\n" +
         pointerPressRaycast.ToString();
}

}  // namespace Engine::UI
