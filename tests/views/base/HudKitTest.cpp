// The match's drawn kit as the HUD's templates take it: stretched pictures
// come sliced with their border at the scale asked for, whole pictures come
// whole, and without the kit the stand-in (or a flat colour) is drawn.

#include "views/base/HudKit.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/resources/ResourceSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/FontRegistry.h"
#include "views/support/BuiltContentResources.h"

namespace {

using Engine::UI::Image;
using Vesko::View::HudKit;

class HudKitTest : public ::testing::Test {
protected:
  void TearDown() override {
    if (root) Engine::Object::DestroyImmediate(root);
    Qzt::ResourceSystem::ResourceSystem::ResetForTests();
    Engine::UI::FontRegistry::Clear();
  }
  // Each call makes a new piece, so no two pictures in a test share an object; only the root is
  // reused.
  Engine::SceneObject* Object() {
    if (!root) {
      root = Engine::SceneObject::Create("Root");
      root->AddComponent<Engine::UI::RectTransform>();
    }
    Engine::SceneObject* object = Engine::SceneObject::Create("Piece", root);
    object->AddComponent<Engine::UI::RectTransform>();
    return object;
  }
  Engine::SceneObject* root = nullptr;
};

TEST_F(HudKitTest, StretchedPicturesComeSlicedAndWholeOnesWhole) {
  // A local of the test body, so it is destroyed before TearDown runs.
  Testing::BuiltContentResources content;
  const Engine::Color tint(0.5f, 0.2f, 0.1f, 1.0f);
  Image* ribbon = HudKit::AddImage(Object(), HudKit::kBanner, tint, nullptr, 2.0f);
  ASSERT_NE(ribbon->sprite(), nullptr) << "the drawn kit is missing";
  EXPECT_EQ(ribbon->type(), Image::Type::Sliced);
  EXPECT_FLOAT_EQ(ribbon->pixelsPerUnitMultiplier(), 2.0f);
  EXPECT_GT(ribbon->sprite()->border().x, 0.0f);
  EXPECT_EQ(ribbon->color().r, tint.r);
  EXPECT_FALSE(ribbon->raycastTarget());
  Image* vignette = HudKit::AddImage(Object(), HudKit::kVignette, tint, nullptr, 2.0f);
  ASSERT_NE(vignette->sprite(), nullptr);
  EXPECT_EQ(vignette->type(), Image::Type::Simple);
  // The same 2.0 was asked for as with the banner, but a whole picture has no border to scale and
  // keeps 1.
  EXPECT_FLOAT_EQ(vignette->pixelsPerUnitMultiplier(), 1.0f);
  // EXPECT rather than ASSERT lets the loop go on, so one run names each missing picture.
  for (const char* name : {HudKit::kBannerGlow, HudKit::kButton, HudKit::kButtonPressed, HudKit::kPlate, HudKit::kFrame,
                           HudKit::kVignetteEdge, HudKit::kOutcomeCorrect, HudKit::kOutcomeWrong, HudKit::kFingerprint})
    EXPECT_NE(HudKit::Sprite(name), nullptr) << name;
  EXPECT_NE(HudKit::AddRibbon(Object(), 120.0f).glow, nullptr);
}

TEST_F(HudKitTest, WithoutTheKitTheStandInOrAFlatColourIsDrawn) {
  Qzt::ResourceSystem::ResourceSystem::ResetForTests();
  EXPECT_EQ(HudKit::Sprite(HudKit::kBanner), nullptr);
  auto texture = std::make_shared<Engine::Texture2D>(2, 2);
  const auto standIn = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 2, 2));
  Image* withStandIn = HudKit::AddImage(Object(), HudKit::kBanner, Engine::Color(1, 1, 1, 1), standIn, 2.0f);
  EXPECT_EQ(withStandIn->sprite(), standIn);
  EXPECT_EQ(withStandIn->type(), Image::Type::Simple);
  // The image itself must still be made, since its sprite is read here; a null sprite leaves just
  // the colour.
  EXPECT_EQ(HudKit::AddImage(Object(), HudKit::kBanner, Engine::Color(1, 1, 1, 1))->sprite(), nullptr);
  // Unlike AddImage, a ribbon has no flat-colour form: without the kit both its parts are null.
  const HudKit::Ribbon none = HudKit::AddRibbon(Object(), 120.0f);
  EXPECT_EQ(none.ribbon, nullptr);
  EXPECT_EQ(none.glow, nullptr);
  EXPECT_EQ(HudKit::AddImage(nullptr, HudKit::kBanner, Engine::Color(1, 1, 1, 1)), nullptr);
}

}  // namespace
