/*
 * Holds one package record as plain data: the getters hand out the fields unchanged, and Reflect
 * passes the same fields to the JSON archive after those of the base class.
 */
#pragma once
// A downloadable add-on package of the console build and the asset bundles
// it delivers. Index 0 means no package.

#include <string>
#include <vector>

#include "core/datastore/Metadata.h"

namespace Vesko::DataStore {

class AOC : public Qzt::DataStore::Metadata {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.AOC, Vesko")

  std::vector<std::string> AssetBundleNames;
  int AOCIndex = 0;
  int ReleaseVersion = 0;
  int RequiredApplicationReleaseVersion = 0;
  bool IncludeInAOCBuild = false;

  // The id is the base class's UniqueId, so this class reflects no id field of its own.
  const std::string& GetId() const { return UniqueId; }
  int GetIndex() const { return AOCIndex; }
  // Refers to the record's own list, so the reference must not outlive the record.
  const std::vector<std::string>& GetAssetBundleNames() const { return AssetBundleNames; }
  int GetReleaseVersion() const { return ReleaseVersion; }
  int GetRequiredApplicationReleaseVersion() const { return RequiredApplicationReleaseVersion; }
  bool GetIncludeInAOCBuild() const { return IncludeInAOCBuild; }

  void Reflect(Engine::Json::Archive& a) override {
    Metadata::Reflect(a);
    a("AssetBundleNames", AssetBundleNames);
    a("AOCIndex", AOCIndex);
    a("ReleaseVersion", ReleaseVersion);
    a("RequiredApplicationReleaseVersion", RequiredApplicationReleaseVersion);
    a("IncludeInAOCBuild", IncludeInAOCBuild);
  }
};

}  // namespace Vesko::DataStore
