#pragma once
// Every dispatcher of the match registry and of the notes groups by its
// field name, for diagnostics (which dispatchers still hold subscribers when
// a match ends) and for the checks that keep the groups complete. The visitor
// is called as visit(name, dispatcher) in field order:
//
//   ForEachDispatcher(registry, [](std::string_view name, const auto& dispatcher) { ... });
//
// A group's fields and its visit are made from one list per group
// (game/events/lists/), so they cannot disagree.

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/events/ActionFeedbackEventDispatchers.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/GameFlowEventDispatchers.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/LocalEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"

namespace Vesko::Events {

// The number of dispatchers of the match registry.
inline constexpr int kRegistryDispatcherCount =
    Input::InputEventDispatchers::kCount + Feedback::ActionFeedbackEventDispatchers::kCount +
    Feedback::ViewFeedbackEventDispatchers::kCount + State::StateEventDispatchers::kCount +
    GameFlow::GameFlowEventDispatchers::kCount;

// One group: its list's ForEach (game/events/lists/).
template <typename Group, typename Visit>
  requires requires { std::remove_const_t<Group>::kCount; }
void ForEachDispatcher(Group& group, Visit&& visit) {
  std::remove_const_t<Group>::ForEach(group, visit);
}

// Names are "Group.Field", the group named as the registry's field.
template <typename Group, typename Visit>
  requires std::same_as<std::remove_const_t<Group>, EventDispatcherRegistry>
void ForEachDispatcher(Group& registry, Visit&& visit) {
  ForEachDispatcher(registry.InputDispachers, [&](std::string_view name, auto& dispatcher) {
    visit(std::string("InputDispachers.").append(name), dispatcher);
  });
  ForEachDispatcher(registry.ActionFeedbackDispatchers, [&](std::string_view name, auto& dispatcher) {
    visit(std::string("ActionFeedbackDispatchers.").append(name), dispatcher);
  });
  ForEachDispatcher(registry.ViewFeedbackDispatchers, [&](std::string_view name, auto& dispatcher) {
    visit(std::string("ViewFeedbackDispatchers.").append(name), dispatcher);
  });
  ForEachDispatcher(registry.StateDispatchers, [&](std::string_view name, auto& dispatcher) {
    visit(std::string("StateDispatchers.").append(name), dispatcher);
  });
  ForEachDispatcher(registry.GameFlowEventDispatchers, [&](std::string_view name, auto& dispatcher) {
    visit(std::string("GameFlowEventDispatchers.").append(name), dispatcher);
  });
}

// Names are "Group.Field", the group named as the notes system's field.
template <typename Group, typename Visit>
  requires std::same_as<std::remove_const_t<Group>, LocalEventDispatchers>
void ForEachDispatcher(Group& groups, Visit&& visit) {
  ForEachDispatcher(groups.LocalInputEventDispatchers, [&](std::string_view name, auto& dispatcher) {
    visit(std::string("LocalInputEventDispatchers.").append(name), dispatcher);
  });
  ForEachDispatcher(groups.LocalActionFeedbackEventDispatchers, [&](std::string_view name, auto& dispatcher) {
    visit(std::string("LocalActionFeedbackEventDispatchers.").append(name), dispatcher);
  });
}

// "Group.Field: count" for every dispatcher that still has subscribers, in
// field order; empty when every subscriber has cleaned up after itself.
std::vector<std::string> DescribeRemainingSubscriptions(const EventDispatcherRegistry& registry);
std::vector<std::string> DescribeRemainingSubscriptions(const LocalEventDispatchers& groups);

}  // namespace Vesko::Events
