/*
 * Loads the library's settings from an asset and turns the names stored there into live objects.
 * The constructor fills in defaults, Reflect carries the stored fields to or from JSON, and the
 * lookups work on whatever those fields then hold. Bundle folders come from a linear search of the
 * platform table, and the default handler is built from that result. Strategy and catalogue
 * objects are created by class name through ModuleClassRegistry and kept in the instance, so a
 * name changed later does not affect an object already kept until a lookup is forced.
 */
#include "core/resources/ResourceSystemSettings.h"

#include <stdexcept>

#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/resources/DefaultAssetBundleLoader.h"
#include "core/resources/ModuleClassRegistry.h"
#include "core/resources/OneAssetPackPerAssetBundleAssetPackGroupingStrategy.h"
#include "core/resources/QztPlugin.h"
#include "core/resources/UnderscoresSplitGroupingAssetPackGroupingStrategy.h"
#include "engine/assets/Resources.h"
#include "engine/json/TypeRegistry.h"

namespace Qzt::ResourceSystem {

namespace {

constexpr const char* kChannel = "ResourceSystemSettings";

// Registered while the program starts, before any worker reads the type
// table.
const bool kTypeRegistered = [] {
  // The constant exists for this side effect; its value is read, and discarded, only in
  // LoadFromResources.
  Engine::Json::TypeRegistry::Instance().Register<ResourceSystemSettings>();
  return true;
}();

}  // namespace

ResourceSystemSettings::ResourceSystemSettings() {
  using Engine::RuntimePlatform;
  // Linux, macOS and Xbox have no default row, so the folder lookup fails there until the asset or
  // code adds one. Both Windows entries give "pc", so editor and player share a folder.
  m_RuntimeBundlePlatforms = {
      {RuntimePlatform::WindowsEditor, "pc"}, {RuntimePlatform::WindowsPlayer, "pc"},
      {RuntimePlatform::Android, "android"},  {RuntimePlatform::IPhonePlayer, "ios"},
      {RuntimePlatform::Switch, "switch"},    {RuntimePlatform::PS4, "ps4"},
      {RuntimePlatform::PS5, "ps5"},          {RuntimePlatform::WebGLPlayer, "webgl"},
  };
  m_ProjectScriptAssemblyNames = {kLibraryModule};
}

// The quoted keys are the stored format: renaming a member is harmless, but renaming its key cuts
// existing assets off from their value.
void ResourceSystemSettings::Reflect(Engine::Json::Archive& a) {
  a("m_ResourcesDirectory", m_ResourcesDirectory);
  a("m_EditorResourceLoadMethod", m_EditorResourceLoadMethod);
  a("m_ShowMissingBundleTagErrorIndicators", m_ShowMissingBundleTagErrorIndicators);
  a("m_RuntimeBundlePlatforms", m_RuntimeBundlePlatforms);
  a("m_ProjectScriptAssemblyNames", m_ProjectScriptAssemblyNames);
  a("m_AssetPackGroupingStrategyType", m_AssetPackGroupingStrategyType);
  a("m_SwitchDownloadableContentCatalogProviderType", m_SwitchDownloadableContentCatalogProviderType);
}

std::shared_ptr<ResourceSystemSettings> ResourceSystemSettings::LoadFromResources(const std::string& path) {
  (void)kTypeRegistered;
  auto settings = Engine::Resources::Load<ResourceSystemSettings>(path);
  if (!settings)
    QztPlugin::LogError(kChannel, "No resource system settings at '" + path + "' in " + Engine::Resources::Folder());
  return settings;
}

std::optional<std::string> ResourceSystemSettings::GetAssetBundleCollectionName(
    Engine::RuntimePlatform runtimePlatform, bool canBeNull) const {
  for (const SRuntimeBundlePlatform& row : m_RuntimeBundlePlatforms) {
    if (row.Platform != runtimePlatform) continue;
    // An empty folder in the first matching row counts as no folder. With rows {Android, ""} and
    // {Android, "android"}, the first matches, the loop stops, and the lookup fails although the
    // second row has a name.
    if (!row.AssetBundleCollectionName.empty()) return row.AssetBundleCollectionName;
    break;  // later rows for the same platform are never looked at
  }
  const std::string platformName = Engine::Application::PlatformName(runtimePlatform);
  if (canBeNull) {
    QztPlugin::LogWarningF(kChannel, "Couldn't find AssetBundle collection name for {0}", platformName);
    return std::nullopt;
  }
  throw std::runtime_error("Couldn't find bundle collection for platform " + platformName);
}

std::shared_ptr<AssetBundleResourceLoadHandler> ResourceSystemSettings::GetDefaultAssetBundleResourceLoadHandler(
    std::shared_ptr<AssetBundleLoader> assetBundleLoaderOverride) const {
  // With canBeNull false the call either returns a value or throws, so the optional is never empty
  // when dereferenced, and an unlisted platform stops here before any loader is made.
  const std::string name = *GetAssetBundleCollectionName(Engine::Application::Platform(), false);
  std::shared_ptr<AssetBundleLoader> loader =
      assetBundleLoaderOverride ? std::move(assetBundleLoaderOverride) : std::make_shared<DefaultAssetBundleLoader>("");
  return std::make_shared<AssetBundleResourceLoadHandler>(name, std::move(loader), true);
}

void ResourceSystemSettings::RegisterLibraryClasses() {
  // The quoted class names are what the settings store as text, so they must stay in step with
  // existing assets even if a C++ class is renamed.
  ModuleClassRegistry::Register<AssetPackGroupingStrategy, OneAssetPackPerAssetBundleAssetPackGroupingStrategy>(
      kLibraryModule, "OneAssetPackPerAssetBundleAssetPackGroupingStrategy");
  ModuleClassRegistry::Register<AssetPackGroupingStrategy, UnderscoresSplitGroupingAssetPackGroupingStrategy>(
      kLibraryModule, "UnderscoresSplitGroupingAssetPackGroupingStrategy");
}

std::shared_ptr<AssetPackGroupingStrategy> ResourceSystemSettings::GetAssetPackGroupingStrategy(bool forceUpdate) {
  if (m_AssetPackGroupingStrategy && !forceUpdate) return m_AssetPackGroupingStrategy;
  if (m_AssetPackGroupingStrategyType.empty()) return nullptr;
  RegisterLibraryClasses();
  auto found = ModuleClassRegistry::Create<AssetPackGroupingStrategy>(m_ProjectScriptAssemblyNames,
                                                                       m_AssetPackGroupingStrategyType);
  // A failed search is not remembered, so the next call searches again. If it was forced, the
  // caller gets null but the object found earlier stays cached and is returned by the next
  // unforced call.
  if (!found) return nullptr;
  m_AssetPackGroupingStrategy = std::move(found);
  return m_AssetPackGroupingStrategy;
}

std::shared_ptr<DownloadableContentCatalog<int>> ResourceSystemSettings::GetSwitchDownloadableContentCatalog(
    bool forceUpdate) {
  if (m_SwitchDownloadableContentCatalogProvider && !forceUpdate) return m_SwitchDownloadableContentCatalogProvider;
  if (m_SwitchDownloadableContentCatalogProviderType.empty()) return nullptr;
  RegisterLibraryClasses();
  // RegisterLibraryClasses adds grouping strategies only, so a catalogue class must have been
  // registered by other code before this search.
  auto found = ModuleClassRegistry::Create<DownloadableContentCatalog<int>>(
      m_ProjectScriptAssemblyNames, m_SwitchDownloadableContentCatalogProviderType);
  if (!found) return nullptr;
  m_SwitchDownloadableContentCatalogProvider = std::move(found);
  return m_SwitchDownloadableContentCatalogProvider;
}

}  // namespace Qzt::ResourceSystem
