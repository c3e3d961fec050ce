#pragma once
// The built content as a match finds it, for the board-scene tests: the
// resource system over the content build's bundles, the board-scene
// components and the model resolver; Forget undoes all of it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tasks/BoardSceneLoader.h"
#include "app/tasks/BoardSceneSource.h"
#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/resources/DefaultAssetBundleLoader.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Application.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "game/board/BoardTestSupport.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/host/IDiceController.h"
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

// The dice scene as the dice-load step loads it: by name, in a physics
// world of its own; invalid (failing the test) when it does not load.
inline Engine::Scene LoadDiceScene() {
  EXPECT_TRUE(Vesko::BoardSceneLoader::RegisterDiceScene());
  auto operation = Engine::SceneManager::LoadSceneAsync(
      Vesko::View::IDiceController::SCENE_NAME, {Engine::LoadSceneMode::Additive, Engine::LocalPhysicsMode::Physics3D});
  EXPECT_NE(operation, nullptr);
  for (int i = 0; operation && !operation->isDone() && i < 5; ++i) Engine::FrameLoop::Step(0.02f);
  return operation && operation->isDone() ? operation->scene() : Engine::Scene();
}

// The built content in place for each test; Load registers a theme's scene
// the way the board-load step does and loads it.
class LoadedSceneTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    UseBuiltContent();
  }
  void TearDown() override {
    ForgetBuiltContent();
    Engine::FrameLoop::ResetForTests();
  }

  static std::string BundleOf(const std::string& themeId) {
    const auto theme = BoardTesting::BuiltContent().GetThemeById(themeId);
    return theme ? theme->AssetBundle : std::string();
  }
  static Engine::Scene Load(const std::string& themeId) {
    Vesko::BoardSceneSource source{themeId, BundleOf(themeId)};
    EXPECT_TRUE(Vesko::BoardSceneLoader::Register(source));
    return Engine::SceneManager::LoadScene(themeId, Engine::LoadSceneMode::Additive);
  }
  static Engine::SceneObject* Root(const Engine::Scene& scene, const std::string& name) {
    for (Engine::SceneObject* root : scene.GetRootSceneObjects())
      if (root && root->name() == name) return root;
    return nullptr;
  }
};

}  // namespace BoardSceneTesting
