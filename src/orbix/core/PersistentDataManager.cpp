/*
 * Forwards its calls unchanged to Engine::Prefs and keeps no state of its own, so values set here
 * and through Engine::Prefs directly share the same keys.
 */
#include "orbix/core/PersistentDataManager.h"

#include "engine/core/Prefs.h"

namespace Qzt::Hub::Utils {

bool PersistentDataManager::HasKey(std::string_view key) { return Engine::Prefs::HasKey(key); }
std::string PersistentDataManager::GetString(std::string_view key, std::string_view defaultValue) {
  return Engine::Prefs::GetString(key, defaultValue);
}
void PersistentDataManager::SetString(std::string_view key, std::string_view value) {
  Engine::Prefs::SetString(key, value);
}
int PersistentDataManager::GetInt(std::string_view key, int defaultValue) {
  return Engine::Prefs::GetInt(key, defaultValue);
}
void PersistentDataManager::SetInt(std::string_view key, int value) { Engine::Prefs::SetInt(key, value); }
float PersistentDataManager::GetFloat(std::string_view key, float defaultValue) {
  return Engine::Prefs::GetFloat(key, defaultValue);
}
void PersistentDataManager::SetFloat(std::string_view key, float value) { Engine::Prefs::SetFloat(key, value); }
void PersistentDataManager::DeleteKey(std::string_view key) { Engine::Prefs::DeleteKey(key); }
// Not limited to keys set through this class, since no prefix marks them.
void PersistentDataManager::DeleteAll() { Engine::Prefs::DeleteAll(); }
// The setters above do not call this; a caller that needs its values written at once calls it
// after them and checks the result.
bool PersistentDataManager::Save() { return Engine::Prefs::Save(); }

}  // namespace Qzt::Hub::Utils
