/*
 * Runs the bundle handler against small bundles on disk, together with the path helper it is
 * tested beside. The handler asks its loader for a collection's bundle, keeps it under the
 * collection's name with the tag of the load that stored it, and then searches the bundle's asset
 * names for the wanted path and type. Open counts kept by the engine show whether a bundle was
 * opened again. For overlaps and failures, a loader whose asynchronous opens are completed by hand
 * lets a test choose when each one ends.
 */
#include <gtest/gtest.h>

#include "ResourceTestSupport.h"
#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/resources/EngixResourceLoadHandler.h"
#include "core/resources/DefaultAssetBundleLoader.h"
#include "core/resources/ResourceSystem.h"
#include "core/resources/StringUtils.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteSheet.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/scene/TemplateRegistry.h"

namespace Qzt::ResourceSystem {

// Forwards to the handler's name search so that a test can see which asset name was chosen, not
// just what was loaded. A null type means that the name alone decides.
struct AssetBundleResourceLoadHandlerTestSeam {
  static std::string FindAssetInBundle(const Engine::AssetBundle& bundle, const std::string& search,
                                       const Engine::AssetType* type = nullptr) {
    return AssetBundleResourceLoadHandler::_FindAssetInBundle(bundle, search, type);
  }
};

}  // namespace Qzt::ResourceSystem

