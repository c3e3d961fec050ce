#pragma once
// Combinators over tasks. They complete on the thread that completes the last
// (WhenAll) or first (WhenAny) task; continuations on them still run on the
// main thread.

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/async/Task.h"

namespace Engine {

namespace Detail {

struct JoinOutcome {
  std::vector<std::exception_ptr> errors;  // in the order of the tasks
  bool anyCanceled = false;
};

// Calls finish once every state has completed (at once for none).
void JoinTaskStates(std::vector<std::shared_ptr<TaskStateBase>> states,
                    std::function<void(const JoinOutcome&)> finish);

template <class T>
std::vector<std::shared_ptr<TaskStateBase>> StatesOf(const std::vector<Task<T>>& tasks) {
  std::vector<std::shared_ptr<TaskStateBase>> states;
  states.reserve(tasks.size());
  for (const Task<T>& t : tasks) states.push_back(t.GetState());
  return states;
}

template <class R, class OnSuccess>
Task<R> JoinInto(std::vector<std::shared_ptr<TaskStateBase>> states, OnSuccess onSuccess) {
  auto out = std::make_shared<TaskState<R>>();
  JoinTaskStates(std::move(states), [out, onSuccess = std::move(onSuccess)](const JoinOutcome& o) mutable {
    if (!o.errors.empty())
      out->TrySetException(std::make_exception_ptr(AggregateException(o.errors)));
    else if (o.anyCanceled)
      out->TrySetCanceled();
    else
      onSuccess(*out);
  });
  return Task<R>(std::move(out));
}

}  // namespace Detail

// Completes once every task has ended: faulted with an AggregateException
// holding every error if any faulted, else canceled if any was canceled, else
// with the results in order.
template <class T>
  requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  auto states = Detail::StatesOf(tasks);
  return Detail::JoinInto<std::vector<T>>(std::move(states), [tasks](Detail::TaskState<std::vector<T>>& out) {
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const Task<T>& t : tasks) results.push_back(t.TakeResult());
    out.TrySetResult(std::move(results));
  });
}

inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
  return Detail::JoinInto<void>(Detail::StatesOf(tasks), [](Detail::TaskState<void>& out) { out.TrySetResult(); });
}

// Any mix of task types; only the outcome.
template <class... Ts>
  requires(sizeof...(Ts) > 0)
Task<void> WhenAll(const Task<Ts>&... tasks) {
  std::vector<std::shared_ptr<Detail::TaskStateBase>> states{tasks.GetState()...};
  return Detail::JoinInto<void>(std::move(states), [](Detail::TaskState<void>& out) { out.TrySetResult(); });
}

// Completes with the first task to end (whatever its outcome). An empty list
// gives a faulted task.
template <class T>
Task<Task<T>> WhenAny(std::vector<Task<T>> tasks) {
  auto out = std::make_shared<Detail::TaskState<Task<T>>>();
  if (tasks.empty()) {
    out->TrySetException(std::make_exception_ptr(std::invalid_argument("WhenAny needs at least one task")));
    return Task<Task<T>>(std::move(out));
  }
  for (const Task<T>& t : tasks) {
    // Weak both ways: a task that never ends must not keep the others alive.
    std::weak_ptr<Detail::TaskState<Task<T>>> weakOut = out;
    std::weak_ptr<Detail::TaskState<T>> weakTask = t.GetState();
    t.GetState()->OnCompletedInline([weakOut, weakTask] {
      auto o = weakOut.lock();
      auto s = weakTask.lock();
      if (o && s) o->TrySetResult(Task<T>(std::move(s)));
    });
    if (out->IsCompleted()) break;
  }
  return Task<Task<T>>(std::move(out));
}

}  // namespace Engine
