/*
 * Races a timer against a cancellation callback over one shared task state; the first to complete
 * it decides the result.
 */
#include "engine/async/Delay.h"

#include <atomic>
#include <memory>

#include "engine/async/TaskTimers.h"

namespace Engine {

namespace {

struct DelayOperation {
  std::shared_ptr<Detail::TaskState<void>> state = std::make_shared<Detail::TaskState<void>>();
  CancellationRegistration registration;
  std::atomic<TaskTimers::Id> timer{0};
};

}  // namespace

Task<void> Delay(double seconds, CancellationToken token) {
  if (token.IsCancellationRequested()) return Task<void>::FromCanceled();
  auto op = std::make_shared<DelayOperation>();
  Task<void> task(op->state);
  // Weak, because the operation owns the registration and must not be owned by its callback in
  // turn.
  std::weak_ptr<DelayOperation> weak = op;
  op->registration = token.Register([weak] {
    auto self = weak.lock();
    if (!self) return;
    if (self->state->TrySetCanceled())
      if (TaskTimers::Id id = self->timer.load()) TaskTimers::Cancel(id);
  });
  // True if the token was canceled after the first check; no timer is needed then.
  if (task.IsCompleted()) return task;
  // The timer's strong reference keeps the operation, and so its registration, alive while the
  // delay runs.
  op->timer = TaskTimers::Schedule(seconds, [op] {
    op->state->TrySetResult();
    op->registration.Dispose();
  });
  // Canceled while the timer was being set up: the callback could not stop it.
  if (task.IsCompleted()) TaskTimers::Cancel(op->timer.load());
  return task;
}

}  // namespace Engine
