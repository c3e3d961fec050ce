#pragma once
// A presentation step that ends a TerminatableAppTask when it starts: put at
// the end of a sequence, it keeps the task (and the task runner behind it)
// waiting until the sequence has played. The task is held weakly; one that
// is gone meanwhile is left alone.

#include <memory>
#include <string>

#include "game/feedback/Feedback.h"

namespace Vesko {

class TerminatableAppTask;

class FeedbackTerminateTask : public Feedback::Feedback {
public:
  explicit FeedbackTerminateTask(const std::shared_ptr<TerminatableAppTask>& task) : m_Task(task) {}

  void OnStart() override;
  std::string ToString() const override;

private:
  std::weak_ptr<TerminatableAppTask> m_Task;
};

}  // namespace Vesko
