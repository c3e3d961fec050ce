/*
 * Ties a bundle's name to two lists of platforms, as plain data that Reflect reads and writes.
 */
#pragma once
// Which platforms' builds include or leave out an asset bundle.

#include <string>
#include <vector>

#include "core/datastore/Metadata.h"
#include "game/content/EPlatformType.h"

namespace Vesko::DataStore {

class AssetBundleConfig : public Qzt::DataStore::Metadata {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.AssetBundleConfig, Vesko")

  std::string AssetBundleName;
  std::vector<EPlatformType> IncludeOnPlatforms;
  // Nothing here compares the two lists, so a platform can stand in both or in neither; the code
  // that reads the record decides what that means.
  std::vector<EPlatformType> ExcludeOnPlatforms;

  void Reflect(Engine::Json::Archive& a) override {
    Metadata::Reflect(a);
    a("AssetBundleName", AssetBundleName);
    a("IncludeOnPlatforms", IncludeOnPlatforms);
    a("ExcludeOnPlatforms", ExcludeOnPlatforms);
  }
};

}  // namespace Vesko::DataStore
