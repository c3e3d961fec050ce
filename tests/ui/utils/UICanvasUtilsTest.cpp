/*
 * Checks the canvas scale factor, a log-space blend of the width and height ratios to 3840x2160,
 * first as a result of its arguments and then as the stored value that the vector helpers multiply
 * by. The later steps depend on order: the invalid-size and NaN checks expect the 0.5 that
 * CalculateScaleFactor has just stored.
 */
#include "ui/utils/UICanvasUtils.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/Screen.h"

using Vesko::Utils::UICanvasUtils;

namespace {

struct FactorCase {
  int width, height;
  float match;
  float expected;
};

TEST(UICanvasUtilsTest, ScaleFactorBlendsWidthAndHeightInLogSpace) {
  const FactorCase cases[] = {
      {3840, 2160, 0.0f, 1.0f},
      {1920, 1080, 0.0f, 0.5f},
      {1920, 1080, 1.0f, 0.5f},
      {3840, 1080, 0.0f, 1.0f},                   // follows the width
      {3840, 1080, 1.0f, 0.5f},                   // follows the height
      {3840, 1080, 0.5f, std::sqrt(0.5f)},        // halfway in log space
      {3840, 1080, 7.0f, 0.5f},                   // the match is clamped to 1
      {3840, 1080, -3.0f, 1.0f},                  // ...and to 0
      {7680, 4320, 0.25f, 2.0f},
  };
  for (const FactorCase& c : cases)
    EXPECT_NEAR(UICanvasUtils::ScaleFactorFor(c.width, c.height, c.match), c.expected, 1e-6f)
        << c.width << "x" << c.height << " m " << c.match;

  Engine::Screen::SetHeadlessSize(1920, 1080);
  UICanvasUtils::CalculateScaleFactor(0.5f);
  EXPECT_FLOAT_EQ(UICanvasUtils::ScaleFactor(), 0.5f);
  EXPECT_EQ(UICanvasUtils::ScaleVector2({10, -4}), Engine::Vector2(5, -2));
  EXPECT_EQ(UICanvasUtils::ScaleVector3({10, -4, 2}), Engine::Vector3(5, -2, 1));

  // A screen without a size (a minimised window) keeps the last factor.
  EXPECT_FLOAT_EQ(UICanvasUtils::ScaleFactorFor(0, 1080, 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(UICanvasUtils::ScaleFactorFor(1920, -1, 0.5f), 0.5f);
  // The setter must ignore NaN, so the 0.5 from before is read back.
  UICanvasUtils::SetScaleFactor(std::nanf(""));
  EXPECT_FLOAT_EQ(UICanvasUtils::ScaleFactor(), 0.5f);
  // The factor is static state; left at 0.5 it would leak into later tests.
  UICanvasUtils::SetScaleFactor(1.0f);
  Engine::Screen::ResetForTests();
}

}  // namespace
