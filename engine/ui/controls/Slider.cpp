/*
 * Keeps a clamped number and mirrors it in the anchors of a fill and a handle. Setters, pointer
 * input and directional steps all end in Set, which stores the value, redraws and then notifies if
 * asked; values written by an animation arrive in the fields directly and are reconciled
 * afterwards. Drawing relies on container references cached by UpdateCachedReferences, so that has
 * to run after a rect changes and before UpdateVisuals. Pointer input runs the mapping backwards,
 * from a position in the container to a normalized value.
 */
#include "engine/ui/controls/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "engine/ui/events/AxisEventData.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine::UI {

// The cached image and containers, the grab offset and the tracker are not copied; OnEnable
// rebuilds the cache from the two copied rects.
Slider::Slider(const Slider& other)
    : Cloneable(other),
      m_FillRect(other.m_FillRect),
      m_HandleRect(other.m_HandleRect),
      m_MinValue(other.m_MinValue),
      m_MaxValue(other.m_MaxValue),
      m_WholeNumbers(other.m_WholeNumbers),
      m_Value(other.m_Value) {}

RectTransform* Slider::fillRect() const { return m_FillRect.get(); }
RectTransform* Slider::handleRect() const { return m_HandleRect.get(); }

void Slider::SetFillRect(RectTransform* rect) {
  if (m_FillRect.get() == rect) return;
  m_FillRect = rect;
  // The cache goes first because UpdateVisuals tests the cached container and then uses the rect
  // without a check of its own.
  UpdateCachedReferences();
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  if (m_HandleRect.get() == rect) return;
  m_HandleRect = rect;
  UpdateCachedReferences();
  UpdateVisuals();
}

void Slider::SetMinValue(float value) {
  if (m_MinValue == value) return;
  m_MinValue = value;
  Set(m_Value, true);
  // Set returns early when the clamped value is unchanged, yet its position may have moved: with
  // value 0.5, raising the maximum from 1 to 2 takes the normalized value from 0.5 to 0.25.
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  if (m_MaxValue == value) return;
  m_MaxValue = value;
  Set(m_Value, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
  if (m_WholeNumbers == value) return;
  m_WholeNumbers = value;
  Set(m_Value, true);
  UpdateVisuals();
}

float Slider::value() const { return m_WholeNumbers ? Mathf::Round(m_Value) : m_Value; }

float Slider::normalizedValue() const {
  if (Mathf::Approximately(m_MinValue, m_MaxValue)) return 0.0f;
  return Mathf::InverseLerp(m_MinValue, m_MaxValue, value());
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(m_MinValue, m_MaxValue, value)); }

float Slider::stepSize() const { return m_WholeNumbers ? 1.0f : (m_MaxValue - m_MinValue) * 0.1f; }

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateCachedReferences();
  // Brings the stored value into range without notifying listeners.
  Set(m_Value, false);
  UpdateVisuals();
}

void Slider::OnDisable() {
  m_Tracker.Clear();
  Selectable::OnDisable();
}

void Slider::Update() {
  if (m_DelayedUpdateVisuals) {
    m_DelayedUpdateVisuals = false;
    Set(m_Value, false);
    UpdateVisuals();
  }
}

// The position last drawn is read back from the visuals and compared with the new one, since the
// previous value has already been overwritten.
void Slider::OnDidApplyAnimationProperties() {
  // An animation may have written the value or the visuals; keep them in step.
  m_Value = ClampValue(m_Value);
  float oldNormalized = normalizedValue();
  if (RectTransform* fill = m_FillContainerRect.get() ? m_FillRect.get() : nullptr) {
    Image* fillImage = m_FillImage.get();
    if (fillImage != nullptr && fillImage->type() == Image::Type::Filled) {
      oldNormalized = fillImage->fillAmount();
    } else {
      const int a = static_cast<int>(axis());
      // Inverts what UpdateVisuals writes: a reversed fill at 0.25 has its lower anchor at 0.75,
      // and 1 - 0.75 gives 0.25 again.
      oldNormalized = reverseValue() ? 1.0f - fill->anchorMin()[a] : fill->anchorMax()[a];
    }
  } else if (RectTransform* handle = m_HandleContainerRect.get() ? m_HandleRect.get() : nullptr) {
    const int a = static_cast<int>(axis());
    oldNormalized = reverseValue() ? 1.0f - handle->anchorMin()[a] : handle->anchorMin()[a];
  }
  UpdateVisuals();
  if (oldNormalized != normalizedValue()) m_OnValueChanged.Invoke(m_Value);
  Selectable::OnDidApplyAnimationProperties();
}

