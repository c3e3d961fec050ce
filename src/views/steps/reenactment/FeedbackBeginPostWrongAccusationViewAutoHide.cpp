/*
 * Asks the notice to begin closing itself when the step ends, unless a saved game is being
 * replayed.
 */
#include "views/steps/reenactment/FeedbackBeginPostWrongAccusationViewAutoHide.h"

#include "core/logging/M.h"
#include "views/steps/board/BoardStepSupport.h"
#include "views/match/IPostWrongAccusationView.h"

namespace Vesko::Feedback {

void FeedbackBeginPostWrongAccusationViewAutoHide::OnEnd() {
  Feedback::OnEnd();
  // Tested before the view, so a replay without a notice logs no error.
  if (IsReplayingSavedGame(m_GameContext)) return;
  if (m_PostWrongAccusationPopup == nullptr) {
    QztLogger::M::LogError(kLogChannel, "No post-wrong-accusation view to close");
    return;
  }
  m_PostWrongAccusationPopup->FEEDBACK_BeginAutoClose();
}

}  // namespace Vesko::Feedback
