#pragma once
// The subscriber list every dispatcher keeps: ordered, without two equal
// handlers, walked live. A walk checks a change counter before each step, so
// a handler that really changes the list (adds a new handler or removes a
// present one) ends the walk at the next step with InvalidOperationError;
// subscribing a present handler or unsubscribing an absent one changes
// nothing and is harmless.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/events/InvalidOperationError.h"

namespace Vesko::Events {

template <typename Handler>
class SubscriberList {
public:
  void Subscribe(const Handler& handler) {
    if (Contains(handler)) return;
    m_Handlers.push_back(handler);
    ++m_Version;
  }

  void Unsubscribe(const Handler& handler) {
    auto it = std::find(m_Handlers.begin(), m_Handlers.end(), handler);
    if (it == m_Handlers.end()) return;
    m_Handlers.erase(it);
    ++m_Version;
  }

  bool Contains(const Handler& handler) const {
    return std::find(m_Handlers.begin(), m_Handlers.end(), handler) != m_Handlers.end();
  }

  int Count() const { return static_cast<int>(m_Handlers.size()); }
  const std::vector<Handler>& Handlers() const { return m_Handlers; }

  // Calls visit(handler) for each handler in subscription order.
  template <typename Visit>
  void Walk(Visit&& visit) {
    const std::uint64_t version = m_Version;
    for (std::size_t i = 0;; ++i) {
      if (m_Version != version)
        throw InvalidOperationError("The subscriber list of a dispatcher was changed during its dispatch");
      if (i >= m_Handlers.size()) return;
      // A copy: the handler may be dropped from the list while it runs.
      const Handler handler = m_Handlers[i];
      visit(handler);
    }
  }

private:
  std::vector<Handler> m_Handlers;
  std::uint64_t m_Version = 0;
};

}  // namespace Vesko::Events
