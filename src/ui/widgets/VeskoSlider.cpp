/*
 * Adds scale, alpha, cursor and sound feedback to the engine's slider: most overrides run the base
 * method and then hand the handle's rect to m_Feedback. Settings are taken in Awake and the
 * handle's scale is recorded in Start.
 */
#include "ui/widgets/VeskoSlider.h"

#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"

namespace Vesko::UI {

void VeskoSlider::SetCursor(Engine::UI::Image* cursor) { m_Feedback.m_Cursor = cursor; }
void VeskoSlider::SetCanvasGroup(Engine::UI::CanvasGroup* group) { m_Feedback.m_CanvasGroup = group; }

void VeskoSlider::Awake() {
  Slider::Awake();
  m_Feedback.TakeSettings();
}

void VeskoSlider::Start() {
  Slider::Start();
  m_Feedback.Start(handleRect());
}

void VeskoSlider::DoStateTransition(SelectionState state, bool instant) {
  Slider::DoStateTransition(state, instant);
  m_Feedback.Apply(*this, state, handleRect());
}

void VeskoSlider::OnPointerDown(Engine::UI::PointerEventData& eventData) {
  // A press that may not start a drag gets neither the base handling nor the click sound.
  if (!MayDrag(eventData)) return;
  Slider::OnPointerDown(eventData);
  m_Feedback.PlayClickSound();
}

void VeskoSlider::StepValue(int direction) {
  m_Feedback.PlayClickSound();
  Slider::StepValue(direction);
}

void VeskoSlider::UpdateVisuals() {
  Slider::UpdateVisuals();
  // Across the axis the handle stays centred at its own size.
  if (m_HandleContainerRect.get() == nullptr) return;
  Engine::UI::RectTransform* handle = handleRect();
  if (handle == nullptr) return;
  // Index of the cross axis: y (1) for a horizontal slider, otherwise x (0). Only that component
  // is overwritten, so the anchors along the slider stay as the base placed them.
  const int across = axis() == Axis::Horizontal ? 1 : 0;
  Engine::Vector2 min = handle->anchorMin();
  Engine::Vector2 max = handle->anchorMax();
  min[across] = max[across] = 0.5f;
  handle->SetAnchors(min, max);
}

}  // namespace Vesko::UI
