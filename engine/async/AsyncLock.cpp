/*
 * Keeps a process-wide table of named locks and hands each from one holder to the next by ticket.
 * Acquire either takes a free name at once or queues a waiter, whose task Release later completes
 * with a new Releaser. Cancellation removes a waiter through CancelWaiter. The one mutex guards
 * the table, while tasks are completed and token callbacks registered outside it, because either
 * may run code that comes back here.
 */
#include "engine/async/AsyncLock.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Engine {

namespace {

using ReleaserState = Detail::TaskState<AsyncLock::Releaser>;

struct Waiter {
  std::uint64_t ticket = 0;
  std::shared_ptr<ReleaserState> state;
  CancellationRegistration registration;
};

struct Entry {
  std::uint64_t holder = 0;
  std::deque<Waiter> waiters;
};

// Tickets start at 1, so 0 can mean "no holder" in an entry and "holds nothing" in a Releaser. The
// transparent std::less<> lets lookups by string_view avoid building a string.
struct Locks {
  std::mutex mutex;
  std::uint64_t nextTicket = 1;
  std::map<std::string, Entry, std::less<>> entries;
};

Locks& TheLocks() {
  static Locks locks;
  return locks;
}

}  // namespace

AsyncLock::Releaser::Releaser(Releaser&& other) noexcept
    : m_Name(std::move(other.m_Name)), m_Ticket(std::exchange(other.m_Ticket, 0)) {}

AsyncLock::Releaser& AsyncLock::Releaser::operator=(Releaser&& other) noexcept {
  if (this != &other) {
    // Gives up the lock held so far while m_Name still names it; the lines below overwrite both
    // parts of the key.
    Release();
    m_Name = std::move(other.m_Name);
    m_Ticket = std::exchange(other.m_Ticket, 0);
  }
  return *this;
}

void AsyncLock::Releaser::Release() {
  // The ticket is zeroed before the call, so a second Release or the destructor does nothing.
  if (m_Ticket != 0) AsyncLock::Release(m_Name, std::exchange(m_Ticket, 0));
}

Task<AsyncLock::Releaser> AsyncLock::Acquire(std::string name, CancellationToken token) {
  if (token.IsCancellationRequested()) return Task<Releaser>::FromCanceled();
  Locks& locks = TheLocks();
  std::shared_ptr<ReleaserState> state;
  std::uint64_t ticket = 0;
  {
    std::lock_guard lock(locks.mutex);
    ticket = locks.nextTicket++;
    Entry& entry = locks.entries[name];
    // A name not in the table gets a new entry with holder 0. Release erases an entry once nobody
    // waits, so a held name is one that has an entry.
    if (entry.holder == 0) {
      entry.holder = ticket;
    } else {
      state = std::make_shared<ReleaserState>();
      entry.waiters.push_back(Waiter{ticket, state, {}});
    }
  }
  if (!state) return Task<Releaser>::FromResult(Releaser(std::move(name), ticket));

  // Registered with the mutex free: a token canceled since the first check runs CancelWaiter right
  // here, and that locks the same non-recursive mutex.
  CancellationRegistration registration = token.Register([name, ticket] { CancelWaiter(name, ticket); });
  {
    std::lock_guard lock(locks.mutex);
    // The waiter is looked up again by ticket, since it may have been granted or canceled between
    // the two locked blocks.
    auto it = locks.entries.find(name);
    if (it != locks.entries.end()) {
      for (Waiter& w : it->second.waiters) {
        if (w.ticket == ticket) {
          w.registration = std::move(registration);
          break;
        }
      }
    }
  }
  // Still set here when the waiter was already granted or canceled; it is
  // disposed outside the lock.
  return Task<Releaser>(std::move(state));
}

void AsyncLock::Release(const std::string& name, std::uint64_t ticket) {
  Locks& locks = TheLocks();
  std::optional<Waiter> next;
  {
    std::lock_guard lock(locks.mutex);
    auto it = locks.entries.find(name);
    if (it == locks.entries.end() || it->second.holder != ticket) return;  // stale or already freed
    Entry& entry = it->second;
    if (entry.waiters.empty()) {
      locks.entries.erase(it);
      return;
    }
    next.emplace(std::move(entry.waiters.front()));
    entry.waiters.pop_front();
    // Ownership passes on under the same lock, so a new Acquire cannot slip in ahead of the queue.
    // With holder 1 and waiters 2 and 3, canceling 2 and then releasing 1 makes 3 the holder.
    entry.holder = next->ticket;
  }
  next->registration.Dispose();
  // When the waiter was canceled meanwhile, the unused releaser frees the
  // lock again as it is destroyed, passing it on to the next in line.
  next->state->TrySetResult(Releaser(name, next->ticket));
}

void AsyncLock::CancelWaiter(const std::string& name, std::uint64_t ticket) {
  Locks& locks = TheLocks();
  std::optional<Waiter> canceled;
  {
    std::lock_guard lock(locks.mutex);
    auto it = locks.entries.find(name);
    if (it == locks.entries.end()) return;
    auto& waiters = it->second.waiters;
    auto w = std::find_if(waiters.begin(), waiters.end(), [ticket](const Waiter& x) { return x.ticket == ticket; });
    // The ticket has already left the queue when Release granted it first; the grant then stands.
    if (w == waiters.end()) return;
    canceled.emplace(std::move(*w));
    waiters.erase(w);
  }
  canceled->state->TrySetCanceled();
}

bool AsyncLock::IsHeld(std::string_view name) {
  Locks& locks = TheLocks();
  std::lock_guard lock(locks.mutex);
  auto it = locks.entries.find(name);
  return it != locks.entries.end() && it->second.holder != 0;
}

std::size_t AsyncLock::WaitingCount(std::string_view name) {
  Locks& locks = TheLocks();
  std::lock_guard lock(locks.mutex);
  auto it = locks.entries.find(name);
  return it == locks.entries.end() ? 0 : it->second.waiters.size();
}

void AsyncLock::ResetForTests() {
  std::map<std::string, Entry, std::less<>> dropped;
  {
    Locks& locks = TheLocks();
    std::lock_guard lock(locks.mutex);
    // nextTicket keeps counting, so a Releaser from before the reset can never match a later
    // holder of the same name.
    dropped.swap(locks.entries);
  }
  for (auto& [name, entry] : dropped)
    for (Waiter& w : entry.waiters) w.state->TrySetCanceled();
}

}  // namespace Engine
