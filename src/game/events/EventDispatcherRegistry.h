#pragma once
// The one object through which every participant of a match finds its
// dispatchers, made per match and dropped with it. Its five groups are
// sorted by direction of travel; nothing here is ever cleared, so every
// subscriber removes its own subscriptions in its clean-up.
//
//   registry.InputDispachers.SuggestionPickedDispatcher.Subscribe<&HPickSuggestionState::_OnPicked>(this);

#include "game/events/ActionFeedbackEventDispatchers.h"
#include "game/events/GameFlowEventDispatchers.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"

namespace Vesko::Events {

class EventDispatcherRegistry {
public:
  EventDispatcherRegistry() = default;
  EventDispatcherRegistry(const EventDispatcherRegistry&) = delete;
  EventDispatcherRegistry& operator=(const EventDispatcherRegistry&) = delete;

  // Spelled so; every user reaches the input group by this name.
  Input::InputEventDispatchers InputDispachers;
  Feedback::ActionFeedbackEventDispatchers ActionFeedbackDispatchers;
  Feedback::ViewFeedbackEventDispatchers ViewFeedbackDispatchers;
  State::StateEventDispatchers StateDispatchers;
  GameFlow::GameFlowEventDispatchers GameFlowEventDispatchers;
};

}  // namespace Vesko::Events
