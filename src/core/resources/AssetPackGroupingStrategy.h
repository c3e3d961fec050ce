#pragma once
// Names the Android asset pack that holds a bundle.

#include <string>

namespace Qzt::ResourceSystem {

class AssetPackGroupingStrategy {
public:
  virtual ~AssetPackGroupingStrategy() = default;
  virtual std::string GetAssetPackGroupForAsset(const std::string& assetName) = 0;
};

}  // namespace Qzt::ResourceSystem
