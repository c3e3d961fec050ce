#pragma once
// The process-wide key-value store: a static facade over one installed
// handler, and the base class of the handlers. Setting a value does not make
// it durable; callers change values and then call Save.

#include <memory>
#include <string>
#include <vector>

#include "engine/json/EnumInfo.h"

namespace Qzt::Storage {

class PersistentStorage {
public:
  virtual ~PersistentStorage() = default;

  // --- facade ---------------------------------------------------------------
  // Installs the handler (replacing, without flushing, any earlier one) and
  // initialises it.
  static void Init(std::shared_ptr<PersistentStorage> persistentStorageHandler);
  static PersistentStorage* Handler();

  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);

  // Elements are joined with '|' with no escaping: that is the stored form
  // other devices read, so an element holding '|' reads back as several
  // elements (a warning is logged when one is written).
  static void SetStringArray(const std::string& key, const std::vector<std::string>& value);
  // Empty for a missing or empty value; otherwise split at every '|' with
  // empty elements kept.
  static std::vector<std::string> GetStringArray(const std::string& key);

  // Elements by member name; a value that names no member by its number.
  template <class E>
  static void SetEnumArray(const std::string& key, const std::vector<E>& enumArray);
  // Accepts member names (exact case) and numbers; any other element is
  // skipped with a warning.
  template <class E>
  static std::vector<E> GetEnumArray(const std::string& key);

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  // Both write the store out; a write that fails is logged and reported as
  // false, leaving what was stored before as it was (the values stay in
  // memory, and the next Save tries again). Nothing a player changes is worth
  // ending the program over, so no write failure is thrown on.
  static bool DeleteAll();
  static bool Save();

  // The '|' list form shared with the save-game key lists.
  static std::string JoinStringArray(const std::vector<std::string>& values);
  static std::vector<std::string> SplitStringArray(const std::string& text);

  // --- handler slots ----------------------------------------------------------
  virtual void Initialize() = 0;
  virtual float ReadFloat(const std::string& key, float defaultValue) = 0;
  virtual void WriteFloat(const std::string& key, float value) = 0;
  virtual int ReadInt(const std::string& key, int defaultValue) = 0;
  virtual void WriteInt(const std::string& key, int value) = 0;
  virtual std::string ReadString(const std::string& key, const std::string& defaultValue) = 0;
  virtual void WriteString(const std::string& key, const std::string& value) = 0;
  // Makes the current contents durable; a failure is thrown.
  virtual void WriteToStorage() = 0;

protected:
  // Reached through HasKey, DeleteAll and DeleteKey; tests reach them
  // through PersistentStorageTestSeam, which only they define.
  virtual bool _HasKey(const std::string& key) = 0;
  virtual void _DeleteAll() = 0;
  virtual void _DeleteKey(const std::string& key) = 0;
  friend struct PersistentStorageTestSeam;

private:
  static PersistentStorage& _Required();
  template <class Write>
  static bool _Written(const char* operation, Write&& write);
  static void _WarnSkippedEnumElement(const std::string& key, const std::string& element, const std::string& enumName);
};

template <class E>
void PersistentStorage::SetEnumArray(const std::string& key, const std::vector<E>& enumArray) {
  std::vector<std::string> names;
  names.reserve(enumArray.size());
  for (E value : enumArray) names.push_back(Engine::Json::EnumToString(value));
  SetStringArray(key, names);
}

template <class E>
std::vector<E> PersistentStorage::GetEnumArray(const std::string& key) {
  std::vector<E> values;
  for (const std::string& element : GetStringArray(key)) {
    if (auto parsed = Engine::Json::EnumParse<E>(element)) {
      values.push_back(*parsed);
    } else {
      _WarnSkippedEnumElement(key, element, Engine::Json::EnumTypeName<E>());
    }
  }
  return values;
}

}  // namespace Qzt::Storage
