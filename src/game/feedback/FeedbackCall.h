#pragma once
// A step that runs a call when it starts and is done in that frame: a
// presenter's small piece of work between other steps (switch an object,
// reset a view, count a moment). An empty call does nothing.

#include <functional>
#include <utility>

#include "game/feedback/Feedback.h"

namespace Vesko::Feedback {

class FeedbackCall : public Feedback {
public:
  explicit FeedbackCall(std::function<void()> call) : m_Call(std::move(call)) {}
  void OnStart() override {
    if (m_Call) m_Call();
  }

private:
  std::function<void()> m_Call;
};

}  // namespace Vesko::Feedback
