#pragma once
// The game's text field (the room code): the engine's text field with the
// widgets' state feedback on its own transform (WidgetFeedback), a click
// sound, an event when editing begins, and the target graphic fading to
// the input-active colour while it edits (and back to the colour block's
// normal colour after), over the colour block's fade duration in real time.
// Once the field has been pressed, every state is shown as Selected until
// the edit ends. Selecting it starts editing only with ActivateInputOnSelect
// (off by default: gamepad navigation passes over it; a submit or a click
// starts editing).

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/ui/controls/InputField.h"
#include "ui/widgets/WidgetFeedback.h"

namespace Vesko::UI {

class VeskoInputField : public Engine::Cloneable<VeskoInputField, Engine::UI::InputField> {
public:
  VeskoInputField();
  // Listeners stay with the original.
  VeskoInputField(const VeskoInputField& other);

  void SetCursor(Engine::UI::Image* cursor);
  void SetCanvasGroup(Engine::UI::CanvasGroup* group);
  void SetClickSound(EButtonSound sound) { m_Feedback.m_ClickSound = sound; }
  void SetHoverSound(EButtonSound sound) { m_Feedback.m_HoverSound = sound; }
  bool ActivateInputOnSelect() const { return m_ActivateInputOnSelect; }
  void SetActivateInputOnSelect(bool value);
  const Engine::Color& InputActiveColor() const { return m_InputActiveColor; }
  void SetInputActiveColor(const Engine::Color& color) { m_InputActiveColor = color; }
  const WidgetFeedback& Feedback() const { return m_Feedback; }

  // Raised with the text each time editing begins.
  TextEvent& onBeginEdit() { return m_OnBeginEdit; }

  void OnPointerDown(Engine::UI::PointerEventData& eventData) override;

  std::string_view className() const override { return "VeskoInputField"; }

protected:
  void Awake() override;
  void Start() override;
  void DoStateTransition(SelectionState state, bool instant) override;
  void OnBeginEditing() override;
  void OnEndEditing() override;

private:
  WidgetFeedback m_Feedback;
  bool m_ActivateInputOnSelect = false;
  Engine::Color m_InputActiveColor{0.0f, 0.6666667f, 1.0f, 1.0f};
  // Pressed since the edit began: states show as Selected.
  bool m_ShowSelected = false;
  TextEvent m_OnBeginEdit;
};

}  // namespace Vesko::UI
