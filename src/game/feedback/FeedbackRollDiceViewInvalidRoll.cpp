#include "game/feedback/FeedbackRollDiceViewInvalidRoll.h"

#include "game/host/IGameView.h"
#include "game/logic/GameContext.h"

namespace Vesko::Feedback {

FeedbackRollDiceViewInvalidRoll::FeedbackRollDiceViewInvalidRoll(Logic::GameContext& context, std::string playerId)
    : m_Context(&context), m_PlayerId(std::move(playerId)) {}

void FeedbackRollDiceViewInvalidRoll::OnStart() {
  m_Started = true;
  if (View::IGameView* view = m_Context->GetGameView()) view->ShowInvalidDiceRoll(m_PlayerId);
}

std::string FeedbackRollDiceViewInvalidRoll::ToString() const {
  return "FeedbackRollDiceViewInvalidRoll(" + m_PlayerId + ")";
}

}  // namespace Vesko::Feedback
