/*
 * Takes a task from pending to one final outcome and dispatches its continuations. A completer
 * claims the state with BeginCompletion, stores its result or error, then publishes the status
 * through EndCompletion, which releases the continuations queued so far. Later registrations find
 * the status set and are dispatched at once by Add.
 */
#include "engine/async/TaskState.h"

#include <stdexcept>

#include "engine/async/MainThread.h"
#include "engine/async/TaskExceptions.h"

namespace Engine::Detail {

std::exception_ptr TaskStateBase::Exception() const {
  switch (Status()) {
    case TaskStatus::Faulted:
      return m_Exception;
    case TaskStatus::Canceled:
      return std::make_exception_ptr(TaskCanceledException());
    default:
      return nullptr;
  }
}

void TaskStateBase::ThrowIfNotSucceeded() const {
  switch (Status()) {
    case TaskStatus::Pending:
      throw std::logic_error("The result of a task was read before the task completed");
    case TaskStatus::Faulted:
      std::rethrow_exception(m_Exception);
    case TaskStatus::Canceled:
      throw TaskCanceledException();
    case TaskStatus::RanToCompletion:
      return;
  }
}

void TaskStateBase::OnCompleted(std::function<void()> fn) { Add({std::move(fn), false}); }

void TaskStateBase::OnCompletedInline(std::function<void()> fn) { Add({std::move(fn), true}); }

void TaskStateBase::Add(Continuation c) {
  if (!c.fn) return;
  {
    std::lock_guard lock(m_Mutex);
    // Checked under the lock that EndCompletion holds while it sets the status and takes the list,
    // so a continuation is either queued in time or dispatched below, never lost.
    if (Status() == TaskStatus::Pending) {
      m_Continuations.push_back(std::move(c));
      return;
    }
  }
  if (c.runInline)
    c.fn();
  else
    MainThread::Post(std::move(c.fn));
}

bool TaskStateBase::BeginCompletion() {
  std::lock_guard lock(m_Mutex);
  if (m_Completing) return false;
  m_Completing = true;
  return true;
}

void TaskStateBase::EndCompletion(TaskStatus status) {
  std::vector<Continuation> continuations;
  {
    std::lock_guard lock(m_Mutex);
    m_Status.store(status, std::memory_order_release);
    continuations.swap(m_Continuations);
  }
  // Dispatched after unlocking, since an inline continuation may register another on this state
  // and the mutex is not recursive.
  for (Continuation& c : continuations) {
    if (c.runInline)
      c.fn();
    else
      MainThread::Post(std::move(c.fn));
  }
}

void TaskStateBase::EndCompletionFaulted(std::exception_ptr e) {
  // Written before EndCompletion's release store, so a reader that sees Faulted also sees the
  // exception without locking.
  m_Exception = e ? std::move(e) : std::make_exception_ptr(std::runtime_error("Task faulted without an error"));
  EndCompletion(TaskStatus::Faulted);
}

bool TaskStateBase::TrySetException(std::exception_ptr e) {
  if (!BeginCompletion()) return false;
  EndCompletionFaulted(std::move(e));
  return true;
}

bool TaskStateBase::TrySetCanceled() {
  if (!BeginCompletion()) return false;
  EndCompletion(TaskStatus::Canceled);
  return true;
}

bool TaskStateBase::TrySetFromCurrentException() {
  try {
    // Rethrows the exception being handled; with none active this would call std::terminate.
    throw;
  } catch (const OperationCanceledException&) {
    return TrySetCanceled();
  } catch (...) {
    return TrySetException(std::current_exception());
  }
}

}  // namespace Engine::Detail