namespace {

using namespace Qzt::ResourceSystem;
using Engine::LogLevel;
using ResourceTesting::Await;
using ResourceTesting::Collections;
using ResourceTesting::Pips;
using ResourceTesting::Png;
using ResourceTesting::WriteBytes;
using ResourceTesting::WriteFile;

class HandlerTest : public ResourceTesting::ResourceTest {
protected:
  // "pc" names the manifest bundle, which the handler opens while it is being constructed. Files
  // that should influence that step must be in place, or removed, before this is called.
  std::shared_ptr<AssetBundleResourceLoadHandler> MakeHandler() {
    return std::make_shared<AssetBundleResourceLoadHandler>("pc", std::make_shared<DefaultAssetBundleLoader>(), true);
  }
  // The count belongs to the bundle's path and not to one handler, so opens by other handlers in
  // the same test are included.
  int Opens(const std::string& collection) { return Engine::AssetBundle::OpenCount(platform + "/" + collection); }
};

// A loader whose asynchronous opens the test completes by hand.
class ManualLoader : public DefaultAssetBundleLoader {
public:
  using DefaultAssetBundleLoader::DefaultAssetBundleLoader;
  // Entries stay after they are completed, so the size tells how many opens have been requested so
  // far.
  std::vector<std::pair<std::string, Engine::TaskCompletionSource<std::shared_ptr<Engine::AssetBundle>>>> pending;
  // Only the asynchronous open is held back. A synchronous load still goes through the inherited
  // loader and finishes at once, which lets a test place one inside the other.
  Engine::Task<std::shared_ptr<Engine::AssetBundle>> LoadAsync(std::string name) override {
    pending.emplace_back(name, Engine::TaskCompletionSource<std::shared_ptr<Engine::AssetBundle>>());
    return pending.back().second.GetTask();
  }
};

TEST(StringUtilsTest, PathWithoutExtensionChangesOnlyTheLastComponent) {
  // The endings .sheet.json and .template.json go as a whole, while archive.tar.gz loses only .gz.
  // A dot in a folder name, as in a/v1.2/readme, does not start an ending.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"assets/content/ui/background/bgmenu.png", "assets/content/ui/background/bgmenu"},
      {"ui/cards.sheet.json", "ui/cards"},
      {"a/dice.template.json", "a/dice"},
      {"a/archive.tar.gz", "a/archive.tar"},
      {"a/v1.2/readme", "a/v1.2/readme"},
      {"menu", "menu"},
      // A folder that contains the file's name keeps it.
      {"assets/icon.png_files/icon.png", "assets/icon.png_files/icon"},
      {"assets/icon.png/icon.png", "assets/icon.png/icon"},
      {"assets/.png", "assets/"},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(StringUtils::GetPathWithoutExtension(path), expected) << path;
}

TEST_F(HandlerTest, AssetsAreFoundByPlainSuffixInBundleOrder) {
  auto handler = MakeHandler();
  Testing::LogCapture log;
  // Case, slash direction and extension make no difference. "menu" is also the end of "bgmenu",
  // and a match need not start at a slash, so the earlier bgmenu.png wins over buttons/menu.png.
  for (const std::string path : {"UI/Background/BgMenu", "ui\\background\\BGMENU.PNG", "bgmenu", "menu"}) {
    auto sprite = handler->Load<Engine::Sprite>(path, "menus", "frontend");
    ASSERT_TRUE(sprite) << path;
    EXPECT_EQ(sprite->texture()->width(), 8) << path << " finds assets/content/ui/background/bgmenu.png first";
  }
  // Adding the folder is what reaches the second file; the widths, 8 and 2, tell the two images
  // apart.
  auto exact = handler->Load<Engine::Texture2D>("buttons/menu", "menus", "frontend");
  ASSERT_TRUE(exact);
  EXPECT_EQ(exact->width(), 2);
  EXPECT_EQ(handler->Load<Engine::AudioClip>("Click", "menus", "frontend")->samples(), 100);

  auto bundle = handler->GetLoadedBundle("menus");
  EXPECT_EQ(AssetBundleResourceLoadHandlerTestSeam::FindAssetInBundle(*bundle, "menu"),
            "assets/content/ui/background/bgmenu.png");
  EXPECT_EQ(AssetBundleResourceLoadHandlerTestSeam::FindAssetInBundle(*bundle, "buttons/MENU.png"),
            "assets/content/ui/buttons/menu.png");
  EXPECT_EQ(AssetBundleResourceLoadHandlerTestSeam::FindAssetInBundle(*bundle, "nothing"), "");
  EXPECT_EQ(AssetBundleResourceLoadHandlerTestSeam::FindAssetInBundle(*bundle, ""), "") << "an empty search finds nothing";

  // Another type than the file holds: nothing, and nothing said.
  EXPECT_FALSE(handler->Load<Engine::AudioClip>("bgmenu", "menus", "frontend"));
  // The name does exist here, so the warning for an asset that is not in the bundle must not
  // appear.
  EXPECT_EQ(log.Lines().size(), 0u);
}

// A sheet and its page share a name: each type finds its own file, whichever
// comes first in the bundle.
TEST_F(HandlerTest, ASheetIsFoundBesideItsPageOfTheSameName) {
  // Both files are written before the bundle is first opened, so that its list of names includes
  // them.
  const std::string ui = platform + "/menus/assets/content/ui/";
  WriteBytes(ui + "icons/Icons.png", Png(64, 32));
  WriteFile(ui + "icons/Icons.sheet.json", R"({"texture": "Icons.png", "pixelsPerUnit": 32, "sprites": [
      {"name": "Icon_A", "rect": [0, 0, 32, 32]}]})");
  auto handler = MakeHandler();
  Testing::LogCapture log;
  auto sheet = handler->Load<Engine::SpriteSheet>("UI/Icons/Icons", "menus", "frontend");
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->sprites().size(), 1u);
  auto page = handler->Load<Engine::Texture2D>("UI/Icons/Icons", "menus", "frontend");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->width(), 64);
  ASSERT_TRUE(Await(handler->LoadAsync<Engine::SpriteSheet>("icons", "menus", "frontend")));
  auto bundle = handler->GetLoadedBundle("menus");
  const Engine::AssetType sheetType = Engine::AssetType::Of<Engine::SpriteSheet>();
  // The type rules out icons.png although it comes first and also ends in "icons" without its
  // extension, so the search goes on to the sheet.
  EXPECT_EQ(AssetBundleResourceLoadHandlerTestSeam::FindAssetInBundle(*bundle, "icons", &sheetType),
            "assets/content/ui/icons/icons.sheet.json");
  EXPECT_EQ(AssetBundleResourceLoadHandlerTestSeam::FindAssetInBundle(*bundle, "icons"),
            "assets/content/ui/icons/icons.png")
      << "with no type the first name in the bundle's order";
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(HandlerTest, MissingCollectionsAndAssetsAreReportedWithTheirTexts) {
  auto handler = MakeHandler();
  Testing::LogCapture log;
  EXPECT_FALSE(handler->Load<Engine::Sprite>("UI/Nothing", "menus", "frontend"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[ResourceSystem] Bundle menus did not contain asset UI/Nothing"));
  EXPECT_FALSE(handler->Load<Engine::Sprite>("UI/Logo", "nothere", "frontend"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[ResourceSystem.AssetBundleResourceLoadHandler] Asset bundle nothere "
                                            "could not be loaded at path 'UI/Logo'"));
  EXPECT_FALSE(Await(handler->LoadAsync<Engine::Sprite>("UI/Logo", "nothere", "frontend")));
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "[ResourceSystem.AssetBundleResourceLoadHandler] Asset bundle nothere could not be loaded"));
  EXPECT_FALSE(Await(handler->LoadAsync<Engine::Sprite>("UI/Nothing", "menus", "frontend")));
  // One warning comes from the synchronous and one from the asynchronous search for UI/Nothing;
  // the missing bundle is logged as an error and does not count here.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  log.Clear();
  // No list at all means that the collection could not be loaded. A loaded collection without a
  // match gives an empty list instead, as the next test shows.
  EXPECT_FALSE(handler->LoadAllAtPath<Engine::Sprite>("", "nothere", "frontend")) << "none, silently";
  EXPECT_FALSE(handler->IsCollectionLoaded("nothere"));
  EXPECT_FALSE(log.Contains("[ResourceSystem"));
}

