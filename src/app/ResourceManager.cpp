/*
 * Turns a content record and an asset kind into a path, a file name and a bundle, and asks the
 * resource system for the result. The typed templates of the class all end in the one loader here
 * and cast what it returns; they differ in whether a failed load is logged. Scene loading has a
 * short form that fixes the mode to Additive and passes on to the long one.
 */
#include "app/ResourceManager.h"

#include <stdexcept>

#include "core/logging/M.h"
#include "game/content/GameAsset.h"

namespace Vesko {

std::shared_ptr<Engine::Asset> ResourceManager::_LoadGameAsset(const DataStore::GameAsset& asset,
                                                               DataStore::EGameAssetKind kind,
                                                               const Engine::AssetType& type,
                                                               const std::string& assetbundleOverride,
                                                               const std::string& assetbundleContextTag,
                                                               const std::vector<std::string>& variations,
                                                               bool logFailure) {
  // Used only in the failure message: the variations "a" and "b" read "a,b", and an empty list
  // reads as nothing.
  std::string joinedVariations;
  for (std::size_t i = 0; i < variations.size(); ++i) joinedVariations += (i ? "," : "") + variations[i];
  std::string path;
  std::string fileName;
  // The record throws std::invalid_argument when it cannot compose a name for this kind and these
  // variations. That is logged even when logFailure is false, and the caller sees null instead of
  // the exception.
  try {
    path = "GameAssets/" + asset.GetAssetDirectory(kind, variations);
    fileName = asset.GetAssetFileName(kind, variations);
  } catch (const std::invalid_argument& e) {
    QztLogger::M::LogError(kLogChannel, "Failed to load asset " + asset.AssetName + ": " + e.what());
    return nullptr;
  }
  // The first non-empty name wins. With no override and a record bundle "cards" the result is
  // "cards", and GetAssetBundleName is not called at all.
  const std::string collection = !assetbundleOverride.empty() ? assetbundleOverride
                                 : !asset.AssetBundle.empty() ? asset.AssetBundle
                                                              : asset.GetAssetBundleName(kind, variations);
  std::shared_ptr<Engine::Asset> loaded =
      Qzt::ResourceSystem::ResourceSystem::LoadAsset(path + "/" + fileName, collection, assetbundleContextTag, type);
  if (!loaded && logFailure) {
    QztLogger::M::LogError(kLogChannel, "Failed to load asset " + asset.AssetName + ", assetbundleOverride: " +
                                            assetbundleOverride + ", variations: " + joinedVariations +
                                            ". Path attempted was: " + path + "/" + fileName);
  }
  return loaded;
}

std::shared_ptr<Engine::AsyncOperation> ResourceManager::AsyncSceneLoadByName(const std::string& sceneName,
                                                                              SceneLoadCallback OnSceneLoad) {
  QztLogger::M::Log(kLogChannel, "Load scene async: " + sceneName);
  return AsyncSceneLoadByName(sceneName, Engine::LoadSceneMode::Additive, std::move(OnSceneLoad));
}

std::shared_ptr<Engine::AsyncOperation> ResourceManager::AsyncSceneLoadByName(const std::string& sceneName,
                                                                              Engine::LoadSceneMode sceneParams,
                                                                              SceneLoadCallback OnSceneLoad) {
  QztLogger::M::Log(kLogChannel, "Load scene async: " + sceneName);
  std::shared_ptr<Engine::AsyncOperation> operation = Engine::SceneManager::LoadSceneAsync(sceneName, sceneParams);
  if (!operation) return nullptr;
  operation->SetAllowSceneActivation(true);
  // An empty std::function is left out here, because calling one throws std::bad_function_call.
  if (OnSceneLoad) operation->OnCompleted(std::move(OnSceneLoad));
  return operation;
}

}  // namespace Vesko
