#pragma once
// Carries a player's input from a view to whoever waits for it (mostly the
// seat states).

#include "game/events/NotifyingDispatcher.h"

namespace Vesko::Events::Input {

template <typename... Args>
class InputEventDispatcher : public NotifyingDispatcher<Args...> {
  static_assert(sizeof...(Args) <= 3, "input dispatchers carry at most three payloads");

public:
  using InputEventHandlerHandler = typename NotifyingDispatcher<Args...>::Handler;
};

}  // namespace Vesko::Events::Input
