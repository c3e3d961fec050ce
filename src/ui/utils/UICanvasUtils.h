#pragma once
// The UI scale shared by code that scales vectors by hand (cursor bounds,
// the virtual cursor), following the screen against the 3840 x 2160
// reference the way a canvas scaler matching width or height does.

#include "engine/math/MathTypes.h"

namespace Vesko::Utils {

class UICanvasUtils {
public:
  // 1 until first calculated.
  static float ScaleFactor();
  // Ignores a factor that is not finite and positive.
  static void SetScaleFactor(float factor);

  // ScaleFactor = 2 ^ (log2(w / 3840) + m (log2(h / 2160) - log2(w / 3840)))
  // with m the match value clamped to 0..1 (0 follows the width, 1 the
  // height). A screen without a size leaves the factor as it is.
  static void CalculateScaleFactor(float screenMatchValue);
  static float ScaleFactorFor(int width, int height, float screenMatchValue);

  static Engine::Vector2 ScaleVector2(const Engine::Vector2& v) { return v * ScaleFactor(); }
  static Engine::Vector3 ScaleVector3(const Engine::Vector3& v) { return v * ScaleFactor(); }
};

}  // namespace Vesko::Utils
