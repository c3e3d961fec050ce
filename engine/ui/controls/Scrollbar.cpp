/*
 * Turns drags, track presses and single steps into one scroll value and draws it as the handle's
 * anchors inside the handle's parent. These inputs end in Set, which stores the raw number and
 * redraws and notifies if the stepped value changed. A press starts a routine that pages once a
 * frame until its flag drops; beginning a drag drops it, so the drag takes over. The parent is
 * cached and must be refreshed when the handle changes.
 */
#include "engine/ui/controls/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Routine.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "engine/ui/events/AxisEventData.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine::UI {

Scrollbar::Scrollbar(const Scrollbar& other)
    : Cloneable(other),
      m_HandleRect(other.m_HandleRect),
      m_Value(other.m_Value),
      m_Size(other.m_Size),
      m_NumberOfSteps(other.m_NumberOfSteps) {}

RectTransform* Scrollbar::handleRect() const { return m_HandleRect.get(); }

void Scrollbar::SetHandleRect(RectTransform* rect) {
  if (m_HandleRect.get() == rect) return;
  m_HandleRect = rect;
  UpdateCachedReferences();
  UpdateVisuals();
}

// With 5 steps there are 4 gaps: a raw 0.3 becomes 1.2, rounds to 1 and reads as 0.25. With 0 or 1
// steps the raw number comes back, even outside 0..1.
float Scrollbar::value() const {
  float v = m_Value;
  if (m_NumberOfSteps > 1) {
    const float steps = static_cast<float>(m_NumberOfSteps - 1);
    v = Mathf::Round(v * steps) / steps;
  }
  return v;
}

void Scrollbar::SetSize(float size) {
  size = Mathf::Clamp01(size);
  if (m_Size == size) return;
  m_Size = size;
  UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
  steps = std::clamp(steps, 0, 11);
  if (m_NumberOfSteps == steps) return;
  m_NumberOfSteps = steps;
  Set(m_Value, true);
  UpdateVisuals();
}

float Scrollbar::stepSize() const {
  return m_NumberOfSteps > 1 ? 1.0f / static_cast<float>(m_NumberOfSteps - 1) : 0.1f;
}

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  UpdateCachedReferences();
  Set(m_Value, false);
  UpdateVisuals();
}

void Scrollbar::OnDisable() {
  // Makes a running press routine leave its loop on its next turn.
  isPointerDownAndNotDragging = false;
  m_Tracker.Clear();
  Selectable::OnDisable();
}

void Scrollbar::UpdateCachedReferences() {
  RectTransform* handle = m_HandleRect.get();
  m_ContainerRect = handle ? handle->parentRectTransform() : nullptr;
}

void Scrollbar::Set(float input, bool sendCallback) {
  // NaN equals nothing, itself included, so once stored it would make the comparison below see a
  // change on each call.
  if (std::isnan(input)) return;
  const float before = value();
  m_Value = input;
  // Compared after snapping: with 5 steps, going from 0.26 to 0.3 stores the new number, but both
  // read as 0.25, so nothing is redrawn or sent.
  if (before == value()) return;
  UpdateVisuals();
  if (sendCallback) m_OnValueChanged.Invoke(value());
}

void Scrollbar::OnRectTransformDimensionsChange() {
  Selectable::OnRectTransformDimensionsChange();
  if (!IsActive()) return;
  UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
  m_Tracker.Clear();
  RectTransform* handle = m_HandleRect.get();
  if (m_ContainerRect.get() == nullptr || handle == nullptr) return;
  m_Tracker.Add(this, handle, DrivenTransformProperties::Anchors);
  const int a = static_cast<int>(axis());
  Vector2 anchorMin(0.0f), anchorMax(1.0f);
  // Clamped because m_Value may lie outside 0..1. Value 0.25 and size 0.2 give 0.25 * 0.8 = 0.2,
  // so the anchors span 0.2 to 0.4, or 0.6 to 0.8 when reversed.
  const float movement = Mathf::Clamp01(value()) * (1.0f - m_Size);
  if (reverseValue()) {
    anchorMin[a] = 1.0f - movement - m_Size;
    anchorMax[a] = 1.0f - movement;
  } else {
    anchorMin[a] = movement;
    anchorMax[a] = movement + m_Size;
  }
  handle->SetAnchors(anchorMin, anchorMax);
}

