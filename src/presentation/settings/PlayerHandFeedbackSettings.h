/*
 * Stores show and hide tuning for three groups: the cards, the background banner and the info
 * banner. Each group has its own duration and easing per direction, and the cards add offsets and
 * scale factors. Reflect passes them all to the archive, so a new field needs both a default here
 * and a line there.
 */
#pragma once
// The hand view's cards and banners.

#include "engine/assets/DataAsset.h"
#include "game/feedback/EEasing.h"

namespace Vesko::Feedback::Settings {

class PlayerHandFeedbackSettings : public Engine::DataAsset {
public:
  ENGINE_JSON_TYPE("Vesko.Feedback.Settings.PlayerHandFeedbackSettings, Vesko")

  float CardShowDuration = 1.0f;
  EEasing CardShowEasing = EEasing::EaseOut;
  float CardHideDuration = 0.5f;
  EEasing CardHideEasing = EEasing::EaseOut;
  float CardHorizontalOffset = 350.0f;
  float ControlPointOffset = 500.0f;
  float CardShowScaleMultiplier = 1.0f;
  // Used as a factor, 0.15 brings a size of 200 down to 30, while the 1.0 for showing leaves it at
  // 200.
  float CardHideScaleMultiplier = 0.15f;
  float BgBannerShowDuration = 0.5f;
  EEasing BgBannerShowEasing = EEasing::EaseOut;
  float BgBannerHideDuration = 0.35f;
  EEasing BgBannerHideEasing = EEasing::EaseOut;
  float InfoBannerShowDuration = 1.0f;
  EEasing InfoBannerShowEasing = EEasing::EaseIn;
  float InfoBannerHideDuration = 0.5f;
  EEasing InfoBannerHideEasing = EEasing::None;

  void Reflect(Engine::Json::Archive& a) override {
    a("CardShowDuration", CardShowDuration);
    // EEasing goes straight to the archive; ReflectEase is only for the tweening library's own
    // EGlidexEase.
    a("CardShowEasing", CardShowEasing);
    a("CardHideDuration", CardHideDuration);
    a("CardHideEasing", CardHideEasing);
    a("CardHorizontalOffset", CardHorizontalOffset);
    a("ControlPointOffset", ControlPointOffset);
    a("CardShowScaleMultiplier", CardShowScaleMultiplier);
    a("CardHideScaleMultiplier", CardHideScaleMultiplier);
    a("BgBannerShowDuration", BgBannerShowDuration);
    a("BgBannerShowEasing", BgBannerShowEasing);
    a("BgBannerHideDuration", BgBannerHideDuration);
    a("BgBannerHideEasing", BgBannerHideEasing);
    a("InfoBannerShowDuration", InfoBannerShowDuration);
    a("InfoBannerShowEasing", InfoBannerShowEasing);
    a("InfoBannerHideDuration", InfoBannerHideDuration);
    a("InfoBannerHideEasing", InfoBannerHideEasing);
  }
};

}  // namespace Vesko::Feedback::Settings
