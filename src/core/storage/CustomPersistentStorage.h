#pragma once
// A handler whose values live in one in-memory record (SaveData or derived)
// that is made durable as a whole through a serializer. Changes stay in
// memory until WriteToStorage, except DeleteAll, which is written at once.

#include <concepts>
#include <memory>
#include <utility>

#include "core/storage/PersistentStorage.h"
#include "core/storage/SaveData.h"
#include "core/storage/serializers/Serializer.h"

namespace Qzt::Storage {

template <class T>
  requires std::derived_from<T, SaveData> && std::default_initializable<T>
class CustomPersistentStorage : public PersistentStorage {
public:
  explicit CustomPersistentStorage(std::shared_ptr<Serializers::Serializer<T>> serializer)
      : m_SaveData(std::make_shared<T>()), m_Serializer(std::move(serializer)) {}

  const std::shared_ptr<T>& GetSaveData() const { return m_SaveData; }
  // Nothing is written until WriteToStorage; a null record becomes an empty
  // one, since every read and write needs a record.
  void SetSaveData(std::shared_ptr<T> saveData) { m_SaveData = saveData ? std::move(saveData) : std::make_shared<T>(); }
  Serializers::Serializer<T>* Serializer() const { return m_Serializer.get(); }

  float ReadFloat(const std::string& key, float defaultValue) override { return Find(m_SaveData->Floats, key, defaultValue); }
  void WriteFloat(const std::string& key, float value) override { m_SaveData->Floats[key] = value; }
  int ReadInt(const std::string& key, int defaultValue) override { return Find(m_SaveData->Ints, key, defaultValue); }
  void WriteInt(const std::string& key, int value) override { m_SaveData->Ints[key] = value; }
  std::string ReadString(const std::string& key, const std::string& defaultValue) override {
    return Find(m_SaveData->Strings, key, defaultValue);
  }
  void WriteString(const std::string& key, const std::string& value) override { m_SaveData->Strings[key] = value; }

protected:
  bool _HasKey(const std::string& key) override {
    return m_SaveData->Ints.count(key) || m_SaveData->Floats.count(key) || m_SaveData->Strings.count(key);
  }
  void _DeleteAll() override {
    m_SaveData->Floats.clear();
    m_SaveData->Ints.clear();
    m_SaveData->Strings.clear();
    WriteToStorage();
  }
  void _DeleteKey(const std::string& key) override {
    m_SaveData->Ints.erase(key);
    m_SaveData->Floats.erase(key);
    m_SaveData->Strings.erase(key);
  }

  template <class Map, class V>
  static V Find(const Map& map, const std::string& key, const V& defaultValue) {
    auto it = map.find(key);
    return it == map.end() ? defaultValue : V(it->second);
  }

  std::shared_ptr<T> m_SaveData;
  std::shared_ptr<Serializers::Serializer<T>> m_Serializer;
};

}  // namespace Qzt::Storage
