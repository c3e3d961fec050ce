#pragma once
// AssetBundleManifest: the list of a platform's bundles, kept as the asset
// "AssetBundleManifest" (the file AssetBundleManifest.json) of the bundle
// named like the platform folder:
//
//   { "bundles": [ { "name": "menus", "dependencies": ["ui_spritesheets"], "hash": "9f2c..." },
//                  "datastore" ] }
//
// A bundle may be given by its name alone.

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {

class AssetBundleManifest : public Asset {
public:
  struct BundleInfo {
    std::string name;
    std::vector<std::string> dependencies;
    std::string hash;
  };

  AssetBundleManifest() = default;
  const char* kindName() const override { return "AssetBundleManifest"; }

  // In the file's order.
  std::vector<std::string> GetAllAssetBundles() const;
  bool Contains(std::string_view bundle) const;
  std::vector<std::string> GetDirectDependencies(std::string_view bundle) const;
  // Every bundle reached through dependencies, each once, nearest first;
  // cycles are followed once.
  std::vector<std::string> GetAllDependencies(std::string_view bundle) const;
  // "" when the bundle or its hash is not listed.
  std::string GetAssetBundleHash(std::string_view bundle) const;
  const std::vector<BundleInfo>& bundles() const { return m_Bundles; }

  // Null with the reason in error for text that is not a manifest.
  static std::shared_ptr<AssetBundleManifest> Parse(std::string_view text, std::string name, std::string& error);

private:
  const BundleInfo* Find(std::string_view bundle) const;

  std::vector<BundleInfo> m_Bundles;
  // Bundle name -> its place in m_Bundles: a manifest comes from a download,
  // and a linear look-up per listed bundle made a long one quadratic.
  std::map<std::string, std::size_t, std::less<>> m_Index;
};

}  // namespace Engine
