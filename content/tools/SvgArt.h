#pragma once
// One SVG of the art, checked and made ready for the rasteriser. The art
// names colours of its theme's palette only ("fill="brass""), which are
// replaced by their values; any other colour (hex, rgb(), a colour keyword)
// is an error at its file and line. Outline widths may be given as the
// palette's weight ("line", "0.5*line"). Words are never drawn: <text> and
// its kin are refused, as are pictures, scripts and style sheets. Shared
// parts come from the theme's symbol file by <use xlink:href="symbols.svg#id">;
// its symbols are copied into the prepared file, so the rasteriser reads one
// file. Art the code tints may use white and greys only.

#include <set>
#include <string>

#include "content/tools/ArtPalette.h"
#include "content/tools/Diagnostics.h"

namespace Vesko::ContentBuild {

class SvgArt {
public:
  static constexpr const char* kSymbolFile = "symbols.svg";

  // The theme's symbol file: its ids, and its body with colours replaced.
  struct Symbols {
    std::set<std::string> ids;
    std::string body;
  };
  static Symbols PrepareSymbols(const std::string& text, const std::string& file, const ArtPalette& palette,
                                Diagnostics& diag);

  // Checks one picture and returns it prepared (text empty on errors).
  // Its root must give its size at the reference resolution in whole pixels.
  static SvgArt Prepare(const std::string& text, const std::string& file, const ArtPalette& palette,
                        const Symbols* symbols, bool tinted, Diagnostics& diag);

  int width = 0;
  int height = 0;
  std::string text;
};

}  // namespace Vesko::ContentBuild
