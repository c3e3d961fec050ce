#pragma once
// The game's slider (the volume settings, the case files' progress bars):
// the engine's slider with the widgets' state feedback on its handle (see
// WidgetFeedback: the handle grows or shrinks by state, a canvas group
// follows the state's alpha, the hover cursor on the pointer variant), a
// click sound on a press and on each keyboard or gamepad step (also a step
// that changes nothing at an end), and a handle kept centred across the
// slider's axis (its cross-axis anchors stay 0.5, so it keeps its own size
// there). A slider without a handle is not supported: the handle's scale is
// what the states change.

#include <string_view>

#include "engine/ui/controls/Slider.h"
#include "ui/widgets/WidgetFeedback.h"

namespace Vesko::UI {

class VeskoSlider : public Engine::Cloneable<VeskoSlider, Engine::UI::Slider> {
public:
  VeskoSlider() = default;
  VeskoSlider(const VeskoSlider& other) = default;

  void SetCursor(Engine::UI::Image* cursor);
  void SetCanvasGroup(Engine::UI::CanvasGroup* group);
  void SetClickSound(EButtonSound sound) { m_Feedback.m_ClickSound = sound; }
  void SetHoverSound(EButtonSound sound) { m_Feedback.m_HoverSound = sound; }
  const WidgetFeedback& Feedback() const { return m_Feedback; }

  void OnPointerDown(Engine::UI::PointerEventData& eventData) override;

  std::string_view className() const override { return "VeskoSlider"; }

protected:
  void Awake() override;
  void Start() override;
  void DoStateTransition(SelectionState state, bool instant) override;
  void StepValue(int direction) override;
  void UpdateVisuals() override;

private:
  WidgetFeedback m_Feedback;
};

}  // namespace Vesko::UI
