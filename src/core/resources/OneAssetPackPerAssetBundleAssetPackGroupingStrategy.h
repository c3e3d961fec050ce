#pragma once
// One asset pack per bundle, named like the bundle.

#include "core/resources/AssetPackGroupingStrategy.h"

namespace Qzt::ResourceSystem {

class OneAssetPackPerAssetBundleAssetPackGroupingStrategy : public AssetPackGroupingStrategy {
public:
  std::string GetAssetPackGroupForAsset(const std::string& assetName) override { return assetName; }
};

}  // namespace Qzt::ResourceSystem
