/*
 * Forwards each read, write, key check and delete straight to the engine's preferences, so the
 * class holds no copy of the values and shares them with other code that uses the same keys.
 * Setters and deletes report nothing here; only the explicit flush checks whether the store could
 * be written.
 */
#include "core/storage/PlayerPrefsPersistentStorage.h"

#include <stdexcept>

#include "engine/core/Prefs.h"

namespace Qzt::Storage {

float PlayerPrefsPersistentStorage::ReadFloat(const std::string& key, float defaultValue) {
  return Engine::Prefs::GetFloat(key, defaultValue);
}
void PlayerPrefsPersistentStorage::WriteFloat(const std::string& key, float value) {
  Engine::Prefs::SetFloat(key, value);
}
int PlayerPrefsPersistentStorage::ReadInt(const std::string& key, int defaultValue) {
  return Engine::Prefs::GetInt(key, defaultValue);
}
void PlayerPrefsPersistentStorage::WriteInt(const std::string& key, int value) { Engine::Prefs::SetInt(key, value); }
std::string PlayerPrefsPersistentStorage::ReadString(const std::string& key, const std::string& defaultValue) {
  return Engine::Prefs::GetString(key, defaultValue);
}
void PlayerPrefsPersistentStorage::WriteString(const std::string& key, const std::string& value) {
  Engine::Prefs::SetString(key, value);
}
bool PlayerPrefsPersistentStorage::_HasKey(const std::string& key) { return Engine::Prefs::HasKey(key); }
void PlayerPrefsPersistentStorage::_DeleteAll() { Engine::Prefs::DeleteAll(); }
void PlayerPrefsPersistentStorage::_DeleteKey(const std::string& key) { Engine::Prefs::DeleteKey(key); }
// A failed flush becomes an exception because the method returns nothing, so callers must be ready
// for std::runtime_error here.
void PlayerPrefsPersistentStorage::WriteToStorage() {
  if (!Engine::Prefs::Save()) throw std::runtime_error("the preference store could not be written");
}

}  // namespace Qzt::Storage
