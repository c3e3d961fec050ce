#pragma once
// The base of tasks that end when something else ends them: the task starts
// a presentation (or any other work) in OnStart, and that work calls
// Terminate(), usually through a FeedbackTerminateTask step at the end of a
// presentation sequence. Held by shared pointer, so that such a step can
// hold it weakly: a task already gone is not terminated.

#include <memory>

#include "app/tasks/IAppTask.h"

namespace Vesko {

class TerminatableAppTask : public IAppTask, public std::enable_shared_from_this<TerminatableAppTask> {
public:
  void OnStart() override {}
  void OnUpdate(float /*dt*/) override {}
  void Cancel() override {}
  std::shared_ptr<Feedback::IFeedback> CreateFeedback() override { return nullptr; }
  // Raises EndResults with no sender and no arguments.
  void OnEnd() override { EndResults.Invoke(nullptr, nullptr); }

  void Terminate() { m_Finished = true; }
  bool IsFinished() override { return m_Finished; }

protected:
  bool m_Finished = false;
};

}  // namespace Vesko
