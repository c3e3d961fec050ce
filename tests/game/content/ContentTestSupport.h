/*
 * Gives each content test its own temporary folder with the fixture bundles and a known start for
 * the state shared by the process. A test then reads the content straight from the datastore
 * folder through LoadFromFolder, or calls InstallBundles to put the asset bundle handler into the
 * resource system.
 */
#pragma once
// Shared set-up of the content tests: the fixture content on disk, a store
// loaded from it, and a clean logger, resource system and AI register.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ContentFixture.h"
#include "core/logging/M.h"
#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/resources/DefaultAssetBundleLoader.h"
#include "core/resources/ResourceSystem.h"
#include "engine/core/Random.h"
#include "game/ai/AIStrategyManager.h"
#include "game/content/FolderContentSource.h"
#include "game/content/VeskoDataStore.h"
#include "support/TestSupport.h"

namespace ContentTesting {

// Binary mode keeps line ends as given, and an existing file is replaced.
inline void WriteFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

class ContentTest : public ::testing::Test {
protected:
  // The fixed seed makes random choices repeatable.
  void SetUp() override {
    QztLogger::M::Init();
    Vesko::AI::AIStrategyManager::ResetForTests();
    Qzt::ResourceSystem::ResourceSystem::ResetForTests();
    Engine::Random::InitState(20240601);
    base = Testing::NewTempSubdir("content");
    datastoreFolder = ContentFixture::WriteBundles(base);
  }
  // Resets again so that nothing installed by this test reaches a later one that doesn't use the
  // fixture.
  void TearDown() override {
    Qzt::ResourceSystem::ResourceSystem::ResetForTests();
    Vesko::AI::AIStrategyManager::ResetForTests();
  }

  // Call it from the test body, since SetUp resets the resource system.
  void InstallBundles() {
    Qzt::ResourceSystem::ResourceSystem::Init(std::make_shared<Qzt::ResourceSystem::AssetBundleResourceLoadHandler>(
        "pc", std::make_shared<Qzt::ResourceSystem::DefaultAssetBundleLoader>(base)));
  }

  // A store over the fixture folder, loaded.
  std::unique_ptr<Vesko::DataStore::VeskoDataStore> LoadFromFolder() {
    auto store = std::make_unique<Vesko::DataStore::VeskoDataStore>(
        std::make_shared<Vesko::DataStore::FolderContentSource>(datastoreFolder));
    store->Load();
    return store;
  }

  std::string base;
  std::string datastoreFolder;
};

// A null record becomes "<null>", so positions still match the input.
template <class T>
std::vector<std::string> IdsOf(const std::vector<std::shared_ptr<T>>& records) {
  std::vector<std::string> ids;
  for (const auto& r : records) ids.push_back(r ? r->UniqueId : std::string("<null>"));
  return ids;
}

}  // namespace ContentTesting
