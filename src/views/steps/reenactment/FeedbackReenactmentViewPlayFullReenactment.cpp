/*
 * Splits its work between construction and start. The constructor makes the models, notes the ones
 * they replace and adds the animation steps, since those need the new figures' animators; OnStart
 * then shows the figures, puts them at the beginning of their states and hands them to the view.
 * OnEnd destroys the noted models. Everything is held through Refs and fetched again in each
 * phase, because a model may be gone by then.
 */
#include "views/steps/reenactment/FeedbackReenactmentViewPlayFullReenactment.h"

#include "game/utils/AnimationHashes.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/ReenactmentFeedbackSettings.h"
#include "views/steps/reenactment/FeedbackAnimatorPlayMotionTime.h"
#include "views/steps/reenactment/FeedbackReenactmentFadeWeapon.h"
#include "views/steps/reenactment/ReenactmentSupport.h"
#include "views/board/reenactment/ReenactmentView.h"
#include "views/board/reenactment/SuspectView.h"
#include "views/board/reenactment/WeaponView.h"

namespace Vesko::Feedback {

using Parameter = AnimationHashes::Parameter;
using State = AnimationHashes::State;
using Settings::FeedbackAnimationSettings;
using Settings::ReenactmentFeedbackSettings;

// A null view leaves the step without models or children, and OnStart then only runs the base
// start. The old scene objects must be noted here, before OnStart makes the new models the view's
// current ones.
FeedbackReenactmentViewPlayFullReenactment::FeedbackReenactmentViewPlayFullReenactment(
    View::ReenactmentView* reenactmentView, const std::string& suspectId, const std::string& weaponId,
    std::shared_ptr<Engine::Texture2D> matcapToApply)
    : m_ReenactmentView(reenactmentView) {
  View::ReenactmentView* view = reenactmentView;
  if (!view) return;
  View::SuspectView* currentSuspect = view->GetCurrentSuspect();
  View::WeaponView* currentWeapon = view->GetCurrentWeapon();
  m_CurrentSuspectScenode = currentSuspect ? currentSuspect->GetSceneObject() : nullptr;
  m_CurrentWeaponScenode = currentWeapon ? currentWeapon->GetSceneObject() : nullptr;
  view->FEEDBACK_InstantiateVictim();
  View::SuspectView* suspect = view->FEEDBACK_InstantiateSuspect(suspectId);
  // The suspect has to exist first, as the weapon is made for its hand; without a suspect the hand
  // is null.
  View::WeaponView* weapon = view->FEEDBACK_InstantiateWeapon(weaponId, suspect ? suspect->WeaponLocator() : nullptr);
  m_NextSuspect = suspect;
  m_NextWeapon = weapon;
  // Kept as a member because OnStart enters the same state that the motion step below plays.
  m_StateHash = view->GetAnimationHashForWeaponId(weaponId);
  if (suspect) suspect->FEEDBACK_SetMatCap(matcapToApply);
  if (weapon) weapon->FEEDBACK_SetMatCap(matcapToApply);

  const auto settings = FeedbackAnimationSettings::GetSettingsOrDefaults<ReenactmentFeedbackSettings>();
  Engine::IAnimator* suspectAnimator = suspect ? suspect->GetAnimator() : nullptr;
  // Fetched after the victim is made anew, so that the steps drive the new figure and not an
  // earlier one.
  Engine::IAnimator* victimAnimator = view->GetVictimAnimator();
  // Each figure gets two steps that run side by side: a linear fade on MotionTimeEffects and an
  // eased motion on MotionTime. Separate parameters let them have different durations without
  // disturbing each other. The victim's fade uses the SuspectFadeIn state too.
  Add(std::make_shared<FeedbackAnimatorPlayMotionTime>(suspectAnimator, State::SuspectFadeIn,
                                                       Parameter::MotionTimeEffects, 0.0f, 1.0f,
                                                       settings->FullReenactmentSuspectFadeInDuration, EEasing::None));
  Add(std::make_shared<FeedbackAnimatorPlayMotionTime>(suspectAnimator, m_StateHash, Parameter::MotionTime, 0.0f, 1.0f,
                                                       settings->FullReenactmentDuration,
                                                       settings->FullReenactmentEasing));
  Add(std::make_shared<FeedbackAnimatorPlayMotionTime>(victimAnimator, State::SuspectFadeIn,
                                                       Parameter::MotionTimeEffects, 0.0f, 1.0f,
                                                       settings->FullReenactmentVictimFadeInDuration, EEasing::None));
  Add(std::make_shared<FeedbackAnimatorPlayMotionTime>(victimAnimator, State::VictimSitting, Parameter::MotionTime,
                                                       0.0f, 1.0f, settings->FullReenactmentDuration,
                                                       settings->FullReenactmentEasing));
  Add(std::make_shared<FeedbackReenactmentFadeWeapon>(weapon, settings->WeaponFadeInStart, 1.0f));
}

void FeedbackReenactmentViewPlayFullReenactment::OnStart() {
  View::ReenactmentView* view = m_ReenactmentView.get();
  View::SuspectView* suspect = m_NextSuspect.get();
  View::WeaponView* weapon = m_NextWeapon.get();
  if (view) {
    // Both states are entered at 0 in the same call that shows the suspect, so it starts at the
    // beginning of its fade and motion.
    if (suspect) {
      suspect->SetActive(true);
      EnterAt(suspect->GetAnimator(), State::SuspectFadeIn, Parameter::MotionTimeEffects, 0.0f);
      EnterAt(suspect->GetAnimator(), m_StateHash, Parameter::MotionTime, 0.0f);
    }
    view->SetVictimActive(true);
    EnterAt(view->GetVictimAnimator(), State::SuspectFadeIn, Parameter::MotionTimeEffects, 0.0f);
    if (weapon) weapon->SetActive(true);
    view->SetCurrentSuspect(suspect);
    view->SetCurrentWeapon(weapon);
  }
  ParallelFeedback::OnStart();
}

// The kept objects come from the step's own Refs. If a new model is already gone, null is passed
// and the old one is still destroyed.
void FeedbackReenactmentViewPlayFullReenactment::OnEnd() {
  ParallelFeedback::OnEnd();
  View::SuspectView* suspect = m_NextSuspect.get();
  View::WeaponView* weapon = m_NextWeapon.get();
  DestroyReplaced(m_CurrentSuspectScenode, suspect ? suspect->GetSceneObject() : nullptr);
  DestroyReplaced(m_CurrentWeaponScenode, weapon ? weapon->GetSceneObject() : nullptr);
}

}  // namespace Vesko::Feedback
