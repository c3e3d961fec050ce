#pragma once
// The screen as the layout code measures it against the 3840 x 2160
// reference screen.

#include <utility>

namespace Vesko::Utils {

class ScreenUtils {
public:
  static constexpr std::pair<int, int> REFERENCE_RESOLUTION{3840, 2160};
  static constexpr float REFERENCE_ASPECT = 16.0f / 9.0f;

  // Width over height rounded to two decimals, halves to even.
  static float GetCurrentScreenAspectRatio();
  static std::pair<int, int> GetCurrentGameWindowSize();
  // The same rounding for any size (tests, previews).
  static float AspectRatioOf(int width, int height);

  // A length given for the reference screen, for the current screen: a
  // screen larger on some axis scales by the axis that exceeds more, a
  // smaller one by the axis that falls short more; the reference itself
  // keeps the length.
  static float ScaleFloat(float f);
  static float ScaleFloatForScreen(float f, int width, int height);
};

}  // namespace Vesko::Utils
