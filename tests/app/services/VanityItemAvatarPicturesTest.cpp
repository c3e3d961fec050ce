// Vanity-item avatars over the built content: the item's shop picture, and
// the default avatar's for an id the content does not have.

#include <gtest/gtest.h>

#include "app/AppController.h"
#include "app/services/AvatarCache.h"
#include "app/services/AvatarPictures.h"
#include "core/logging/M.h"
#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/resources/DefaultAssetBundleLoader.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Application.h"
#include "game/ai/AIStrategyManager.h"
#include "game/content/VanityItem.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/avatar/VanityItemAvatarProvider.h"
#include "support/TestSupport.h"

namespace {

using Qzt::Avatar::AvatarCache;
using Vesko::AvatarPictures;
using Vesko::VanityItemAvatarProvider;

// Installs the built content for tests that need real sprites. The order in SetUp follows the
// dependencies: old static state is reset, the resource system gets its loader, the data store is
// loaded, and then the app is published as the current instance. A failed load is a fatal
// assertion, so the test body is skipped while TearDown still runs.
class VanityAvatarContent : public ::testing::Test {
protected:
  void SetUp() override {
    QztLogger::M::Init();
    Vesko::AI::AIStrategyManager::ResetForTests();
    Qzt::ResourceSystem::ResourceSystem::ResetForTests();
    Qzt::ResourceSystem::ResourceSystem::Init(std::make_shared<Qzt::ResourceSystem::AssetBundleResourceLoadHandler>(
        "pc", std::make_shared<Qzt::ResourceSystem::DefaultAssetBundleLoader>(Engine::Application::StreamingAssetsPath())));
    app.m_DataStore = std::make_shared<Vesko::DataStore::VeskoDataStore>();
    ASSERT_TRUE(app.m_DataStore->TryLoad());
    Vesko::AppController::SetInstance(&app);
    // The avatar cache is static and outlives a single test, so it is emptied here as well as in
    // TearDown. A sprite left by another test could otherwise be taken for one found during this
    // test.
    AvatarCache::Clear();
  }
  void TearDown() override {
    AvatarCache::Clear();
    // The published pointer refers to a member of this fixture, so it has to be withdrawn before
    // the fixture is destroyed, or the global instance would dangle.
    Vesko::AppController::SetInstance(nullptr);
    app.m_DataStore.reset();
    Qzt::ResourceSystem::ResourceSystem::ResetForTests();
    Vesko::AI::AIStrategyManager::ResetForTests();
  }
  Vesko::AppController app;
};

TEST_F(VanityAvatarContent, AnUnknownIdShowsTheDefaultAvatarAndKeepsItUnderItsOwnId) {
  // The default avatar is fetched before the log capture starts, so the fallback message checked
  // below can only come from the lookup of the unknown id.
  auto base = AvatarPictures::GetSprite(VanityItemAvatarProvider("BaseAvatar"), "frontend");
  ASSERT_NE(base, nullptr);
  Testing::LogCapture log;
  auto missing = AvatarPictures::GetSprite(VanityItemAvatarProvider("NoSuchAvatar"), "frontend");
  ASSERT_NE(missing, nullptr);
  // The same picture: drawn avatars are cut from a shared atlas page, so
  // a picture is its page and its rectangle on it.
  const auto samePicture = [](const Engine::Sprite& a, const Engine::Sprite& b) {
    return a.texture() == b.texture() && a.textureRect() == b.textureRect();
  };
  EXPECT_TRUE(samePicture(*missing, *base));
  EXPECT_TRUE(log.Contains("unable to find Avatar vanity item with id 'NoSuchAvatar', falling back to default Avatar"));
  // This compares pointers, not pictures: the cache entry under the requested id is the very
  // sprite that was returned, even though its picture is the default avatar's.
  EXPECT_EQ(AvatarCache::Get("NoSuchAvatar"), missing);

  // Another avatar of the content has a picture of its own.
  for (const auto& item : app.m_DataStore->GetVanityItemsByType(Vesko::DataStore::EVanityItemType::Avatar)) {
    // The default is skipped because it would equal itself, and the break ends the loop after the
    // first other avatar.
    if (item->UniqueId == "BaseAvatar") continue;
    auto own = AvatarPictures::GetSprite(VanityItemAvatarProvider(item->UniqueId), "frontend");
    ASSERT_NE(own, nullptr) << item->UniqueId;
    EXPECT_FALSE(samePicture(*own, *base)) << item->UniqueId;
    break;
  }
}

// Uses no fixture, so the instance is set to null explicitly. The id asked for is the one that
// does resolve when content is loaded, so the null sprite comes from the absent content and not
// from an unknown id.
TEST(VanityAvatarHeadless, NoContentDatabaseGivesNoPicture) {
  Vesko::AppController::SetInstance(nullptr);
  Testing::LogCapture log;
  EXPECT_EQ(AvatarPictures::GetSprite(VanityItemAvatarProvider("BaseAvatar"), "frontend"), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no content database"));
}

}  // namespace
