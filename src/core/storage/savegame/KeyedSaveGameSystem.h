#pragma once
// Saves as one Base64 string per save under prefix + name in a key-value
// store, with the full keys listed, '|'-joined and each once, under
// "savesystem_saves" (no prefix, so every keyed handler on one store shares
// the list). The store itself is left to the subclass.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/storage/PersistentStorage.h"
#include "core/storage/savegame/SaveGameSystem.h"
#include "engine/codec/Base64.h"

namespace Qzt::Storage::SaveGameSystem {

template <class T>
class KeyedSaveGameSystem : public SaveGameSystem<T> {
public:
  static constexpr const char* SAVE_KEYS_LIST_KEY = "savesystem_saves";

  KeyedSaveGameSystem(std::shared_ptr<Serializers::Serializer<T>> serializer, std::string keyPrefix)
      : SaveGameSystem<T>(std::move(serializer)), m_KeyPrefix(std::move(keyPrefix)) {}

protected:
  // --- the store ------------------------------------------------------------
  virtual bool _StoreHasKey(const std::string& key) = 0;
  virtual std::string _StoreGetString(const std::string& key) = 0;
  virtual void _StoreSetString(const std::string& key, const std::string& value) = 0;
  virtual void _StoreDeleteKey(const std::string& key) = 0;
  virtual void _StoreFlush() = 0;

  void _Init() override {}

  void _SaveGame(const T& gameData, const std::string& name) override {
    std::string actual = this->NameOrDefault(name);
    if (auto problem = SaveGameNames::KeyProblem(actual)) {
      SaveGameNames::LogRefused("SaveGame", actual, *problem);
      return;
    }
    std::string key = m_KeyPrefix + actual;
    std::string text = Engine::Base64::Encode(this->m_Serializer->Serialize(gameData));
    std::vector<std::string> keys = ReadKeyList();
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      keys.push_back(key);
      _StoreSetString(SAVE_KEYS_LIST_KEY, PersistentStorage::JoinStringArray(keys));
    }
    _StoreSetString(key, text);
    _StoreFlush();
  }

  // No value is no record; a value that is not Base64 is an error.
  std::shared_ptr<T> _LoadGame(const std::string& name) override {
    std::string key = m_KeyPrefix + name;
    if (!_StoreHasKey(key)) return nullptr;
    std::optional<Engine::Bytes> bytes = Engine::Base64::Decode(_StoreGetString(key));
    if (!bytes) throw std::runtime_error("SaveGameSystem: the save under '" + key + "' is not valid Base64");
    return this->m_Serializer->Deserialize(*bytes);
  }

  // Not flushed: the deletion becomes durable with the store's next save.
  void _DeleteGame(const std::string& name) override {
    std::string key = m_KeyPrefix + name;
    if (!_StoreHasKey(key)) return;
    std::vector<std::string> keys = ReadKeyList();
    auto it = std::remove(keys.begin(), keys.end(), key);
    if (it != keys.end()) {
      keys.erase(it, keys.end());
      _StoreSetString(SAVE_KEYS_LIST_KEY, PersistentStorage::JoinStringArray(keys));
    }
    _StoreDeleteKey(key);
  }

  bool _SaveExists(const std::string& name) override { return _StoreHasKey(m_KeyPrefix + name); }

  std::vector<std::string> _GetSaveNames() override { return ReadKeyList(); }

  // Under the key + "backup", which is not in the key list.
  std::string _KeepCopy(const std::string& name) override {
    const std::string key = m_KeyPrefix + name;
    if (!_StoreHasKey(key)) return {};
    const std::string kept = key + "backup";
    _StoreSetString(kept, _StoreGetString(key));
    _StoreFlush();
    return kept;
  }

  std::string m_KeyPrefix;

private:
  std::vector<std::string> ReadKeyList() {
    return PersistentStorage::SplitStringArray(_StoreGetString(SAVE_KEYS_LIST_KEY));
  }
};

}  // namespace Qzt::Storage::SaveGameSystem
