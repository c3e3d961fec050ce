/*
 * Replaces the view's suspect and weapon in one go inside OnStart, and cleans up in OnEnd. The
 * order carries the step: the old scene objects are noted first, because the view's current
 * pointers are overwritten further down, and the suspect is made before the weapon, which needs
 * its hand. The fade and the preview are child feedbacks, added before the base OnStart runs.
 * OnEnd works from the scene objects noted at the start and does not ask the view again.
 */
#include "views/steps/reenactment/FeedbackReenactmentShowSuspect.h"

#include <memory>

#include "core/logging/M.h"
#include "game/utils/AnimationHashes.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/ReenactmentFeedbackSettings.h"
#include "views/steps/reenactment/FeedbackReenactmentFadeWeapon.h"
#include "views/steps/reenactment/FeedbackReenactmentPreviews.h"
#include "views/steps/reenactment/ReenactmentSupport.h"
#include "views/board/reenactment/ReenactmentView.h"
#include "views/board/reenactment/SuspectView.h"
#include "views/board/reenactment/WeaponView.h"

namespace Vesko::Feedback {

using EMode = View::ReenactmentView::EReenactmentCameraMode;
using Settings::FeedbackAnimationSettings;
using Settings::ReenactmentFeedbackSettings;

FeedbackReenactmentShowSuspect::FeedbackReenactmentShowSuspect(View::ReenactmentView* reenactmentView,
                                                               std::string suspectId, std::string weaponId)
    : m_ReenactmentView(reenactmentView), m_SuspectId(std::move(suspectId)), m_WeaponId(std::move(weaponId)) {}

void FeedbackReenactmentShowSuspect::OnStart() {
  View::ReenactmentView* view = m_ReenactmentView.get();
  // Without a view nothing is built or noted, so the scene object members stay empty and OnEnd
  // finds nothing to destroy.
  if (!view) {
    ParallelFeedback::OnStart();
    return;
  }
  View::SuspectView* currentSuspect = view->GetCurrentSuspect();
  View::WeaponView* currentWeapon = view->GetCurrentWeapon();
  m_CurrentSuspectScenode = currentSuspect ? currentSuspect->GetSceneObject() : nullptr;
  m_CurrentWeaponScenode = currentWeapon ? currentWeapon->GetSceneObject() : nullptr;

  View::SuspectView* nextSuspect = m_SuspectId.empty() ? view->FEEDBACK_InstantiateSuspectSilhouette()
                                                       : view->FEEDBACK_InstantiateSuspect(m_SuspectId);
  // Without a suspect model the hand is null, yet the weapon is still requested with it.
  Engine::Transform* hand = nextSuspect ? nextSuspect->WeaponLocator() : nullptr;
  View::WeaponView* nextWeapon = m_WeaponId.empty() ? view->FEEDBACK_InstantiateWeaponSilhouette(hand)
                                                    : view->FEEDBACK_InstantiateWeapon(m_WeaponId, hand);
  m_NextSuspectScenode = nextSuspect ? nextSuspect->GetSceneObject() : nullptr;
  m_NextWeaponScenode = nextWeapon ? nextWeapon->GetSceneObject() : nullptr;
  if (!nextSuspect) QztLogger::M::LogWarning(kReenactmentLogChannel, "No model for the suspect \"" + m_SuspectId + "\"");

  if (currentSuspect) currentSuspect->SetActive(false);
  if (currentWeapon) currentWeapon->SetActive(false);

  const auto settings = FeedbackAnimationSettings::GetSettingsOrDefaults<ReenactmentFeedbackSettings>();
  if (nextWeapon) Add(std::make_shared<FeedbackReenactmentFadeWeapon>(nextWeapon, settings->WeaponFadeInStart, 1.0f));
  const std::int32_t motion = m_SuspectId.empty() ? AnimationHashes::State::SuspectWeaponStab
                                                  : view->GetAnimationHashForWeaponId(m_WeaponId);
  // Added even when there is no suspect model, since the preview skips itself then.
  Add(std::make_shared<FeedbackReenactmentPlaySuspectPreview>(nextSuspect, motion, true));

  if (nextSuspect) view->SetCameraLookAt(EMode::Suspect, nextSuspect->TargetLocator());
  if (nextWeapon) {
    nextWeapon->SetActive(true);
    Engine::Transform* cameraSpot = nextSuspect ? nextSuspect->WeaponCameraLocator() : nullptr;
    // With an orbital follow the camera looks at the weapon and follows it (dolly) or the
    // suspect's camera spot (no dolly). Without one it looks at the camera spot, and its follow
    // target is changed only when there is a dolly.
    if (view->OrbitalFollow()) {
      view->SetCameraLookAt(EMode::Weapon, nextWeapon->LookAtTarget());
      view->SetCameraFollow(EMode::Weapon, view->Dolly() ? nextWeapon->LookAtTarget() : cameraSpot);
    } else {
      view->SetCameraLookAt(EMode::Weapon, cameraSpot);
      if (view->Dolly()) view->SetCameraFollow(EMode::Weapon, nextWeapon->LookAtTarget());
    }
  }
  view->SetCurrentSuspect(nextSuspect);
  if (nextWeapon) view->SetCurrentWeapon(nextWeapon);
  ParallelFeedback::OnStart();
}

// By now the "Current" members hold the old models and the "Next" ones hold what the view shows.
// DestroyReplaced compares the two, so an object that is both is kept.
void FeedbackReenactmentShowSuspect::OnEnd() {
  ParallelFeedback::OnEnd();
  DestroyReplaced(m_CurrentSuspectScenode, m_NextSuspectScenode.get());
  DestroyReplaced(m_CurrentWeaponScenode, m_NextWeaponScenode.get());
}

}  // namespace Vesko::Feedback
