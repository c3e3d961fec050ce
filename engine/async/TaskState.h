#pragma once
// The shared state behind a Task and its completion source. Completion may
// come from any thread; continuations registered with OnCompleted always run
// on the main thread (posted to MainThread), inline ones run on the completing
// thread and are kept for combinators that run no user code.

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Engine {

enum class TaskStatus { Pending, RanToCompletion, Faulted, Canceled };

namespace Detail {

class TaskStateBase {
public:
  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;
  virtual ~TaskStateBase() = default;

  TaskStatus Status() const { return m_Status.load(std::memory_order_acquire); }
  bool IsCompleted() const { return Status() != TaskStatus::Pending; }
  // The error of a faulted task, a TaskCanceledException for a canceled one,
  // null otherwise.
  std::exception_ptr Exception() const;
  // Throws the error (or TaskCanceledException); std::logic_error while pending.
  void ThrowIfNotSucceeded() const;

  void OnCompleted(std::function<void()> fn);
  void OnCompletedInline(std::function<void()> fn);

  bool TrySetException(std::exception_ptr e);
  bool TrySetCanceled();
  // For catch blocks: an OperationCanceledException cancels, anything else faults.
  bool TrySetFromCurrentException();

protected:
  // Exactly one caller wins the right to complete; it then writes the result
  // and calls EndCompletion.
  bool BeginCompletion();
  void EndCompletion(TaskStatus status);
  void EndCompletionFaulted(std::exception_ptr e);

private:
  struct Continuation {
    std::function<void()> fn;
    bool runInline = false;
  };
  void Add(Continuation c);

  std::mutex m_Mutex;
  std::atomic<TaskStatus> m_Status{TaskStatus::Pending};
  bool m_Completing = false;
  std::exception_ptr m_Exception;
  std::vector<Continuation> m_Continuations;
};

template <class T>
class TaskState : public TaskStateBase {
public:
  template <class... A>
  bool TrySetResult(A&&... args) {
    if (!BeginCompletion()) return false;
    try {
      m_Result.emplace(std::forward<A>(args)...);
    } catch (...) {
      EndCompletionFaulted(std::current_exception());
      return true;
    }
    EndCompletion(TaskStatus::RanToCompletion);
    return true;
  }
  // Only after a successful completion.
  T& Value() { return *m_Result; }

private:
  std::optional<T> m_Result;
};

template <>
class TaskState<void> : public TaskStateBase {
public:
  bool TrySetResult() {
    if (!BeginCompletion()) return false;
    EndCompletion(TaskStatus::RanToCompletion);
    return true;
  }
};

}  // namespace Detail
}  // namespace Engine
