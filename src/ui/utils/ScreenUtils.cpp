/*
 * Measures the screen's shape and rescales lengths designed for the reference resolution. The
 * functions for the current screen pass its live size to variants that take any size, so both
 * follow the same arithmetic and nothing is cached between calls.
 */
#include "ui/utils/ScreenUtils.h"

#include <cmath>

#include "engine/platform/Screen.h"
#include "ui/utils/EAspectRatioPreset.h"

namespace Vesko::Utils {

const char* ToString(EAspectRatioPreset preset) {
  switch (preset) {
    case EAspectRatioPreset::Standard: return "Standard";
    case EAspectRatioPreset::WideHD: return "WideHD";
    case EAspectRatioPreset::UltraWide: return "UltraWide";
    default: return "None";
  }
}

float ScreenUtils::AspectRatioOf(int width, int height) {
  // Avoids dividing by zero; such a size counts as square.
  if (height <= 0) return 1.0f;
  const double ratio = static_cast<double>(width) / static_cast<double>(height);
  // Halves to even, as the layout presets' bounds are.
  return static_cast<float>(std::nearbyint(ratio * 100.0) / 100.0);
}

float ScreenUtils::GetCurrentScreenAspectRatio() { return AspectRatioOf(Engine::Screen::width(), Engine::Screen::height()); }

std::pair<int, int> ScreenUtils::GetCurrentGameWindowSize() { return {Engine::Screen::width(), Engine::Screen::height()}; }

float ScreenUtils::ScaleFloat(float f) { return ScaleFloatForScreen(f, Engine::Screen::width(), Engine::Screen::height()); }

float ScreenUtils::ScaleFloatForScreen(float f, int width, int height) {
  const int refW = REFERENCE_RESOLUTION.first, refH = REFERENCE_RESOLUTION.second;
  const int dw = width - refW, dh = height - refH;
  const float byWidth = static_cast<float>(width) / static_cast<float>(refW);
  const float byHeight = static_cast<float>(height) / static_cast<float>(refH);
  // One larger axis is enough to land here: 5120 x 1440 exceeds the width by 1280, so lengths grow
  // by 5120 / 3840, about 1.33. Equal excesses use the height.
  if (dw > 0 || dh > 0) return f * (dw > dh ? byWidth : byHeight);
  if (dw == 0 && dh == 0) return f;
  // Neither axis is larger here. 1920 x 1080 lacks 1920 in width and 1080 in height, so the width
  // decides and lengths halve.
  return f * (-dw > -dh ? byWidth : byHeight);
}

}  // namespace Vesko::Utils
