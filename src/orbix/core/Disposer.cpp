/*
 * Collects undo actions until Dispose moves them out and runs them.
 */
#include "orbix/core/Disposer.h"

#include <utility>

#include "engine/core/Log.h"

namespace Orbix::Infrastructure::IOC {

void Disposer::Add(std::function<void()> action) {
  if (m_HasBeenDisposed) {
    Engine::Log::Warning("Disposer has already been disposed");
    return;
  }
  m_Actions.push_back(std::move(action));
}

void Disposer::Dispose() {
  if (m_HasBeenDisposed) return;
  // Set before the walk, so an action that calls Dispose returns at once and one that calls Add is
  // refused.
  m_HasBeenDisposed = true;
  std::vector<std::function<void()>> actions = std::move(m_Actions);
  m_Actions.clear();
  for (auto& action : actions) {
    if (action) action();
  }
}

}  // namespace Orbix::Infrastructure::IOC
