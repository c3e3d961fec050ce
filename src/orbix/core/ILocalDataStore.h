#pragma once
// The platform client's own small key-value store: one scrambled file per
// key. Reads never fail (a bad entry is logged, deleted and reads as the
// fallback); writes pass file-system errors on to the caller.

#include <exception>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/Archive.h"
#include "orbix/core/FullTypeName.h"

namespace Orbix::Crypto {

class ILocalDataStore {
public:
  virtual ~ILocalDataStore() = default;

  virtual void DeleteKey(const std::string& key) = 0;
  virtual bool HasKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;

  virtual bool GetBool(const std::string& key, bool fallback) = 0;
  virtual float GetFloat(const std::string& key, float fallback) = 0;
  virtual int GetInt(const std::string& key, int fallback) = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback) = 0;

  virtual void SetBool(const std::string& key, bool value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;

  // Records as indented JSON, null members written, enumerations by name
  // (read back by name or number).
  template <class T>
  T GetObject(const std::string& key, T fallback);
  template <class T>
  void SetObject(const std::string& key, const T& value);

protected:
  // The stored text; nothing for an absent key or an empty text. Throws on
  // a read error or a damaged file.
  virtual std::optional<std::string> ReadText(const std::string& key) = 0;
  virtual void WriteText(const std::string& key, const std::string& text) = 0;
};

template <class T>
T ILocalDataStore::GetObject(const std::string& key, T fallback) {
  try {
    std::optional<std::string> text = ReadText(key);
    if (!text) return fallback;
    T value{};
    Engine::Json::Read(*text, value);
    return value;
  } catch (const std::exception& e) {
    Engine::Log::Warning(std::string("LocalDataStore: GetObject: ") + e.what());
  } catch (...) {
  }
  const std::string typeName = Qzt::Hub::FullTypeName<T>();
  Engine::Log::Warning("LocalDataStore: GetObject<" + typeName + ">: Error trying to get key [" + key +
                       "]. Deleting file (if possible) and returning fallback [" + typeName + "]");
  try {
    DeleteKey(key);
  } catch (...) {
  }
  return fallback;
}

template <class T>
void ILocalDataStore::SetObject(const std::string& key, const T& value) {
  const Engine::Json::Value tree = Engine::Json::Parse(Engine::Json::Write(value));
  WriteText(key, tree.dump(2));
}

}  // namespace Orbix::Crypto
