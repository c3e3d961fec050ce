#pragma once
// The viri sheet's mode transitions: their duration, the sheet container's
// anchor per mode, portrait and font sizes per mode, and its toolbars.

#include "engine/assets/DataAsset.h"
#include "engine/tween/GlidexEase.h"
#include "presentation/settings/SettingsFields.h"

namespace Vesko::Feedback::Settings {

class ViriSheetFeedbackSettings : public Engine::DataAsset {
public:
  ENGINE_JSON_TYPE("Vesko.Feedback.Settings.ViriSheetFeedbackSettings, Vesko")

  struct ToolbarFeedbackSettings {
    ENGINE_JSON_VALUE_TYPE("Vesko.Feedback.Settings.ViriSheetFeedbackSettings+ToolbarFeedbackSettings, Vesko")

    float SidebarToolbarOpenCloseDuration = 0.25f;
    float FloatingToolbarOpenCloseDuration = 0.0875f;
    Engine::Tween::EGlidexEase ToolbarOpenEasing = Engine::Tween::EGlidexEase::EaseOutCubic;
    Engine::Tween::EGlidexEase ToolbarCloseEasing = Engine::Tween::EGlidexEase::EaseInCubic;

    void Reflect(Engine::Json::Archive& a) {
      a("SidebarToolbarOpenCloseDuration", SidebarToolbarOpenCloseDuration);
      a("FloatingToolbarOpenCloseDuration", FloatingToolbarOpenCloseDuration);
      ReflectEase(a, "ToolbarOpenEasing", ToolbarOpenEasing);
      ReflectEase(a, "ToolbarCloseEasing", ToolbarCloseEasing);
    }
  };

  float TimeToTransionBetweenStates = 0.5f;
  float OverviewAnchor = 0.8f;
  float EditAnchor = 0.6f;
  float HideAnchor = 1.0f;
  // x: hide mode, y: overview mode, z: edit mode.
  Engine::Vector3 PortraitSizeModes{0.0f, 45.0f, 72.0f};
  // x, y: smallest and largest size in overview mode; z, w: in edit mode.
  Engine::Vector4 FontSize{30.0f, 34.0f, 64.0f, 68.0f};
  ToolbarFeedbackSettings Toolbar;

  void Reflect(Engine::Json::Archive& a) override {
    a("TimeToTransionBetweenStates", TimeToTransionBetweenStates);
    a("OverviewAnchor", OverviewAnchor);
    a("EditAnchor", EditAnchor);
    a("HideAnchor", HideAnchor);
    ReflectVector(a, "PortraitSizeModes", PortraitSizeModes);
    ReflectVector(a, "FontSize", FontSize);
    a("Toolbar", Toolbar);
  }
};

}  // namespace Vesko::Feedback::Settings
