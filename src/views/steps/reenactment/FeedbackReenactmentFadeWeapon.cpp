/*
 * Chooses duration, easing and mode once, at construction, from the direction of the fade, then
 * writes the weapon's alpha at the start, during the updates and at the end. The same mode goes
 * with each write. The weapon is looked up anew in each call, since it may disappear while the
 * step runs.
 */
#include "views/steps/reenactment/FeedbackReenactmentFadeWeapon.h"

#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/ReenactmentFeedbackSettings.h"
#include "views/steps/reenactment/FeedbackAnimatorPlayMotionTime.h"
#include "views/board/reenactment/WeaponView.h"

namespace Vesko::Feedback {

using Settings::FeedbackAnimationSettings;
using Settings::ReenactmentFeedbackSettings;

FeedbackReenactmentFadeWeapon::FeedbackReenactmentFadeWeapon(View::WeaponView* weaponView, float from, float to)
    : m_FeedbackSettings(FeedbackAnimationSettings::GetSettingsOrDefaults<ReenactmentFeedbackSettings>()),
      m_WeaponView(weaponView),
      m_From(from),
      m_To(to) {
  // Equal values count as a fade-out: 0 to 1 is in, 1 to 0 and 0.5 to 0.5 are out.
  const bool in = to > from;
  m_Duration = in ? m_FeedbackSettings->WeaponFadeInDuration : m_FeedbackSettings->WeaponFadeOutDuration;
  m_ProgressionFunc = FeedbackUtils::GetEasingFunction(in ? m_FeedbackSettings->WeaponFadeInEasing
                                                          : m_FeedbackSettings->WeaponFadeOutEasing);
  m_Mode = in ? m_FeedbackSettings->WeaponFadeInMode : m_FeedbackSettings->WeaponFadeOutMode;
}

void FeedbackReenactmentFadeWeapon::OnStart() {
  if (View::WeaponView* weapon = m_WeaponView.get()) weapon->SetAlpha(m_From, m_Mode);
}

void FeedbackReenactmentFadeWeapon::OnUpdate() {
  if (m_Finished) return;
  View::WeaponView* weapon = m_WeaponView.get();
  // A fade from 1 to 0 at an eased progress of 0.25 sets 1 + (0 - 1) x 0.25 = 0.75. A missing
  // weapon ends the step before the drive is called.
  m_Finished = !weapon || UpdateEasedDrive(m_ProgressionFunc, m_Time, m_Duration, m_From, m_To,
                                           [&](float alpha) { weapon->SetAlpha(alpha, m_Mode); });
}

void FeedbackReenactmentFadeWeapon::OnEnd() {
  // Sets the final alpha even when the updates did not get that far.
  if (View::WeaponView* weapon = m_WeaponView.get()) weapon->SetAlpha(m_To, m_Mode);
}

}  // namespace Vesko::Feedback
