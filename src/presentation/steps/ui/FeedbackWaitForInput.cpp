/*
 * Adds a listener when a wait starts and removes it in the end or the destructor, whichever comes
 * first. The listener captures this, so it must not outlive the step. A listener id of 0 means
 * that nothing is registered, which makes the removal repeatable.
 */
#include "presentation/steps/ui/FeedbackWaitForInput.h"

#include "core/logging/M.h"
#include "ui/controls/VeskoButton.h"

namespace Vesko::Feedback {

FeedbackWaitForButtonPress::~FeedbackWaitForButtonPress() { _Unregister(); }

void FeedbackWaitForButtonPress::OnStart() {
  UI::VeskoButton* button = m_VeskoButton.get();
  if (!button) {
    QztLogger::M::LogWarning(kLogChannel, "No button to wait for: only the container can end this wait");
    return;
  }
  m_Listener = button->onClick().Add([this] { _OnInputReceived(); });
}

void FeedbackWaitForButtonPress::OnEnd() { _Unregister(); }

void FeedbackWaitForButtonPress::_OnInputReceived() {
  // Marks the wait finished first, so it is over whether or not the button is switched off below.
  FeedbackWaitForInput::_OnInputReceived();
  if (!m_SetButtonNonInteractableAfterInput) return;
  if (UI::VeskoButton* button = m_VeskoButton.get()) button->SetInteractable(false);
}

void FeedbackWaitForButtonPress::_Unregister() {
  if (m_Listener == 0) return;
  // With the button gone there is nothing to remove from; the id is cleared either way.
  if (UI::VeskoButton* button = m_VeskoButton.get()) button->onClick().Remove(m_Listener);
  m_Listener = 0;
}

FeedbackWaitForEvent::~FeedbackWaitForEvent() { _Unsubscribe(); }

void FeedbackWaitForEvent::OnStart() {
  m_Listener = m_EventCallback->Add([this] { _OnInputReceived(); });
}

void FeedbackWaitForEvent::OnEnd() { _Unsubscribe(); }

void FeedbackWaitForEvent::_Unsubscribe() {
  if (m_Listener == 0) return;
  m_EventCallback->Remove(m_Listener);
  m_Listener = 0;
}

}  // namespace Vesko::Feedback
