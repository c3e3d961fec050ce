#pragma once
// The steps by which the move presentation drives a door trigger; each is
// finished at once and acts when it ends. A trigger destroyed meanwhile is
// left alone.

#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"

namespace Vesko::View {
class DoorAnimationTrigger;
}

namespace Vesko::Feedback {

// Switches the trigger on or off for a move through its door.
class FeedbackChangeDoorTriggerState : public Feedback {
public:
  FeedbackChangeDoorTriggerState(View::DoorAnimationTrigger* trigger, bool newState);
  void OnEnd() override;
  bool NewState() const { return m_NewState; }

private:
  Engine::Ref<View::DoorAnimationTrigger> m_DoorAnimationTrigger;
  bool m_NewState;
};

// Clears the trigger's detector flags.
class FeedbackResetTriggerState : public Feedback {
public:
  explicit FeedbackResetTriggerState(View::DoorAnimationTrigger* trigger);
  void OnEnd() override;

private:
  Engine::Ref<View::DoorAnimationTrigger> m_DoorAnimationTrigger;
};

// Opens the door of a trigger that is switched on.
class FeedbackOpenAutoDoor : public Feedback {
public:
  explicit FeedbackOpenAutoDoor(View::DoorAnimationTrigger* trigger);
  void OnEnd() override;

private:
  Engine::Ref<View::DoorAnimationTrigger> m_DoorAnimationTrigger;
};

}  // namespace Vesko::Feedback
