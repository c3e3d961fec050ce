#include "app/settings/SettingsController.h"

#include <algorithm>
#include <cmath>

#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "engine/render/QualitySettings.h"

namespace Vesko {

using Qzt::Storage::PersistentStorage;

void SettingsController::Init() { CheckForSettings(); }

void SettingsController::CheckForSettings() {
  if (GetInt(KEY_SETTINGS_CREATED, 0) != 0) return;
  SetString(KEY_ASSIST_MODE, "Assisted");
  SetInt(KEY_VIRISHEET_AUTO_HIDE, 1);
  SetInt(KEY_VIRISHEET_AUTO_EDIT, 0);
  SetInt(KEY_GAME_HINTS, 0);
  SetFloat(KEY_MUSIC, 0.8f);
  SetFloat(KEY_SFX, 0.8f);
  SetInt(KEY_SETTINGS_CREATED, 1);
  SetInt(KEY_RESOLUTION, 1);
  SetInt(KEY_FULLSCREEN, 1);
  // The fourth graphics level, or the engine's best when it has fewer (a
  // stored index beyond the list would show its first, lowest, entry).
  SetInt(KEY_GRAPHICS, std::clamp(Engine::QualitySettings::levelCount() - 1, 0, 3));
  SetInt(KEY_DISPLAYMODE, 0);
  SetInt(KEY_FPS, 1);
  SetInt(KEY_VSYNC, 1);
  SetInt(KEY_ANTIALIASING, 2);
  SetInt(KEY_CROSSPLAY_ENABLED, 1);
  SetInt(KEY_VIBRATION, 1);
  SaveSettings();
  QztLogger::M::Log(kLogChannel, "Settings Initialized");
}

int SettingsController::GetInt(const std::string& key, int defaultValue) {
  return PersistentStorage::GetInt(BuildKey(key), defaultValue);
}

float SettingsController::GetFloat(const std::string& key, float defaultValue) {
  return PersistentStorage::GetFloat(BuildKey(key), defaultValue);
}

std::string SettingsController::GetString(const std::string& key, const std::string& defaultValue) {
  return PersistentStorage::GetString(BuildKey(key), defaultValue);
}

void SettingsController::SetInt(const std::string& key, int newValue) {
  PersistentStorage::SetInt(BuildKey(key), newValue);
}

void SettingsController::SetFloat(const std::string& key, float newValue) {
  PersistentStorage::SetFloat(BuildKey(key), newValue);
}

void SettingsController::SetString(const std::string& key, const std::string& newValue) {
  PersistentStorage::SetString(BuildKey(key), newValue);
}

bool SettingsController::SaveSettings() { return PersistentStorage::Save(); }

float SettingsController::GetMusicVolume() { return _ReadLevel(KEY_MUSIC); }

float SettingsController::GetSfxVolume() { return _ReadLevel(KEY_SFX); }

float SettingsController::_ReadLevel(const char* key) {
  constexpr float kFull = 1.0f;
  const float level = GetFloat(key, kFull);
  // A hand-edited or damaged prefs file must not drive the mixer past full
  // scale or into NaN; the player's stored value stays as it is.
  if (std::isnan(level)) return kFull;
  return std::clamp(level, 0.0f, 1.0f);
}

}  // namespace Vesko
