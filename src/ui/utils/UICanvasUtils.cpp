/*
 * Keeps one process-wide UI scale factor and derives it from the screen size by blending the width
 * and height ratios. CalculateScaleFactor must be called again after a resize, since nothing here
 * watches the screen.
 */
#include "ui/utils/UICanvasUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"
#include "ui/utils/ScreenUtils.h"

namespace Vesko::Utils {

namespace {
float g_ScaleFactor = 1.0f;
}

float UICanvasUtils::ScaleFactor() { return g_ScaleFactor; }

void UICanvasUtils::SetScaleFactor(float factor) {
  if (std::isfinite(factor) && factor > 0.0f) g_ScaleFactor = factor;
}

float UICanvasUtils::ScaleFactorFor(int width, int height, float screenMatchValue) {
  // Logarithms need positive sizes; returning the current factor makes CalculateScaleFactor store
  // the same value again.
  if (width <= 0 || height <= 0) return g_ScaleFactor;
  const float m = std::isfinite(screenMatchValue) ? std::clamp(screenMatchValue, 0.0f, 1.0f) : 0.0f;
  // Blending logarithms gives a geometric mean: 1920 x 2160 with match 0.5 has logs -1 and 0,
  // hence 2^-0.5, about 0.707.
  const double logW = std::log2(static_cast<double>(width) / ScreenUtils::REFERENCE_RESOLUTION.first);
  const double logH = std::log2(static_cast<double>(height) / ScreenUtils::REFERENCE_RESOLUTION.second);
  return static_cast<float>(std::pow(2.0, logW + m * (logH - logW)));
}

void UICanvasUtils::CalculateScaleFactor(float screenMatchValue) {
  SetScaleFactor(ScaleFactorFor(Engine::Screen::width(), Engine::Screen::height(), screenMatchValue));
}

}  // namespace Vesko::Utils
