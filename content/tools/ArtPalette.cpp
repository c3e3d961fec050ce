/*
 * Turns the text of a theme's palette into colours by name, a light direction and an outline
 * weight. Read loads the file and passes its text to Parse, which sorts each content line into a
 * setting or a colour. A fault is reported and parsing goes on, so one run can show several; the
 * palette returned may then be incomplete, and the diagnostics tell whether it is usable.
 */
#include "content/tools/ArtPalette.h"

#include <cmath>
#include <sstream>

#include "content/tools/TextUtil.h"

namespace Vesko::ContentBuild {

namespace {

bool IsName(const std::string& s) {
  if (s.empty() || s[0] < 'a' || s[0] > 'z') return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
  return true;
}

bool IsHexColour(const std::string& s) {
  if (s.size() != 7 || s[0] != '#') return false;
  for (std::size_t i = 1; i < s.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

}  // namespace

ArtPalette ArtPalette::Parse(const std::string& text, const std::string& file, Diagnostics& diag) {
  ArtPalette palette;
  bool haveLight = false, haveLine = false;
  ForEachContentLine(text, file, [&](const std::string& line, const SourceLocation& where) {
    std::istringstream words(line);
    std::string name, second, extra;
    words >> name >> second;
    // Settings are told apart by the second word, so "light = 1 -1" sets the direction while
    // "light #ffffff" is a colour named light. The blanks around '=' are needed.
    if (second == "=") {
      if (name == "light") {
        double x = 0, y = 0;
        if (!(words >> x >> y) || (words >> extra) || std::hypot(x, y) < 1e-6)
          diag.Error(where, "expected light = <x> <y>, a direction that is not zero");
        palette.m_LightX = x;
        palette.m_LightY = y;
        // Set after a refused value too, so that a bad line is not also reported as a missing one.
        haveLight = true;
      } else if (name == "line") {
        double w = 0;
        if (!(words >> w) || (words >> extra) || w <= 0) diag.Error(where, "expected line = <pixels>, above zero");
        palette.m_Line = w;
        haveLine = true;
      } else {
        diag.Error(where, "unknown setting '" + name + "' (light and line are known)");
      }
      return;
    }
    if (!IsName(name) || !IsHexColour(second) || (words >> extra)) {
      diag.Error(where, "expected <name> #rrggbb (a name of lower-case letters, digits and '-')");
      return;
    }
    // The first colour of a name is kept. A repeated or refused line adds nothing to the count
    // checked below.
    if (!palette.m_Colours.emplace(name, ToLower(second)).second)
      diag.Error(where, "the colour " + name + " is named twice");
  });
  const int count = static_cast<int>(palette.m_Colours.size());
  if (count < kMinColours || count > kMaxColours)
    diag.Error({file, 0}, "a palette holds " + std::to_string(kMinColours) + " to " + std::to_string(kMaxColours) +
                              " colours, this one " + std::to_string(count));
  if (!haveLight) diag.Error({file, 0}, "the palette names no light direction (light = <x> <y>)");
  if (!haveLine) diag.Error({file, 0}, "the palette names no line weight (line = <pixels>)");
  return palette;
}

ArtPalette ArtPalette::Read(const std::string& path, Diagnostics& diag) {
  std::string text;
  if (!ReadWholeFile(path, text)) {
    diag.Error({path, 0}, "cannot read the palette");
    // Skipping Parse here keeps one unreadable file from also being reported for missing colours,
    // light and line.
    return {};
  }
  return Parse(text, path, diag);
}

const std::string* ArtPalette::Find(const std::string& name) const {
  auto it = m_Colours.find(name);
  return it == m_Colours.end() ? nullptr : &it->second;
}

}  // namespace Vesko::ContentBuild
