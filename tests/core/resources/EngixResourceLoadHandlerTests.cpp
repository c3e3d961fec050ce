/*
 * Tests a load handler that reads assets straight from the Resources folder, where a collection is
 * no more than a name recorded with a context tag. The first test goes through the static
 * `ResourceSystem` after installing the handler, and checks which kinds of load record a
 * collection. The second calls the handler directly and checks how tags are kept and removed.
 */
#include <gtest/gtest.h>

#include "ResourceTestSupport.h"
#include "core/resources/EngixResourceLoadHandler.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"

namespace {

using namespace Qzt::ResourceSystem;
using ResourceTesting::Await;
using ResourceTesting::Pips;

// Load paths leave out both the Resources folder and the whole extension, so `Prefabs/Dice` finds
// `Dice.template.json`. The width 5 and the count 6 come back in the checks below.
class EngixTest : public ResourceTesting::ResourceTest {
protected:
  void SetUp() override {
    ResourceTest::SetUp();
    ResourceTesting::WriteBytes(root + "/Resources/UI/Logo.png", ResourceTesting::Png(5, 5));
    ResourceTesting::WriteFile(root + "/Resources/UI/Credits.txt", "thanks");
    ResourceTesting::WriteFile(root + "/Resources/Prefabs/Dice.template.json",
                               R"({"root": {"components": [{"type": "Pips", "fields": {"m_Count": 6}}]}})");
  }
};

TEST_F(EngixTest, LoadsComeFromTheResourcesFolderAndOnlySomeMarkTheCollection) {
  auto handler = std::make_shared<EngixResourceLoadHandler>();
  ResourceSystem::Init(handler);
  auto logo = ResourceSystem::Load<Engine::Texture2D>("UI/Logo", "menus", "global");
  ASSERT_TRUE(logo);
  EXPECT_EQ(logo->width(), 5);
  EXPECT_FALSE(ResourceSystem::IsCollectionLoaded("menus")) << "a plain Load marks nothing";
  EXPECT_EQ(ResourceSystem::Load<Pips>("Prefabs/Dice", "menus", "global")->count, 6);

  // The UI folder also holds `Logo.png`; the requested type filters it out, which leaves one text
  // asset. Unlike a plain `Load`, this call records the collection.
  auto all = ResourceSystem::LoadAllAtPath<Engine::TextAsset>("UI", "credits", "global");
  ASSERT_TRUE(all);
  ASSERT_EQ(all->size(), 1u);
  EXPECT_EQ((*all)[0]->text(), "thanks");
  EXPECT_EQ(ResourceSystem::GetLoadedCollectionContextTag("credits"), "global");

  EXPECT_EQ(Await(ResourceSystem::LoadAsync<Engine::Texture2D>("UI/Logo", "async", "frontend")), logo);
  EXPECT_EQ(ResourceSystem::GetLoadedCollectionContextTag("async"), "frontend");
  // Missing or of another type: nothing, and the collection is marked all the same.
  EXPECT_FALSE(Await(ResourceSystem::LoadAsync<Engine::Texture2D>("UI/Credits", "wrongtype", "turn")));
  EXPECT_FALSE(Await(ResourceSystem::LoadAsync<Engine::Texture2D>("UI/Missing", "missing", "turn")));
  EXPECT_TRUE(ResourceSystem::IsCollectionLoaded("wrongtype"));
  EXPECT_TRUE(ResourceSystem::IsCollectionLoaded("missing"));
  // This name was never loaded or recorded, so availability says nothing about what exists.
  EXPECT_TRUE(ResourceSystem::CollectionIsAvailable("anything"));
}

TEST_F(EngixTest, BookkeepingKeepsTheFirstTagAndUnloadsByExactTag) {
  EngixResourceLoadHandler handler;
  handler.LoadCollection("menus", "global");
  // The collection is already recorded as `global`. Loading it again succeeds but does not change
  // the tag, which is why the unload by `frontend` below leaves it alone.
  auto marked = handler.LoadCollectionAsync("menus", "frontend");
  EXPECT_TRUE(marked.IsCompletedSuccessfully()) << "completes at once";
  EXPECT_EQ(handler.GetLoadedCollectionContextTag("menus"), "global");
  handler.LoadCollection("board", "frontend");
  handler.LoadCollection("dice", "frontend");
  handler.UnloadAllWithTag("frontend");
  EXPECT_TRUE(handler.IsCollectionLoaded("menus"));
  EXPECT_FALSE(handler.IsCollectionLoaded("board"));
  EXPECT_FALSE(handler.IsCollectionLoaded("dice"));
  // Unloading a name that was never recorded is accepted and does nothing to the others.
  handler.UnloadCollection("never", true);
  handler.UnloadCollection("menus", false);
  EXPECT_TRUE(handler.GetLoadedCollections().empty());
  EXPECT_FALSE(handler.GetLoadedCollectionContextTag("menus"));
}

}  // namespace
