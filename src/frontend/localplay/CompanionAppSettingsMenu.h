#pragma once
// The companion's settings: the settings screen with the vibration switch,
// which takes effect at once: it shows on exactly when "settings_vibration"
// holds 1 (an absent key reads as off) and every change is stored at once,
// whether the screen is then saved or left by its back button. Its quit
// confirmation opens as an overlay of this screen.

#include <cstdint>

#include "engine/scene/Ref.h"
#include "frontend/settings/VeskoSettingsMenu.h"

namespace Vesko::LocalPlay {

class CompanionAppSettingsMenu : public VeskoSettingsMenu {
public:
  static constexpr const char* kMenuName = "CompanionAppSettingsMenu";
  static constexpr const char* kVibrationKey = "settings_vibration";

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;
  void OnClickQuit() override;
  void ToggleVibration(bool newValue);

  UI::VeskoToggle* VibrationToggle() const { return m_VibrationToggle.get(); }

private:
  Engine::Ref<UI::VeskoToggle> m_VibrationToggle;
  std::uint64_t m_VibrationListener = 0;
};

}  // namespace Vesko::LocalPlay
