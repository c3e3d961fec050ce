#pragma once
// Bundles grouped by the part of their name before the first '_':
// "ui_spritesheets" and "ui_platforms" share the pack "ui".

#include "core/resources/AssetPackGroupingStrategy.h"

namespace Qzt::ResourceSystem {

class UnderscoresSplitGroupingAssetPackGroupingStrategy : public AssetPackGroupingStrategy {
public:
  std::string GetAssetPackGroupForAsset(const std::string& assetName) override {
    return assetName.substr(0, assetName.find('_'));
  }
};

}  // namespace Qzt::ResourceSystem
