#pragma once
// HubAction<Args...>: a callback that knows who it is. Two actions are the
// same when they call the same member function on the same receiver
// (HubAction::Bind<&T::Method>(object)); a free callable gets an identity of
// its own when it is wrapped, so it is found again only through the action
// (the handle) that wrapped it. The events and the message bus compare
// subscribers this way.

#include <atomic>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace Qzt::Hub {

namespace Detail {
// One address per member function, shared by every translation unit.
template <auto Method>
struct MethodTag {
  static constexpr char tag = 0;
};
inline std::uint64_t NextActionId() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace Detail

template <class... Args>
class HubAction {
public:
  using Function = std::function<void(Args...)>;

  // The null action: subscribing it changes nothing.
  HubAction() = default;
  HubAction(std::nullptr_t) {}
  // A free callable, with an identity of its own. An empty function gives
  // the null action.
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, HubAction> && !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t> &&
             std::is_invocable_v<F&, Args...>)
  HubAction(F&& function) : m_Function(std::forward<F>(function)) {
    if (m_Function) m_Id = Detail::NextActionId();
  }

  // receiver->*Method, the same action every time it is bound.
  template <auto Method, class T>
  static HubAction Bind(T* receiver) {
    HubAction action;
    if (receiver == nullptr) return action;
    action.m_Function = [receiver](Args... args) { (receiver->*Method)(std::forward<Args>(args)...); };
    action.m_Receiver = receiver;
    action.m_Method = &Detail::MethodTag<Method>::tag;
    return action;
  }

  explicit operator bool() const { return static_cast<bool>(m_Function); }
  void operator()(Args... args) const { m_Function(std::forward<Args>(args)...); }

  // Identity, not behaviour: the null action equals only the null action.
  friend bool operator==(const HubAction& a, const HubAction& b) {
    return a.m_Receiver == b.m_Receiver && a.m_Method == b.m_Method && a.m_Id == b.m_Id;
  }

private:
  Function m_Function;
  const void* m_Receiver = nullptr;
  const void* m_Method = nullptr;
  std::uint64_t m_Id = 0;
};

}  // namespace Qzt::Hub
