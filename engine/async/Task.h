#pragma once
// Tasks: asynchronous results whose continuations always run on the main
// thread (posted to MainThread, so they run during a later Pump).
//
//   Task<std::string> LoadName(std::string path) {
//     auto read = RunOnWorker([path] { return ReadFile(path); });
//     std::string text = co_await read;
//     co_return Trim(text);   // main thread again
//   }
//
// g++ 12 destroys a temporary lambda with captures twice when it sits inside
// a co_await expression: name the task (or the lambda) first, then await it.
//
// A task coroutine starts at once and runs on the calling thread up to its
// first co_await of an unfinished task; after that it runs on the main thread.
// An exception escaping it faults the task (an OperationCanceledException
// cancels it instead). Awaiting a faulted task rethrows its error, a canceled
// one throws TaskCanceledException. Task is a cheap shared handle.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/async/MainThread.h"
#include "engine/async/TaskExceptions.h"
#include "engine/async/TaskState.h"

namespace Engine {

template <class T = void>
class Task;

namespace Detail {

template <class T>
struct TaskPromiseBase {
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

  Task<T> get_return_object() { return Task<T>(state); }
  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { state->TrySetFromCurrentException(); }
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
  void return_value(T value) { this->state->TrySetResult(std::move(value)); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
  void return_void() { state->TrySetResult(); }
};

template <class T>
struct IsTask : std::false_type {};
template <class T>
struct IsTask<Task<T>> : std::true_type {};

}  // namespace Detail

template <class T>
class Task {
public:
  using ValueType = T;
  using promise_type = Detail::TaskPromise<T>;
  using State = Detail::TaskState<T>;

  // A task that was never given work: it reads as faulted, so awaiting it
  // fails at once instead of waiting for ever.
  Task() : m_State(std::make_shared<State>()) {
    m_State->TrySetException(std::make_exception_ptr(std::logic_error("The task was never assigned")));
  }
  explicit Task(std::shared_ptr<State> state) : m_State(std::move(state)) {}

  TaskStatus Status() const { return m_State->Status(); }
  bool IsCompleted() const { return m_State->IsCompleted(); }
  bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
  bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
  bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
  std::exception_ptr Exception() const { return m_State->Exception(); }

  // The value (const T&, or nothing for Task<void>); throws the task's error,
  // TaskCanceledException, or std::logic_error while still pending.
  decltype(auto) Result() const {
    m_State->ThrowIfNotSucceeded();
    if constexpr (std::is_void_v<T>)
      return;
    else
      return static_cast<const T&>(m_State->Value());
  }

  // What an awaiter receives: a copy, or the value itself for move-only types
  // (which therefore have one consumer).
  T TakeResult() const {
    m_State->ThrowIfNotSucceeded();
    if constexpr (std::is_void_v<T>)
      return;
    else if constexpr (std::is_copy_constructible_v<T>)
      return m_State->Value();
    else
      return std::move(m_State->Value());
  }

  // Calls fn(task) on the main thread once this task has completed, whatever
  // the outcome. The returned task ends with fn's result or exception.
  template <class F>
  auto Then(F&& fn) const -> Task<std::invoke_result_t<std::decay_t<F>&, const Task&>> {
    using R = std::invoke_result_t<std::decay_t<F>&, const Task&>;
    auto next = std::make_shared<Detail::TaskState<R>>();
    m_State->OnCompleted([self = *this, next, fn = std::forward<F>(fn)]() mutable {
      try {
        if constexpr (std::is_void_v<R>) {
          fn(self);
          next->TrySetResult();
        } else {
          next->TrySetResult(fn(self));
        }
      } catch (...) {
        next->TrySetFromCurrentException();
      }
    });
    return Task<R>(std::move(next));
  }

  template <class U = T>
    requires(!std::is_void_v<U>)
  static Task FromResult(U value) {
    auto s = std::make_shared<State>();
    s->TrySetResult(std::move(value));
    return Task(std::move(s));
  }
  static Task CompletedTask()
    requires std::is_void_v<T>
  {
    auto s = std::make_shared<State>();
    s->TrySetResult();
    return Task(std::move(s));
  }
  static Task FromException(std::exception_ptr e) {
    auto s = std::make_shared<State>();
    s->TrySetException(std::move(e));
    return Task(std::move(s));
  }
  static Task FromCanceled() {
    auto s = std::make_shared<State>();
    s->TrySetCanceled();
    return Task(std::move(s));
  }

  struct Awaiter {
    std::shared_ptr<State> state;
    bool await_ready() const noexcept { return state->IsCompleted(); }
    void await_suspend(std::coroutine_handle<> h) {
      state->OnCompleted([h] { h.resume(); });
    }
    T await_resume() const { return Task(state).TakeResult(); }
  };
  Awaiter operator co_await() const { return Awaiter{m_State}; }

  const std::shared_ptr<State>& GetState() const { return m_State; }
  friend bool operator==(const Task& a, const Task& b) { return a.m_State == b.m_State; }

private:
  std::shared_ptr<State> m_State;
};

// co_await Yield(): resume during the next Pump of the main thread.
struct YieldAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const {
    MainThread::Post([h] { h.resume(); });
  }
  void await_resume() const noexcept {}
};
inline YieldAwaiter Yield() { return {}; }

}  // namespace Engine
