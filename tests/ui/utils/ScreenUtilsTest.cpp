#include "ui/utils/ScreenUtils.h"

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"

using Vesko::Utils::ScreenUtils;

namespace {

struct ScaleCase {
  int width, height;
  float expectedFactor;
};

TEST(ScreenUtilsTest, ScaleFloatFollowsTheAxisThatDiffersMost) {
  const ScaleCase cases[] = {
      {2560, 1440, 2560.0f / 3840.0f},  // width falls short by 1280, height by 720
      {3840, 2160, 1.0f},               // the reference
      {7680, 2160, 2.0f},               // wider only: by the width
      {3840, 4320, 2.0f},               // taller only: by the height
      {4000, 4000, 4000.0f / 2160.0f},  // larger on both: the height exceeds more
      {1000, 2160, 1000.0f / 3840.0f},  // narrower only: by the width
      {3840, 1000, 1000.0f / 2160.0f},  // lower only: by the height
      {5000, 1000, 5000.0f / 3840.0f},  // larger on one axis wins over smaller on the other
  };
  for (const ScaleCase& c : cases)
    EXPECT_FLOAT_EQ(ScreenUtils::ScaleFloatForScreen(100.0f, c.width, c.height), 100.0f * c.expectedFactor)
        << c.width << "x" << c.height;

  Engine::Screen::SetHeadlessSize(2560, 1440);
  EXPECT_FLOAT_EQ(ScreenUtils::ScaleFloat(3840.0f), 2560.0f);
  EXPECT_EQ(ScreenUtils::GetCurrentGameWindowSize(), (std::pair<int, int>{2560, 1440}));
  EXPECT_FLOAT_EQ(ScreenUtils::GetCurrentScreenAspectRatio(), 1.78f);
  Engine::Screen::ResetForTests();
}

}  // namespace
