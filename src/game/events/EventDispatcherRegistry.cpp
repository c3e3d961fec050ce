/*
 * Builds the five dispatcher groups inside one heap object and binds the registry's public
 * references to its members, which stay valid because m_Groups is set once and released only with
 * the registry.
 */
#include "game/events/EventDispatcherRegistry.h"

#include "game/events/ActionFeedbackEventDispatchers.h"
#include "game/events/GameFlowEventDispatchers.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"

namespace Vesko::Events {

struct EventDispatcherRegistry::Groups {
  Input::InputEventDispatchers Input;
  Feedback::ActionFeedbackEventDispatchers ActionFeedback;
  Feedback::ViewFeedbackEventDispatchers ViewFeedback;
  State::StateEventDispatchers State;
  GameFlow::GameFlowEventDispatchers GameFlow;
};

EventDispatcherRegistry::EventDispatcherRegistry()
    : m_Groups(std::make_unique<Groups>()),
      InputDispachers(m_Groups->Input),
      ActionFeedbackDispatchers(m_Groups->ActionFeedback),
      ViewFeedbackDispatchers(m_Groups->ViewFeedback),
      StateDispatchers(m_Groups->State),
      GameFlowEventDispatchers(m_Groups->GameFlow) {}

// Defined here, where Groups is complete; unique_ptr cannot delete the type the header only
// declares.
EventDispatcherRegistry::~EventDispatcherRegistry() = default;

}  // namespace Vesko::Events
