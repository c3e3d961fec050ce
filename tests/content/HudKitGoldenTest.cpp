// The match interface's drawn kit as the views will show it: the built
// sprites of ui_hud drawn offscreen as tinted nine-sliced images at sizes
// far from their own, so a border that is wrong, a stretched corner or a
// seam in the middle shows. Rebuild the picture after a deliberate art
// change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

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

class HudKitGoldenTest : public Testing::UIRenderTest {};

TEST_F(HudKitGoldenTest, TheSlicedKitStretchesWithoutSeamsAndTakesItsTint) {
  constexpr int kWidth = 960, kHeight = 540;
  StartGraphics(Engine::RendererBackend::Auto, kWidth, kHeight);
  auto bundle = Engine::AssetBundle::LoadFromFile(std::string(VESKO_CONTENT_BUILD_DIR) + "/pc/ui_hud");
  ASSERT_NE(bundle, nullptr);
  Testing::MainCamera(Color(0.16f, 0.17f, 0.2f, 1.0f));
  Engine::SceneObject* canvas = Testing::ScreenCanvas();
  const struct {
    const char* sprite;
    Vector2 centre, size;  // from the screen's middle, in pixels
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
  for (const auto& piece : pieces) {
    SCOPED_TRACE(piece.sprite);
    auto sprite = bundle->LoadAsset<Engine::Sprite>(std::string("UI/Hud/") + piece.sprite);
    ASSERT_NE(sprite, nullptr);
    Engine::SceneObject* object = Engine::SceneObject::Create(piece.sprite, canvas);
    auto* rect = object->AddComponent<Engine::UI::RectTransform>();
    rect->SetSizeDelta(piece.size);
    rect->SetAnchoredPosition(piece.centre);
    auto* image = object->AddComponent<Engine::UI::Image>();
    image->SetSprite(sprite);
    image->SetType(piece.sliced ? Engine::UI::Image::Type::Sliced : Engine::UI::Image::Type::Simple);
    image->SetColor(piece.tint);
  }
  Frame();
  Frame();
  if (!HasPixels()) {
    bundle->Unload(true);
    VESKO_GOLDEN_SKIP(noPixelsReason());
  }
  const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  const Testing::GoldenResult result = Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, "hud_kit.png"));
  EXPECT_TRUE(result.ok) << result.message;
  bundle->Unload(true);
}

}  // namespace
