#pragma once
// Carries seat-state changes (a state entered or left) from the seat states
// to the views.

#include "game/events/NotifyingDispatcher.h"

namespace Vesko::Events::State {

template <typename... Args>
class StateEventDispatcher : public NotifyingDispatcher<Args...> {
  static_assert(sizeof...(Args) <= 2, "state dispatchers carry at most two payloads");

public:
  using StateGameEventHandler = typename NotifyingDispatcher<Args...>::Handler;
};

}  // namespace Vesko::Events::State
