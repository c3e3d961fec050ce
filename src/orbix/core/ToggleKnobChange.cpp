/*
 * Both knobs follow the toggle's change event alone: SetToggleValue only sets the toggle, and the
 * listener then switches the knobs.
 */
#include "orbix/core/ToggleKnobChange.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Toggle.h"

namespace Qzt::Hub::Utils {

void ToggleKnobChange::Awake() {
  m_Toggle = GetComponent<Engine::UI::Toggle>();
  if (!m_Toggle) return;
  m_Listener = m_Toggle->onValueChanged().Add(this, [this](bool isOn) { OnValueChanged(isOn); });
  // The event reports changes only, so the starting state is applied by hand.
  OnValueChanged(m_Toggle->isOn());
}

void ToggleKnobChange::OnDestroy() {
  if (m_Toggle && m_Listener != 0) m_Toggle->onValueChanged().Remove(m_Listener);
  // Zero means no listener, so a second call removes nothing.
  m_Listener = 0;
}

void ToggleKnobChange::OnValueChanged(bool isOn) {
  if (m_OnKnob) m_OnKnob->SetActive(isOn);
  if (m_OffKnob) m_OffKnob->SetActive(!isOn);
}

void ToggleKnobChange::SetToggleValue(bool isOn) {
  if (m_Toggle) m_Toggle->SetIsOn(isOn);
}

void ToggleKnobChange::SetInteractable(bool interactable) {
  if (m_Toggle) m_Toggle->SetInteractable(interactable);
}

}  // namespace Qzt::Hub::Utils
