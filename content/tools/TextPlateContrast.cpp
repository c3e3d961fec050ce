/*
 * Measures how much of a picture's middle reads well behind a given text colour. LegibleShare
 * picks the area and passes each painted pixel to Ratio, which compares two Luminance values.
 * Holding the share against kShare is left to the caller.
 */
#include "content/tools/TextPlateContrast.h"

#include <algorithm>
#include <cmath>

namespace Vesko::ContentBuild {

namespace {

double Linear(float channel) {
  const double c = std::clamp(static_cast<double>(channel), 0.0, 1.0);
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double TextPlateContrast::Luminance(const RgbaColour& c) {
  return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double TextPlateContrast::Ratio(const RgbaColour& a, const RgbaColour& b) {
  const double la = Luminance(a), lb = Luminance(b);
  // The lighter colour goes on top, so argument order does not matter; black and white give 1.05 /
  // 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double TextPlateContrast::LegibleShare(const AtlasPacker::Picture& plate, const std::array<int, 4>& slice,
                                       const RgbaColour& text) {
  // The area in picture rows from the top: a slice's border is left, bottom, right, top.
  const bool sliced = slice != std::array<int, 4>{};
  // A 100 by 100 plate with slice {10, 20, 30, 40} gives columns 10 to 69 and rows 40 to 79;
  // unsliced, both run from 25 to 74.
  const int x0 = sliced ? slice[0] : plate.width / 4, x1 = sliced ? plate.width - slice[2] : plate.width * 3 / 4;
  const int y0 = sliced ? slice[3] : plate.height / 4, y1 = sliced ? plate.height - slice[1] : plate.height * 3 / 4;
  int painted = 0, legible = 0;
  // The clamping keeps the index inside the picture when a border is negative or too large.
  for (int y = std::max(0, y0); y < std::min(plate.height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(plate.width, x1); ++x) {
      const std::uint8_t* p = &plate.rgba[(static_cast<std::size_t>(y) * plate.width + x) * 4];
      if (p[3] < 128) continue;
      ++painted;
      if (Ratio({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1}, text) >= kMinRatio) ++legible;
    }
  return painted == 0 ? 1.0 : static_cast<double>(legible) / painted;
}

}  // namespace Vesko::ContentBuild
