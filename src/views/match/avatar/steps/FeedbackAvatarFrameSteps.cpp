/*
 * Applies changes to one avatar frame as steps of the feedback queue. The simple steps make a
 * single call on the view, some when they start and some when they end, so their place in a
 * sequence decides when the change is seen. The active-player step instead works out its two end
 * positions when it is built and moves the content between them on each update. Every step asks
 * its weak reference for the view at the moment of use.
 */
#include "views/match/avatar/steps/FeedbackAvatarFrameSteps.h"

#include <algorithm>

#include "engine/runtime/Time.h"
#include "game/feedback/FeedbackUtils.h"
#include "presentation/settings/AvatarFrameFeedbackSettings.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "views/match/avatar/AvatarFrameView.h"

namespace Vesko::Feedback {

void FeedbackAvatarFrameViewShowReply::OnStart() {
  if (View::AvatarFrameView* view = m_AvatarFrameView.get()) view->FEEDBACK_ShowReply(m_Reply);
}

void FeedbackAvatarFrameViewHideReply::OnStart() {
  if (View::AvatarFrameView* view = m_AvatarFrameView.get()) view->FEEDBACK_HideReply();
}

void FeedbackAvatarFrameViewSetKeyQuestionValue::OnStart() {
  if (View::AvatarFrameView* view = m_AvatarFrameView.get()) view->FEEDBACK_SetKeyQuestionValue(m_Value);
}

void FeedbackAvatarFrameViewSetKeyQuestionTokenVisibility::OnStart() {
  if (View::AvatarFrameView* view = m_AvatarFrameView.get()) view->FEEDBACK_SetKeyQuestionSetVisible(m_State);
}

void FeedbackAvatarFrameViewSetPlayerOut::OnStart() {
  if (View::AvatarFrameView* view = m_AvatarFrameView.get()) view->FEEDBACK_SetPlayerOut();
}

void FeedbackUpdateCrossPlayIndicator::OnEnd() {
  if (View::AvatarFrameView* view = m_AvatarFrameView.get()) view->UpdateCrossPlayIndicator();
}

void FeedbackShowViriCardChosenLocationOnAvatarFrame::OnEnd() {
  if (View::AvatarFrameView* view = m_AvatarFrameView.get())
    view->Feedback_ShowViriCardChosenLocation(m_ChosenLocation);
}

void FeedbackHideViriCardChosenLocationOnAvatarFrame::OnEnd() {
  if (View::AvatarFrameView* view = m_AvatarFrameView.get()) view->Feedback_HideViriCardChosenLocation();
}

FeedbackAvatarFrameViewSetActivePlayer::FeedbackAvatarFrameViewSetActivePlayer(View::AvatarFrameView* avatarFrameView,
                                                                               bool activePlayer)
    : m_AvatarFrameView(avatarFrameView) {
  // Settings are read while the step is built, so a later change to them does not affect a step
  // already queued.
  const auto settings =
      Settings::FeedbackAnimationSettings::GetSettingsOrDefaults<Settings::AvatarFrameFeedbackSettings>();
  const float offset = settings->ActiveStateContentOffset;
  if (activePlayer) {
    m_From = {0.0f, 0.0f};
    m_To = {0.0f, -offset};
  } else {
    // One unit below the rest position an activation starts from.
    m_From = {0.0f, -offset};
    m_To = {0.0f, -1.0f};
  }
  m_Duration = settings->StateChangeDuration;
}

// Elapsed time and the finished flag are not reset here, so one instance plays its slide once.
void FeedbackAvatarFrameViewSetActivePlayer::OnStart() {
  if (View::AvatarFrameView* view = m_AvatarFrameView.get()) view->FEEDBACK_SetContentAnchoredPosition(m_From);
}

void FeedbackAvatarFrameViewSetActivePlayer::OnUpdate() {
  if (m_Finished) return;
  // A duration of zero or less counts as complete, which avoids the division and finishes on the
  // first update.
  const float t = m_Duration > 0.0f ? std::clamp(m_Elapsed / m_Duration, 0.0f, 1.0f) : 1.0f;
  const float k = std::clamp(FeedbackUtils::GetEasingFunction(EEasing::EaseOut)(t), 0.0f, 1.0f);
  // With an offset of 20, an activation at k = 0.5 puts the content at y = -10.
  if (View::AvatarFrameView* view = m_AvatarFrameView.get())
    view->FEEDBACK_SetContentAnchoredPosition({m_From.x + (m_To.x - m_From.x) * k, m_From.y + (m_To.y - m_From.y) * k});
  // Time is added after drawing, so the first update shows t = 0. With a duration of 0.5 and
  // frames of 0.25 the updates show t = 0, 0.5 and 1, and the third one finishes.
  if (t >= 1.0f)
    m_Finished = true;
  else
    m_Elapsed += Engine::Time::deltaTime();
}

void FeedbackAvatarFrameViewSetActivePlayer::OnEnd() {
  // Also covers a step ended early: the content jumps to its end position and later updates do
  // nothing.
  m_Finished = true;
  if (View::AvatarFrameView* view = m_AvatarFrameView.get()) view->FEEDBACK_SetContentAnchoredPosition(m_To);
}

}  // namespace Vesko::Feedback
