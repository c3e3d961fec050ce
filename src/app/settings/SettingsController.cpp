#include "app/settings/SettingsController.h"

#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"

namespace Vesko {

std::string SettingsController::GetString(const std::string& key, const std::string& defaultValue) {
  return Qzt::Storage::PersistentStorage::GetString(key, defaultValue);
}

int SettingsController::GetInt(const std::string& key, int defaultValue) {
  return Qzt::Storage::PersistentStorage::GetInt(key, defaultValue);
}

void SettingsController::SetString(const std::string& key, const std::string& newValue) {
  Qzt::Storage::PersistentStorage::SetString(key, newValue);
}

float SettingsController::GetMusicVolume() { return Qzt::Storage::PersistentStorage::GetFloat("settings_music", 1.0f); }
float SettingsController::GetSfxVolume() { return Qzt::Storage::PersistentStorage::GetFloat("settings_sfx", 1.0f); }

void SettingsController::Init() {
  QztLogger::M::LogWarning("SettingsController", "Init: the first-run defaults are not written by this build");
}

}  // namespace Vesko
