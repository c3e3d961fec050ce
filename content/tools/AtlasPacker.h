#pragma once
// Packs pictures into atlas pages: each picture with a border of padding
// filled by its own edge pixels (edge bleed, so filtering at a sprite's edge
// never reads a neighbour), on pages of at most kMaxPage x kMaxPage. Pixels
// are copied as they are: straight (not premultiplied) alpha in and out.
// The order of the pictures given is kept for equal sizes, so the same
// pictures always give the same pages.

#include <cstdint>
#include <string>
#include <vector>

#include "content/tools/Diagnostics.h"

namespace Vesko::ContentBuild {

class AtlasPacker {
public:
  static constexpr int kPadding = 2;
  static constexpr int kMaxPage = 4096;

  struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top, four bytes a pixel
  };
  struct Placement {
    int page = 0;
    int x = 0, y = 0;  // top-left corner of the picture itself, from the page's top
    int width = 0, height = 0;
  };
  struct Page {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top
  };

  // Placements in the order of the pictures; a picture too large for a page
  // is an error naming it (and gets no place: page -1).
  static std::vector<Placement> Pack(const std::vector<Picture>& pictures, std::vector<Page>& pages,
                                     const SourceLocation& where, Diagnostics& diag, int maxPage = kMaxPage);
};

}  // namespace Vesko::ContentBuild