void Scrollbar::UpdateDrag(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  RectTransform* container = m_ContainerRect.get();
  RectTransform* handle = m_HandleRect.get();
  if (container == nullptr || handle == nullptr) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(container, eventData.position,
                                                                eventData.pressEventCamera(), local))
    return;
  const Vector2 handleCentre = local - m_Offset - container->rect().position();
  // Size minus sizeDelta is the part spanned by the anchors. In a container 200 wide with size 0.2
  // that is 40, so a centre at 100 puts the corner at 80, and 80 of the free 160 is value 0.5.
  const Vector2 handleCorner = handleCentre - (handle->rect().size() - handle->sizeDelta()) * 0.5f;
  const float parentSize = axis() == Axis::Horizontal ? container->rect().width : container->rect().height;
  const float remainingSize = parentSize * (1.0f - m_Size);
  // A handle that fills the track cannot move, and DoUpdateDrag divides by this.
  if (remainingSize <= 0.0f) return;
  DoUpdateDrag(handleCorner, remainingSize);
}

void Scrollbar::DoUpdateDrag(Vector2 handleCorner, float remainingSize) {
  switch (m_Direction) {
    case Direction::LeftToRight:
      Set(Mathf::Clamp01(handleCorner.x / remainingSize), true);
      break;
    case Direction::RightToLeft:
      Set(Mathf::Clamp01(1.0f - handleCorner.x / remainingSize), true);
      break;
    case Direction::BottomToTop:
      Set(Mathf::Clamp01(handleCorner.y / remainingSize), true);
      break;
    case Direction::TopToBottom:
      Set(Mathf::Clamp01(1.0f - handleCorner.y / remainingSize), true);
      break;
  }
}

bool Scrollbar::MayDrag(const PointerEventData& eventData) const {
  return IsActive() && IsInteractable() && eventData.button == InputButton::Left;
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
  isPointerDownAndNotDragging = false;
  if (!MayDrag(eventData) || m_ContainerRect.get() == nullptr) return;
  // Stays zero when the press missed the handle, so the handle's centre goes to the pointer;
  // otherwise it keeps the grabbed point under it.
  m_Offset = Vector2(0.0f);
  RectTransform* handle = m_HandleRect.get();
  const Vector2 pressPoint = eventData.pointerPressRaycast.screenPosition;
  if (handle != nullptr &&
      RectTransformUtility::RectangleContainsScreenPoint(handle, pressPoint, eventData.enterEventCamera())) {
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, pressPoint, eventData.pressEventCamera(), local))
      m_Offset = local - handle->rect().center();
  }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  if (m_ContainerRect.get() != nullptr) UpdateDrag(eventData);
}

void Scrollbar::ClickRepeatStep(Vector2 screenPosition, const Camera* camera) {
  RectTransform* handle = m_HandleRect.get();
  if (handle == nullptr || RectTransformUtility::RectangleContainsScreenPoint(handle, screenPosition, camera)) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, screenPosition, camera, local)) return;
  const float coordinate = axis() == Axis::Horizontal ? local.x : local.y;
  // The local origin is the handle's pivot, so the sign tells the side. At value 0.5 and size 0.2,
  // a press on the low side gives 0.3, or 0.7 when reversed.
  const float change = coordinate < 0.0f ? m_Size : -m_Size;
  float v = value() + (reverseValue() ? change : -change);
  v = Mathf::Clamp01(v);
  // Four decimals, so repeated pages land on clean values.
  v = std::round(v * 10000.0f) / 10000.0f;
  SetValue(v);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  Selectable::OnPointerDown(eventData);
  isPointerDownAndNotDragging = true;
  if (m_PointerDownRepeat) StopRoutine(m_PointerDownRepeat);
  // The camera is held by handle: it may be gone before the press ends.
  Ref<Camera> camera(eventData.enterEventCamera());
  const bool overlay = camera.get() == nullptr;
  // The lambda takes its state as parameters because those are copied into the coroutine's frame;
  // captures would die with the temporary lambda while the routine is still suspended.
  m_PointerDownRepeat = StartRoutine([](Ref<Scrollbar> self, Vector2 point, Ref<Camera> cam, bool noCamera) -> Routine {
    while (true) {
      Scrollbar* s = self.get();
      if (s == nullptr || !s->isPointerDownAndNotDragging) break;
      // A null camera is fine if the press began without one; otherwise the camera has gone and
      // the point can't be converted.
      if (!noCamera && cam.get() == nullptr) break;
      s->ClickRepeatStep(point, cam.get());
      co_await WaitForEndOfFrame{};
    }
    if (Scrollbar* s = self.get()) s->m_PointerDownRepeat = RoutineHandle{};
  }(Ref<Scrollbar>(this), eventData.pointerPressRaycast.screenPosition, camera, overlay));
}

void Scrollbar::OnPointerUp(PointerEventData& eventData) {
  Selectable::OnPointerUp(eventData);
  isPointerDownAndNotDragging = false;
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Scrollbar::StepValue(int direction) { Set(Mathf::Clamp01(value() + static_cast<float>(direction) * stepSize()), true); }

}  // namespace Engine::UI
