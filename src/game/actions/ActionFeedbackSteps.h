#pragma once
// The usual shapes of an action's presentation: a debug step with the
// action's text, then a step raising the action's own dispatcher of the
// match's action-presentation group with the action as payload. Headless
// matches (no registry) get the debug step alone.

#include <memory>

#include "game/events/ActionFeedbackEventDispatchers.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/feedback/FeedbackDebug.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/GameContext.h"

namespace Vesko::Action {

template <class A>
using ActionDispatcherMember =
    Events::Feedback::FeedbackEventDispatcher<A*> Events::Feedback::ActionFeedbackEventDispatchers::*;

// The dispatch step alone; null headless.
template <class A>
Feedback::FeedbackPtr DispatchStep(A* action, Logic::GameContext& context, ActionDispatcherMember<A> dispatcher) {
  Events::EventDispatcherRegistry* registry = context.GetEventDispatcher();
  if (!registry) return nullptr;
  return Feedback::MakeFeedbackDispatchEvent(registry->ActionFeedbackDispatchers.*dispatcher, action);
}

// debugPlayerId empty: the debug step carries the text only.
template <class A>
std::shared_ptr<Feedback::SequentialFeedback> DebugAndDispatch(A* action, Logic::GameContext& context,
                                                               ActionDispatcherMember<A> dispatcher,
                                                               const std::string& debugPlayerId) {
  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  if (debugPlayerId.empty())
    steps->Add(std::make_shared<Feedback::FeedbackDebug>(action->ToString()));
  else
    steps->Add(std::make_shared<Feedback::FeedbackDebug>(debugPlayerId, action->ToString()));
  if (auto dispatch = DispatchStep(action, context, dispatcher)) steps->Add(std::move(dispatch));
  return steps;
}

// The action's own event in a container of the given kind (the lobby
// actions differ in which).
template <class Container, class A>
std::shared_ptr<Container> DispatchIn(A* action, Logic::GameContext& context, ActionDispatcherMember<A> dispatcher) {
  auto steps = std::make_shared<Container>();
  if (auto dispatch = DispatchStep(action, context, dispatcher)) steps->Add(std::move(dispatch));
  return steps;
}

}  // namespace Vesko::Action
