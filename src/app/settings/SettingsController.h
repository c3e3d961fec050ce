#pragma once
// The player's settings, kept in persistent storage under their own key
// names (no prefix). Init writes the first-run defaults once; after that the
// stored values are the player's and are never rewritten here, so a later
// change of a default reaches new installations only. Setters do not flush:
// whoever changes settings calls SaveSettings once after its changes.

#include <string>

#include "engine/runtime/Event.h"
#include "game/host/ILocalProfile.h"

namespace Vesko {

class SettingsController {
public:
  static constexpr const char* kLogChannel = "SettingsController";

  // Id of the viri-sheet assistant mode record the local player uses.
  static constexpr const char* KEY_ASSIST_MODE = Host::kAssistModeSettingKey;
  static constexpr const char* KEY_VIRISHEET_AUTO_HIDE = "settings_virisheet_auto_hide";
  static constexpr const char* KEY_VIRISHEET_AUTO_EDIT = "settings_virisheet_auto_edit";
  static constexpr const char* KEY_GAME_HINTS = "settings_game_hints";
  static constexpr const char* KEY_MUSIC = "settings_music";
  static constexpr const char* KEY_SFX = "settings_sfx";
  // 0 or absent: the defaults have not been written yet.
  static constexpr const char* KEY_SETTINGS_CREATED = "settings_created";
  static constexpr const char* KEY_RESOLUTION = "settings_resolution";
  static constexpr const char* KEY_FULLSCREEN = "settings_fullscreen";
  static constexpr const char* KEY_VSYNC = "settings_vsync";
  static constexpr const char* KEY_GRAPHICS = "settings_graphics";
  static constexpr const char* KEY_DISPLAYMODE = "settings_display";
  static constexpr const char* KEY_FPS = "settings_fps";
  static constexpr const char* KEY_ANTIALIASING = "settings_antialiasing";
  // Written by the settings screen only; no first-run value.
  static constexpr const char* KEY_LANGUAGE = "settings_language";
  static constexpr const char* KEY_CROSSPLAY_ENABLED = "settings_crossplay_enabled";
  static constexpr const char* KEY_VIBRATION = "settings_vibration";

  static void Init();
  static void CheckForSettings();

  static std::string BuildKey(const std::string& key) { return key; }

  static int GetInt(const std::string& key, int defaultValue);
  static float GetFloat(const std::string& key, float defaultValue);
  static std::string GetString(const std::string& key, const std::string& defaultValue);
  static void SetInt(const std::string& key, int newValue);
  static void SetFloat(const std::string& key, float newValue);
  static void SetString(const std::string& key, const std::string& newValue);
  // Flushes persistent storage; false when the write failed (logged there).
  static bool SaveSettings();

  // The audio system's Music and SFX levels, read afresh on every call.
  // A stored level outside 0..1 is clamped for the mixer and one that is not
  // a number counts as absent; the stored value itself is left alone.
  static float GetMusicVolume();
  static float GetSfxVolume();

  // Raised by the settings screen after it wrote the player's changes.
  static Engine::Event<>& SettingsSavedEvent() {
    static Engine::Event<> s_Event;
    return s_Event;
  }

private:
  static float _ReadLevel(const char* key);
};

}  // namespace Vesko
