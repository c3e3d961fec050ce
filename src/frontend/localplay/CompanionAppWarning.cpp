/*
 * Runs the locked countdown on a popup's button: Init takes the first button, remembers its text
 * and locks it, and Tick counts down and then restores both. Init has to run first, because it
 * supplies the button and the text Tick works with.
 */
#include "frontend/localplay/CompanionAppWarning.h"

#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/ui/core/CanvasGroup.h"
#include "ui/menus/GenericPopup.h"

namespace Vesko::LocalPlay {

void CompanionAppWarning::Init(UI::MenuSystem::GenericPopup& warningPopup) {
  const auto& buttons = warningPopup.AvailableButtons();
  m_WarningPopupExitButton = buttons.empty() ? nullptr : buttons.front().get();
  m_TTW = kWaitSeconds;
  m_ShowingPopupExitButton = false;
  UI::VeskoButton* button = m_WarningPopupExitButton.get();
  // A popup without buttons leaves nothing to lock; Tick still counts down and Unlocked() still
  // turns true.
  if (!button) return;
  m_Prefix = button->GetText();
  button->SetInteractable(false);
  // The popup makes its buttons interactable when it gains focus: a group
  // of the button's own keeps it locked over that until the time is up.
  m_Lock = button->sceneObject()->GetComponent<Engine::UI::CanvasGroup>();
  if (!m_Lock) m_Lock = button->sceneObject()->AddComponent<Engine::UI::CanvasGroup>();
  m_Lock->SetInteractable(false);
  button->SetTransition(Engine::UI::Selectable::Transition::ColorTint);
}

std::string CompanionAppWarning::CountdownText(const std::string& prefix, float secondsLeft) {
  // Truncation drops the fraction: 4.98 seconds left reads "(4)".
  return prefix + " (" + std::to_string(static_cast<int>(std::trunc(secondsLeft))) + ")";
}

void CompanionAppWarning::Tick(float deltaTime) {
  if (m_ShowingPopupExitButton) return;
  m_TTW -= deltaTime;
  UI::VeskoButton* button = m_WarningPopupExitButton.get();
  // The count ends at one second, not zero, so the lock lasts four of the five seconds and "(0)"
  // is never shown.
  if (m_TTW <= 1.0f) {
    m_ShowingPopupExitButton = true;
    if (Engine::UI::CanvasGroup* lock = m_Lock.get()) lock->SetInteractable(true);
    if (button) {
      button->SetText(m_Prefix);
      button->SetInteractable(true);
    }
    return;
  }
  if (button) button->SetText(CountdownText(m_Prefix, m_TTW));
}

void CompanionAppWarning::Update() { Tick(Engine::Time::deltaTime()); }

}  // namespace Vesko::LocalPlay
