#pragma once
// The legibility of a plate the interface sets words on: a drawing names
// the palette colour its text is set in on the root,
//   <svg xmlns:vesko="urn:vesko:art" vesko:text="ivory" ...>
// and the build measures the rendered plate's text area (the stretched
// middle of a sliced picture, else the middle half each way) against it:
// at least kShare of its painted pixels must reach kMinRatio, the contrast
// of two colours as (L1 + 0.05) / (L2 + 0.05) of their relative luminance.

#include <array>
#include <string>

#include "content/tools/AtlasPacker.h"
#include "content/tools/RgbaColour.h"

namespace Vesko::ContentBuild {

class TextPlateContrast {
public:
  static constexpr double kMinRatio = 4.5;
  static constexpr double kShare = 0.95;

  // The relative luminance of an sRGB colour (channels 0 to 1).
  static double Luminance(const RgbaColour& c);
  static double Ratio(const RgbaColour& a, const RgbaColour& b);
  // The share of the text area's painted pixels (alpha at least half)
  // whose contrast with text reaches kMinRatio; 1 when none is painted.
  // slice: the picture's nine-slice border (left, bottom, right, top), all 0 for none.
  static double LegibleShare(const AtlasPacker::Picture& plate, const std::array<int, 4>& slice,
                             const RgbaColour& text);
};

}  // namespace Vesko::ContentBuild
