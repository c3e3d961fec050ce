#pragma once
// Loads the art and models of content records: a record's asset of a kind
// lives at "GameAssets/" + its directory + "/" + its file name, in the
// caller's bundle override, else the record's own bundle, else the bundle
// name the record composes. What it loads belongs to the caller's context
// tag. It also adds scenes on top of the loaded ones.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/resources/ResourcePtr.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteSheet.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneManager.h"
#include "game/content/EGameAssetKind.h"

namespace Vesko::DataStore {
class GameAsset;
}

namespace Vesko {

// The kind a typed load asks for. A texture is a model texture unless the
// caller names UITexture; a component class stands for the template's root.
template <class T>
constexpr DataStore::EGameAssetKind GameAssetKindOf() {
  if constexpr (std::is_base_of_v<Engine::Sprite, T>) return DataStore::EGameAssetKind::UISprite;
  else if constexpr (std::is_base_of_v<Engine::Texture2D, T>) return DataStore::EGameAssetKind::ModelTexture;
  else if constexpr (std::is_base_of_v<Engine::TemplateAsset, T>) return DataStore::EGameAssetKind::SceneObjectTemplate;
  else if constexpr (std::is_base_of_v<Engine::Component, T>) return DataStore::EGameAssetKind::TemplateTransform;
  else if constexpr (std::is_base_of_v<Engine::AudioClip, T>) return DataStore::EGameAssetKind::AudioClip;
  else if constexpr (std::is_base_of_v<Engine::SpriteSheet, T>) return DataStore::EGameAssetKind::SpriteSheet;
  else if constexpr (std::is_base_of_v<Engine::TextAsset, T>) return DataStore::EGameAssetKind::TextAsset;
  else return DataStore::EGameAssetKind::DataAsset;
}

class ResourceManager {
public:
  static constexpr const char* kLogChannel = "ResourceManager";
  using SceneLoadCallback = std::function<void(Engine::AsyncOperation&)>;

  // The asset, or null (the resource system warns about a missing one).
  template <class T>
  static Qzt::ResourceSystem::ResourcePtr<T> TryLoadGameAssetResource(const DataStore::GameAsset& asset,
                                                                      const std::string& assetbundleOverride,
                                                                      const std::string& assetbundleContextTag,
                                                                      const std::vector<std::string>& variations = {}) {
    return TryLoadGameAssetResource<T>(asset, GameAssetKindOf<T>(), assetbundleOverride, assetbundleContextTag,
                                       variations);
  }
  template <class T>
  static Qzt::ResourceSystem::ResourcePtr<T> TryLoadGameAssetResource(const DataStore::GameAsset& asset,
                                                                      DataStore::EGameAssetKind kind,
                                                                      const std::string& assetbundleOverride,
                                                                      const std::string& assetbundleContextTag,
                                                                      const std::vector<std::string>& variations = {}) {
    return Qzt::ResourceSystem::ResourceCast<T>(_LoadGameAsset(asset, kind, Engine::AssetType::Of<T>(),
                                                               assetbundleOverride, assetbundleContextTag, variations,
                                                               false));
  }

  // The asset, or null after logging what was tried.
  template <class T>
  static Qzt::ResourceSystem::ResourcePtr<T> LoadGameAssetResource(const DataStore::GameAsset& asset,
                                                                   const std::string& assetbundleOverride,
                                                                   const std::string& assetbundleContextTag,
                                                                   const std::vector<std::string>& variations = {}) {
    return LoadGameAssetResource<T>(asset, GameAssetKindOf<T>(), assetbundleOverride, assetbundleContextTag,
                                    variations);
  }
  template <class T>
  static Qzt::ResourceSystem::ResourcePtr<T> LoadGameAssetResource(const DataStore::GameAsset& asset,
                                                                   DataStore::EGameAssetKind kind,
                                                                   const std::string& assetbundleOverride,
                                                                   const std::string& assetbundleContextTag,
                                                                   const std::vector<std::string>& variations = {}) {
    return Qzt::ResourceSystem::ResourceCast<T>(_LoadGameAsset(asset, kind, Engine::AssetType::Of<T>(),
                                                               assetbundleOverride, assetbundleContextTag, variations,
                                                               true));
  }

  // Adds the scene on top of the loaded ones; OnSceneLoad runs once it is
  // loaded and active. Null (logged by the scene manager) for a scene that
  // is not registered. The short form logs its line, then the long one
  // logs it again.
  static std::shared_ptr<Engine::AsyncOperation> AsyncSceneLoadByName(const std::string& sceneName,
                                                                      SceneLoadCallback OnSceneLoad);
  static std::shared_ptr<Engine::AsyncOperation> AsyncSceneLoadByName(const std::string& sceneName,
                                                                      Engine::LoadSceneMode sceneParams,
                                                                      SceneLoadCallback OnSceneLoad);

private:
  static std::shared_ptr<Engine::Asset> _LoadGameAsset(const DataStore::GameAsset& asset,
                                                       DataStore::EGameAssetKind kind, const Engine::AssetType& type,
                                                       const std::string& assetbundleOverride,
                                                       const std::string& assetbundleContextTag,
                                                       const std::vector<std::string>& variations, bool logFailure);
};

}  // namespace Vesko
