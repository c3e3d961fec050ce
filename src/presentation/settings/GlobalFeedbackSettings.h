#pragma once
// Screen enter and exit times (no reader yet).

#include "engine/assets/DataAsset.h"

namespace Vesko::Feedback::Settings {

class GlobalFeedbackSettings : public Engine::DataAsset {
public:
  ENGINE_JSON_TYPE("Vesko.Feedback.Settings.GlobalFeedbackSettings, Vesko")

  float EnterDuration = 0.35f;
  float ExitDuration = 0.15f;

  void Reflect(Engine::Json::Archive& a) override {
    a("EnterDuration", EnterDuration);
    a("ExitDuration", ExitDuration);
  }
};

}  // namespace Vesko::Feedback::Settings
