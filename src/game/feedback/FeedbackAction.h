#pragma once
// Presents one executed action. The action's presentation is built only
// when this step starts, so it shows the match as it is at that moment and
// not as it was when the action was queued. With skip set the presentation
// is started and ended at once, landing on its end state.

#include <functional>
#include <memory>

#include "game/feedback/Feedback.h"

namespace Vesko::Action {
class BaseAction;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Feedback {

class FeedbackAction : public Feedback {
public:
  // Told the action whose presentation starts or ends; either may be empty.
  using FeedbackActionDelegate = std::function<void(const std::shared_ptr<Action::BaseAction>& action)>;

  FeedbackAction(Logic::GameContext& gameContext, std::shared_ptr<Action::BaseAction> action, bool skip,
                 FeedbackActionDelegate onNotifyStarted = {}, FeedbackActionDelegate onNotifyEnded = {});

  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override;

  std::string ToString() const override;
  // The action's presentation while it runs.
  const IFeedback* RunningChild() const override { return m_Feedback.get(); }

  const std::shared_ptr<Action::BaseAction>& GetAction() const { return m_Action; }
  bool Skip() const { return m_Skip; }

private:
  Logic::GameContext* m_GameContext;
  std::shared_ptr<Action::BaseAction> m_Action;
  // The presentation while it runs; null before the start and after the end.
  FeedbackPtr m_Feedback;
  bool m_Skip;
  FeedbackActionDelegate m_OnFeedbackStarted;
  FeedbackActionDelegate m_OnFeedbackEnded;
};

}  // namespace Vesko::Feedback
