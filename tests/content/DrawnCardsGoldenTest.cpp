// A sample of the drawn cards as the match shows them: a suspect's, a
// weapon's and a room's card, a card back, a theme's card ground in a
// suspect's colour (the code tints it), a suspect's portrait, avatar and
// full-length pose, drawn offscreen from the built bundles at a
// third of their size, where a blurred edge, a seam from the atlas or a lost
// outline shows. Rebuild the picture after a deliberate art change with
// VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Sprite.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "support/GoldenImage.h"
#include "views/support/UIRenderTest.h"

namespace {

using Engine::Color;
using Engine::Vector2;

class DrawnCardsGoldenTest : public Testing::UIRenderTest {};

TEST_F(DrawnCardsGoldenTest, ACardOfEachKindAndAPortraitAtAThirdOfTheirSize) {
  constexpr int kWidth = 960, kHeight = 540;
  StartGraphics(Engine::RendererBackend::Auto, kWidth, kHeight);
  Testing::MainCamera(Color(0.16f, 0.17f, 0.2f, 1.0f));
  Engine::SceneObject* canvas = Testing::ScreenCanvas();
  const Vector2 card{171, 256};
  const struct {
    const char* bundle;
    const char* path;
    Vector2 centre, size;  // from the screen's middle, in pixels
    Color tint;
  } pieces[] = {
      {"harrowmere_ui", "GameAssets/UI/Theme/CardImageBackground/Theme_CardImageBackground_Harrowmere", {-370, -140}, card,
       {0.75f, 0.2f, 0.2f, 1}},
      {"harrowmere_ui", "GameAssets/UI/Harrowmere/Suspect/Card/Harrowmere_Suspect_Card_Crane", {-370, 110}, card, {1, 1, 1, 1}},
      {"harrowmere_ui", "GameAssets/UI/Harrowmere/Weapon/Card/Harrowmere_Weapon_Card_Hatpin", {-185, 110}, card, {1, 1, 1, 1}},
      {"saltmarsh_ui", "GameAssets/UI/Saltmarsh/Room/Card/Saltmarsh_Room_Card_TideMill", {0, 110}, card, {1, 1, 1, 1}},
      {"vanity", "GameAssets/UI/CardBack/Vesko/CardBack_Vesko_BaseCardBack", {185, 110}, card, {1, 1, 1, 1}},
      {"saltmarsh_poses", "GameAssets/UI/Saltmarsh/Suspect/Pose/FullBody/Saltmarsh_Suspect_Pose_FullBody_Quell",
       {370, 60}, {171, 342}, {1, 1, 1, 1}},
      {"harrowmere_poses", "GameAssets/UI/Harrowmere/Suspect/Pose/Default/Harrowmere_Suspect_Pose_Default_Crane",
       {-185, -140}, card, {1, 1, 1, 1}},
      {"harrowmere_ui", "GameAssets/UI/Harrowmere/Suspect/Avatar/Harrowmere_Suspect_Avatar_Crane", {0, -140}, {128, 128},
       {1, 1, 1, 1}},
  };
  std::map<std::string, std::shared_ptr<Engine::AssetBundle>> bundles;
  for (const auto& piece : pieces) {
    SCOPED_TRACE(piece.path);
    auto& bundle = bundles[piece.bundle];
    if (!bundle) bundle = Engine::AssetBundle::LoadFromFile(std::string(VESKO_CONTENT_BUILD_DIR) + "/pc/" + piece.bundle);
    ASSERT_NE(bundle, nullptr);
    auto sprite = bundle->LoadAsset<Engine::Sprite>(piece.path);
    ASSERT_NE(sprite, nullptr);
    Engine::SceneObject* object = Engine::SceneObject::Create(piece.path, canvas);
    auto* rect = object->AddComponent<Engine::UI::RectTransform>();
    rect->SetSizeDelta(piece.size);
    rect->SetAnchoredPosition(piece.centre);
    auto* image = object->AddComponent<Engine::UI::Image>();
    image->SetSprite(sprite);
    image->SetColor(piece.tint);
  }
  Frame();
  Frame();
  const bool drawn = HasPixels();
  const auto shot = drawn ? Engine::ScreenCapture::CaptureScreenshotAsTexture() : nullptr;
  for (auto& [name, bundle] : bundles) bundle->Unload(true);
  if (!drawn) VESKO_GOLDEN_SKIP(noPixelsReason());
  ASSERT_TRUE(shot);
  const Testing::GoldenResult result = Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, "drawn_cards.png"));
  EXPECT_TRUE(result.ok) << result.message;
}

}  // namespace
