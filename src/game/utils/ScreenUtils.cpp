/*
 * Reads the engine's current screen size and derives a width-to-height ratio from it.
 */
#include "game/utils/ScreenUtils.h"

#include <cmath>

#include "engine/platform/Screen.h"

namespace Vesko::Utils {

float ScreenUtils::AspectRatioOf(int width, int height) {
  // Keeps a zero or negative height out of the division.
  if (height <= 0) return 1.0f;
  // Kept to two decimals: 1920 x 1080 is 1.7777..., scaled to 177.77..., rounded to 178, giving
  // 1.78.
  const double ratio = static_cast<double>(width) / static_cast<double>(height);
  // Halves to even, as the layout presets' bounds are.
  return static_cast<float>(std::nearbyint(ratio * 100.0) / 100.0);
}

float ScreenUtils::GetCurrentScreenAspectRatio() { return AspectRatioOf(Engine::Screen::width(), Engine::Screen::height()); }

std::pair<int, int> ScreenUtils::GetCurrentGameWindowSize() { return {Engine::Screen::width(), Engine::Screen::height()}; }

}  // namespace Vesko::Utils