TEST_F(HandlerTest, LoadAllAtPathIgnoresThePathAndFindsComponentsOnTemplateRoots) {
  auto handler = MakeHandler();
  // A path that named a folder would leave out the image under buttons, yet both come back, in the
  // bundle's order.
  auto all = handler->LoadAllAtPath<Engine::Texture2D>("UI/Background", "menus", "frontend");
  ASSERT_TRUE(all);
  ASSERT_EQ(all->size(), 2u);
  EXPECT_EQ((*all)[0]->name(), "bgmenu");
  EXPECT_EQ((*all)[1]->name(), "menu");
  for (const std::string path : {"", "whatever/else", "menus"}) {
    auto again = handler->LoadAllAtPath<Engine::Texture2D>(path, "menus", "frontend");
    ASSERT_TRUE(again);
    // The elements compare as pointers, so equal lists mean the same loaded objects and not new
    // copies.
    EXPECT_EQ(*again, *all) << path;
  }
  auto pips = handler->LoadAllAtPath<Pips>("", "menus", "frontend");
  ASSERT_TRUE(pips);
  ASSERT_EQ(pips->size(), 2u) << "coin and dice carry Pips; empty does not";
  EXPECT_EQ((*pips)[0]->count, 1);
  EXPECT_EQ((*pips)[1]->count, 6);
  auto none = handler->LoadAllAtPath<Engine::SpriteSheet>("", "menus", "frontend");
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());

  // Asking for a component type finds the template by name and returns the component on its root.
  Pips* dice = handler->Load<Pips>("dice", "menus", "frontend");
  ASSERT_TRUE(dice);
  EXPECT_EQ(dice->count, 6);
  // The component belongs to the registered template and not to an instance, so changing it would
  // change the template itself.
  EXPECT_EQ(dice->sceneObject(), Engine::TemplateRegistry::Get("dice")) << "the template's own root";
  EXPECT_FALSE(handler->Load<Pips>("empty", "menus", "frontend"));
  EXPECT_EQ(Await(handler->LoadAsync<Pips>("coin", "menus", "frontend"))->count, 1);
  // The asset exists, but an image has no root that could carry the component, so the result is
  // null.
  EXPECT_FALSE(Await(handler->LoadAsync<Pips>("bgmenu", "menus", "frontend")));
}

TEST_F(HandlerTest, FiftySimultaneousLoadsOpenEachBundleOnceAndKeepTheFirstTag) {
  auto handler = MakeHandler();
  // These tags go with the first load of each collection. The 45 loads after them pass "turn",
  // which must not replace them.
  const std::vector<std::string> firstTags = {"global", "global", "frontend", "ingame", "splash"};
  std::vector<Engine::Task<std::shared_ptr<Engine::TextAsset>>> loads;
  for (int i = 0; i < 50; ++i) {
    // The index cycles through the five collections, so load 45 asks for the same one as load 0;
    // their results are compared below.
    const std::size_t c = static_cast<std::size_t>(i) % 5;
    const std::string tag = i < 5 ? firstTags[c] : "turn";
    loads.push_back(handler->LoadAsync<Engine::TextAsset>("readme", Collections()[c], tag));
  }
  // Awaiting starts only after all 50 loads have been requested, so they can overlap and the
  // single open per bundle means something.
  for (auto& t : loads) ASSERT_TRUE(Await(t)) << "every load finds its collection's text";
  for (std::size_t c = 0; c < 5; ++c) {
    EXPECT_EQ(Opens(Collections()[c]), 1) << Collections()[c];
    EXPECT_EQ(handler->GetLoadedCollectionContextTag(Collections()[c]), firstTags[c]) << Collections()[c];
  }
  EXPECT_EQ(loads[0].Result(), loads[45].Result()) << "one bundle, one asset";
  auto loaded = handler->GetLoadedCollections();
  EXPECT_EQ(loaded.size(), 5u);

  // The text is held here so that its destroyed flag can still be read after the bundle is gone;
  // the third load belongs to frontend_classic.
  auto frontendText = loads[2].Result();
  handler->UnloadAllWithTag("frontend");
  EXPECT_FALSE(handler->IsCollectionLoaded("frontend_classic"));
  EXPECT_TRUE(frontendText->IsDestroyed()) << "unloading by tag destroys the loaded objects";
  EXPECT_TRUE(handler->IsCollectionLoaded("datastore"));
  EXPECT_TRUE(handler->IsCollectionLoaded("menus"));
  // Nothing was stored under "turn", so four of the five collections remain, the one unloaded
  // above being the only loss.
  handler->UnloadAllWithTag("turn");
  EXPECT_EQ(handler->GetLoadedCollections().size(), 4u) << "no collection was first loaded under \"turn\"";
}

