// The application's resource manager loading a content record's asset from
// the content fixture's bundles.

#include "app/ResourceManager.h"

#include <gtest/gtest.h>

#include "../game/content/ContentTestSupport.h"
#include "game/content/MatCap.h"

namespace {

using namespace ContentTesting;
using namespace Vesko::DataStore;
using Engine::LogLevel;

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

}  // namespace
