#pragma once
// One holder per name, waiters served first come, first served.
//
//   auto hold = co_await AsyncLock::Acquire("bundle:menus");
//   ...                      // released when `hold` goes out of scope
//
// A waiter is granted the lock when the holder releases it; its continuation
// then runs on the main thread at the next Pump. A waiter whose token is
// canceled leaves the queue and its task is canceled. A granted lock whose
// task nobody takes is released when the task is dropped.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Engine {

class AsyncLock {
public:
  // Frees the lock when destroyed, or earlier with Release().
  class Releaser {
  public:
    Releaser() = default;
    Releaser(Releaser&& other) noexcept;
    Releaser& operator=(Releaser&& other) noexcept;
    Releaser(const Releaser&) = delete;
    Releaser& operator=(const Releaser&) = delete;
    ~Releaser() { Release(); }

    void Release();
    bool IsHeld() const { return m_Ticket != 0; }
    const std::string& Name() const { return m_Name; }

  private:
    friend class AsyncLock;
    Releaser(std::string name, std::uint64_t ticket) : m_Name(std::move(name)), m_Ticket(ticket) {}

    std::string m_Name;
    std::uint64_t m_Ticket = 0;
  };

  static Task<Releaser> Acquire(std::string name, CancellationToken token = {});
  static bool IsHeld(std::string_view name);
  static std::size_t WaitingCount(std::string_view name);
  // Forgets every lock and cancels every waiter.
  static void ResetForTests();

private:
  static void Release(const std::string& name, std::uint64_t ticket);
  static void CancelWaiter(const std::string& name, std::uint64_t ticket);
};

}  // namespace Engine
