#pragma once
// A custom storage kept Base64-encoded under one key of the engine's player
// preferences (the mobile cloud-save cache).

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/storage/CustomPersistentStorage.h"
#include "core/storage/StorageRecovery.h"
#include "engine/codec/Base64.h"
#include "engine/core/Prefs.h"

namespace Qzt::Storage {

template <class T>
class PlayerPrefsCustomPersistentStorage : public CustomPersistentStorage<T> {
public:
  PlayerPrefsCustomPersistentStorage(std::shared_ptr<Serializers::Serializer<T>> serializer, std::string playerPrefsKey)
      : CustomPersistentStorage<T>(std::move(serializer)), m_PlayerPrefsKey(std::move(playerPrefsKey)) {}

  // An absent or empty value is an empty record. A value that does not decode
  // is copied to the shared backup key and removed, and the record starts empty.
  void Initialize() override {
    this->m_SaveData = std::make_shared<T>();
    std::string stored = Engine::Prefs::GetString(m_PlayerPrefsKey, "");
    if (stored.empty()) return;
    try {
      std::optional<Engine::Bytes> bytes = Engine::Base64::Decode(stored);
      if (!bytes) throw std::runtime_error("the value is not Base64");
      std::shared_ptr<T> record = this->m_Serializer->Deserialize(*bytes);
      if (!record) {
        StorageRecovery::WarnNoRecord("PlayerPrefsCustomPersistentStorage", "preference '" + m_PlayerPrefsKey + "'");
        return;
      }
      this->m_SaveData = std::move(record);
    } catch (const std::exception&) {
      StorageRecovery::BackUpCorruptPrefsValue(m_PlayerPrefsKey, stored, StorageRecovery::TypeText(T::kJsonTypeName));
    }
  }

  void WriteToStorage() override {
    Engine::Bytes bytes = this->m_Serializer->Serialize(*this->m_SaveData);
    Engine::Prefs::SetString(m_PlayerPrefsKey, Engine::Base64::Encode(bytes));
    if (!Engine::Prefs::Save()) throw std::runtime_error("the preference store could not be written");
  }

  const std::string& PlayerPrefsKey() const { return m_PlayerPrefsKey; }

private:
  std::string m_PlayerPrefsKey;
};

}  // namespace Qzt::Storage
