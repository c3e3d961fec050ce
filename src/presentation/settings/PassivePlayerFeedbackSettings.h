#pragma once
// How long a passive player sees an answer.

#include "engine/assets/DataAsset.h"

namespace Vesko::Feedback::Settings {

class PassivePlayerFeedbackSettings : public Engine::DataAsset {
public:
  ENGINE_JSON_TYPE("Vesko.Feedback.Settings.PassivePlayerFeedbackSettings, Vesko")

  float TimeAnswerOnScreen = 1.0f;

  void Reflect(Engine::Json::Archive& a) override { a("TimeAnswerOnScreen", TimeAnswerOnScreen); }
};

}  // namespace Vesko::Feedback::Settings
