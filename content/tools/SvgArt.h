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
//
// A picture the interface stretches (a banner, a button, a plate) gives its
// nine-slice border on the root, in pixels at the reference size, in the
// engine's order (left, bottom, right, top):
//   <svg xmlns:vesko="urn:vesko:art" vesko:slice="48 40 48 40" ...>
// The corners stay as drawn and the middle stretches; the border must leave
// a middle in both directions. A plate the interface sets words on names
// their palette colour, vesko:text="ivory", for the build's contrast check
// (TextPlateContrast.h).

#include <array>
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

  static constexpr const char* kSliceNamespace = "urn:vesko:art";

  int width = 0;
  int height = 0;
  // Nine-slice border at the reference size (left, bottom, right, top); all 0: none.
  std::array<int, 4> slice{};
  // "#rrggbb" of the words set over the picture; empty: none.
  std::string textColour;
  std::string text;
};

}  // namespace Vesko::ContentBuild
