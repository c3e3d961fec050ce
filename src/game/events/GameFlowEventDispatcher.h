#pragma once
// Carries match-flow notifications from the phase logic to services such as
// the local-play link.

#include "game/events/NotifyingDispatcher.h"

namespace Vesko::Events::GameFlow {

template <typename... Args>
class GameFlowEventDispatcher : public NotifyingDispatcher<Args...> {
  static_assert(sizeof...(Args) <= 3, "game-flow dispatchers carry at most three payloads");

public:
  using GameFlowEventHandler = typename NotifyingDispatcher<Args...>::Handler;
};

}  // namespace Vesko::Events::GameFlow
