/*
 * Turns a requested picture size into a whole number of pixels, kept between 1 and the engine's
 * largest texture dimension.
 */
#include "ui/renderstudio/RenderStudioTokenView.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderTexture.h"

namespace Vesko::UI {

int RenderStudioTokenView::PhotographDimension(float size) {
  // NaN would get through the clamp and reach the integer cast.
  if (!std::isfinite(size)) return 1;
  const double value = std::clamp(static_cast<double>(size), 1.0, static_cast<double>(Engine::RenderTexture::kMaxDimension));
  double whole = std::floor(value);
  const double fraction = value - whole;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  return std::max(1, static_cast<int>(whole));
}

}  // namespace Vesko::UI
