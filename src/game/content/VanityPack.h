#pragma once
// A named group of cosmetic items, belonging to a theme, an extra case file
// or a store product.

#include <string>

#include "game/content/GameAsset.h"

namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::Data {

class VanityPack : public DataStore::GameAsset {
public:
  ENGINE_JSON_TYPE("Vesko.Data.VanityPack, Vesko")

  std::string ThemeId;
  std::string ExtraCaseFileId;
  // The store product that sells the pack; empty for a pack nobody buys.
  std::string ProductId;
  std::string LocKey;

  // The localised LocKey; else the name of the theme or extra case file the
  // pack belongs to; else the unique id.
  std::string GetDisplayName(const DataStore::VeskoDataStore& dataStore) const;

  void Reflect(Engine::Json::Archive& a) override {
    GameAsset::Reflect(a);
    a("ThemeId", ThemeId);
    a("ExtraCaseFileId", ExtraCaseFileId);
    a("ProductId", ProductId);
    a("LocKey", LocKey);
  }
};

}  // namespace Vesko::Data
