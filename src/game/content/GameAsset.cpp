/*
 * Builds the directory, file and bundle names of an asset by collecting ordered portions and
 * joining them. Each of the three name getters calls a virtual portion method, whose default
 * passes an empty stage to the matching _Compose method. That method takes the static base
 * portions, runs them through _AppendAssetPortions and then adds the caller's variations. A
 * derived record can thus change one name by overriding its portion method, or all three through
 * the shared hook.
 */
#include "game/content/GameAsset.h"

#include <cctype>
#include <stdexcept>

#include "engine/json/EnumInfo.h"

namespace Vesko::DataStore {

namespace {

// {"UI", "Icons"} with "/" gives "UI/Icons", and an empty list gives an empty string. Empty
// portions are not skipped and would leave doubled separators, which is why the builders test
// stage and asset type before adding them.
std::string Join(const Portions& portions, const char* separator) {
  std::string result;
  for (std::size_t i = 0; i < portions.size(); ++i) {
    if (i) result += separator;
    result += portions[i];
  }
  return result;
}

void Append(Portions& portions, const Portions& more) { portions.insert(portions.end(), more.begin(), more.end()); }

}  // namespace

const std::vector<std::string> GameAsset::s_QualityLevelVariants = {"Low"};

std::string GameAsset::GetGameAssetDir(EGameAssetKind kind) {
  switch (kind) {
    case EGameAssetKind::UISprite:
    case EGameAssetKind::UITexture: return "UI";
    case EGameAssetKind::SceneObjectTemplate:
    case EGameAssetKind::TemplateTransform:
    case EGameAssetKind::ModelTexture: return "3D";
    default: break;
  }
  throw std::invalid_argument("GetDirectory for type " + Engine::Json::EnumToString(kind) + " not handled");
}

// ModelTexture has a directory but no bundle portion. Kinds that GetGameAssetDir rejects with an
// exception simply get no portion here.
std::optional<std::string> GameAsset::GetGameAssetBundlePortion(EGameAssetKind kind) {
  switch (kind) {
    case EGameAssetKind::UISprite:
    case EGameAssetKind::UITexture: return "ui";
    case EGameAssetKind::SceneObjectTemplate:
    case EGameAssetKind::TemplateTransform: return "prefab";
    default: return std::nullopt;
  }
}

Portions GameAsset::GetGameAssetDirPortions(EGameAssetKind kind, const std::string& stage, const GameAsset* asset,
                                            const Portions& variations) {
  Portions portions{GetGameAssetDir(kind)};
  if (!stage.empty()) portions.push_back(stage);
  // A null asset is allowed and just leaves out the asset type.
  if (asset && !asset->AssetType.empty()) portions.push_back(asset->AssetType);
  Append(portions, variations);
  return portions;
}

Portions GameAsset::GetGameAssetFilenamePortions(const std::string& stage, const GameAsset* asset,
                                                 const Portions& variations) {
  // Unlike the directory and bundle builders, this one takes no kind, so the file name does not
  // start with a kind portion.
  Portions portions;
  if (!stage.empty()) portions.push_back(stage);
  if (asset && !asset->AssetType.empty()) portions.push_back(asset->AssetType);
  Append(portions, variations);
  return portions;
}

Portions GameAsset::GetGameAssetAssetBundleNamePortions(EGameAssetKind kind, const std::string& stage,
                                                        const GameAsset* asset, const Portions& variations) {
  Portions portions;
  if (auto bundle = GetGameAssetBundlePortion(kind)) portions.push_back(*bundle);
  if (!stage.empty()) portions.push_back(stage);
  if (asset && !asset->AssetType.empty()) portions.push_back(asset->AssetType);
  Append(portions, variations);
  return portions;
}

Portions GameAsset::_ComposePathPortions(EGameAssetKind kind, const std::string& stage,
                                         const Portions& variations) const {
  // The base builder gets {} because the variations are added after the hook; portions added at
  // the end by _AppendAssetPortions therefore sit between the asset type and the variations.
  Portions portions = _AppendAssetPortions(GetGameAssetDirPortions(kind, stage, this, {}));
  Append(portions, variations);
  return portions;
}

Portions GameAsset::_ComposeFilenamePortions(EGameAssetKind kind, const std::string& stage,
                                             const Portions& variations) const {
  Portions portions = _AppendAssetPortions(GetGameAssetFilenamePortions(stage, this, {}));
  Append(portions, variations);
  portions.push_back(GetAssetName(kind));
  return portions;
}

Portions GameAsset::_ComposeBundleNamePortions(EGameAssetKind kind, const std::string& stage,
                                               const Portions& variations) const {
  Portions portions = _AppendAssetPortions(GetGameAssetAssetBundleNamePortions(kind, stage, this, {}));
  Append(portions, variations);
  // Uses AssetName directly, so overriding GetAssetName changes the file name but not the bundle
  // name.
  portions.push_back(AssetName);
  return portions;
}

Portions GameAsset::_GetAssetPathPortions(EGameAssetKind kind, const Portions& variations) const {
  return _ComposePathPortions(kind, "", variations);
}
Portions GameAsset::_GetAssetFilenamePortions(EGameAssetKind kind, const Portions& variations) const {
  return _ComposeFilenamePortions(kind, "", variations);
}
Portions GameAsset::_GetAssetBundleNamePortions(EGameAssetKind kind, const Portions& variations) const {
  return _ComposeBundleNamePortions(kind, "", variations);
}

// Runs once for each of the three names, so an override must suit directory, file and bundle
// alike.
Portions GameAsset::_AppendAssetPortions(Portions basePortions) const { return basePortions; }

// The default ignores both arguments; a derived record that has variants must override this.
bool GameAsset::HasQualityLevelVariant(EGameAssetKind, const std::string&) const { return false; }

std::string GameAsset::GetAssetName(EGameAssetKind) const { return AssetName; }

std::string GameAsset::GetAssetDirectory(EGameAssetKind kind, const Portions& variations) const {
  return Join(_GetAssetPathPortions(kind, variations), "/");
}

std::string GameAsset::GetAssetFileName(EGameAssetKind kind, const Portions& variations) const {
  return Join(_GetAssetFilenamePortions(kind, variations), "_");
}

// Always composes the name; the explicit AssetBundle field is not read here. UISprite with asset
// type "Icons" and name "Red" gives "ui_icons_red".
std::string GameAsset::GetAssetBundleName(EGameAssetKind kind, const Portions& variations) const {
  std::string name = Join(_GetAssetBundleNamePortions(kind, variations), "_");
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// With the default portions, UISprite, type "Icons", name "Red" and variation "Low" give
// "UI/Icons/Low/Icons_Low_Red": the variation appears in both halves, and no extension is added.
std::string GameAsset::GetFullAssetPath(EGameAssetKind kind, const Portions& variations) const {
  return GetAssetDirectory(kind, variations) + "/" + GetAssetFileName(kind, variations);
}

}  // namespace Vesko::DataStore
