/*
 * Fills its own sequence while it is being constructed, so the view is asked for its steps before
 * this step ever starts.
 */
#include "game/feedback/FeedbackRollDiceViewInvalidRoll.h"

#include "game/host/IGameView.h"
#include "game/logic/GameContext.h"

namespace Vesko::Feedback {

FeedbackRollDiceViewInvalidRoll::FeedbackRollDiceViewInvalidRoll(Logic::GameContext& context, std::string playerId)
    : m_PlayerId(std::move(playerId)) {
  if (View::IGameView* view = context.GetGameView()) {
    // The null check has to come before Add, which raises NullFeedbackError for a null step.
    if (FeedbackPtr steps = view->ShowInvalidDiceRoll(m_PlayerId)) Add(std::move(steps));
  }
}

std::string FeedbackRollDiceViewInvalidRoll::ToString() const {
  return "FeedbackRollDiceViewInvalidRoll(" + m_PlayerId + ")";
}

}  // namespace Vesko::Feedback
