#pragma once
// A dispatcher's handler: a callable bound to a receiver object and one of
// its methods. Two handlers are equal when they name the same receiver and
// the same method, so a subscriber builds a fresh handler to unsubscribe
// instead of keeping the one it subscribed:
//
//   dispatcher.Subscribe(Handler::Bind<&HRollDiceState::_OnValidDiceRoll>(this));
//   dispatcher.Unsubscribe(Handler::Bind<&HRollDiceState::_OnValidDiceRoll>(this));
//
// Handlers receive the payloads as const references to the dispatch's own
// values: a handler that takes its parameter by value gets its own copy, so
// what one handler does to a value payload is never seen by the next.

#include <functional>
#include <type_traits>
#include <utility>

namespace Vesko::Events {

namespace Detail {
// One address per method: the identity of the method half of a handler.
template <auto Method>
inline constexpr char kMethodKey = 0;
}  // namespace Detail

template <typename R, typename... Args>
class EventHandler {
public:
  using Result = R;

  // A method of the receiver (const methods too).
  template <auto Method, typename Receiver>
  static EventHandler Bind(Receiver* receiver) {
    EventHandler h;
    h.m_Receiver = const_cast<void*>(static_cast<const void*>(receiver));
    h.m_Key = &Detail::kMethodKey<Method>;
    h.m_Invoke = &InvokeMember<Method, std::remove_const_t<Receiver>>;
    return h;
  }

  // A free or static function; it has no receiver.
  template <auto Function>
  static EventHandler Bind() {
    EventHandler h;
    h.m_Key = &Detail::kMethodKey<Function>;
    h.m_Invoke = &InvokeFunction<Function>;
    return h;
  }

  // Any callable with an identity given by the caller: equal receiver and
  // key make equal handlers, whatever the callable holds.
  template <typename Fn>
  static EventHandler FromCallable(const void* receiver, const void* key, Fn&& fn) {
    EventHandler h;
    h.m_Receiver = const_cast<void*>(receiver);
    h.m_Key = key;
    h.m_Callable = std::function<R(const Args&...)>(std::forward<Fn>(fn));
    h.m_Invoke = &InvokeCallable;
    return h;
  }

  R operator()(const Args&... args) const { return m_Invoke(*this, args...); }

  bool operator==(const EventHandler& other) const {
    return m_Receiver == other.m_Receiver && m_Key == other.m_Key;
  }

  const void* Receiver() const { return m_Receiver; }
  const void* Key() const { return m_Key; }

private:
  EventHandler() = default;

  template <auto Method, typename Receiver>
  static R InvokeMember(const EventHandler& h, const Args&... args) {
    auto* receiver = static_cast<Receiver*>(h.m_Receiver);
    if constexpr (std::is_void_v<R>)
      (receiver->*Method)(args...);
    else
      return (receiver->*Method)(args...);
  }

  template <auto Function>
  static R InvokeFunction(const EventHandler&, const Args&... args) {
    if constexpr (std::is_void_v<R>)
      Function(args...);
    else
      return Function(args...);
  }

  static R InvokeCallable(const EventHandler& h, const Args&... args) {
    if constexpr (std::is_void_v<R>)
      h.m_Callable(args...);
    else
      return h.m_Callable(args...);
  }

  void* m_Receiver = nullptr;
  const void* m_Key = nullptr;
  R (*m_Invoke)(const EventHandler&, const Args&...) = nullptr;
  std::function<R(const Args&...)> m_Callable;
};

}  // namespace Vesko::Events
