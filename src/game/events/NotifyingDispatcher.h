#pragma once
// The dispatch shared by the families whose handlers return nothing (input,
// state and game flow): every handler is called at once, in subscription
// order, over the live list.

#include "game/events/DispatcherBase.h"
#include "game/events/EventHandler.h"

namespace Vesko::Events {

template <typename... Args>
class NotifyingDispatcher : public DispatcherBase<EventHandler<void, Args...>> {
public:
  using Handler = EventHandler<void, Args...>;

  void Dispatch(const Args&... args) {
    this->m_Subscribers.Walk([&](const Handler& handler) { handler(args...); });
  }
};

}  // namespace Vesko::Events
