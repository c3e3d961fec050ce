/*
 * Lists the dispatchers that still hold subscribers, through one template shared by both public
 * overloads.
 */
#include "game/events/DispatcherCatalogue.h"

namespace Vesko::Events {

namespace {

// The type of groups selects the ForEachDispatcher overload, which supplies the prefixed names.
template <typename Groups>
std::vector<std::string> Describe(const Groups& groups) {
  std::vector<std::string> lines;
  ForEachDispatcher(groups, [&](std::string_view name, const auto& dispatcher) {
    // Two handlers give a line ending in ": 2"; none gives no line.
    if (dispatcher.SubscriberCount() > 0)
      lines.push_back(std::string(name) + ": " + std::to_string(dispatcher.SubscriberCount()));
  });
  return lines;
}

}  // namespace

std::vector<std::string> DescribeRemainingSubscriptions(const EventDispatcherRegistry& registry) {
  return Describe(registry);
}

std::vector<std::string> DescribeRemainingSubscriptions(const LocalEventDispatchers& groups) { return Describe(groups); }

}  // namespace Vesko::Events
