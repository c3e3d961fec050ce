#pragma once
// One expected asset of a content check: where it lives, whether it must be
// there, and its bundle.

#include <string>

#include "engine/json/EnumInfo.h"

namespace Vesko::DataStore {

enum class EAssetPresence { Required = 0, Omit = 1, ActivelyIgnore = 2 };
ENGINE_ENUM(EAssetPresence, ByNumber, "Vesko.DataStore.EAssetPresence, Vesko", Required, Omit, ActivelyIgnore)

struct SAssetCheckEntry {
  SAssetCheckEntry(std::string path, EAssetPresence assetPresence, std::string assetBundle)
      : Path(std::move(path)), AssetPresence(assetPresence), AssetBundle(std::move(assetBundle)) {}
  std::string Path;
  EAssetPresence AssetPresence;
  std::string AssetBundle;
};

}  // namespace Vesko::DataStore
