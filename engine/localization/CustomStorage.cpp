/*
 * Passes every settings call straight through to the static Prefs functions, so the class holds no
 * state and two PrefsStorage objects read and write the same saved keys.
 */
#include "engine/localization/CustomStorage.h"

#include "engine/core/Prefs.h"

namespace Engine::Localization {

std::string PrefsStorage::GetString(const std::string& key, const std::string& defaultValue) {
  return Prefs::GetString(key, defaultValue);
}
void PrefsStorage::SetString(const std::string& key, const std::string& value) { Prefs::SetString(key, value); }
bool PrefsStorage::HasKey(const std::string& key) { return Prefs::HasKey(key); }
void PrefsStorage::DeleteKey(const std::string& key) { Prefs::DeleteKey(key); }
void PrefsStorage::Save() { Prefs::Save(); }

}  // namespace Engine::Localization
