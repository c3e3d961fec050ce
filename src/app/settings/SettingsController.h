#pragma once
// The player's settings over persistent storage, under keys beginning
// "settings_". This is the seam the application shell fills (first-run
// defaults, typed setters, the audio feeds); the reads here are the ones
// the match code needs.

#include <string>

#include "engine/runtime/Event.h"
#include "game/host/ILocalProfile.h"

namespace Vesko {

class SettingsController {
public:
  // Id of the viri-sheet assistant mode the local player uses.
  static constexpr const char* KEY_ASSIST_MODE = Host::kAssistModeSettingKey;

  static std::string GetString(const std::string& key, const std::string& defaultValue);
  static int GetInt(const std::string& key, int defaultValue);
  static void SetString(const std::string& key, const std::string& newValue);
  static float GetMusicVolume();
  static float GetSfxVolume();
  // Writes the first-run defaults.
  static void Init();

  // Raised by the settings screen after it wrote the player's changes.
  static Engine::Event<>& SettingsSavedEvent() {
    static Engine::Event<> s_Event;
    return s_Event;
  }
};

}  // namespace Vesko
