// The application's resource manager loading a content record's asset from
// the content fixture's bundles.

#include "app/ResourceManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../game/content/ContentTestSupport.h"
#include "core/resources/CollectionMockResourceLoadHandler.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/content/MatCap.h"

namespace {

using namespace ContentTesting;
using namespace Vesko::DataStore;
using Engine::LogLevel;

// The path repeats its parts: the type and each variation become folders, then the same parts
// joined by underscores prefix the asset name. Type MatCap with Low and Alt gives
// MatCap/Low/Alt/MatCap_Low_Alt_Copper. An empty override leaves a blank in the message.
TEST_F(ContentTest, GameAssetLoadFailureNamesWhatWasTried) {
  InstallBundles();
  auto matcap = std::make_shared<MatCap>();
  matcap->AssetName = "Copper";
  matcap->AssetType = "MatCap";
  Testing::LogCapture log;
  auto sprite = Vesko::ResourceManager::LoadGameAssetResource<Engine::Sprite>(*matcap, "", "frontend", {"Low", "Alt"});
  EXPECT_EQ(sprite, nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "[ResourceManager] Failed to load asset Copper, assetbundleOverride: , variations: Low,Alt. "
                           "Path attempted was: GameAssets/UI/MatCap/Low/Alt/MatCap_Low_Alt_Copper"));
}

// Remembers which path and bundle each load asked for, and finds nothing.
class RecordingLoader : public Qzt::ResourceSystem::CollectionMockResourceLoadHandler {
public:
  // One synchronous load request; collection is the bundle name and tag is the resource context.
  struct Ask {
    std::string path, collection, tag;
  };
  std::vector<Ask> asks;

  std::shared_ptr<Engine::Asset> LoadAsset(const std::string& path, const std::string& collection,
                                           const std::string& contextTag, const Engine::AssetType&) override {
    asks.push_back({path, collection, contextTag});
    return nullptr;
  }
  // Answers with an already finished null result and records nothing, so asks counts synchronous
  // loads only.
  Engine::Task<std::shared_ptr<Engine::Asset>> LoadAssetAsync(std::string, std::string, std::string,
                                                              Engine::AssetType) override {
    return Engine::Task<std::shared_ptr<Engine::Asset>>::FromResult(nullptr);
  }
  std::optional<AssetList> LoadAllAssetsAtPath(const std::string&, const std::string&, const std::string&,
                                               const Engine::AssetType&) override {
    return std::nullopt;
  }
  // Says yes to any name, so invented bundles such as "picked" are never reported as unavailable.
  bool CollectionIsAvailable(const std::string&) override { return true; }
};

TEST_F(ContentTest, TheBundleIsTheOverrideElseTheRecordsOwnElseTheDerivedNameInLowerCase) {
  auto loader = std::make_shared<RecordingLoader>();
  Qzt::ResourceSystem::ResourceSystem::Init(loader);
  struct Case {
    std::string override, recordBundle, asked;
  };
  // Only the derived name is lowered: type MatCap, variation Low and name Copper give
  // "ui_matcap_low_copper", while "Shared_Art" keeps its capitals.
  const Case cases[] = {{"", "", "ui_matcap_low_copper"}, {"", "Shared_Art", "Shared_Art"}, {"picked", "Shared_Art", "picked"}};
  for (const Case& c : cases) {
    MatCap matcap;
    matcap.AssetName = "Copper";
    matcap.AssetType = "MatCap";
    matcap.AssetBundle = c.recordBundle;
    // The loader is shared by all cases, so earlier requests must go before the count below can be
    // one.
    loader->asks.clear();
    Testing::LogCapture log;
    EXPECT_EQ(Vesko::ResourceManager::TryLoadGameAssetResource<Engine::Sprite>(matcap, c.override, "frontend", {"Low"}),
              nullptr);
    // Exactly one request means a failed load is not retried with another bundle. It is an
    // assertion because the next lines index the first element.
    ASSERT_EQ(loader->asks.size(), 1u);
    EXPECT_EQ(loader->asks[0].collection, c.asked) << c.override << "/" << c.recordBundle;
    // The path stays the same in all cases; the choice of bundle does not affect it.
    EXPECT_EQ(loader->asks[0].path, "GameAssets/UI/MatCap/Low/MatCap_Low_Copper");
    EXPECT_EQ(loader->asks[0].tag, "frontend");
    EXPECT_FALSE(log.Contains("[ResourceManager]")) << "trying is quiet";
  }
  // The loader was installed in static state, so it is removed to keep later tests from getting
  // one that finds nothing.
  Qzt::ResourceSystem::ResourceSystem::ResetForTests();
}

TEST(ResourceManagerScenes, ASceneIsAddedOnTopAndItsCallbackRunsOnceLoaded) {
  // Frame loop and scene manager are static, so they are reset before and after to keep scenes
  // from crossing between tests.
  Engine::FrameLoop::ResetForTests();
  Engine::SceneManager::ResetForTests();
  Engine::SceneManager::RegisterScene("Menu", [](Engine::Scene) { Engine::SceneObject::Create("MenuRoot"); });
  Engine::SceneManager::RegisterScene("DiceScene", [](Engine::Scene) { Engine::SceneObject::Create("Dice"); });
  // Gives the additive load something to be added to; without it the count of two below could not
  // hold.
  Engine::SceneManager::LoadScene("Menu");
  Testing::LogCapture log;
  std::vector<std::string> loaded;
  auto operation = Vesko::ResourceManager::AsyncSceneLoadByName(
      "DiceScene", [&](Engine::AsyncOperation& op) { loaded.push_back(op.scene().name()); });
  ASSERT_NE(operation, nullptr);
  EXPECT_TRUE(loaded.empty()) << "not before the load completes";
  // The load completes only as frames advance; three steps are enough here.
  for (int i = 0; i < 3; ++i) Engine::FrameLoop::Step(1.0f / 60);
  EXPECT_EQ(loaded, std::vector<std::string>{"DiceScene"});
  EXPECT_EQ(Engine::SceneManager::sceneCount(), 2) << "added, the menu stays";
  int lines = 0;
  // Each comparison adds 1 on an exact match, so this counts lines. The single load is expected to
  // log the same line twice.
  for (const auto& line : log.Lines()) lines += line.text == "[ResourceManager] Load scene async: DiceScene";
  EXPECT_EQ(lines, 2);

  // An unregistered scene name yields a null operation, so callers must check the result before
  // using it.
  EXPECT_EQ(Vesko::ResourceManager::AsyncSceneLoadByName("Nowhere", Engine::LoadSceneMode::Additive, nullptr), nullptr);
  Engine::SceneManager::ResetForTests();
  Engine::FrameLoop::ResetForTests();
}

}  // namespace
