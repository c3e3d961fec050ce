// The viri sheet's layout on the screen (the ratio rule is UNotes').

#include <gtest/gtest.h>

#include <tuple>

#include "engine/platform/Screen.h"
#include "views/virisheet/ViriSheetLayout.h"

namespace {

namespace U = Vesko::U;

TEST(UNotes, FourByThreeCoversScreensUpTo148) {
  // The rule compares width with height: 1024 x 768 gives 1.33 and counts, 1440 x 960 gives 1.5
  // and just misses, and the portrait 1080 x 1920 gives 0.56 and counts as well.
  const std::tuple<int, int, bool> screens[] = {{1024, 768, true}, {1440, 960, false}, {1920, 1080, false},
                                                {2400, 1080, false}, {1080, 1920, true}};
  for (const auto& [width, height, expected] : screens) {
    Engine::Screen::SetHeadlessSize(width, height);
    EXPECT_EQ(U::IsInFourByThree(), expected) << width << "x" << height;
    EXPECT_EQ(U::IsViriSheetOnlyHasOverviewMode(), expected);
  }
  Engine::Screen::ResetForTests();
}

}  // namespace
