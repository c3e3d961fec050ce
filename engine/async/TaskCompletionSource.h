#pragma once
// The producer side of a Task, for work that is not a coroutine (callbacks,
// worker threads). Thread-safe. Set* throw std::logic_error when the task has
// already completed; TrySet* report it instead. Copies share one task; when
// the last copy goes away without completing it, the task is canceled, so an
// abandoned operation never leaves its awaiters waiting for ever.

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/async/Task.h"

namespace Engine {

template <class T = void>
class TaskCompletionSource {
public:
  TaskCompletionSource() : m_Owner(std::make_shared<Owner>()) {}
  // Copies only: a moved-from source would have no task.
  TaskCompletionSource(const TaskCompletionSource&) = default;
  TaskCompletionSource& operator=(const TaskCompletionSource&) = default;

  Task<T> GetTask() const { return Task<T>(m_Owner->state); }

  template <class U = T>
    requires(!std::is_void_v<U>)
  bool TrySetResult(U value) {
    return m_Owner->state->TrySetResult(std::move(value));
  }
  bool TrySetResult()
    requires std::is_void_v<T>
  {
    return m_Owner->state->TrySetResult();
  }
  bool TrySetException(std::exception_ptr e) { return m_Owner->state->TrySetException(std::move(e)); }
  bool TrySetCanceled() { return m_Owner->state->TrySetCanceled(); }

  template <class U = T>
    requires(!std::is_void_v<U>)
  void SetResult(U value) {
    Check(TrySetResult(std::move(value)));
  }
  void SetResult()
    requires std::is_void_v<T>
  {
    Check(TrySetResult());
  }
  void SetException(std::exception_ptr e) { Check(TrySetException(std::move(e))); }
  void SetCanceled() { Check(TrySetCanceled()); }

private:
  struct Owner {
    std::shared_ptr<Detail::TaskState<T>> state = std::make_shared<Detail::TaskState<T>>();
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { state->TrySetCanceled(); }
  };
  static void Check(bool done) {
    if (!done) throw std::logic_error("The task was already completed");
  }

  std::shared_ptr<Owner> m_Owner;
};

}  // namespace Engine
