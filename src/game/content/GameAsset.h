#pragma once
// The base of every content record that stands for a loadable asset. It
// composes the three names the asset is stored under - the directory in the
// content tree (portions joined with "/"), the file name (joined with "_")
// and the asset-bundle name (joined with "_", lower case) - from a portion
// for the kind of asset, an optional stage, the record's asset type, the
// caller's variations and the asset's name.

#include <optional>
#include <string>
#include <vector>

#include "core/datastore/Asset.h"
#include "game/content/EGameAssetKind.h"

namespace Vesko::DataStore {

using Portions = std::vector<std::string>;

class GameAsset : public Qzt::DataStore::Asset {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.GameAsset, Vesko")

  static const std::vector<std::string> s_QualityLevelVariants;

  // Explicit bundle of the asset; empty when the bundle name is composed.
  std::string AssetBundle;

  void Reflect(Engine::Json::Archive& a) override {
    Asset::Reflect(a);
    a("AssetBundle", AssetBundle);
  }

  // Throws std::invalid_argument for a kind that has no directory.
  std::string GetAssetDirectory(EGameAssetKind kind, const Portions& variations = {}) const;
  std::string GetAssetFileName(EGameAssetKind kind, const Portions& variations = {}) const;
  std::string GetAssetBundleName(EGameAssetKind kind, const Portions& variations = {}) const;
  std::string GetFullAssetPath(EGameAssetKind kind, const Portions& variations = {}) const;

  virtual bool HasQualityLevelVariant(EGameAssetKind kind, const std::string& qualityLevel) const;
  virtual std::string GetAssetName(EGameAssetKind kind) const;

  // Portion builders; a portion is added only when present.
  // Throws std::invalid_argument for a kind that has no directory.
  static std::string GetGameAssetDir(EGameAssetKind kind);
  static std::optional<std::string> GetGameAssetBundlePortion(EGameAssetKind kind);
  static Portions GetGameAssetDirPortions(EGameAssetKind kind, const std::string& stage, const GameAsset* asset,
                                          const Portions& variations);
  static Portions GetGameAssetFilenamePortions(const std::string& stage, const GameAsset* asset,
                                               const Portions& variations);
  static Portions GetGameAssetAssetBundleNamePortions(EGameAssetKind kind, const std::string& stage,
                                                      const GameAsset* asset, const Portions& variations);

protected:
  GameAsset() = default;

  virtual Portions _GetAssetPathPortions(EGameAssetKind kind, const Portions& variations) const;
  virtual Portions _GetAssetFilenamePortions(EGameAssetKind kind, const Portions& variations) const;
  virtual Portions _GetAssetBundleNamePortions(EGameAssetKind kind, const Portions& variations) const;
  // A hook that may extend the base portions of the three builders.
  virtual Portions _AppendAssetPortions(Portions basePortions) const;

  // The three compositions with a stage (empty: none).
  Portions _ComposePathPortions(EGameAssetKind kind, const std::string& stage, const Portions& variations) const;
  Portions _ComposeFilenamePortions(EGameAssetKind kind, const std::string& stage, const Portions& variations) const;
  Portions _ComposeBundleNamePortions(EGameAssetKind kind, const std::string& stage,
                                      const Portions& variations) const;
};

}  // namespace Vesko::DataStore
