/*
 * Holds the durations and easings for opening and closing a banner and its text as plain fields
 * whose initialisers are the defaults. Reflect is the one list used for both reading and writing
 * them.
 */
#pragma once
// The key-question call-to-action banner.

#include "engine/assets/DataAsset.h"
#include "game/feedback/EEasing.h"

namespace Vesko::Feedback::Settings {

class FollowUpCallToActionFeedbackSettings : public Engine::DataAsset {
public:
  ENGINE_JSON_TYPE("Vesko.Feedback.Settings.FollowUpCallToActionFeedbackSettings, Vesko")

  float TimeToOpenBanner = 0.5f;
  float TimeToShowText = 0.2f;
  float StartShowingTextTimePerc = 0.3f;
  EEasing OpenBannerEasing = EEasing::EaseInQuart;
  float TimeToCloseBanner = 0.5f;
  float TimeToHideText = 0.3f;
  EEasing CloseBannerEasing = EEasing::EaseInQuart;

  // The quoted names are the file's keys: rename one and files with the old key fall back to the
  // default.
  void Reflect(Engine::Json::Archive& a) override {
    a("TimeToOpenBanner", TimeToOpenBanner);
    a("TimeToShowText", TimeToShowText);
    a("StartShowingTextTimePerc", StartShowingTextTimePerc);
    a("OpenBannerEasing", OpenBannerEasing);
    a("TimeToCloseBanner", TimeToCloseBanner);
    a("TimeToHideText", TimeToHideText);
    a("CloseBannerEasing", CloseBannerEasing);
  }
};

}  // namespace Vesko::Feedback::Settings
