#pragma once
// ResourceSystemSettings: the resource library's settings asset. It names
// each platform's bundle folder, finds the asset-pack strategy and the
// console content catalogue by class name, and builds the default handler
// that the application installs at start-up:
//
//   auto settings = ResourceSystemSettings::LoadFromResources();
//   ResourceSystem::Init(settings->GetDefaultAssetBundleResourceLoadHandler());
//
// The shipped asset is <streaming assets>/Resources/ResourceSystemSettings.json.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/resources/AssetPackGroupingStrategy.h"
#include "core/resources/DownloadableContentCatalog.h"
#include "core/resources/EResourceLoadMethod.h"
#include "core/resources/SRuntimeBundlePlatform.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Application.h"

namespace Qzt::ResourceSystem {

class AssetBundleLoader;
class AssetBundleResourceLoadHandler;

class ResourceSystemSettings : public Engine::DataAsset {
public:
  ENGINE_JSON_TYPE("Qzt.ResourceSystem.ResourceSystemSettings, Qzt.ResourceSystem")

  // The module this library registers its own classes under.
  static constexpr const char* kLibraryModule = "Qzt.ResourceSystem";
  // Resources path of the shipped asset.
  static constexpr const char* kResourcePath = "ResourceSystemSettings";

  ResourceSystemSettings();
  const char* kindName() const override { return "ResourceSystemSettings"; }
  void Reflect(Engine::Json::Archive& a) override;

  // The shipped settings asset; null with an error when it is missing.
  static std::shared_ptr<ResourceSystemSettings> LoadFromResources(const std::string& path = kResourcePath);

  const std::string& ResourcesDirectory() const { return m_ResourcesDirectory; }
  EResourceLoadMethod EditorResourceLoadMethod() const { return m_EditorResourceLoadMethod; }
  bool ShowMissingBundleTagErrorIndicators() const { return m_ShowMissingBundleTagErrorIndicators; }
  const std::vector<SRuntimeBundlePlatform>& RuntimeBundlePlatforms() const { return m_RuntimeBundlePlatforms; }
  const std::vector<std::string>& ProjectScriptAssemblyNames() const { return m_ProjectScriptAssemblyNames; }

  // The folder of the first row for the platform. Without one (or with an
  // empty folder): with canBeNull a warning and nothing, otherwise
  // std::runtime_error("Couldn't find bundle collection for platform <name>").
  std::optional<std::string> GetAssetBundleCollectionName(Engine::RuntimePlatform runtimePlatform,
                                                          bool canBeNull = false) const;
  // A handler for the running platform that reads its manifest at once;
  // the file loader on the streaming-assets folder unless another is given.
  // Throws like GetAssetBundleCollectionName for an unlisted platform.
  std::shared_ptr<AssetBundleResourceLoadHandler> GetDefaultAssetBundleResourceLoadHandler(
      std::shared_ptr<AssetBundleLoader> assetBundleLoaderOverride = nullptr) const;
  // The classes the settings name, found once and then kept (forceUpdate
  // searches again); null when the name is empty or matches no class.
  std::shared_ptr<AssetPackGroupingStrategy> GetAssetPackGroupingStrategy(bool forceUpdate = false);
  std::shared_ptr<DownloadableContentCatalog<int>> GetSwitchDownloadableContentCatalog(bool forceUpdate = false);

  // For configurations built in code.
  std::vector<SRuntimeBundlePlatform>& MutableRuntimeBundlePlatforms() { return m_RuntimeBundlePlatforms; }
  void SetProjectScriptAssemblyNames(std::vector<std::string> names) { m_ProjectScriptAssemblyNames = std::move(names); }
  void SetAssetPackGroupingStrategyType(std::string name) { m_AssetPackGroupingStrategyType = std::move(name); }
  void SetSwitchDownloadableContentCatalogProviderType(std::string name) {
    m_SwitchDownloadableContentCatalogProviderType = std::move(name);
  }

  // Registers the library's own classes under kLibraryModule (done by the
  // lookups themselves; idempotent).
  static void RegisterLibraryClasses();

private:
  std::string m_ResourcesDirectory = "Resource/";
  EResourceLoadMethod m_EditorResourceLoadMethod = EResourceLoadMethod::AssetDatabaseWithAssetBundleVerification;
  bool m_ShowMissingBundleTagErrorIndicators = true;
  std::vector<SRuntimeBundlePlatform> m_RuntimeBundlePlatforms;
  std::vector<std::string> m_ProjectScriptAssemblyNames;
  std::string m_AssetPackGroupingStrategyType;
  std::string m_SwitchDownloadableContentCatalogProviderType;
  // Caches, not stored with the asset.
  std::shared_ptr<AssetPackGroupingStrategy> m_AssetPackGroupingStrategy;
  std::shared_ptr<DownloadableContentCatalog<int>> m_SwitchDownloadableContentCatalogProvider;
};

}  // namespace Qzt::ResourceSystem
