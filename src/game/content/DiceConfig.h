#pragma once
// The dice of one game mode's configuration.

#include <string>
#include <vector>

#include "core/datastore/Metadata.h"
#include "engine/json/EnumInfo.h"

namespace Vesko::DataStore {

enum class EDiceConfig { Classic = 0, ClassicViri = 1, Variant = 2, Count = 3 };
ENGINE_ENUM(EDiceConfig, ByNumber, "Vesko.DataStore.EDiceConfig, Vesko", Classic, ClassicViri, Variant, Count)

class DiceConfig : public Qzt::DataStore::Metadata {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.DiceConfig, Vesko")

  // The name of an EDiceConfig member.
  std::string Type;
  std::vector<std::string> DiceNames;

  // Type parsed (exact case) on first read and kept. A Type that names no
  // configuration is a content error: it is logged and Count comes back.
  EDiceConfig ConfigType();

  void Reflect(Engine::Json::Archive& a) override {
    Metadata::Reflect(a);
    a("Type", Type);
    a("DiceNames", DiceNames);
  }

private:
  EDiceConfig m_ConfigType = EDiceConfig::Count;
};

}  // namespace Vesko::DataStore
