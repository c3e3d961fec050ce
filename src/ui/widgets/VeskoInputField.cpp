/*
 * Adds press, state and editing feedback to the engine's text field. A left press selects the
 * field and sets m_ShowSelected, which makes DoStateTransition show Selected until OnEndEditing
 * clears it. The begin and end hooks fade the target graphic between the editing and normal
 * colours.
 */
#include "ui/widgets/VeskoInputField.h"

#include "engine/scene/Transform.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Graphic.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"

namespace Vesko::UI {

VeskoInputField::VeskoInputField() { SetShouldActivateOnSelect(m_ActivateInputOnSelect); }

VeskoInputField::VeskoInputField(const VeskoInputField& other)
    : Cloneable(other),
      m_Feedback(other.m_Feedback),
      m_ActivateInputOnSelect(other.m_ActivateInputOnSelect),
      m_InputActiveColor(other.m_InputActiveColor) {}

void VeskoInputField::SetCursor(Engine::UI::Image* cursor) { m_Feedback.m_Cursor = cursor; }
void VeskoInputField::SetCanvasGroup(Engine::UI::CanvasGroup* group) { m_Feedback.m_CanvasGroup = group; }

void VeskoInputField::SetActivateInputOnSelect(bool value) {
  m_ActivateInputOnSelect = value;
  SetShouldActivateOnSelect(value);
}

void VeskoInputField::Awake() {
  InputField::Awake();
  m_Feedback.TakeSettings();
}

void VeskoInputField::Start() {
  InputField::Start();
  m_Feedback.Start(transform());
}

void VeskoInputField::DoStateTransition(SelectionState state, bool instant) {
  // The replaced state goes to both the base and the feedback, so the two agree: with the flag
  // set, a change to Normal is shown as Selected by both.
  if (m_ShowSelected) state = SelectionState::Selected;
  InputField::DoStateTransition(state, instant);
  m_Feedback.Apply(*this, state, transform());
}

void VeskoInputField::OnPointerDown(Engine::UI::PointerEventData& eventData) {
  const bool mayDrag = IsActive() && IsInteractable() && eventData.button == Engine::UI::InputButton::Left;
  if (mayDrag) {
    // While the event system is already changing its selection, no second change is started from
    // inside it; the press still counts for the flag and the sound.
    if (Engine::UI::EventSystem* es = Engine::UI::EventSystem::current(); es != nullptr && !es->alreadySelecting())
      es->SetSelectedGameObject(sceneObject(), &eventData);
    m_ShowSelected = true;
    m_Feedback.PlayClickSound();
  }
  // The base comes last, so the field is selected and the flag set before it handles the press.
  InputField::OnPointerDown(eventData);
}

void VeskoInputField::OnBeginEditing() {
  if (Engine::UI::Graphic* target = targetGraphic())
    target->CrossFadeColor(m_InputActiveColor, m_Colors.fadeDuration, true, true);
  m_OnBeginEdit.Invoke(text());
}

void VeskoInputField::OnEndEditing() {
  if (Engine::UI::Graphic* target = targetGraphic())
    target->CrossFadeColor(m_Colors.normalColor, m_Colors.fadeDuration, true, true);
  // Only the flag is cleared; the real state shows from the next transition on.
  m_ShowSelected = false;
}

}  // namespace Vesko::UI
