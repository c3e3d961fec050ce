/*
 * Terminates the watched task from within a presentation sequence; lock() keeps that task alive
 * for the length of the call.
 */
#include "app/tasks/FeedbackTerminateTask.h"

#include "app/tasks/TerminatableAppTask.h"

namespace Vesko {

void FeedbackTerminateTask::OnStart() {
  if (std::shared_ptr<TerminatableAppTask> task = m_Task.lock()) task->Terminate();
}

std::string FeedbackTerminateTask::ToString() const {
  std::shared_ptr<TerminatableAppTask> task = m_Task.lock();
  return "FeedbackTerminateTask(" + (task ? task->ToString() : std::string("gone")) + ")";
}

}  // namespace Vesko
