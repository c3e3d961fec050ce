// Canvas scaling: the factor for each mode, applied to the root canvas and
// its rect.

#include <gtest/gtest.h>

#include <cmath>

#include "UITestSupport.h"
#include "engine/ui/core/CanvasScaler.h"

using namespace Engine;
using namespace Engine::UI;
using namespace UITesting;

namespace {

using Match = CanvasScaler::ScreenMatchMode;

class CanvasScalerTest : public UITest {};

TEST_F(CanvasScalerTest, ScaleWithScreenSizeTable) {
  struct Case {
    Vector2 screen;
    Match mode;
    float match;
    float expected;
  };
  const Vector2 reference(3840.0f, 2160.0f);
  const Case cases[] = {
      {{3840, 2160}, Match::MatchWidthOrHeight, 0.0f, 1.0f},
      {{2560, 1440}, Match::MatchWidthOrHeight, 0.5f, 2.0f / 3.0f},
      {{2560, 1440}, Match::MatchWidthOrHeight, 0.0f, 2.0f / 3.0f},
      {{1920, 1080}, Match::MatchWidthOrHeight, 1.0f, 0.5f},
      // 4:3 against 16:9: by width 0.5, by height 2/3, blended in log space.
      {{1920, 1440}, Match::MatchWidthOrHeight, 0.0f, 0.5f},
      {{1920, 1440}, Match::MatchWidthOrHeight, 1.0f, 2.0f / 3.0f},
      {{1920, 1440}, Match::MatchWidthOrHeight, 0.5f, std::sqrt(0.5f * (2.0f / 3.0f))},
      {{1920, 1440}, Match::MatchWidthOrHeight, 0.25f, std::pow(0.5f, 0.75f) * std::pow(2.0f / 3.0f, 0.25f)},
      // Halving one way and doubling the other cancel out at 0.5.
      {{7680, 1080}, Match::MatchWidthOrHeight, 0.5f, 1.0f},
      {{1920, 1440}, Match::Expand, 0.0f, 0.5f},
      {{1920, 1440}, Match::Shrink, 0.0f, 2.0f / 3.0f},
      {{0, 0}, Match::MatchWidthOrHeight, 0.5f, 1.0f},
  };
  for (const Case& c : cases) {
    const float f = CanvasScaler::ComputeScaleWithScreenSize(c.screen, reference, c.mode, c.match);
    // All rows share this one check, so the message names the row that failed.
    EXPECT_NEAR(f, c.expected, 1e-5f) << c.screen.x << "x" << c.screen.y << " mode " << static_cast<int>(c.mode)
                                      << " match " << c.match;
  }
}

TEST_F(CanvasScalerTest, TheRootCanvasTakesTheFactorAndCoversTheScreen) {
  Screen::SetHeadlessSize(2560, 1440);
  Canvas* canvas = MakeCanvas();
  auto* scaler = canvas->sceneObject()->AddComponent<CanvasScaler>();
  EXPECT_EQ(scaler->referenceResolution(), Vector2(3840.0f, 2160.0f));
  // Both axes give 2/3 here (2560 / 3840 and 1440 / 2160), so the match value set next does not
  // affect the result.
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetMatchWidthOrHeight(0.5f);
  // Applies the scaler's settings now, as no frame runs in this test.
  Canvas::ForceUpdateCanvases();
  EXPECT_NEAR(canvas->scaleFactor(), 2.0f / 3.0f, 1e-5f);
  // The canvas measures in reference units across the whole screen.
  const Rect r = canvas->rectTransform()->rect();
  // The rect is the screen size divided by the factor: 2560 / (2/3) = 3840. The tolerance is there
  // because 2/3 has no exact float value.
  EXPECT_NEAR(r.width, 3840.0f, 0.05f);
  EXPECT_NEAR(r.height, 2160.0f, 0.05f);
  const auto corners = canvas->rectTransform()->GetWorldCorners();
  EXPECT_NEAR(corners[0].x, 0.0f, 0.05f);
  EXPECT_NEAR(corners[2].x, 2560.0f, 0.05f);
  EXPECT_NEAR(corners[2].y, 1440.0f, 0.05f);

  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
  // The factor is now used as given and the reference resolution plays no part, so the width
  // becomes 2560 / 2 = 1280.
  scaler->SetScaleFactor(2.0f);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(canvas->scaleFactor(), 2.0f);
  EXPECT_NEAR(canvas->rectTransform()->rect().width, 1280.0f, 1e-3f);

  // Nested canvases report the root's factor.
  RectTransform* child = MakeRect("Nested", canvas->rectTransform());
  auto* nested = child->sceneObject()->AddComponent<Canvas>();
  // No update has run since the nested canvas was added, so the root's factor has to be available
  // at once.
  EXPECT_EQ(nested->scaleFactor(), 2.0f);
  EXPECT_FALSE(nested->isRootCanvas());
  EXPECT_EQ(nested->rootCanvas(), canvas);
}

TEST_F(CanvasScalerTest, ConstantPhysicalSizeAndBadValues) {
  Canvas* canvas = MakeCanvas();
  auto* scaler = canvas->sceneObject()->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPhysicalSize);
  scaler->SetPhysicalUnit(CanvasScaler::Unit::Points);
  // There are 72 points to an inch, so 144 dots per inch give 144 / 72 = 2. A density of 0 means
  // unknown, and 96 is used in its place.
  EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor({1920, 1080}, 144.0f), 2.0f);
  EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor({1920, 1080}, 0.0f), 96.0f / 72.0f);

  // The match value is a blend weight and is clamped to the range 0 to 1.
  scaler->SetMatchWidthOrHeight(7.0f);
  EXPECT_EQ(scaler->matchWidthOrHeight(), 1.0f);
  // The scale is found by dividing by the reference size, so zero and negative sizes are replaced
  // by positive ones.
  scaler->SetReferenceResolution({0.0f, -5.0f});
  EXPECT_GT(scaler->referenceResolution().x, 0.0f);
  EXPECT_GT(scaler->referenceResolution().y, 0.0f);
  // The canvas rect is divided by this factor, so the canvas does not accept zero either.
  canvas->SetScaleFactor(0.0f);
  EXPECT_GT(canvas->scaleFactor(), 0.0f);
}

}  // namespace
