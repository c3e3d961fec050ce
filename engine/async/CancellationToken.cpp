/*
 * Implements the state behind tokens: callbacks are stored under an id until Cancel takes them all
 * and runs them, or a registration removes its own. A mutex orders Register against Cancel, so a
 * callback is either stored in time to be run or run at once by Register. Registrations refer to
 * the state weakly and may outlive it.
 */
#include "engine/async/CancellationToken.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/async/CancellationState.h"
#include "engine/async/TaskExceptions.h"
#include "engine/core/Log.h"

namespace Engine {

namespace Detail {

namespace {

// Exceptions stop here, so one failing callback does not keep the later ones from running.
void RunCallback(const std::function<void()>& callback) {
  try {
    callback();
  } catch (const std::exception& e) {
    Log::Error(std::string("Exception in a cancellation callback: ") + e.what());
  } catch (...) {
    Log::Error("Exception in a cancellation callback: unknown exception");
  }
}

}  // namespace

bool CancellationState::Cancel() {
  std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
  {
    std::lock_guard lock(m_Mutex);
    if (m_Canceled.load(std::memory_order_relaxed)) return false;
    m_Canceled.store(true, std::memory_order_release);
    // Taking the list lets callbacks run unlocked, so they may register or unregister on this same
    // state. Once taken, a callback can no longer be unregistered and still runs.
    callbacks.swap(m_Callbacks);
  }
  for (auto& entry : callbacks) RunCallback(entry.second);
  return true;
}

// Returns 0 for an empty callback too, so id 0 means there is nothing to unregister.
std::uint64_t CancellationState::Register(std::function<void()> callback) {
  if (!callback) return 0;
  {
    std::lock_guard lock(m_Mutex);
    if (!m_Canceled.load(std::memory_order_relaxed)) {
      std::uint64_t id = m_NextId++;
      m_Callbacks.emplace_back(id, std::move(callback));
      return id;
    }
  }
  RunCallback(callback);
  return 0;
}

void CancellationState::Unregister(std::uint64_t id) {
  // Declared before the lock so that it is destroyed after unlocking: destroying captured objects
  // may call back into this state.
  std::function<void()> dropped;
  std::lock_guard lock(m_Mutex);
  auto it = std::find_if(m_Callbacks.begin(), m_Callbacks.end(), [id](const auto& e) { return e.first == id; });
  if (it == m_Callbacks.end()) return;
  dropped = std::move(it->second);
  m_Callbacks.erase(it);
}

}  // namespace Detail

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : m_State(std::move(other.m_State)), m_Id(std::exchange(other.m_Id, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
  if (this != &other) {
    Dispose();
    m_State = std::move(other.m_State);
    m_Id = std::exchange(other.m_Id, 0);
  }
  return *this;
}

void CancellationRegistration::Dispose() {
  if (m_Id == 0) return;
  if (auto state = m_State.lock()) state->Unregister(m_Id);
  m_State.reset();
  m_Id = 0;
}

bool CancellationToken::IsCancellationRequested() const { return m_State && m_State->IsCanceled(); }

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (!m_State) return {};
  std::uint64_t id = m_State->Register(std::move(callback));
  if (id == 0) return {};
  return CancellationRegistration(m_State, id);
}

}  // namespace Engine
