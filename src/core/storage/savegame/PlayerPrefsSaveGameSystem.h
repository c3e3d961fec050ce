/*
 * Binds the store steps of KeyedSaveGameSystem to Engine::Prefs, so a save, its kept copy and the
 * saves list are all string preferences.
 */
#pragma once
// Keyed saves directly in the engine's player preferences; a save flushes
// the preference store.

#include "core/storage/savegame/KeyedSaveGameSystem.h"
#include "engine/core/Prefs.h"

namespace Qzt::Storage::SaveGameSystem {

template <class T>
class PlayerPrefsSaveGameSystem : public KeyedSaveGameSystem<T> {
public:
  using KeyedSaveGameSystem<T>::KeyedSaveGameSystem;

protected:
  bool _StoreHasKey(const std::string& key) override { return Engine::Prefs::HasKey(key); }
  // An absent key reads as an empty string; ReadKeyList relies on this before the first save, when
  // there is no list yet.
  std::string _StoreGetString(const std::string& key) override { return Engine::Prefs::GetString(key, ""); }
  void _StoreSetString(const std::string& key, const std::string& value) override {
    Engine::Prefs::SetString(key, value);
  }
  void _StoreDeleteKey(const std::string& key) override { Engine::Prefs::DeleteKey(key); }
  void _StoreFlush() override {
    if (!Engine::Prefs::Save()) throw std::runtime_error("SaveGameSystem: the preference store could not be written");
  }
};

}  // namespace Qzt::Storage::SaveGameSystem
