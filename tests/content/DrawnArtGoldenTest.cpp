// The drawn art as the match's views show it, drawn offscreen from the
// built bundles and compared with golden pictures: the interface kit of
// ui_hud as tinted nine-sliced images at sizes far from their own (a wrong
// border, a stretched corner or a seam in the middle shows), and a sample of
// the cards and portraits at a third of their size (a blurred edge, a seam
// from the atlas or a lost outline shows). Rebuild the pictures after a
// deliberate art change with VESKO_UPDATE_GOLDEN=1.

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

class DrawnArtGoldenTest : public Testing::UIRenderTest {
protected:
  static constexpr int kWidth = 960, kHeight = 540;

  void TearDown() override {
    for (auto& [name, bundle] : m_Bundles)
      if (bundle) bundle->Unload(true);
    m_Bundles.clear();
    UIRenderTest::TearDown();
  }
  void Start() {
    StartGraphics(Engine::RendererBackend::Auto, kWidth, kHeight);
    Testing::MainCamera(Color(0.16f, 0.17f, 0.2f, 1.0f));
    m_Canvas = Testing::ScreenCanvas();
  }
  // The built sprite at path in the bundle as an image centred at centre
  // (from the screen's middle, in pixels); false when it is not there.
  bool Place(const std::string& bundleName, const std::string& path, Vector2 centre, Vector2 size, Color tint,
             bool sliced = false) {
    auto& bundle = m_Bundles[bundleName];
    if (!bundle) bundle = Engine::AssetBundle::LoadFromFile(std::string(VESKO_CONTENT_BUILD_DIR) + "/pc/" + bundleName);
    if (!bundle) return false;
    auto sprite = bundle->LoadAsset<Engine::Sprite>(path);
    if (!sprite) return false;
    Engine::SceneObject* object = Engine::SceneObject::Create(path, m_Canvas);
    auto* rect = object->AddComponent<Engine::UI::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(centre);
    auto* image = object->AddComponent<Engine::UI::Image>();
    image->SetSprite(sprite);
    image->SetType(sliced ? Engine::UI::Image::Type::Sliced : Engine::UI::Image::Type::Simple);
    image->SetColor(tint);
    return true;
  }

  // Two frames, then the screen against the golden picture (the last step of a test).
  void CompareScreen(const char* golden) {
    Frame();
    Frame();
    if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
    const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    const Testing::GoldenResult result = Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, golden));
    EXPECT_TRUE(result.ok) << result.message;
  }

  Engine::SceneObject* m_Canvas = nullptr;
  std::map<std::string, std::shared_ptr<Engine::AssetBundle>> m_Bundles;
};

TEST_F(DrawnArtGoldenTest, TheSlicedKitStretchesWithoutSeamsAndTakesItsTint) {
  Start();
  const struct {
    const char* sprite;
    Vector2 centre, size;
    Color tint;
    bool sliced;
  } pieces[] = {
      {"Vignette", {0, 0}, {960, 540}, {0, 0, 0, 0.8f}, false},
      {"BannerGlow", {0, 190}, {900, 150}, {0.98f, 0.86f, 0.5f, 1}, true},
      {"Banner", {0, 190}, {820, 110}, {0.62f, 0.14f, 0.16f, 1}, true},
      {"Banner", {-250, 60}, {380, 80}, {0.2f, 0.45f, 0.3f, 1}, true},
      {"Button", {150, 60}, {420, 100}, {0.85f, 0.7f, 0.36f, 1}, true},
      {"ButtonPressed", {380, 60}, {160, 80}, {0.85f, 0.7f, 0.36f, 1}, true},
      {"Plate", {-300, -130}, {300, 200}, {0.9f, 0.88f, 0.8f, 0.95f}, true},
      {"Frame", {-40, -130}, {180, 180}, {0.8f, 0.66f, 0.3f, 1}, true},
      {"OutcomeCorrect", {150, -130}, {140, 140}, {0.3f, 0.7f, 0.35f, 1}, false},
      {"OutcomeWrong", {320, -130}, {140, 140}, {0.8f, 0.2f, 0.2f, 1}, false},
      {"VignetteEdge", {0, -230}, {960, 80}, {0, 0, 0, 0.9f}, false},
  };
  for (const auto& piece : pieces)
    ASSERT_TRUE(
        Place("ui_hud", std::string("UI/Hud/") + piece.sprite, piece.centre, piece.size, piece.tint, piece.sliced))
        << piece.sprite;
  CompareScreen("hud_kit.png");
}

// A suspect's, a weapon's and a room's card, a card back, a theme's card
// ground in a suspect's colour (the code tints it), a suspect's portrait,
// avatar and full-length pose.
TEST_F(DrawnArtGoldenTest, ACardOfEachKindAndAPortraitAtAThirdOfTheirSize) {
  Start();
  const Vector2 card{171, 256};
  const struct {
    const char* bundle;
    const char* path;
    Vector2 centre, size;
    Color tint;
  } pieces[] = {
      {"harrowmere_ui",
       "GameAssets/UI/Theme/CardImageBackground/Theme_CardImageBackground_Harrowmere",
       {-370, -140},
       card,
       {0.75f, 0.2f, 0.2f, 1}},
      {"harrowmere_ui",
       "GameAssets/UI/Harrowmere/Suspect/Card/Harrowmere_Suspect_Card_Crane",
       {-370, 110},
       card,
       {1, 1, 1, 1}},
      {"harrowmere_ui",
       "GameAssets/UI/Harrowmere/Weapon/Card/Harrowmere_Weapon_Card_Hatpin",
       {-185, 110},
       card,
       {1, 1, 1, 1}},
      {"saltmarsh_ui", "GameAssets/UI/Saltmarsh/Room/Card/Saltmarsh_Room_Card_TideMill", {0, 110}, card, {1, 1, 1, 1}},
      {"vanity", "GameAssets/UI/CardBack/Vesko/CardBack_Vesko_BaseCardBack", {185, 110}, card, {1, 1, 1, 1}},
      {"saltmarsh_poses",
       "GameAssets/UI/Saltmarsh/Suspect/Pose/FullBody/Saltmarsh_Suspect_Pose_FullBody_Quell",
       {370, 60},
       {171, 342},
       {1, 1, 1, 1}},
      {"harrowmere_poses",
       "GameAssets/UI/Harrowmere/Suspect/Pose/Default/Harrowmere_Suspect_Pose_Default_Crane",
       {-185, -140},
       card,
       {1, 1, 1, 1}},
      {"harrowmere_ui",
       "GameAssets/UI/Harrowmere/Suspect/Avatar/Harrowmere_Suspect_Avatar_Crane",
       {0, -140},
       {128, 128},
       {1, 1, 1, 1}},
  };
  for (const auto& piece : pieces)
    ASSERT_TRUE(Place(piece.bundle, piece.path, piece.centre, piece.size, piece.tint)) << piece.path;
  CompareScreen("drawn_cards.png");
}

}  // namespace
