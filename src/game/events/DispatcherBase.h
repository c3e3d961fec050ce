#pragma once
// What every dispatcher of every family offers besides its Dispatch:
// subscribing and unsubscribing handlers. Subscribing a handler that is
// already there leaves it where it is; only unsubscribing and subscribing
// again moves it to the end. Neither reports whether anything changed.

#include "game/events/SubscriberList.h"

namespace Vesko::Events {

template <typename Handler>
class DispatcherBase {
public:
  DispatcherBase() = default;
  // A dispatcher is one channel that subscribers find by address.
  DispatcherBase(const DispatcherBase&) = delete;
  DispatcherBase& operator=(const DispatcherBase&) = delete;

  void Subscribe(const Handler& handler) { m_Subscribers.Subscribe(handler); }
  void Unsubscribe(const Handler& handler) { m_Subscribers.Unsubscribe(handler); }

  // Shorthands for a receiver's method: Subscribe<&View::_OnEvent>(this).
  template <auto Method, typename Receiver>
  void Subscribe(Receiver* receiver) {
    Subscribe(Handler::template Bind<Method>(receiver));
  }
  template <auto Method, typename Receiver>
  void Unsubscribe(Receiver* receiver) {
    Unsubscribe(Handler::template Bind<Method>(receiver));
  }

  bool IsSubscribed(const Handler& handler) const { return m_Subscribers.Contains(handler); }
  int SubscriberCount() const { return m_Subscribers.Count(); }

protected:
  SubscriberList<Handler> m_Subscribers;
};

}  // namespace Vesko::Events