TEST_F(HandlerTest, LoadedCollectionsListInLoadOrderWithAReloadAtTheEnd) {
  using Names = std::vector<std::string>;
  // Both handlers must follow the same listing rules, so the same steps run on each and the kind
  // is printed on failure.
  const std::vector<std::pair<std::string, std::shared_ptr<ResourceLoadHandler>>> handlers = {
      {"bundles", MakeHandler()}, {"bookkeeping", std::make_shared<EngixResourceLoadHandler>()}};
  for (const auto& [kind, handler] : handlers) {
    handler->LoadCollection("splash", "global");
    handler->LoadCollection("datastore", "frontend");
    Await(handler->LoadCollectionAsync("menus", "frontend"));
    handler->LoadCollection("ingame", "global");
    handler->LoadCollection("datastore", "global");  // already loaded: keeps its place
    EXPECT_EQ(handler->GetLoadedCollections(), (Names{"splash", "datastore", "menus", "ingame"})) << kind;
    handler->UnloadCollection("datastore", true);
    EXPECT_EQ(handler->GetLoadedCollections(), (Names{"splash", "menus", "ingame"})) << kind;
    // Loading after an unload counts as a first load: the collection moves to the end and takes
    // the tag "ingame".
    handler->LoadCollection("datastore", "ingame");
    EXPECT_EQ(handler->GetLoadedCollections(), (Names{"splash", "menus", "ingame", "datastore"})) << kind;
    // Tags decide here, not names. The collection called ingame goes because it was loaded under
    // "global", while datastore stays since its tag is now "ingame".
    handler->UnloadAllWithTag("global");
    EXPECT_EQ(handler->GetLoadedCollections(), (Names{"menus", "datastore"})) << kind;
    // Unloading a name that is not loaded changes nothing.
    handler->UnloadCollection("never", true);
    EXPECT_EQ(handler->GetLoadedCollections(), (Names{"menus", "datastore"})) << kind;
  }
}

TEST_F(HandlerTest, TagsStayWithTheFirstLoadAndUnloadedCollectionsOpenAgain) {
  auto handler = MakeHandler();
  handler->LoadCollection("menus", "global");
  // Further loads, synchronous or not, find the collection present: they open nothing and leave
  // the tag "global".
  handler->LoadCollection("menus", "frontend");
  Await(handler->LoadCollectionAsync("menus", "frontend"));
  EXPECT_EQ(Opens("menus"), 1);
  EXPECT_EQ(handler->GetLoadedCollectionContextTag("menus"), "global");
  // Two callers passed "frontend", but that tag was never recorded, so the collection stays.
  handler->UnloadAllWithTag("frontend");
  EXPECT_TRUE(handler->IsCollectionLoaded("menus"));

  auto kept = handler->Load<Engine::Texture2D>("bgmenu", "menus", "global");
  // False drops the collection and its tag but leaves objects already handed out alive.
  handler->UnloadCollection("menus", false);
  EXPECT_FALSE(handler->IsCollectionLoaded("menus"));
  EXPECT_FALSE(handler->GetLoadedCollectionContextTag("menus"));
  EXPECT_FALSE(kept->IsDestroyed()) << "without unloadAllLoadedObjects the objects stay";
  handler->UnloadCollection("menus", true);  // not loaded: nothing happens
  auto again = handler->Load<Engine::Texture2D>("bgmenu", "menus", "ingame");
  ASSERT_TRUE(again);
  // The bundle was opened a second time and yields an object of its own; the kept one is not taken
  // up again.
  EXPECT_NE(again, kept);
  EXPECT_EQ(Opens("menus"), 2);
  EXPECT_EQ(handler->GetLoadedCollectionContextTag("menus"), "ingame");
  // True even for a name that nothing here has loaded, so this answer does not show that a load
  // would succeed.
  EXPECT_TRUE(handler->CollectionIsAvailable("anything"));
}

