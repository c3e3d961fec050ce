// The board's matcap textures: a matcap record's texture, else its
// fallback's, loaded from the content's bundles under "ingame".

#include "views/board/MatcapLookup.h"

#include <gtest/gtest.h>

#include "../../game/content/ContentTestSupport.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/Texture2D.h"
#include "game/content/ExtraCaseFile.h"
#include "game/content/MatCap.h"
#include "progression/CaseFiles.h"

namespace {

using namespace ContentTesting;
using Engine::LogLevel;
using Vesko::DataStore::VeskoDataStore;

// Adds nothing to the content fixture; it only gives these tests their own suite name.
class MatcapLookupTest : public ContentTest {};

TEST_F(MatcapLookupTest, MatCapFallsBackAndNamesTheLastReferenceTried) {
  // The matcap's texture where the asset naming puts it.
  const std::string bundle = base + "/pc/matcap_gold";
  // The size is checked after the lookup, to show that this image was the one loaded.
  Engine::Texture2D texture(2, 2);
  WriteFile(bundle + "/GameAssets/3D/MatCap/MatCap_Gold.png", Engine::ToString(texture.EncodeToPNG()));
  // The manifest has to list the matcap's bundle beside the datastore, and all files must be
  // written before the bundles are installed and the store loads.
  WriteFile(base + "/pc/pc/AssetBundleManifest.json", R"({"bundles":["datastore","matcap_gold"]})");
  InstallBundles();
  VeskoDataStore store;
  store.Load();

  Testing::LogCapture log;
  // "silver" has no texture to give, so the fallback is used, and that first miss must log
  // nothing.
  auto viaFallback = Vesko::View::MatCapToApply(store, "silver", std::string("gold"));
  ASSERT_NE(viaFallback, nullptr);
  EXPECT_EQ(viaFallback->width(), 2);
  // Asking for "gold" directly returns the same texture object, not a second copy.
  EXPECT_EQ(Vesko::View::MatCapToApply(store, "gold", std::nullopt), viaFallback);
  EXPECT_EQ(log.Lines().size(), 0u);
  EXPECT_EQ(Qzt::ResourceSystem::ResourceSystem::GetLoadedCollectionContextTag("matcap_gold"), "ingame");

  // When both references fail the result is null and the error names "bronze", the last one tried.
  EXPECT_EQ(Vesko::View::MatCapToApply(store, "silver", std::string("bronze")), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[VeskoDataStore] Failed to get matcap: bronze"));
  EXPECT_EQ(store.GetMatCapConfiguration("bronze"), nullptr);
  // The record is looked up as "gold" but its Name is "Gold", the spelling found in the texture's
  // file name.
  EXPECT_EQ(store.GetMatCapConfiguration("gold")->Name, "Gold");
}

// Stands in for the case file service with one case file running for a single theme; any other
// theme gets null.
class RunningEvent : public Vesko::CaseFiles {
public:
  std::shared_ptr<Vesko::DataStore::ExtraCaseFile> GetActiveTimeLimitedExtraCaseFileForTheme(
      const std::string& themeId) const override {
    if (themeId != "Harrowmere") return nullptr;
    auto caseFile = std::make_shared<Vesko::DataStore::ExtraCaseFile>();
    caseFile->CaseFileId = "Halloween2025";
    return caseFile;
  }
};

TEST(MatcapReferenceTest, ARunningCaseFileLendsItsMatcapWithTheThemesAsFallback) {
  const RunningEvent event;
  struct Case {
    const char* theme;
    std::optional<std::string> suffix;
    const Vesko::CaseFiles* caseFiles;
    const char* lookup;
    std::optional<std::string> fallback;
  };
  // A suffix is joined with an underscore to the lookup and the fallback alike. In the last row
  // the service is present but has nothing running for that theme, so the result is as without a
  // service: the theme's own matcap and no fallback.
  const Case cases[] = {
      {"Harrowmere", std::nullopt, nullptr, "Harrowmere", std::nullopt},
      {"Harrowmere", "Suggestion", nullptr, "Harrowmere_Suggestion", std::nullopt},
      {"Harrowmere", std::nullopt, &event, "Halloween2025", "Harrowmere"},
      {"Harrowmere", "Suggestion", &event, "Halloween2025_Suggestion", "Harrowmere_Suggestion"},
      {"Saltmarsh", "Suggestion", &event, "Saltmarsh_Suggestion", std::nullopt},
  };
  for (const Case& c : cases) {
    const Vesko::View::MatcapReference reference = Vesko::View::GetMatcapReference(c.theme, c.suffix, c.caseFiles);
    EXPECT_EQ(reference.lookup, c.lookup);
    EXPECT_EQ(reference.fallback, c.fallback) << c.lookup;
  }
}

}  // namespace
