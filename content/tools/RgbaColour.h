#pragma once
// A colour as the content's pictures and records write it, each channel 0 to 1.

#include <cstdlib>
#include <string>

namespace Vesko::ContentBuild {

struct RgbaColour {
  float r = 0, g = 0, b = 0, a = 1;
};

// "#rrggbb" (a palette's colour) as a colour; opaque black for anything else.
inline RgbaColour ParseHexColour(const std::string& hex) {
  if (hex.size() != 7 || hex[0] != '#') return {0, 0, 0, 1};
  auto channel = [&](std::size_t at) {
    return static_cast<float>(std::strtol(hex.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
  };
  return {channel(1), channel(3), channel(5), 1};
}

}  // namespace Vesko::ContentBuild