TEST_F(HandlerTest, ASynchronousLoadDuringAnAsynchronousOneKeepsOneBundle) {
  auto loader = std::make_shared<ManualLoader>();
  auto handler = std::make_shared<AssetBundleResourceLoadHandler>("pc", loader, true);
  auto async = handler->LoadCollectionAsync("menus", "frontend");
  // The asynchronous load must have reached the loader before the synchronous one starts, or the
  // two would not overlap.
  ResourceTesting::PumpUntil([&] { return !loader->pending.empty(); });
  ASSERT_EQ(loader->pending.size(), 1u);
  handler->LoadCollection("menus", "global");  // takes no lock
  auto syncBundle = handler->GetLoadedBundle("menus");
  // A second bundle object for the same path plays the result that arrives after the collection is
  // already stored.
  auto late = Engine::AssetBundle::LoadFromFile(platform + "/menus");
  loader->pending[0].second.SetResult(late);
  Await(async);
  EXPECT_TRUE(async.IsCompletedSuccessfully());
  EXPECT_EQ(handler->GetLoadedBundle("menus"), syncBundle);
  // The asynchronous load was requested first, but the synchronous one stored its bundle first, so
  // its tag "global" counts.
  EXPECT_EQ(handler->GetLoadedCollectionContextTag("menus"), "global");
  EXPECT_TRUE(late->isUnloaded()) << "the second copy is closed, not leaked";
}

TEST_F(HandlerTest, ALoaderFailureFailsTheLoadAndReleasesTheLock) {
  auto loader = std::make_shared<ManualLoader>();
  auto handler = std::make_shared<AssetBundleResourceLoadHandler>("pc", loader, true);
  auto first = handler->LoadAsync<Engine::TextAsset>("readme", "ingame", "ingame");
  // This load waits behind the first one for the same collection, so only one open is pending
  // until the first ends.
  auto second = handler->LoadCollectionAsync("ingame", "ingame");
  ResourceTesting::PumpUntil([&] { return !loader->pending.empty(); });
  loader->pending[0].second.SetException(std::make_exception_ptr(std::runtime_error("disk on fire")));
  // A second pending entry shows that the waiting load got its turn and asked the loader itself,
  // instead of sharing the first one's failure.
  ResourceTesting::PumpUntil([&] { return first.IsCompleted() && loader->pending.size() == 2; });
  EXPECT_TRUE(first.IsFaulted());
  // A failed open leaves no entry behind that would make the collection look loaded.
  EXPECT_FALSE(handler->IsCollectionLoaded("ingame"));
  // The waiting caller gets the lock and tries again.
  loader->pending[1].second.SetResult(Engine::AssetBundle::LoadFromFile(platform + "/ingame"));
  Await(second);
  EXPECT_TRUE(second.IsCompletedSuccessfully());
  EXPECT_TRUE(handler->IsCollectionLoaded("ingame"));
}

TEST_F(HandlerTest, AMissingManifestIsReportedAndTheHandlerStillWorks) {
  {
    // The inner scope ends this handler and its log capture before the manifest is taken away for
    // the next ones.
    Testing::LogCapture log;
    auto handler = MakeHandler();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(handler->hasManifest());
    EXPECT_EQ(handler->manifest().GetAllAssetBundles(), Collections());
    // Constructing the handler and reading its manifest opened the manifest bundle once.
    EXPECT_EQ(Opens("pc"), 1);
  }
  // Here the bundle stays and only the manifest in it is gone; further down the whole folder is
  // removed. The two cases log different texts.
  std::filesystem::remove(platform + "/pc/AssetBundleManifest.json");
  Testing::LogCapture log;
  auto noAsset = MakeHandler();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[ResourceSystem.AssetBundleResourceLoadHandler] The manifest bundle pc "
                                            "holds no AssetBundleManifest"));
  std::filesystem::remove_all(platform + "/pc");
  log.Clear();
  auto noBundle = MakeHandler();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[ResourceSystem.AssetBundleResourceLoadHandler] The manifest bundle pc "
                                            "could not be loaded"));
  EXPECT_FALSE(noBundle->hasManifest());
  // Loading by collection name still works, so the manifest is not needed to open a bundle.
  EXPECT_TRUE(noBundle->Load<Engine::Texture2D>("bgmenu", "menus", "global"));
}

}  // namespace
