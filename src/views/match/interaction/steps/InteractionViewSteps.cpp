// The reply, request and interacting-player steps.

#include <memory>
#include <utility>

#include "presentation/steps/common/FeedbackViewSteps.h"
#include "views/match/interaction/steps/FeedbackPlayerInteractionViewSteps.h"
#include "views/match/interaction/steps/FeedbackReplyViewSteps.h"
#include "views/match/interaction/steps/FeedbackRequestViewSteps.h"

namespace Vesko::Feedback {

// Each step keeps its view and a copy of its arguments, and calls the view only when the feedback
// queue starts the step, or ends it in the case of the sound. Building a step therefore changes
// nothing on the view, and a step whose view has gone by then does nothing. The set-up and reset
// steps reach the view through the base step's pointer and cast it back to its own type; the sound
// and the player picture keep a typed reference instead.
FeedbackSetupReplyView::FeedbackSetupReplyView(View::ReplyView* replyView, std::string activePlayerId,
                                               std::string passivePlayerId, View::EInteractionType interactionType,
                                               Data::GameCardSet reply)
    : FeedbackViewStep(replyView),
      m_ActivePlayerId(std::move(activePlayerId)),
      m_PassivePlayerId(std::move(passivePlayerId)),
      m_InteractionType(interactionType),
      m_Reply(reply) {}

void FeedbackSetupReplyView::OnStart() {
  // A cast of a null pointer gives null, so this one test covers a view that no longer exists as
  // well as one of another type.
  if (auto* view = dynamic_cast<View::ReplyView*>(m_View.get()))
    view->FEEDBACK_SetupView(m_ActivePlayerId, m_PassivePlayerId, m_InteractionType, m_Reply);
}

void FeedbackPlayReplyAudio::OnEnd() {
  if (View::ReplyView* view = m_ReplyView.get()) view->FEEDBACK_PlayReplySound();
}

void FeedbackResetReplyView::OnStart() {
  if (auto* view = dynamic_cast<View::ReplyView*>(m_View.get())) view->FEEDBACK_ResetView();
}

FeedbackSetupRequestView::FeedbackSetupRequestView(View::RequestView* requestView, std::string activePlayerId,
                                                   View::EInteractionType interactionType, Data::GameCardSet request)
    : FeedbackViewStep(requestView),
      m_ActivePlayerId(std::move(activePlayerId)),
      m_InteractionType(interactionType),
      m_Request(request) {}

void FeedbackSetupRequestView::OnStart() {
  if (auto* view = dynamic_cast<View::RequestView*>(m_View.get()))
    view->FEEDBACK_SetupView(m_ActivePlayerId, m_InteractionType, m_Request);
}

void FeedbackResetRequestView::OnStart() {
  if (auto* view = dynamic_cast<View::RequestView*>(m_View.get())) view->FEEDBACK_ResetView();
}

FeedbackPlayerInteractionViewShowPlayer::FeedbackPlayerInteractionViewShowPlayer(
    View::InteractingPlayerView* interactingPlayerView, std::string playerId, View::InteractingPlayerView::EPose pose)
    : m_View(interactingPlayerView), m_PlayerId(std::move(playerId)), m_Pose(pose) {}

void FeedbackPlayerInteractionViewShowPlayer::OnStart() {
  // The child step is added only now, after the set-up, and before the base start below, so the
  // sequence already holds it when it begins.
  if (View::InteractingPlayerView* view = m_View.get()) {
    view->Setup(m_PlayerId, m_Pose);
    Add(std::make_shared<Common::FeedbackViewSetVisible>(view, true));
  }
  // Runs without the view too: the sequence then starts with no steps of its own.
  SequentialFeedback::OnStart();
}

FeedbackPlayerInteractionViewHidePlayer::FeedbackPlayerInteractionViewHidePlayer(
    View::InteractingPlayerView* interactingPlayerView) {
  Add(std::make_shared<Common::FeedbackViewSetVisible>(interactingPlayerView, false));
}

}  // namespace Vesko::Feedback
