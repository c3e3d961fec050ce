/*
 * Gathers the tuning for a suspect, a weapon and a victim shown together: previews, the
 * reenactment itself, fades, change delays and a separate set for the full reenactment. Suspect
 * and victim have matching groups of fields with the same defaults, yet nothing links them, so a
 * change meant for both has to be made twice. Reflect carries every field to and from the archive
 * under its own name.
 */
#pragma once
// The reenactment of a suggestion or accusation on the board.

#include "engine/assets/DataAsset.h"
#include "game/feedback/EEasing.h"
#include "presentation/settings/EWeaponFade.h"

namespace Vesko::Feedback::Settings {

class ReenactmentFeedbackSettings : public Engine::DataAsset {
public:
  ENGINE_JSON_TYPE("Vesko.Feedback.Settings.ReenactmentFeedbackSettings, Vesko")

  float SuspectPreviewDuration = 1.0f;
  EEasing SuspectPreviewEasing = EEasing::EaseOut;
  float SuspectReenactmentDuration = 1.0f;
  EEasing SuspectReenactmentEasing = EEasing::EaseIn;
  float SuspectFadeInDuration = 0.5f;
  EEasing SuspectFadeInEasing = EEasing::None;
  float SuspectFadeOutDuration = 0.25f;
  EEasing SuspectFadeOutEasing = EEasing::None;
  // Only the weapon's fade-in has a start value; its fade-out has just a duration, an easing and a
  // mode.
  float WeaponFadeInStart = 0.0f;
  float WeaponFadeInDuration = 0.05f;
  EEasing WeaponFadeInEasing = EEasing::None;
  // The mode is set apart from the easing, and apart for each direction, so a fade-in can use
  // another mode than the fade-out although both default to BackToFront.
  EWeaponFade WeaponFadeInMode = EWeaponFade::BackToFront;
  float WeaponFadeOutDuration = 0.25f;
  EEasing WeaponFadeOutEasing = EEasing::None;
  EWeaponFade WeaponFadeOutMode = EWeaponFade::BackToFront;
  // From here to VictimFadeOutEasing the defaults repeat the suspect's: 1.0 for preview and
  // reenactment, 0.5 to fade in and 0.25 to fade out.
  float VictimPreviewDuration = 1.0f;
  EEasing VictimPreviewEasing = EEasing::EaseOut;
  float VictimReenactmentDuration = 1.0f;
  EEasing VictimReenactmentEasing = EEasing::EaseIn;
  float VictimFadeInDuration = 0.5f;
  EEasing VictimFadeInEasing = EEasing::None;
  float VictimFadeOutDuration = 0.25f;
  EEasing VictimFadeOutEasing = EEasing::None;
  float CharacterPreviewMotionThreshold = 0.5f;
  float SuspectChangeDelay = 0.25f;
  float WeaponChangeDelay = 0.25f;
  float FullReenactmentSuspectFadeInDuration = 0.5f;
  float FullReenactmentVictimFadeInDuration = 0.5f;
  // A value of its own, not the sum of the two 1.0 reenactment durations above: changing those
  // leaves it at 2.0.
  float FullReenactmentDuration = 2.0f;
  EEasing FullReenactmentEasing = EEasing::None;

  void Reflect(Engine::Json::Archive& a) override {
    a("SuspectPreviewDuration", SuspectPreviewDuration);
    a("SuspectPreviewEasing", SuspectPreviewEasing);
    a("SuspectReenactmentDuration", SuspectReenactmentDuration);
    a("SuspectReenactmentEasing", SuspectReenactmentEasing);
    a("SuspectFadeInDuration", SuspectFadeInDuration);
    a("SuspectFadeInEasing", SuspectFadeInEasing);
    a("SuspectFadeOutDuration", SuspectFadeOutDuration);
    a("SuspectFadeOutEasing", SuspectFadeOutEasing);
    a("WeaponFadeInStart", WeaponFadeInStart);
    a("WeaponFadeInDuration", WeaponFadeInDuration);
    a("WeaponFadeInEasing", WeaponFadeInEasing);
    // The fade modes are enums that the archive takes directly, like the EEasing members, so they
    // need no helper from SettingsFields.
    a("WeaponFadeInMode", WeaponFadeInMode);
    a("WeaponFadeOutDuration", WeaponFadeOutDuration);
    a("WeaponFadeOutEasing", WeaponFadeOutEasing);
    a("WeaponFadeOutMode", WeaponFadeOutMode);
    a("VictimPreviewDuration", VictimPreviewDuration);
    a("VictimPreviewEasing", VictimPreviewEasing);
    a("VictimReenactmentDuration", VictimReenactmentDuration);
    a("VictimReenactmentEasing", VictimReenactmentEasing);
    a("VictimFadeInDuration", VictimFadeInDuration);
    a("VictimFadeInEasing", VictimFadeInEasing);
    a("VictimFadeOutDuration", VictimFadeOutDuration);
    a("VictimFadeOutEasing", VictimFadeOutEasing);
    a("CharacterPreviewMotionThreshold", CharacterPreviewMotionThreshold);
    a("SuspectChangeDelay", SuspectChangeDelay);
    a("WeaponChangeDelay", WeaponChangeDelay);
    a("FullReenactmentSuspectFadeInDuration", FullReenactmentSuspectFadeInDuration);
    a("FullReenactmentVictimFadeInDuration", FullReenactmentVictimFadeInDuration);
    a("FullReenactmentDuration", FullReenactmentDuration);
    a("FullReenactmentEasing", FullReenactmentEasing);
  }
};

}  // namespace Vesko::Feedback::Settings
