#pragma once
// A game asset that belongs to a theme: the theme id is the stage portion of
// every name it composes.

#include <string>

#include "game/content/GameAsset.h"

namespace Vesko::DataStore {

class ThemedAsset : public GameAsset {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.ThemedAsset, Vesko")

  std::string ThemeId;

  void Reflect(Engine::Json::Archive& a) override {
    GameAsset::Reflect(a);
    a("ThemeId", ThemeId);
  }

protected:
  ThemedAsset() = default;

  Portions _GetAssetPathPortions(EGameAssetKind kind, const Portions& variations) const override {
    return _ComposePathPortions(kind, ThemeId, variations);
  }
  Portions _GetAssetFilenamePortions(EGameAssetKind kind, const Portions& variations) const override {
    return _ComposeFilenamePortions(kind, ThemeId, variations);
  }
  Portions _GetAssetBundleNamePortions(EGameAssetKind kind, const Portions& variations) const override {
    return _ComposeBundleNamePortions(kind, ThemeId, variations);
  }
};

}  // namespace Vesko::DataStore
