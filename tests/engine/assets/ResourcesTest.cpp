/*
 * Checks that Resources finds assets by their path below the Resources folder of the
 * streaming-assets path, for single, folder-wide and async loads. The fixture writes a small tree
 * into a fresh folder before a test body runs, and the expected counts follow from that tree.
 * Found assets are compared by pointer, so the tests also pin down that repeated loads share one
 * object.
 */
#include <gtest/gtest.h>

#include "AssetTestSupport.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"

namespace {

using namespace Engine;
using AssetTesting::Await;

class ResourcesTest : public AssetTesting::AssetTest {
protected:
  void SetUp() override {
    AssetTest::SetUp();
    const std::string r = root + "/Resources/";
    AssetTesting::WriteBytes(r + "UI/Icons/Close.png", AssetTesting::Png(3, 3));
    AssetTesting::WriteBytes(r + "UI/Icons/Open.png", AssetTesting::Png(2, 2));
    AssetTesting::WriteFile(r + "UI/Icons/Close.txt", "close");
    // Shares the leading text "UI/Icons" with the real folder, so a folder match done on plain
    // text would wrongly pick it up.
    AssetTesting::WriteFile(r + "UI/IconsExtra/More.txt", "not below UI/Icons");
    AssetTesting::WriteFile(r + "Settings.json", R"({"volume": 3})");
  }
};

TEST_F(ResourcesTest, LoadFindsThePathWithoutExtensionInAnyCase) {
  Testing::LogCapture log;
  auto close = Resources::Load<Texture2D>("UI/Icons/Close");
  ASSERT_TRUE(close);
  EXPECT_EQ(close->width(), 3);
  // Equal pointers: the differently cased path reaches the object already loaded, not a second
  // copy of it.
  EXPECT_EQ(Resources::Load<Texture2D>("ui/icons/CLOSE"), close);
  EXPECT_EQ(Resources::Load<TextAsset>("UI/Icons/Close")->text(), "close") << "the file that holds the type";
  EXPECT_EQ(Resources::Load<Sprite>("UI/Icons/Close")->texture(), close);
  EXPECT_TRUE(Resources::Load<DataAsset>("Settings"));
  EXPECT_FALSE(Resources::Load<Texture2D>("Close")) << "the whole path, not a suffix";
  EXPECT_FALSE(Resources::Load<Texture2D>("UI/Icons/Close.png")) << "paths carry no extension";
  EXPECT_FALSE(Resources::Load<Texture2D>("Nothing"));
  // Lookups that find nothing return null without logging.
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(ResourcesTest, LoadAllTakesTheFolderAndBelow) {
  auto textures = Resources::LoadAll<Texture2D>("UI/Icons");
  ASSERT_EQ(textures.size(), 2u);
  // The order of the results is part of the check: Close comes before Open.
  EXPECT_EQ(textures[0]->name(), "Close");
  EXPECT_EQ(textures[1]->name(), "Open");
  EXPECT_EQ(Resources::LoadAll<TextAsset>("UI/Icons").size(), 1u) << "UI/IconsExtra is another folder";
  EXPECT_EQ(Resources::LoadAll<TextAsset>("UI").size(), 2u);
  EXPECT_EQ(Resources::LoadAll<TextAsset>("").size(), 2u);
  EXPECT_TRUE(Resources::LoadAll<TextAsset>("Missing").empty());
}

TEST_F(ResourcesTest, LoadAsyncGivesTheCachedObjectAndFollowsTheFolder) {
  auto open = Await(Resources::LoadAsync<Texture2D>("UI/Icons/Open"));
  ASSERT_TRUE(open);
  EXPECT_EQ(Resources::Load<Texture2D>("UI/Icons/Open"), open);
  EXPECT_FALSE(Await(Resources::LoadAsync<Texture2D>("UI/Icons/Missing")));

  // Another streaming-assets folder is another set of resources.
  const std::string other = Testing::NewTempSubdir("other_content");
  AssetTesting::WriteFile(other + "/Resources/Only.txt", "x");
  Application::SetStreamingAssetsPath(other);
  // Refused although the variable open still holds the texture from the former folder.
  EXPECT_FALSE(Resources::Load<Texture2D>("UI/Icons/Open"));
  EXPECT_TRUE(Resources::Load<TextAsset>("Only"));
  // The path is application-wide state, so it goes back to the fixture's folder.
  Application::SetStreamingAssetsPath(root);
}

}  // namespace
