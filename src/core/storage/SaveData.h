#pragma once
// The key-value record that custom storages keep in memory and cloud saves
// carry. The three maps are independent: one key may hold an integer and a
// string at once. Keys compare exactly (case-sensitive).

#include <cstdint>
#include <map>
#include <string>

#include "engine/json/Archive.h"

namespace Qzt::Storage {

class SaveData {
public:
  ENGINE_JSON_VALUE_TYPE("Qzt.Storage.SaveData, Qzt.Storage")

  std::map<std::string, std::int32_t> Ints;
  std::map<std::string, float> Floats;
  std::map<std::string, std::string> Strings;

  // Derived records reflect these first, then their own members.
  void Reflect(Engine::Json::Archive& a) {
    a("Ints", Ints);
    a("Floats", Floats);
    a("Strings", Strings);
  }
};

}  // namespace Qzt::Storage
