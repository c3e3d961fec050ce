/*
 * Supplies the store steps that KeyedSaveGameSystem leaves open by forwarding them to the static
 * PersistentStorage. Key building, Base64 and the saves list stay in the base class.
 */
#pragma once
// Keyed saves in the installed PersistentStorage (the web build); a save is
// made durable with PersistentStorage::Save.

#include <stdexcept>

#include "core/storage/PersistentStorage.h"
#include "core/storage/savegame/KeyedSaveGameSystem.h"

namespace Qzt::Storage::SaveGameSystem {

template <class T>
class PersistentStorageSaveGameSystem : public KeyedSaveGameSystem<T> {
public:
  using KeyedSaveGameSystem<T>::KeyedSaveGameSystem;

protected:
  bool _StoreHasKey(const std::string& key) override { return PersistentStorage::HasKey(key); }
  std::string _StoreGetString(const std::string& key) override { return PersistentStorage::GetString(key, ""); }
  void _StoreSetString(const std::string& key, const std::string& value) override {
    PersistentStorage::SetString(key, value);
  }
  void _StoreDeleteKey(const std::string& key) override { PersistentStorage::DeleteKey(key); }
  void _StoreFlush() override {
    // Turns a false result into an exception, so _SaveGame and _KeepCopy cannot return as if the
    // write had lasted, and _KeepIfAsked leaves its mark set.
    if (!PersistentStorage::Save()) throw std::runtime_error("SaveGameSystem: the key-value store could not be written");
  }
};

}  // namespace Qzt::Storage::SaveGameSystem
