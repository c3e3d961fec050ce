#pragma once
// The built content as a match finds it, for the board-scene tests: the
// resource system over the content build's bundles, the board-scene
// components and the model resolver; Forget undoes all of it.

#include <memory>

#include "app/tasks/BoardSceneLoader.h"
#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/resources/DefaultAssetBundleLoader.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Application.h"
#include "engine/scene/SceneManager.h"
#include "views/board/scene/BoardSceneEngineComponents.h"

namespace BoardSceneTesting {

inline void UseBuiltContent() {
  Engine::SceneManager::ResetForTests();
  Qzt::ResourceSystem::ResourceSystem::ResetForTests();
  Qzt::ResourceSystem::ResourceSystem::Init(std::make_shared<Qzt::ResourceSystem::AssetBundleResourceLoadHandler>(
      "pc", std::make_shared<Qzt::ResourceSystem::DefaultAssetBundleLoader>(Engine::Application::StreamingAssetsPath())));
  Vesko::View::BoardSceneEngineComponents::Register();
  Vesko::BoardSceneLoader::InstallModelResolver();
}

inline void ForgetBuiltContent() {
  Engine::SceneManager::ResetForTests();
  Vesko::BoardSceneLoader::ClearModelCache();
  Engine::TemplateAsset::SetAssetResolver({});
  Qzt::ResourceSystem::ResourceSystem::ResetForTests();
}

}  // namespace BoardSceneTesting
