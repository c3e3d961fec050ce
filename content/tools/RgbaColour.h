#pragma once
// A colour as the content's pictures and records write it, each channel 0 to 1.

namespace Vesko::ContentBuild {

struct RgbaColour {
  float r = 0, g = 0, b = 0, a = 1;
};

}  // namespace Vesko::ContentBuild
