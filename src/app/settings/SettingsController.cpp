#include "app/settings/SettingsController.h"

#include "core/storage/PersistentStorage.h"

namespace Vesko {

std::string SettingsController::GetString(const std::string& key, const std::string& defaultValue) {
  return Qzt::Storage::PersistentStorage::GetString(key, defaultValue);
}

int SettingsController::GetInt(const std::string& key, int defaultValue) {
  return Qzt::Storage::PersistentStorage::GetInt(key, defaultValue);
}

}  // namespace Vesko
