#pragma once
// Carries a request for presentation (an executed action, or a view
// instruction) to the views. Every handler may return a step; Dispatch
// gathers the non-null ones, in subscription order, into a new parallel step
// that is never null and is finished at once when it is empty. Raised only by
// the dispatch steps (FeedbackDispatchEvent), which then play what it gives.

#include <memory>

#include "game/events/DispatcherBase.h"
#include "game/events/EventHandler.h"
#include "game/feedback/ParallelFeedback.h"

namespace Vesko::Events::Feedback {

template <typename... Args>
class FeedbackEventDispatcher
    : public DispatcherBase<EventHandler<::Vesko::Feedback::FeedbackPtr, Args...>> {
  static_assert(sizeof...(Args) <= 4, "feedback dispatchers carry at most four payloads");

public:
  using FeedbackGameEventHandler = EventHandler<::Vesko::Feedback::FeedbackPtr, Args...>;
  using Handler = FeedbackGameEventHandler;

  // A handler's error ends the dispatch and the partly filled step is dropped.
  std::shared_ptr<::Vesko::Feedback::ParallelFeedback> Dispatch(const Args&... args) {
    auto result = std::make_shared<::Vesko::Feedback::ParallelFeedback>();
    this->m_Subscribers.Walk([&](const Handler& handler) {
      if (auto feedback = handler(args...)) result->Add(std::move(feedback));
    });
    return result;
  }
};

}  // namespace Vesko::Events::Feedback