// A rect that is the slider's own is dropped, so the slider never drives its own anchors. A null
// container marks that part as absent for drawing and dragging.
void Slider::UpdateCachedReferences() {
  RectTransform* self = rectTransform();
  RectTransform* fill = m_FillRect.get();
  if (fill != nullptr && fill != self) {
    m_FillImage = fill->sceneObject()->GetComponent<Image>();
    m_FillContainerRect = fill->parentRectTransform();
  } else {
    m_FillRect = nullptr;
    m_FillContainerRect = nullptr;
    m_FillImage = nullptr;
  }
  RectTransform* handle = m_HandleRect.get();
  if (handle != nullptr && handle != self) {
    m_HandleContainerRect = handle->parentRectTransform();
  } else {
    m_HandleRect = nullptr;
    m_HandleContainerRect = nullptr;
  }
}

float Slider::ClampValue(float input) const {
  float v = Mathf::Clamp(input, m_MinValue, m_MaxValue);
  if (m_WholeNumbers) v = Mathf::Round(v);
  return v;
}

void Slider::Set(float input, bool sendCallback) {
  // NaN would stick (no comparison holds); it is no value to take.
  if (std::isnan(input)) return;
  const float newValue = ClampValue(input);
  // Stopping here on an equal value also ends the recursion when a listener sets the same value
  // again.
  if (m_Value == newValue) return;
  m_Value = newValue;
  // Redrawn before the callback, so listeners see visuals that match the new value.
  UpdateVisuals();
  if (sendCallback) m_OnValueChanged.Invoke(newValue);
}

void Slider::OnRectTransformDimensionsChange() {
  Selectable::OnRectTransformDimensionsChange();
  // An inactive slider can skip this, as OnEnable redraws.
  if (!IsActive()) return;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  m_Tracker.Clear();
  const int a = static_cast<int>(axis());
  if (m_FillContainerRect.get() != nullptr) {
    RectTransform* fill = m_FillRect.get();
    m_Tracker.Add(this, fill, DrivenTransformProperties::Anchors);
    // Anchors start stretched over the whole container and only the slider's axis is narrowed: at
    // 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed. A filled image stays stretched
    // and shows the value by its fill amount.
    Vector2 anchorMin(0.0f), anchorMax(1.0f);
    Image* fillImage = m_FillImage.get();
    if (fillImage != nullptr && fillImage->type() == Image::Type::Filled) {
      fillImage->SetFillAmount(normalizedValue());
    } else if (reverseValue()) {
      anchorMin[a] = 1.0f - normalizedValue();
    } else {
      anchorMax[a] = normalizedValue();
    }
    fill->SetAnchors(anchorMin, anchorMax);
  }
  if (m_HandleContainerRect.get() != nullptr) {
    RectTransform* handle = m_HandleRect.get();
    m_Tracker.Add(this, handle, DrivenTransformProperties::Anchors);
    Vector2 anchorMin(0.0f), anchorMax(1.0f);
    // Equal anchors pin the handle to one point along the axis while it stays stretched across it.
    anchorMin[a] = anchorMax[a] = reverseValue() ? 1.0f - normalizedValue() : normalizedValue();
    handle->SetAnchors(anchorMin, anchorMax);
  }
}

void Slider::UpdateDrag(PointerEventData& eventData, const Camera* camera) {
  RectTransform* clickRect = m_HandleContainerRect.get() ? m_HandleContainerRect.get() : m_FillContainerRect.get();
  const int a = static_cast<int>(axis());
  // A container with no length would make the division below meaningless.
  if (clickRect == nullptr || clickRect->rect().size()[a] <= 0.0f) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(clickRect, eventData.position, camera, local)) return;
  // Measures from the rect's minimum corner instead of its pivot: in a 200 wide rect starting at
  // -100, local 50 becomes 150, which gives 0.75 with no offset.
  local -= clickRect->rect().position();
  const float v = Mathf::Clamp01((local - m_Offset)[a] / clickRect->rect().size()[a]);
  SetNormalizedValue(reverseValue() ? 1.0f - v : v);
}

// Tested on each press and drag event, so a slider made non-interactable in mid-drag stops
// following the pointer.
bool Slider::MayDrag(const PointerEventData& eventData) const {
  return IsActive() && IsInteractable() && eventData.button == InputButton::Left;
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  Selectable::OnPointerDown(eventData);
  // Clears the previous grab, which would otherwise shift a press on the track.
  m_Offset = Vector2(0.0f);
  RectTransform* handle = m_HandleRect.get();
  const Vector2 pressPoint = eventData.pointerPressRaycast.screenPosition;
  if (m_HandleContainerRect.get() != nullptr && handle != nullptr &&
      RectTransformUtility::RectangleContainsScreenPoint(handle, pressPoint, eventData.enterEventCamera())) {
    // Grabbed the handle: drag it by where it was grabbed, no jump.
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, pressPoint, eventData.pressEventCamera(), local))
      m_Offset = local;
  } else {
    UpdateDrag(eventData, eventData.pressEventCamera());
  }
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  UpdateDrag(eventData, eventData.pressEventCamera());
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

// Set clamps the result: with range 0 to 50 the step is 5, so 48 goes up to 50, and a further step
// up changes nothing and raises no event.
void Slider::StepValue(int direction) { Set(value() + static_cast<float>(direction) * stepSize(), true); }

}  // namespace Engine::UI
