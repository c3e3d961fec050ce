/*
 * Checks the static ResourceSystem calls against two kinds of handler: the asset-bundle one, which
 * reads the "pc" folder that the fixture writes, and a scripted one whose collection loads end
 * when the test says so. The installed handler is shared state, so the fixture resets it before
 * and after a test, and nothing is installed until the test calls Init. The log is captured as
 * well, because the wording and number of the reports are part of what is checked.
 */
#include <gtest/gtest.h>

#include "ResourceTestSupport.h"
#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/resources/CollectionMockResourceLoadHandler.h"
#include "core/resources/DefaultAssetBundleLoader.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/TaskExceptions.h"

namespace {

using namespace Qzt::ResourceSystem;
using Engine::LogLevel;
using ResourceTesting::Await;

// Bookkeeping plus hand-completed asynchronous collection loads.
class ScriptedHandler : public CollectionMockResourceLoadHandler {
public:
  // Keyed by collection name. The source is created on first use, so the test ends a load by
  // calling SetResult or SetException on the same entry.
  std::map<std::string, Engine::TaskCompletionSource<>> pending;
  // Collection names in the order in which their asynchronous loads began.
  std::vector<std::string> started;

  std::shared_ptr<Engine::Asset> LoadAsset(const std::string&, const std::string&, const std::string&,
                                           const Engine::AssetType&) override {
    return nullptr;
  }
  Engine::Task<std::shared_ptr<Engine::Asset>> LoadAssetAsync(std::string, std::string, std::string,
                                                              Engine::AssetType) override {
    return Engine::Task<std::shared_ptr<Engine::Asset>>::FromResult(nullptr);
  }
  std::optional<AssetList> LoadAllAssetsAtPath(const std::string&, const std::string&, const std::string&,
                                               const Engine::AssetType&) override {
    return std::nullopt;
  }
  // Made-up names such as "a" count as available, so the tests need no files for them.
  bool CollectionIsAvailable(const std::string&) override { return true; }
  Engine::Task<void> LoadCollectionAsync(std::string collection, std::string contextTag) override {
    started.push_back(collection);
    // The mark is set when the load starts, not when it ends, so it says nothing about whether the
    // task in pending has finished or failed.
    _MarkCollectionLoaded(collection, contextTag);
    return pending[collection].GetTask();
  }
};

class ResourceSystemTest : public ResourceTesting::ResourceTest {};

TEST_F(ResourceSystemTest, InitInstallsAndReplacesTheHandler) {
  EXPECT_FALSE(ResourceSystem::IsInitialized());
  Testing::LogCapture log;
  EXPECT_FALSE(ResourceSystem::IsCollectionLoaded("menus")) << "before Init: reported, not a crash";
  EXPECT_FALSE(ResourceSystem::Load<Engine::Sprite>("x", "menus", "global"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "ResourceSystem.IsCollectionLoaded was called before a resource load "
                                            "handler was installed with Init"));
  auto first = std::make_shared<ScriptedHandler>();
  auto second = std::make_shared<ScriptedHandler>();
  ResourceSystem::Init(first);
  EXPECT_TRUE(ResourceSystem::IsInitialized());
  ResourceSystem::LoadCollection("menus", "global");
  ResourceSystem::Init(second);
  EXPECT_EQ(ResourceSystem::Handler(), second);
  // What is loaded is recorded in the handler, not in ResourceSystem, so replacing the handler
  // starts again with nothing loaded.
  EXPECT_FALSE(ResourceSystem::IsCollectionLoaded("menus"));
  EXPECT_TRUE(first->IsCollectionLoaded("menus")) << "the first handler keeps what it loaded";
}

TEST_F(ResourceSystemTest, MissingTagsAreReportedWordForWordAndTheCallGoesOn) {
  ResourceSystem::Init(
      std::make_shared<AssetBundleResourceLoadHandler>("pc", std::make_shared<DefaultAssetBundleLoader>(), true));
  Testing::LogCapture log;
  // The mixed-case path finds background/bgmenu.png, which the fixture writes in lower case below
  // assets/content/ui; the asynchronous load further down finds it by its bare name.
  auto sprite = ResourceSystem::Load<Engine::Sprite>("UI/Background/BgMenu", "menus", "");
  EXPECT_TRUE(sprite) << "an empty tag is reported, never refused";
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[ResourceSystem] Missing context tag for UI/Background/BgMenu (menus). "
                                            "Without a context tag, this collection will never be unloaded!"));
  log.Clear();
  EXPECT_TRUE(Await(ResourceSystem::LoadAsync<Engine::Sprite>("bgmenu", "menus", "")));
  EXPECT_TRUE(ResourceSystem::LoadAllAtPath<Engine::Sprite>("", "menus", ""));
  // One error for each of the two calls since the log was cleared: the report is repeated although
  // menus was already used above.
  EXPECT_EQ(log.Count(LogLevel::Error), 2);

  log.Clear();
  ResourceSystem::LoadCollection("datastore", "");
  // The text is compared as it stands, "collect" included, so rewording the message in the program
  // breaks this test.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[ResourceSystem] Missing context tag for collect 'datastore'. Without a "
                                            "context tag, this collection will never be unloaded!"));
  Await(ResourceSystem::LoadCollectionAsync("ingame", ""));
  // The log was not cleared in between, so this counts one error from LoadCollection and one from
  // LoadCollectionAsync.
  EXPECT_EQ(log.Count(LogLevel::Error), 2);

  log.Clear();
  auto all = ResourceSystem::LoadCollectionsAsync("", {"splash", "frontend_classic"});
  Await(all);
  EXPECT_TRUE(all.IsCompletedSuccessfully());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[ResourceSystem] Missing context tag for collections 'splash, "
                                            "frontend_classic'. Without a context tag, these collections will never "
                                            "be unloaded!"));
  // A batch gives a single error that names its collections joined by a comma, not one error per
  // collection.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(ResourceSystem::IsCollectionLoaded("splash"));
  EXPECT_TRUE(ResourceSystem::IsCollectionLoaded("frontend_classic"));
  EXPECT_EQ(ResourceSystem::GetLoadedCollectionContextTag("splash"), "");
  // The empty tag unloads only what was loaded with it.
  ResourceSystem::UnloadAllWithTag("");
  EXPECT_FALSE(ResourceSystem::IsCollectionLoaded("splash"));
  EXPECT_FALSE(ResourceSystem::IsCollectionLoaded("menus"));

  log.Clear();
  ResourceSystem::LoadCollection("menus", "global");
  auto none = ResourceSystem::LoadCollectionsAsync("global", {});
  EXPECT_TRUE(none.IsCompletedSuccessfully()) << "an empty list completes at once";
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ResourceSystemTest, LoadCollectionsAsyncStartsAllAndFailsOnlyAfterAllEnded) {
  auto handler = std::make_shared<ScriptedHandler>();
  ResourceSystem::Init(handler);
  auto all = ResourceSystem::LoadCollectionsAsync("global", {"a", "b", "c"});
  // This is checked before any load is completed or any task pumped, so the batch call itself must
  // have begun all three loads.
  EXPECT_EQ(handler->started, (std::vector<std::string>{"a", "b", "c"})) << "all started before any is awaited";
  handler->pending["b"].SetException(std::make_exception_ptr(std::runtime_error("b broke")));
  handler->pending["a"].SetResult();
  // The condition never holds, so this pumps for the full 20 ms and gives a batch that would end
  // too early on b's error the time to do so.
  ResourceTesting::PumpUntil([] { return false; }, std::chrono::milliseconds(20));
  EXPECT_FALSE(all.IsCompleted()) << "c is still loading";
  handler->pending["c"].SetException(std::make_exception_ptr(std::runtime_error("c broke")));
  ResourceTesting::PumpUntil([&] { return all.IsCompleted(); });
  ASSERT_TRUE(all.IsFaulted());
  try {
    all.Result();
    // Reached only if Result returns normally; without it the test would pass with no error
    // thrown.
    FAIL() << "expected the errors";
  } catch (const Engine::AggregateException& e) {
    // a succeeded, so two errors remain. The ASSERT stops the test before the lines below index
    // into a shorter list.
    ASSERT_EQ(e.InnerExceptions().size(), 2u);
    EXPECT_EQ(Engine::DescribeException(e.InnerExceptions()[0]), "b broke");
    EXPECT_EQ(Engine::DescribeException(e.InnerExceptions()[1]), "c broke");
  }
}

}  // namespace
