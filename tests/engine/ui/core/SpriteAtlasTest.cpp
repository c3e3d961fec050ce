// Sprite atlases: sprites by name (clones' names too), refused duplicates,
// and the registry of atlases by name with its registration event.

#include <gtest/gtest.h>

#include <vector>

#include "UITestSupport.h"
#include "engine/assets/SpriteSheet.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/SpriteAtlas.h"

using namespace Engine;
using namespace Engine::UI;
using namespace UITesting;

namespace {

class SpriteAtlasTest : public UITest {
protected:
  std::shared_ptr<Sprite> Named(const char* name, float x) {
    auto sprite = Sprite::Create(texture, Rect(x, 0.0f, 8.0f, 8.0f), Vector2(0.5f), 100.0f);
    sprite->SetName(name);
    return sprite;
  }

  std::shared_ptr<Texture2D> texture = MakeTexture(32, 8, [](int x, int) { return Color32(x * 8, 0, 0, 255); });
};

TEST_F(SpriteAtlasTest, SpritesByNameAndDuplicatesRefused) {
  auto atlas = std::make_shared<SpriteAtlas>("Cards");
  auto back = Named("Card_Back", 0.0f);
  atlas->Add(back);
  atlas->Add(nullptr);
  // A second sprite of a name already there is left out; the first stays.
  atlas->Add(Named("Card_Back", 8.0f));
  SpriteSheet sheet("Sheet", texture, {Named("Card_Front", 16.0f), Named("Card_Glow", 24.0f)});
  atlas->AddSheet(sheet);

  EXPECT_EQ(atlas->spriteCount(), 3);
  EXPECT_EQ(atlas->GetSprite("Card_Back"), back);
  // An instance's name with the clone suffix finds its sprite.
  EXPECT_EQ(atlas->GetSprite("Card_Back(Clone)"), back);
  EXPECT_EQ(atlas->GetSprite("Card_Back (Clone)"), back);
  EXPECT_EQ(atlas->GetSprite("card_back"), nullptr);
  EXPECT_EQ(atlas->GetSprite("(Clone)"), nullptr);
  EXPECT_EQ(atlas->GetSprite(""), nullptr);

  std::vector<std::shared_ptr<Sprite>> out;
  EXPECT_EQ(atlas->GetSprites(out), 3);
  EXPECT_EQ(out[1]->name(), "Card_Front");
  EXPECT_EQ(atlas->GetSprites(out, "Card_Glow"), 1);
  EXPECT_EQ(atlas->GetSprites(out, "Missing"), 0);
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(atlas->CanBindTo(back.get()));
  EXPECT_FALSE(atlas->CanBindTo(Named("Card_Back", 0.0f).get()));
  EXPECT_FALSE(atlas->CanBindTo(nullptr));
}

TEST_F(SpriteAtlasTest, TheRegistryFindsAtlasesByNameAndTellsWhenOneArrives) {
  std::vector<std::string> arrived;
  SpriteAtlasManager::atlasRegistered().Add([&](SpriteAtlas* a) { arrived.push_back(a->name()); });
  EXPECT_EQ(SpriteAtlasManager::GetSprite("Icons", "Coin"), nullptr);

  auto first = std::make_shared<SpriteAtlas>("Icons");
  auto coin = Named("Coin", 0.0f);
  first->Add(coin);
  SpriteAtlasManager::Register(first);
  SpriteAtlasManager::Register(nullptr);
  EXPECT_EQ(SpriteAtlasManager::GetAtlas("Icons"), first);
  EXPECT_EQ(SpriteAtlasManager::GetSprite("Icons", "Coin"), coin);
  EXPECT_EQ(SpriteAtlasManager::GetSprite("Icons", "Gem"), nullptr);

  // A new atlas of the same name replaces the old one; an image keeps the
  // sprite it was given.
  RectTransform* rt = MakeRect("Icon");
  auto* image = rt->sceneObject()->AddComponent<Image>();
  image->SetSprite(SpriteAtlasManager::GetSprite("Icons", "Coin"));
  auto second = std::make_shared<SpriteAtlas>("Icons");
  second->Add(Named("Gem", 8.0f));
  SpriteAtlasManager::Register(second);
  EXPECT_EQ(SpriteAtlasManager::GetSprite("Icons", "Coin"), nullptr);
  EXPECT_NE(SpriteAtlasManager::GetSprite("Icons", "Gem"), nullptr);
  EXPECT_EQ(image->sprite(), coin);
  EXPECT_EQ(arrived, (std::vector<std::string>{"Icons", "Icons"}));

  EXPECT_TRUE(SpriteAtlasManager::Unregister("Icons"));
  EXPECT_FALSE(SpriteAtlasManager::Unregister("Icons"));
  EXPECT_EQ(SpriteAtlasManager::GetAtlas("Icons"), nullptr);
}

}  // namespace
