#pragma once
// A record that names a loadable asset. Not instantiated itself: the game's
// asset records derive from it.

#include <string>

#include "core/datastore/Metadata.h"

namespace Qzt::DataStore {

class Asset : public Metadata {
public:
  ENGINE_JSON_TYPE("Qzt.DataStore.Asset, Qzt.DataStore")

  std::string AssetName;
  // Filled by the import with the asset's type within the content tree.
  std::string AssetType;

  void Reflect(Engine::Json::Archive& a) override {
    Metadata::Reflect(a);
    a("AssetName", AssetName);
    a("AssetType", AssetType);
  }

protected:
  Asset() = default;
};

}  // namespace Qzt::DataStore
