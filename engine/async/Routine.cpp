/*
 * Links an awaited routine to its parent: the child gets the parent's record and continuation
 * before it is entered, and its stored exception is rethrown in the parent.
 */
#include "engine/async/Routine.h"

namespace Engine::Detail {

std::coroutine_handle<> NestedRoutineAwaiter::await_suspend(std::coroutine_handle<> parent) {
  Routine::promise_type& child = m_Child.GetHandle().promise();
  child.record = m_Record;
  child.continuation = parent;
  return EnterNestedRoutine(m_Record, parent, m_Child.GetHandle());
}

void NestedRoutineAwaiter::await_resume() {
  if (!m_Child.IsValid()) return;
  if (std::exception_ptr e = m_Child.GetHandle().promise().exception) std::rethrow_exception(e);
}

}  // namespace Engine::Detail
