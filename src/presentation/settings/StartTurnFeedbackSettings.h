/*
 * Carries avatar positions, times and banner widths, each start value paired with an end value
 * where something moves or grows. All fields begin at zero, so a member missing from the file
 * looks the same after loading as one written as 0.
 */
#pragma once
// The start-turn banner and the player-order view. No value has a default:
// the shipped asset sets them all.

#include "engine/assets/DataAsset.h"
#include "presentation/settings/SettingsFields.h"

namespace Vesko::Feedback::Settings {

class StartTurnFeedbackSettings : public Engine::DataAsset {
public:
  ENGINE_JSON_TYPE("Vesko.Feedback.Settings.StartTurnFeedbackSettings, Vesko")

  Engine::Vector2 StartAvatarPosition{0.0f, 0.0f};
  Engine::Vector2 EndAvatarPosition{0.0f, 0.0f};
  float WaitDuration = 0.0f;
  float TransitionDuration = 0.0f;
  float CharacterBannerStartWidth = 0.0f;
  float CharacterBannerEndWidth = 0.0f;
  float InfoBannerStartWidth = 0.0f;
  float InfoBannerEndWidth = 0.0f;

  void Reflect(Engine::Json::Archive& a) override {
    // Positions go through the two-component ReflectVector, which reads and writes x and y only; a
    // z in the file is not asked for.
    ReflectVector(a, "StartAvatarPosition", StartAvatarPosition);
    ReflectVector(a, "EndAvatarPosition", EndAvatarPosition);
    a("WaitDuration", WaitDuration);
    a("TransitionDuration", TransitionDuration);
    a("CharacterBannerStartWidth", CharacterBannerStartWidth);
    a("CharacterBannerEndWidth", CharacterBannerEndWidth);
    a("InfoBannerStartWidth", InfoBannerStartWidth);
    a("InfoBannerEndWidth", InfoBannerEndWidth);
  }
};

}  // namespace Vesko::Feedback::Settings
