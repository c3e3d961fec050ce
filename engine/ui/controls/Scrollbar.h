#pragma once
// Scrollbar: a handle of `size` (0..1 of the track) at `value` (0..1),
// dragged by the pointer, paged by presses on the track (repeating while
// held), stepped by directional moves along its axis. With numberOfSteps
// above 1 the value snaps to that many positions.

#include "engine/async/RoutineScheduler.h"
#include "engine/math/MathTypes.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/controls/AxisSelectable.h"
#include "engine/ui/core/DrivenRectTransformTracker.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class RectTransform;

class Scrollbar : public Cloneable<Scrollbar, AxisSelectable>,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
  using ScrollEvent = Event<float>;

  Scrollbar() = default;
  // Listeners stay with the original.
  Scrollbar(const Scrollbar& other);

  RectTransform* handleRect() const;
  void SetHandleRect(RectTransform* rect);

  // Snapped to the steps when there are any.
  float value() const;
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float size() const { return m_Size; }
  // Clamped to 0..1.
  void SetSize(float size);
  int numberOfSteps() const { return m_NumberOfSteps; }
  // 0 (continuous) to 11.
  void SetNumberOfSteps(int steps);
  ScrollEvent& onValueChanged() { return m_OnValueChanged; }

  float stepSize() const;

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

  void OnRectTransformDimensionsChange() override;

protected:
  void StepValue(int direction) override;
  void OnEnable() override;
  void OnDisable() override;

  // Stores the value (unclamped: a scroll view past its end keeps its
  // place); redraws and notifies when the stepped value changes.
  virtual void Set(float input, bool sendCallback);
  void UpdateCachedReferences();
  void UpdateVisuals() override;
  virtual void UpdateDrag(PointerEventData& eventData);
  void DoUpdateDrag(Vector2 handleCorner, float remainingSize);
  bool MayDrag(const PointerEventData& eventData) const;
  // One page towards the press point, while the press lasts and misses the handle.
  void ClickRepeatStep(Vector2 screenPosition, const Camera* camera);

  Ref<RectTransform> m_HandleRect;
  float m_Value = 0.0f;
  float m_Size = 0.2f;
  int m_NumberOfSteps = 0;

  Ref<RectTransform> m_ContainerRect;
  Vector2 m_Offset{0.0f};
  DrivenRectTransformTracker m_Tracker;
  bool isPointerDownAndNotDragging = false;
  RoutineHandle m_PointerDownRepeat;

private:
  ScrollEvent m_OnValueChanged;
};

}  // namespace Engine::UI
