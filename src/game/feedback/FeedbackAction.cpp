/*
 * Runs one action's presentation as a child step between two optional notifications. OnStart
 * creates the child, OnUpdate forwards to it, and OnEnd ends it before notifying. Without a child
 * the step is finished at once.
 */
#include "game/feedback/FeedbackAction.h"

#include <utility>

#include "game/actions/BaseAction.h"

namespace Vesko::Feedback {

FeedbackAction::FeedbackAction(Logic::GameContext& gameContext, std::shared_ptr<Action::BaseAction> action, bool skip,
                               FeedbackActionDelegate onNotifyStarted, FeedbackActionDelegate onNotifyEnded)
    : m_GameContext(&gameContext),
      m_Action(std::move(action)),
      m_Skip(skip),
      m_OnFeedbackStarted(std::move(onNotifyStarted)),
      m_OnFeedbackEnded(std::move(onNotifyEnded)) {}

void FeedbackAction::OnStart() {
  // Called before CreateFeedback, so the presentation is built from the match as this delegate
  // leaves it.
  if (m_OnFeedbackStarted) m_OnFeedbackStarted(m_Action);
  m_Feedback = m_Action ? m_Action->CreateFeedback(*m_GameContext) : nullptr;
  if (!m_Feedback) return;
  m_Feedback->OnStart();
  if (m_Skip && m_Feedback) {
    // Started and ended without an update: the presentation lands on its end state.
    auto feedback = std::exchange(m_Feedback, nullptr);
    // The member is already null, so the later OnEnd does not end the child again.
    feedback->OnEnd();
  }
}

void FeedbackAction::OnUpdate() {
  if (m_Feedback) m_Feedback->OnUpdate();
}

void FeedbackAction::OnEnd() {
  if (m_Feedback) {
    auto feedback = std::exchange(m_Feedback, nullptr);
    feedback->OnEnd();
  }
  if (m_OnFeedbackEnded) m_OnFeedbackEnded(m_Action);
}

bool FeedbackAction::IsFinished() {
  if (m_Skip) return true;
  return !m_Feedback || m_Feedback->IsFinished();
}

std::string FeedbackAction::ToString() const {
  std::string text = FeedbackTypeName(*this);
  if (m_Action) text += " " + m_Action->ToString();
  return text;
}

}  // namespace Vesko::Feedback
