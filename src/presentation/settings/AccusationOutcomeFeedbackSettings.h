/*
 * Holds the banner's tuning values, which start at the defaults below and are exchanged with JSON
 * through Reflect.
 */
#pragma once
// The accusation-outcome banner: its opening, widths and closing.

#include "engine/assets/DataAsset.h"

namespace Vesko::Feedback::Settings {

class AccusationOutcomeFeedbackSettings : public Engine::DataAsset {
public:
  ENGINE_JSON_TYPE("Vesko.Feedback.Settings.AccusationOutcomeFeedbackSettings, Vesko")

  float ShowDuration = 1.0f;
  float BannerCloseWidth = 926.0f;
  float BannerOpenWidth = 2600.0f;
  float HideDuration = 0.5f;

  // The quoted names are the keys in the data, so renaming one breaks the match with existing
  // assets even if the member keeps its name.
  void Reflect(Engine::Json::Archive& a) override {
    a("ShowDuration", ShowDuration);
    a("BannerCloseWidth", BannerCloseWidth);
    a("BannerOpenWidth", BannerOpenWidth);
    a("HideDuration", HideDuration);
  }
};

}  // namespace Vesko::Feedback::Settings
