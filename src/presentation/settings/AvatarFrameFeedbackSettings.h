/*
 * Holds the content offset and the change duration of the frame's active state, with Reflect tying
 * both to their JSON keys.
 */
#pragma once
// The active player's avatar frame.

#include "engine/assets/DataAsset.h"

namespace Vesko::Feedback::Settings {

class AvatarFrameFeedbackSettings : public Engine::DataAsset {
public:
  ENGINE_JSON_TYPE("Vesko.Feedback.Settings.AvatarFrameFeedbackSettings, Vesko")

  float ActiveStateContentOffset = 75.0f;
  float StateChangeDuration = 0.15f;

  // Each new field needs a line here, or it stays at its default whatever the asset says.
  void Reflect(Engine::Json::Archive& a) override {
    a("ActiveStateContentOffset", ActiveStateContentOffset);
    a("StateChangeDuration", StateChangeDuration);
  }
};

}  // namespace Vesko::Feedback::Settings
