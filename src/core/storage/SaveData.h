#pragma once
// The key-value record that custom storages keep in memory and cloud saves
// carry. The three maps are independent: one key may hold an integer and a
// string at once. Keys compare exactly (case-sensitive).

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/json/Archive.h"

namespace Qzt::Storage {

class SaveData {
public:
  ENGINE_JSON_VALUE_TYPE("Qzt.Storage.SaveData, Qzt.Storage")

  std::map<std::string, std::int32_t> Ints;
  std::map<std::string, float> Floats;
  std::map<std::string, std::string> Strings;

  // Far above any key the program writes; a longer one fails the read.
  static constexpr std::size_t kMaxKeyLength = 1024;

  // Derived records reflect these first, then their own members.
  void Reflect(Engine::Json::Archive& a) {
    a("Ints", Ints);
    if (a.IsReading())
      ReadFloats(a);
    else
      a("Floats", Floats);
    a("Strings", Strings);
    if (a.IsReading()) {
      RefuseLongKeys(a, Ints);
      RefuseLongKeys(a, Floats);
      RefuseLongKeys(a, Strings);
    }
  }

private:
  // A stored number that would not read back as itself once kept as a float
  // (NaN, a finite number past the float's range, which became infinite, one
  // too small for it, which became 0, or one too small for any number, such
  // as 1e-400) is dropped with a warning, so the reader's default stands.
  void ReadFloats(Engine::Json::Archive& a);

  template <class Map>
  static void RefuseLongKeys(Engine::Json::Archive& a, const Map& map) {
    for (const auto& entry : map)
      if (entry.first.size() > kMaxKeyLength)
        a.Fail("a key of " + std::to_string(entry.first.size()) + " bytes; at most " + std::to_string(kMaxKeyLength) +
               " are read");
  }
};

}  // namespace Qzt::Storage
