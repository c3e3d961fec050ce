/*
 * Tests the settings asset that maps a platform to its bundle folder and turns configured class
 * names into objects. Those objects feed the loaders tested here: a grouping strategy names asset
 * packs, and a catalogue decides which bundles come from content packs. Class lookup goes through
 * a registry shared by the whole process, and the running platform is global too, so tests that
 * change either put it back. The remaining tests cover the shipped settings file and the round
 * trip through JSON.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ResourceTestSupport.h"
#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/unreached/resources/GoogleAssetPackAssetBundleLoader.h"
#include "core/resources/ModuleClassRegistry.h"
#include "core/resources/ResourceSystemSettings.h"
#include "core/unreached/resources/SwitchAssetBundleLoader.h"
#include "core/resources/UnderscoresSplitGroupingAssetPackGroupingStrategy.h"
#include "engine/assets/TextAsset.h"
#include "engine/json/Archive.h"
#include "support/TestSupport.h"

namespace Qzt::ResourceSystem {

// Forwards to the loader's inner naming method. The pack name has to be checked by itself, since
// loading through this loader yields nothing to examine here.
struct GoogleAssetPackAssetBundleLoaderTestSeam {
  static std::string AssetPackNameForAsset(GoogleAssetPackAssetBundleLoader& loader, const std::string& asset) {
    return loader._GetAssetPackNameForAsset(asset);
  }
};

}  // namespace Qzt::ResourceSystem

namespace {

using namespace Qzt::ResourceSystem;
using Engine::LogLevel;
using Engine::RuntimePlatform;

// The content folder of this checkout, found from this file's own path.
std::string ShippedResources() {
  // Three steps up from `tests/core/resources` lead to the root of the checkout, so moving this
  // file to another depth breaks the path. The normalising is done on the text alone and does not
  // show whether the folder exists.
  return (std::filesystem::path(Testing::SourcePath(__FILE__)).parent_path() / "../../../content/Resources")
      .lexically_normal()
      .string();
}

class ResourceSystemSettingsTest : public ResourceTesting::ResourceTest {
protected:
  // The platform is global state and one test switches it to Windows. Without this reset, later
  // tests that count on Linux would see the wrong platform.
  void TearDown() override {
    Engine::Application::SetPlatformForTests(RuntimePlatform::LinuxPlayer);
    ResourceTest::TearDown();
  }
  void CopyShippedSettings() {
    std::filesystem::create_directories(root + "/Resources");
    // Without copy options, `copy_file` fails if the target already exists, so this helper can run
    // once for each test root.
    std::filesystem::copy_file(ShippedResources() + "/ResourceSystemSettings.json",
                               root + "/Resources/ResourceSystemSettings.json");
    // The refresh comes after the copy so that the new file is among the resources when the
    // settings are looked up.
    Engine::Resources::Refresh();
  }
};

// Lists `dlc_pack` and nothing else, so a loader using this catalogue treats that one bundle as
// downloadable content and `menus` as an ordinary one.
class GameCatalog : public DownloadableContentCatalog<int> {
public:
  bool AssetBundleExistsInCatalog(const std::string& name) override { return name == "dlc_pack"; }
  int GetAssetBundleCatalogIdentifier(const std::string&) override { return 3; }
  std::map<int, SDownloadableContent> GetCatalog() override { return {}; }
};
// Adds no behaviour. It exists to be registered under the concrete strategy as its base, one level
// away from the type the settings search for.
class IndirectStrategy : public UnderscoresSplitGroupingAssetPackGroupingStrategy {};

TEST_F(ResourceSystemSettingsTest, TheDefaultHandlerComesFromTheShippedLinuxRowWithoutAnError) {
  CopyShippedSettings();
  Testing::LogCapture log;
  auto settings = ResourceSystemSettings::LoadFromResources();
  ASSERT_TRUE(settings);
  auto handler = settings->GetDefaultAssetBundleResourceLoadHandler();
  ASSERT_TRUE(handler);
  EXPECT_EQ(handler->platform(), "pc");
  EXPECT_TRUE(handler->hasManifest());
  ResourceSystem::Init(handler);
  ResourceSystem::LoadCollection("datastore", "global");
  EXPECT_TRUE(ResourceSystem::Load<Engine::TextAsset>("readme", "datastore", "global"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);

  // Every default row is there, in order, and the Linux row comes last.
  ResourceSystemSettings defaults;
  auto rows = settings->RuntimeBundlePlatforms();
  // The shipped file has to repeat the built-in rows and add one. With the eight defaults listed
  // in the next test that makes nine, so a new default row also needs a row in the shipped file.
  ASSERT_EQ(rows.size(), defaults.RuntimeBundlePlatforms().size() + 1);
  for (std::size_t i = 0; i < defaults.RuntimeBundlePlatforms().size(); ++i) {
    EXPECT_EQ(rows[i].Platform, defaults.RuntimeBundlePlatforms()[i].Platform);
    EXPECT_EQ(rows[i].AssetBundleCollectionName, defaults.RuntimeBundlePlatforms()[i].AssetBundleCollectionName);
  }
  EXPECT_EQ(rows.back().Platform, RuntimePlatform::LinuxPlayer);
  EXPECT_EQ(rows.back().AssetBundleCollectionName, "pc");
  EXPECT_EQ(settings->ProjectScriptAssemblyNames(), defaults.ProjectScriptAssemblyNames());
}

TEST_F(ResourceSystemSettingsTest, DefaultRowsAndTheirEdgeCases) {
  ResourceSystemSettings s;
  EXPECT_EQ(s.ResourcesDirectory(), "Resource/");
  EXPECT_EQ(s.EditorResourceLoadMethod(), EResourceLoadMethod::AssetDatabaseWithAssetBundleVerification);
  EXPECT_TRUE(s.ShowMissingBundleTagErrorIndicators());
  EXPECT_EQ(s.ProjectScriptAssemblyNames(), (std::vector<std::string>{"Qzt.ResourceSystem"}));
  // The rows are compared by position as well as by name, so reordering the defaults fails this
  // test too.
  const std::vector<std::pair<RuntimePlatform, std::string>> rows = {
      {RuntimePlatform::WindowsEditor, "pc"}, {RuntimePlatform::WindowsPlayer, "pc"},
      {RuntimePlatform::Android, "android"},  {RuntimePlatform::IPhonePlayer, "ios"},
      {RuntimePlatform::Switch, "switch"},    {RuntimePlatform::PS4, "ps4"},
      {RuntimePlatform::PS5, "ps5"},          {RuntimePlatform::WebGLPlayer, "webgl"},
  };
  ASSERT_EQ(s.RuntimeBundlePlatforms().size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(s.RuntimeBundlePlatforms()[i].Platform, rows[i].first);
    EXPECT_EQ(s.GetAssetBundleCollectionName(rows[i].first), rows[i].second);
  }

  Testing::LogCapture log;
  // The second argument chooses how a missing platform is reported: true logs a warning and
  // returns nothing, false throws.
  EXPECT_EQ(s.GetAssetBundleCollectionName(RuntimePlatform::LinuxPlayer, true), std::nullopt);
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "[ResourceSystemSettings] Couldn't find AssetBundle collection name for LinuxPlayer"));
  try {
    s.GetAssetBundleCollectionName(RuntimePlatform::LinuxPlayer, false);
    FAIL() << "expected a failure";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Couldn't find bundle collection for platform LinuxPlayer");
  }
  // Without the shipped Linux row the default handler cannot be made here.
  EXPECT_THROW(s.GetDefaultAssetBundleResourceLoadHandler(), std::runtime_error);

  // Only the first row of a platform counts, even when its folder is empty.
  s.MutableRuntimeBundlePlatforms().insert(s.MutableRuntimeBundlePlatforms().begin(),
                                           SRuntimeBundlePlatform(RuntimePlatform::Android, ""));
  // The new row stands ahead of the default `android` row. The search stops at it and treats its
  // empty name as no folder, instead of going on to the later row.
  EXPECT_EQ(s.GetAssetBundleCollectionName(RuntimePlatform::Android, true), std::nullopt);
  // The opposite case: a second PS4 row at the end is never reached, because the default `ps4` row
  // comes first.
  s.MutableRuntimeBundlePlatforms().push_back(SRuntimeBundlePlatform(RuntimePlatform::PS4, "later"));
  EXPECT_EQ(s.GetAssetBundleCollectionName(RuntimePlatform::PS4), "ps4");

  // The handler is built for the running platform.
  Engine::Application::SetPlatformForTests(RuntimePlatform::WindowsPlayer);
  // The lookup above left a warning in the capture, so it is emptied to make the count below cover
  // the handler's creation alone.
  log.Clear();
  auto handler = s.GetDefaultAssetBundleResourceLoadHandler();
  EXPECT_EQ(handler->platform(), "pc");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(ResourceSystemSettingsTest, ClassesAreFoundByNameInTheListedModulesOnly) {
  ResourceSystemSettings s;
  EXPECT_FALSE(s.GetAssetPackGroupingStrategy()) << "no name configured";
  s.SetAssetPackGroupingStrategyType("UnderscoresSplitGroupingAssetPackGroupingStrategy");
  auto strategy = s.GetAssetPackGroupingStrategy();
  ASSERT_TRUE(strategy);
  // The group is the text before the first underscore. `ui_spritesheets` gives `ui`, `a_b_c` gives
  // `a`, and a name without an underscore such as `datastore` is its own group.
  EXPECT_EQ(strategy->GetAssetPackGroupForAsset("ui_spritesheets"), "ui");
  EXPECT_EQ(strategy->GetAssetPackGroupForAsset("datastore"), "datastore");
  EXPECT_EQ(strategy->GetAssetPackGroupForAsset("a_b_c"), "a");
  EXPECT_EQ(s.GetAssetPackGroupingStrategy(), strategy) << "kept";
  s.SetAssetPackGroupingStrategyType("OneAssetPackPerAssetBundleAssetPackGroupingStrategy");
  EXPECT_EQ(s.GetAssetPackGroupingStrategy(), strategy) << "kept until asked to search again";
  // Passing true repeats the search and replaces the kept object. Changing the configured name is
  // not enough by itself, as the check before this one shows.
  auto one = s.GetAssetPackGroupingStrategy(true);
  ASSERT_TRUE(one);
  EXPECT_NE(one, strategy);
  EXPECT_EQ(one->GetAssetPackGroupForAsset("ui_spritesheets"), "ui_spritesheets");

  // A new settings object holds no strategy from an earlier search, so an unknown name shows up as
  // an empty result instead of being hidden by a kept one.
  ResourceSystemSettings fresh;
  fresh.SetAssetPackGroupingStrategyType("NoSuchStrategy");
  EXPECT_FALSE(fresh.GetAssetPackGroupingStrategy());
  EXPECT_FALSE(fresh.GetAssetPackGroupingStrategy(true));

  // A class deriving from the base only indirectly, and one in an unlisted module.
  ModuleClassRegistry::Register<UnderscoresSplitGroupingAssetPackGroupingStrategy, IndirectStrategy>(
      "Qzt.ResourceSystem", "IndirectStrategy");
  fresh.SetAssetPackGroupingStrategyType("IndirectStrategy");
  // The module is listed and the name matches, yet nothing is found: the class was registered
  // under `UnderscoresSplitGroupingAssetPackGroupingStrategy`, not under the strategy base that
  // the search asks for.
  EXPECT_FALSE(fresh.GetAssetPackGroupingStrategy(true));
  ModuleClassRegistry::Register<DownloadableContentCatalog<int>, GameCatalog>("Vesko.Tests", "GameCatalog");
  fresh.SetSwitchDownloadableContentCatalogProviderType("GameCatalog");
  // The catalogue is registered in `Vesko.Tests`, while the default list holds only
  // `Qzt.ResourceSystem`.
  EXPECT_FALSE(fresh.GetSwitchDownloadableContentCatalog());
  // The unknown module stands before the one that matters, which shows that the search passes over
  // it and goes on. The list is replaced as a whole, so the default module has to be named again.
  fresh.SetProjectScriptAssemblyNames({"Qzt.ResourceSystem", "Missing.Module", "Vesko.Tests"});
  auto catalog = fresh.GetSwitchDownloadableContentCatalog(true);
  ASSERT_TRUE(catalog);
  EXPECT_TRUE(catalog->AssetBundleExistsInCatalog("dlc_pack"));

  // The console loader takes the settings' catalogue: listed bundles come
  // from content packs (none on this build), the others from files.
  SwitchAssetBundleLoader console(fresh);
  console.Init("pc");
  Testing::LogCapture log;
  // `dlc_pack` is in the catalogue, so the loader looks for a content pack and does not fall back
  // to files. The empty result is silent, as the check for zero log lines shows.
  EXPECT_FALSE(console.Load("dlc_pack"));
  EXPECT_FALSE(ResourceTesting::Await(console.LoadAsync("dlc_pack")));
  EXPECT_EQ(log.Lines().size(), 0u);
  // `menus` is not in the catalogue, so it is read from the `pc` folder chosen by `Init`.
  EXPECT_TRUE(console.Load("menus"));
  EXPECT_TRUE(ResourceTesting::Await(console.LoadAsync("menus")));
  // Available does not mean loadable: the same bundle gave nothing in the two loads above.
  EXPECT_TRUE(console.IsAssetBundleAvailable("dlc_pack"));
  // Registrations outlast the test, so each is removed under the same module and name it was
  // registered with.
  ModuleClassRegistry::Unregister("Vesko.Tests", "GameCatalog");
  ModuleClassRegistry::Unregister("Qzt.ResourceSystem", "IndirectStrategy");
}

TEST_F(ResourceSystemSettingsTest, TheAssetPackLoaderNamesPacksAndOpensNothing) {
  ResourceSystemSettings s;
  s.SetAssetPackGroupingStrategyType("UnderscoresSplitGroupingAssetPackGroupingStrategy");
  GoogleAssetPackAssetBundleLoader loader(s);
  Testing::LogCapture log;
  loader.Init("android");
  EXPECT_TRUE(log.Contains(LogLevel::Info,
                           "[ResourceSystem.GoogleAssetPackAssetBundleLoader] Initializing JavaAssetPackManager..."));
  // The strategy comes from the settings passed to the constructor, so `ui_platforms` is cut at
  // its underscore to `ui`.
  EXPECT_EQ(GoogleAssetPackAssetBundleLoaderTestSeam::AssetPackNameForAsset(loader, "ui_platforms"), "ui");
  EXPECT_FALSE(loader.Load("ui_platforms"));
  EXPECT_FALSE(ResourceTesting::Await(loader.LoadAsync("ui_platforms")));

  // The explicit pointer type selects the constructor that takes a strategy, here a null one. The
  // loader then logs an error and uses the full asset name as the pack name, `ui_platforms`
  // instead of `ui`.
  GoogleAssetPackAssetBundleLoader bare(std::shared_ptr<AssetPackGroupingStrategy>{});
  log.Clear();
  EXPECT_EQ(GoogleAssetPackAssetBundleLoaderTestSeam::AssetPackNameForAsset(bare, "ui_platforms"), "ui_platforms");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[ResourceSystem.GoogleAssetPackLoader] Asset pack grouping strategy was null"));
}

TEST_F(ResourceSystemSettingsTest, SettingsReadAndWriteAsADataAsset) {
  ResourceSystemSettings s;
  s.MutableRuntimeBundlePlatforms().push_back(SRuntimeBundlePlatform(RuntimePlatform::LinuxPlayer, "pc"));
  s.SetAssetPackGroupingStrategyType("UnderscoresSplitGroupingAssetPackGroupingStrategy");
  // The settings are copied and held through the base pointer, so the text itself has to name the
  // concrete class for `Parse` to rebuild it. That is why type names are switched on below.
  std::shared_ptr<Engine::DataAsset> asset = std::make_shared<ResourceSystemSettings>(s);
  Engine::Json::Options options;
  options.typeNames = true;
  const std::string text = Engine::Json::Write(asset, options);
  // Platforms are written by name, not by number, so the stored text does not depend on the order
  // of the enum.
  EXPECT_NE(text.find("\"Platform\":\"LinuxPlayer\""), std::string::npos) << text;
  std::string error;
  auto read = std::dynamic_pointer_cast<ResourceSystemSettings>(Engine::DataAsset::Parse(text, "settings", error));
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->GetAssetBundleCollectionName(RuntimePlatform::LinuxPlayer), "pc");
  // Only the class name is stored. The strategy object is searched for again from the name that
  // was read back.
  EXPECT_TRUE(read->GetAssetPackGroupingStrategy());

  // One unknown platform name rejects the whole asset. The row is neither skipped nor given a
  // default platform, and the error text quotes the bad value.
  auto bad = Engine::DataAsset::Parse(
      R"({"$type": "Qzt.ResourceSystem.ResourceSystemSettings, Qzt.ResourceSystem",
          "m_RuntimeBundlePlatforms": [{"Platform": "Amiga", "AssetBundleCollectionName": "x"}]})",
      "settings", error);
  EXPECT_FALSE(bad);
  EXPECT_NE(error.find("'Amiga' is not a platform"), std::string::npos) << error;

  Testing::LogCapture log;
  // This test never copies the shipped settings into its root, so there is no file to find. The
  // result is empty and an error is logged; nothing is thrown.
  EXPECT_FALSE(ResourceSystemSettings::LoadFromResources());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[ResourceSystemSettings] No resource system settings at "
                                            "'ResourceSystemSettings'"));
}

}  // namespace
