#pragma once
// Raises a presentation event when it starts and plays, as its only child,
// the parallel step the subscribed presenters return; it is finished when
// that is, at once when no presenter returned a step. The payloads are taken
// when the step is built: values are copied, objects (pointers) shared, so a
// presenter sees an object in the state it has when the step starts.
//
//   seq->Add(MakeFeedbackDispatchEvent(registry.ViewFeedbackDispatchers.ShowRollDiceViewDispatcher, playerId));

#include <memory>
#include <tuple>
#include <utility>

#include "game/events/FeedbackEventDispatcher.h"
#include "game/feedback/IFeedback.h"

namespace Vesko::Feedback {

template <typename... Args>
class FeedbackDispatchEvent : public IFeedback {
public:
  using Dispatcher = Events::Feedback::FeedbackEventDispatcher<Args...>;

  explicit FeedbackDispatchEvent(Dispatcher& dispatcher, Args... params)
      : m_Dispatcher(&dispatcher), m_Params(std::move(params)...) {}

  // Handlers that subscribe after this moment are not called by this step.
  void OnStart() override {
    m_Feedback = std::apply([this](const Args&... args) { return m_Dispatcher->Dispatch(args...); }, m_Params);
    if (m_Feedback) m_Feedback->OnStart();
  }
  void OnUpdate() override {
    if (m_Feedback) m_Feedback->OnUpdate();
  }
  void OnEnd() override {
    if (!m_Feedback) return;
    auto feedback = std::move(m_Feedback);
    m_Feedback = nullptr;
    feedback->OnEnd();
  }
  bool IsFinished() override { return !m_Feedback || m_Feedback->IsFinished(); }
  const IFeedback* RunningChild() const override { return m_Feedback.get(); }

  Dispatcher& GetDispatcher() const { return *m_Dispatcher; }
  const std::tuple<Args...>& Params() const { return m_Params; }

private:
  Dispatcher* m_Dispatcher;
  std::tuple<Args...> m_Params;
  FeedbackPtr m_Feedback;
};

// The step for a dispatcher with the payloads converted to its types.
template <typename... Args, typename... Params>
std::shared_ptr<FeedbackDispatchEvent<Args...>> MakeFeedbackDispatchEvent(
    Events::Feedback::FeedbackEventDispatcher<Args...>& dispatcher, Params&&... params) {
  static_assert(sizeof...(Args) == sizeof...(Params), "one value per payload of the dispatcher");
  return std::make_shared<FeedbackDispatchEvent<Args...>>(dispatcher, Args(std::forward<Params>(params))...);
}

}  // namespace Vesko::Feedback
