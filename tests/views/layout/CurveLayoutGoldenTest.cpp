// A curve layout drawn offscreen and compared with its stored picture: five
// cards of two sizes centred on an arch, each turned along the curve, the
// inactive sixth left out; the larger ones show weapon cards, the smaller
// ones the theme's card back, drawn with the art build's pictures. Rebuild the picture after a deliberate change
// with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "support/GoldenImage.h"
#include "views/layout/CurveLayout.h"
#include "views/support/UIRenderTest.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using Vesko::View::CurveLayout;

class CurveLayoutGoldenTest : public Testing::UIRenderTest {};

// Checks the placement by count first and by picture last, so a run without pixels still covers
// the layout's filtering.
TEST_F(CurveLayoutGoldenTest, CardsAlongAnArch) {
  constexpr int kWidth = 800, kHeight = 400;
  StartGraphics(RendererBackend::Auto, kWidth, kHeight);
  Testing::MainCamera(Color(0.07f, 0.08f, 0.11f, 1.0f));
  SceneObject* canvas = Testing::ScreenCanvas();

  SceneObject* layoutObject = SceneObject::Create("Curve", canvas);
  layoutObject->AddComponent<RectTransform>()->SetSizeDelta({kWidth, kHeight});
  auto* layout = layoutObject->AddComponent<CurveLayout>();
  std::vector<RectTransform*> points;
  // Four points are the fewest the layout works with. The outer two are low and the inner two
  // high, mirrored about x = 0, which makes the arch symmetric.
  for (Vector2 p : {Vector2(-330, -120), Vector2(-160, 170), Vector2(160, 170), Vector2(330, -120)}) {
    SceneObject* point = SceneObject::Create("Point", layoutObject);
    points.push_back(point->AddComponent<RectTransform>());
    points.back()->SetAnchoredPosition(p);
  }
  layout->SetCurvePoints(points);
  layout->SetSpacing(12.0f);
  layout->SetAdjustRotation(true);
  const auto frame = Art("Harrowmere/CardFrame/Harrowmere@half.png");
  const auto back = Art("Harrowmere/CardBack/Harrowmere_CardBack@half.png");
  const char* const weapons[] = {"Oar", "Hourglass", "Inkwell"};
  // Stops here rather than comparing a picture drawn with missing sprites.
  ASSERT_TRUE(frame && back) << "the art build's pictures are missing";
  // Cards 0, 2 and 4 are large and take weapons[i / 2], that is 0, 1 and 2; cards 1, 3 and 5 are
  // small. Card 2 is switched off, so two large and three small cards are drawn and the second
  // weapon is not seen.
  for (int i = 0; i < 6; ++i) {
    SceneObject* card = SceneObject::Create("Card", layoutObject);
    auto* rect = card->AddComponent<RectTransform>();
    const bool large = i % 2 == 0;
    rect->SetSizeDelta(large ? Vector2(80.0f, 120.0f) : Vector2(60.0f, 90.0f));
    card->AddComponent<Image>()->SetSprite(large ? frame : back);
    if (large) {
      const auto weapon = Art(std::string("Harrowmere/Weapon/Harrowmere_") + weapons[i / 2] + "@half.png");
      ASSERT_NE(weapon, nullptr) << weapons[i / 2];
      SceneObject* picture = SceneObject::Create("Picture", card);
      auto* pictureRect = picture->AddComponent<RectTransform>();
      // Anchors at the parent's corners with no size delta stretch the weapon over the whole 80 x
      // 120 card.
      pictureRect->SetAnchorMin({0.0f, 0.0f});
      pictureRect->SetAnchorMax({1.0f, 1.0f});
      pictureRect->SetSizeDelta({0.0f, 0.0f});
      picture->AddComponent<Image>()->SetSprite(weapon);
    }
    layout->AddNewTransform(rect);
    // Switched off after it was added, so the layout holds six elements and has to leave this one
    // out itself.
    if (i == 2) card->SetActive(false);
  }
  Frame();
  Frame();
  ASSERT_EQ(layout->ActiveElements().size(), 5u);

  // Everything up to here also runs without pixels; the comparison with the stored picture needs
  // them.
  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  const auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  const Testing::GoldenResult result =
      Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, "curve_layout_arch.png"));
  EXPECT_TRUE(result.ok) << result.message;
}

}  // namespace
