/*
 * Groups the envelope's own show and hide values with those of the cards, each movement having a
 * duration and an easing of its own. Reflect maps them all to JSON under the member names.
 */
#pragma once
// The envelope and the solution cards it reveals.

#include "engine/assets/DataAsset.h"
#include "game/feedback/EEasing.h"

namespace Vesko::Feedback::Settings {

class EnvelopeFeedbackSettings : public Engine::DataAsset {
public:
  ENGINE_JSON_TYPE("Vesko.Feedback.Settings.EnvelopeFeedbackSettings, Vesko")

  float HideOffset = 600.0f;
  float ShowDuration = 0.5f;
  EEasing ShowEasing = EEasing::EaseOut;
  float HideDuration = 0.3f;
  EEasing HideEasing = EEasing::EaseOut;
  // Separate from CardDelay: this is the wait before the reveals, and by default it is longer than
  // the envelope's ShowDuration of 0.5.
  float TimeBeforeReveals = 1.0f;
  float CardVerticalOffset = 1000.0f;
  float CardHorizontalOffset = 350.0f;
  float CardDelay = 0.15f;
  float CardShowDuration = 0.25f;
  EEasing CardShowEasing = EEasing::EaseOut;

  // The easings go through the same archive call as the numbers, without a helper.
  void Reflect(Engine::Json::Archive& a) override {
    a("HideOffset", HideOffset);
    a("ShowDuration", ShowDuration);
    a("ShowEasing", ShowEasing);
    a("HideDuration", HideDuration);
    a("HideEasing", HideEasing);
    a("TimeBeforeReveals", TimeBeforeReveals);
    a("CardVerticalOffset", CardVerticalOffset);
    a("CardHorizontalOffset", CardHorizontalOffset);
    a("CardDelay", CardDelay);
    a("CardShowDuration", CardShowDuration);
    a("CardShowEasing", CardShowEasing);
  }
};

}  // namespace Vesko::Feedback::Settings
