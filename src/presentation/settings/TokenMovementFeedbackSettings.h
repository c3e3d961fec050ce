/*
 * Supplies the fade time, steps and limits for a moving token's volume and pitch; the values are
 * only stored and reflected here, not applied or clamped.
 */
#pragma once
// The sound of a moving token.

#include "engine/assets/DataAsset.h"

namespace Vesko::Feedback::Settings {

class TokenMovementFeedbackSettings : public Engine::DataAsset {
public:
  ENGINE_JSON_TYPE("Vesko.Feedback.Settings.TokenMovementFeedbackSettings, Vesko")

  float AudioFadeMovementEndDuration = 0.5f;
  float VolumeIncreaseStep = 0.05f;
  float VolumeMinimum = 0.0f;
  // With the defaults, going from the minimum of 0.1 to the maximum of 1.0 takes 90 steps of 0.01.
  float PitchIncreaseStep = 0.01f;
  float PitchMinimum = 0.1f;
  float PitchMaximum = 1.0f;

  void Reflect(Engine::Json::Archive& a) override {
    a("AudioFadeMovementEndDuration", AudioFadeMovementEndDuration);
    a("VolumeIncreaseStep", VolumeIncreaseStep);
    a("VolumeMinimum", VolumeMinimum);
    a("PitchIncreaseStep", PitchIncreaseStep);
    a("PitchMinimum", PitchMinimum);
    a("PitchMaximum", PitchMaximum);
  }
};

}  // namespace Vesko::Feedback::Settings
