/*
 * Builds the previews of victim and suspect, and the suspect's fade-out, out of motion-time steps
 * that run side by side. Each step reads its settings at construction but adds its children in its
 * start, when the figure's animator is fetched, and only then starts the parallel base. Appearance
 * and movement are driven separately, through the parameters MotionTimeEffects and MotionTime. If
 * the figure is gone no children are added, yet the base is still started.
 */
#include "views/steps/reenactment/FeedbackReenactmentPreviews.h"

#include "core/logging/M.h"
#include "game/utils/AnimationHashes.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/ReenactmentFeedbackSettings.h"
#include "views/steps/reenactment/FeedbackAnimatorPlayMotionTime.h"
#include "views/steps/reenactment/ReenactmentSupport.h"
#include "views/board/reenactment/ReenactmentView.h"
#include "views/board/reenactment/SuspectView.h"

namespace Vesko::Feedback {

using Settings::FeedbackAnimationSettings;
using Settings::ReenactmentFeedbackSettings;
using State = AnimationHashes::State;
using Parameter = AnimationHashes::Parameter;

FeedbackReenactmentPlayVictimPreview::FeedbackReenactmentPlayVictimPreview(View::ReenactmentView* reenactmentView,
                                                                           std::int32_t stateHash)
    : m_ReenactmentView(reenactmentView),
      m_FeedbackSettings(FeedbackAnimationSettings::GetSettingsOrDefaults<ReenactmentFeedbackSettings>()),
      m_StateHash(stateHash) {
  // The victim is requested while the step is built, so constructing this step already changes the
  // view, even if it is never started.
  if (View::ReenactmentView* view = m_ReenactmentView.get()) view->FEEDBACK_InstantiateVictim();
}

void FeedbackReenactmentPlayVictimPreview::OnStart() {
  if (View::ReenactmentView* view = m_ReenactmentView.get()) {
    view->SetVictimActive(true);
    Engine::IAnimator* animator = view->GetVictimAnimator();
    // Both states are entered at 0 before the children are made; the children below are given the
    // same states and begin at the same value.
    EnterAt(animator, State::SuspectFadeIn, Parameter::MotionTimeEffects, 0.0f);
    EnterAt(animator, m_StateHash, Parameter::MotionTime, 0.0f);
    const ReenactmentFeedbackSettings& s = *m_FeedbackSettings;
    Add(std::make_shared<FeedbackAnimatorPlayMotionTime>(animator, State::SuspectFadeIn, Parameter::MotionTimeEffects,
                                                         0.0f, 1.0f, s.VictimFadeInDuration, s.VictimFadeInEasing));
    // The movement stops at the preview threshold instead of running to 1. With a threshold of
    // 0.4, an eased progress of 0.5 sets 0.2. Its duration is separate from the fade's, so either
    // may finish first.
    Add(std::make_shared<FeedbackAnimatorPlayMotionTime>(animator, m_StateHash, Parameter::MotionTime, 0.0f,
                                                         s.CharacterPreviewMotionThreshold, s.VictimPreviewDuration,
                                                         s.VictimPreviewEasing));
  }
  // Stays outside the check so that the base is started without a view too.
  ParallelFeedback::OnStart();
}

FeedbackReenactmentPlaySuspectPreview::FeedbackReenactmentPlaySuspectPreview(View::SuspectView* suspectView,
                                                                             std::int32_t stateHash, bool fade)
    : m_FeedbackSettings(FeedbackAnimationSettings::GetSettingsOrDefaults<ReenactmentFeedbackSettings>()),
      m_SuspectView(suspectView),
      m_StateHash(stateHash),
      m_Fade(fade) {}

void FeedbackReenactmentPlaySuspectPreview::OnStart() {
  View::SuspectView* suspect = m_SuspectView.get();
  // Handled apart from the normal path because a missing suspect is logged here, while a missing
  // view in the victim's preview passes silently.
  if (!suspect) {
    QztLogger::M::Log(kReenactmentLogChannel, "No suspect to preview: the preview is skipped");
    ParallelFeedback::OnStart();
    return;
  }
  suspect->SetActive(true);
  Engine::IAnimator* animator = suspect->GetAnimator();
  const ReenactmentFeedbackSettings& s = *m_FeedbackSettings;
  // Without the fade this step leaves MotionTimeEffects untouched, so the figure keeps whatever
  // effect value it had.
  if (m_Fade) {
    EnterAt(animator, State::SuspectFadeIn, Parameter::MotionTimeEffects, 0.0f);
    Add(std::make_shared<FeedbackAnimatorPlayMotionTime>(animator, State::SuspectFadeIn, Parameter::MotionTimeEffects,
                                                         0.0f, 1.0f, s.SuspectFadeInDuration, s.SuspectFadeInEasing));
  }
  EnterAt(animator, m_StateHash, Parameter::MotionTime, 0.0f);
  // Added with or without the fade, so a step that has a suspect always gets this child.
  Add(std::make_shared<FeedbackAnimatorPlayMotionTime>(animator, m_StateHash, Parameter::MotionTime, 0.0f,
                                                       s.CharacterPreviewMotionThreshold, s.SuspectPreviewDuration,
                                                       s.SuspectPreviewEasing));
  ParallelFeedback::OnStart();
}

FeedbackReenactmentFadeOutSuspect::FeedbackReenactmentFadeOutSuspect(View::SuspectView* suspectView)
    : m_FeedbackSettings(FeedbackAnimationSettings::GetSettingsOrDefaults<ReenactmentFeedbackSettings>()),
      m_SuspectView(suspectView) {}

void FeedbackReenactmentFadeOutSuspect::OnStart() {
  if (View::SuspectView* suspect = m_SuspectView.get()) {
    // Fading out uses the fade-in state run backwards, from 1 to 0, with its own duration and
    // easing: an eased progress of 0.25 sets 0.75.
    Add(std::make_shared<FeedbackAnimatorPlayMotionTime>(suspect->GetAnimator(), State::SuspectFadeIn,
                                                         Parameter::MotionTimeEffects, 1.0f, 0.0f,
                                                         m_FeedbackSettings->SuspectFadeOutDuration,
                                                         m_FeedbackSettings->SuspectFadeOutEasing));
  }
  ParallelFeedback::OnStart();
}

void FeedbackReenactmentFadeOutSuspect::OnEnd() {
  // The base ends first, while the suspect is still active; switching it off comes last.
  ParallelFeedback::OnEnd();
  // Looked up again because the suspect may have gone since the start.
  if (View::SuspectView* suspect = m_SuspectView.get()) suspect->SetActive(false);
}

}  // namespace Vesko::Feedback
