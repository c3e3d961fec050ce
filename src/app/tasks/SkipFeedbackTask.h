#pragma once
// Plays a presentation step instantly: its start, then at once its end.
// Work the step starts (a scene unload) goes on without being awaited.

#include <memory>

#include "app/tasks/AppTask.h"
#include "game/feedback/IFeedback.h"

namespace Vesko {

class SkipFeedbackTask : public AppTask {
public:
  explicit SkipFeedbackTask(Feedback::FeedbackPtr feedback) : m_Feedback(std::move(feedback)) {}
  void OnStart() override {
    if (!m_Feedback) return;
    m_Feedback->OnStart();
    m_Feedback->OnEnd();
  }
  const Feedback::FeedbackPtr& GetFeedback() const { return m_Feedback; }

private:
  Feedback::FeedbackPtr m_Feedback;
};

}  // namespace Vesko
