/*
 * Carries the set-up's arguments from the moment a sequence is built to the moment the step
 * starts, when they go to the view in one call. The two constructors differ only in how they
 * settle the target and the everyone flag.
 */
#include "views/match/hand/steps/FeedbackHandViewInstantSteps.h"

namespace Vesko::Feedback {

FeedbackHandViewSetup::FeedbackHandViewSetup(View::PlayerHandView* playerHandView, std::string playerId,
                                             Data::GameCardSet suggestion, CardDispatcher* clickCardInputDispatcher)
    : m_PlayerHandView(playerHandView),
      m_PlayerId(std::move(playerId)),
      m_Suggestion(suggestion),
      m_ClickCardInputDispatcher(clickCardInputDispatcher),
      m_ShowingToEveryone(false) {}

FeedbackHandViewSetup::FeedbackHandViewSetup(View::PlayerHandView* playerHandView, std::string playerId,
                                             std::optional<std::string> targetPlayer, Data::GameCardSet suggestion,
                                             CardDispatcher* clickCardInputDispatcher)
    : m_PlayerHandView(playerHandView),
      m_PlayerId(std::move(playerId)),
      m_TargetPlayer(targetPlayer.value_or("")),
      m_Suggestion(suggestion),
      m_ClickCardInputDispatcher(clickCardInputDispatcher),
      m_ShowingToEveryone(!targetPlayer.has_value()) {}

// The view is held by a Ref and skipped when gone, but the dispatcher is a plain pointer: its
// owner has to keep it alive until this start and for as long as the view uses it.
void FeedbackHandViewSetup::OnStart() {
  if (View::PlayerHandView* view = m_PlayerHandView.get())
    view->FEEDBACK_START_Setup(m_PlayerId, m_TargetPlayer, m_Suggestion, m_ClickCardInputDispatcher,
                               m_ShowingToEveryone);
}

}  // namespace Vesko::Feedback
