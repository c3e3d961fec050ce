/*
 * Swaps only the weapon and leaves the suspect model in place, so the new weapon goes into the
 * hand of the suspect the view already has. Whether a new model was really made decides the rest:
 * hiding the old weapon, moving the camera, updating the view and destroying the old model all
 * depend on it. OnStart records that outcome in m_Replaced for OnEnd.
 */
#include "views/steps/reenactment/FeedbackReenactmentShowWeapon.h"

#include <memory>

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

FeedbackReenactmentShowWeapon::FeedbackReenactmentShowWeapon(View::ReenactmentView* reenactmentView,
                                                             std::string weaponId, bool changedWeapon)
    : m_ReenactmentView(reenactmentView), m_WeaponId(std::move(weaponId)), m_ChangedWeapon(changedWeapon) {}

void FeedbackReenactmentShowWeapon::OnStart() {
  View::ReenactmentView* view = m_ReenactmentView.get();
  if (!view) {
    ParallelFeedback::OnStart();
    return;
  }
  View::SuspectView* suspect = view->GetCurrentSuspect();
  View::WeaponView* currentWeapon = view->GetCurrentWeapon();
  m_CurrentWeaponScenode = currentWeapon ? currentWeapon->GetSceneObject() : nullptr;

  View::WeaponView* nextWeapon = nullptr;
  // An id makes that weapon, an empty id with m_ChangedWeapon makes the silhouette, and an empty
  // id without it leaves nextWeapon null. If no model comes back, the shown weapon stays visible
  // and current.
  if (!m_WeaponId.empty() || m_ChangedWeapon) {
    Engine::Transform* hand = suspect ? suspect->WeaponLocator() : nullptr;
    nextWeapon = m_WeaponId.empty() ? view->FEEDBACK_InstantiateWeaponSilhouette(hand)
                                    : view->FEEDBACK_InstantiateWeapon(m_WeaponId, hand);
  }
  // The weapon a new one replaces goes, so that a hand never holds two.
  m_Replaced = nextWeapon != nullptr;
  m_NextWeaponScenode = nextWeapon ? nextWeapon->GetSceneObject() : nullptr;
  if (currentWeapon && m_Replaced) currentWeapon->SetActive(false);

  // A weapon made from an id without m_ChangedWeapon appears at once, with no fade step.
  if (nextWeapon && m_ChangedWeapon) {
    const auto settings = FeedbackAnimationSettings::GetSettingsOrDefaults<ReenactmentFeedbackSettings>();
    Add(std::make_shared<FeedbackReenactmentFadeWeapon>(nextWeapon, settings->WeaponFadeInStart, 1.0f));
  }
  const std::int32_t motion = m_WeaponId.empty() ? view->GetAnimationHashForCurrentWeapon()
                                                 : view->GetAnimationHashForWeaponId(m_WeaponId);
  Add(std::make_shared<FeedbackReenactmentPlaySuspectPreview>(suspect, motion, false));

  if (nextWeapon) {
    nextWeapon->SetActive(true);
    Engine::Transform* cameraSpot = suspect ? suspect->WeaponCameraLocator() : nullptr;
    view->SetCameraLookAt(EMode::Weapon, view->OrbitalFollow() ? nextWeapon->LookAtTarget() : cameraSpot);
    if (view->Dolly()) view->SetCameraFollow(EMode::Weapon, nextWeapon->LookAtTarget());
    view->SetCurrentWeapon(nextWeapon);
  }
  ParallelFeedback::OnStart();
}

// The m_Replaced check protects a kept weapon: with no new model m_NextWeaponScenode is empty, so
// DestroyReplaced would see a difference and destroy the weapon still in use.
void FeedbackReenactmentShowWeapon::OnEnd() {
  ParallelFeedback::OnEnd();
  if (m_Replaced) DestroyReplaced(m_CurrentWeaponScenode, m_NextWeaponScenode.get());
}

}  // namespace Vesko::Feedback
