#pragma once
// A theme's palette for its SVG art ("content/art/<Theme>/palette.txt"):
// 10 to 14 named colours, the light direction the art is shaded for and the
// line weight of its outlines, one a line:
//   light = <x> <y>        towards the light, in picture axes (y down)
//   line = <pixels>        outline weight at the 3840 x 2160 reference
//   <name> #rrggbb         a colour the art names ("ground", "ink", ...)
// '#' at a line's start begins a comment.

#include <map>
#include <string>

#include "content/tools/Diagnostics.h"

namespace Vesko::ContentBuild {

class ArtPalette {
public:
  static constexpr int kMinColours = 10;
  static constexpr int kMaxColours = 14;

  static ArtPalette Parse(const std::string& text, const std::string& file, Diagnostics& diag);
  static ArtPalette Read(const std::string& path, Diagnostics& diag);

  // "#rrggbb" of a named colour, or null.
  const std::string* Find(const std::string& name) const;
  const std::map<std::string, std::string>& Colours() const { return m_Colours; }
  double LineWeight() const { return m_Line; }
  double LightX() const { return m_LightX; }
  double LightY() const { return m_LightY; }

private:
  std::map<std::string, std::string> m_Colours;
  double m_Line = 0;
  double m_LightX = 0, m_LightY = 0;
};

}  // namespace Vesko::ContentBuild
