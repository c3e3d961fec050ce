/*
 * Defers three door-trigger calls to the end of a feedback step, so that building the step changes
 * nothing on the door. Each step holds its trigger through a Ref and asks for it again in OnEnd,
 * because the trigger may be gone by then; the call is skipped in that case.
 */
#include "views/board/doors/DoorTriggerSteps.h"

#include "views/board/doors/DoorAnimationTrigger.h"

namespace Vesko::Feedback {

FeedbackChangeDoorTriggerState::FeedbackChangeDoorTriggerState(View::DoorAnimationTrigger* trigger, bool newState)
    : m_DoorAnimationTrigger(trigger), m_NewState(newState) {}

void FeedbackChangeDoorTriggerState::OnEnd() {
  if (View::DoorAnimationTrigger* trigger = m_DoorAnimationTrigger.get()) trigger->FEEDBACK_ChangeActivationState(m_NewState);
}

FeedbackResetTriggerState::FeedbackResetTriggerState(View::DoorAnimationTrigger* trigger)
    : m_DoorAnimationTrigger(trigger) {}

void FeedbackResetTriggerState::OnEnd() {
  if (View::DoorAnimationTrigger* trigger = m_DoorAnimationTrigger.get()) trigger->FEEDBACK_ResetFlags();
}

FeedbackOpenAutoDoor::FeedbackOpenAutoDoor(View::DoorAnimationTrigger* trigger) : m_DoorAnimationTrigger(trigger) {}

void FeedbackOpenAutoDoor::OnEnd() {
  if (View::DoorAnimationTrigger* trigger = m_DoorAnimationTrigger.get()) trigger->FEEDBACK_OpenDoor();
}

}  // namespace Vesko::Feedback
