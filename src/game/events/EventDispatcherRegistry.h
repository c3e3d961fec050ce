#pragma once
// The one object through which every participant of a match finds its
// dispatchers, made per match and dropped with it. Its five groups are
// sorted by direction of travel; nothing here is ever cleared, so every
// subscriber removes its own subscriptions in its clean-up.
//
//   registry.InputDispachers.SuggestionPickedDispatcher.Subscribe<&HPickSuggestionState::_OnPicked>(this);
//
// This header only names the groups: a user includes the header of the group
// it uses (game/events/InputEventDispatchers.h, ...), so a seat state that
// reads input does not compile the view-feedback group.

#include <memory>

namespace Vesko::Events::Input {
class InputEventDispatchers;
}
namespace Vesko::Events::Feedback {
class ActionFeedbackEventDispatchers;
class ViewFeedbackEventDispatchers;
}  // namespace Vesko::Events::Feedback
namespace Vesko::Events::State {
class StateEventDispatchers;
}
namespace Vesko::Events::GameFlow {
class GameFlowEventDispatchers;
}

namespace Vesko::Events {

class EventDispatcherRegistry {
  // Declared first: made before the references below are bound to it.
  struct Groups;
  std::unique_ptr<Groups> m_Groups;

public:
  EventDispatcherRegistry();
  ~EventDispatcherRegistry();
  EventDispatcherRegistry(const EventDispatcherRegistry&) = delete;
  EventDispatcherRegistry& operator=(const EventDispatcherRegistry&) = delete;

  // Spelled so; every user reaches the input group by this name.
  Input::InputEventDispatchers& InputDispachers;
  Feedback::ActionFeedbackEventDispatchers& ActionFeedbackDispatchers;
  Feedback::ViewFeedbackEventDispatchers& ViewFeedbackDispatchers;
  State::StateEventDispatchers& StateDispatchers;
  GameFlow::GameFlowEventDispatchers& GameFlowEventDispatchers;
};

}  // namespace Vesko::Events
