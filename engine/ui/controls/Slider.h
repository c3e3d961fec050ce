#pragma once
// Slider: a value between minValue and maxValue (whole numbers optionally),
// shown by a fill rect and a handle rect placed with their anchors. The
// value follows the pointer when pressed on the track or dragged, and
// steps with directional moves along the slider's axis (a tenth of the
// range, or 1 with whole numbers) when no selectable lies that way.

#include "engine/math/MathTypes.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/controls/AxisSelectable.h"
#include "engine/ui/core/DrivenRectTransformTracker.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class Image;
class RectTransform;

class Slider : public Cloneable<Slider, AxisSelectable>, public IDragHandler, public IInitializePotentialDragHandler {
public:
  using SliderEvent = Event<float>;

  Slider() = default;
  // Listeners stay with the original.
  Slider(const Slider& other);

  RectTransform* fillRect() const;
  void SetFillRect(RectTransform* rect);
  RectTransform* handleRect() const;
  void SetHandleRect(RectTransform* rect);

  float minValue() const { return m_MinValue; }
  void SetMinValue(float value);
  float maxValue() const { return m_MaxValue; }
  void SetMaxValue(float value);
  bool wholeNumbers() const { return m_WholeNumbers; }
  void SetWholeNumbers(bool value);

  // Rounded with whole numbers.
  float value() const;
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // 0..1 over the range (0 for an empty range).
  float normalizedValue() const;
  void SetNormalizedValue(float value);
  SliderEvent& onValueChanged() { return m_OnValueChanged; }

  float stepSize() const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

  void OnRectTransformDimensionsChange() override;

protected:
  void StepValue(int direction) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDidApplyAnimationProperties() override;

  // Clamps, rounds, stores; redraws and notifies on a change.
  virtual void Set(float input, bool sendCallback);
  float ClampValue(float input) const;
  void UpdateCachedReferences();
  // Places the fill and the handle for the value.
  void UpdateVisuals() override;
  // The value under the pointer.
  virtual void UpdateDrag(PointerEventData& eventData, const Camera* camera);
  bool MayDrag(const PointerEventData& eventData) const;

  Ref<RectTransform> m_FillRect;
  Ref<RectTransform> m_HandleRect;
  float m_MinValue = 0.0f;
  float m_MaxValue = 1.0f;
  bool m_WholeNumbers = false;
  float m_Value = 0.0f;

  Ref<Image> m_FillImage;
  Ref<RectTransform> m_FillContainerRect;
  Ref<RectTransform> m_HandleContainerRect;
  // Where in the handle it was grabbed.
  Vector2 m_Offset{0.0f};
  DrivenRectTransformTracker m_Tracker;
  bool m_DelayedUpdateVisuals = false;

private:
  SliderEvent m_OnValueChanged;
};

}  // namespace Engine::UI
