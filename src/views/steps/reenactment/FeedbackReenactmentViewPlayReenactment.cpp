/*
 * Continues from the pose the previews stop at, using the suspect, victim and weapon the view
 * already has. It creates no models, so nothing needs destroying and there is no OnEnd. The
 * threshold from the settings is both the entry point and the start value of each motion step.
 */
#include "views/steps/reenactment/FeedbackReenactmentViewPlayReenactment.h"

#include <memory>

#include "game/utils/AnimationHashes.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/ReenactmentFeedbackSettings.h"
#include "views/steps/reenactment/FeedbackAnimatorPlayMotionTime.h"
#include "views/steps/reenactment/ReenactmentSupport.h"
#include "views/board/reenactment/ReenactmentView.h"
#include "views/board/reenactment/SuspectView.h"
#include "views/board/reenactment/WeaponView.h"

namespace Vesko::Feedback {

using Parameter = AnimationHashes::Parameter;
using Settings::FeedbackAnimationSettings;
using Settings::ReenactmentFeedbackSettings;

// The steps are added here and not in a constructor, because the current suspect and weapon are
// only read when the step starts. With a threshold of 0.4, say, EnterAt sets MotionTime to 0.4 and
// the step drives it from 0.4 to 1, so the figure does not jump back to the start of its motion.
// Without a suspect the victim still plays its part.
void FeedbackReenactmentViewPlayReenactment::OnStart() {
  if (View::ReenactmentView* view = m_ReenactmentView.get()) {
    const auto settings = FeedbackAnimationSettings::GetSettingsOrDefaults<ReenactmentFeedbackSettings>();
    const float threshold = settings->CharacterPreviewMotionThreshold;
    const std::int32_t sitting = AnimationHashes::State::VictimSitting;
    if (View::SuspectView* suspect = view->GetCurrentSuspect()) {
      const std::int32_t motion = view->GetAnimationHashForCurrentWeapon();
      suspect->SetActive(true);
      EnterAt(suspect->GetAnimator(), motion, Parameter::MotionTime, threshold);
      Add(std::make_shared<FeedbackAnimatorPlayMotionTime>(suspect->GetAnimator(), motion, Parameter::MotionTime,
                                                           threshold, 1.0f, settings->SuspectReenactmentDuration,
                                                           settings->SuspectReenactmentEasing));
    }
    view->SetVictimActive(true);
    Engine::IAnimator* victim = view->GetVictimAnimator();
    EnterAt(victim, sitting, Parameter::MotionTime, threshold);
    Add(std::make_shared<FeedbackAnimatorPlayMotionTime>(victim, sitting, Parameter::MotionTime, threshold, 1.0f,
                                                         settings->VictimReenactmentDuration,
                                                         settings->VictimReenactmentEasing));
    if (View::WeaponView* weapon = view->GetCurrentWeapon()) weapon->SetActive(true);
  }
  ParallelFeedback::OnStart();
}

}  // namespace Vesko::Feedback
