/*
 * Lays pictures out on shelves, row under row, and copies them into as few allocated pixels as the
 * layout needs. Pack first turns away pictures it cannot place, then sorts the rest by height,
 * picks one width for all pages, assigns positions, and only then creates the pages and has Blit
 * fill them. The sorted list holds indexes, so the placements stay in the order of the pictures
 * given.
 */
#include "content/tools/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace Vesko::ContentBuild {

namespace {

int PowerOfTwoAtLeast(int v) {
  int p = 1;
  while (p < v) p *= 2;
  return p;
}

// One picture and its bleed into the page at (x, y) (the picture's corner).
void Blit(const AtlasPacker::Picture& picture, int x, int y, AtlasPacker::Page& page) {
  const int pad = AtlasPacker::kPadding;
  for (int py = -pad; py < picture.height + pad; ++py) {
    // Clamping repeats the edge pixels outwards: with a padding of 2, a picture 3 wide reads
    // columns 0 0 0 1 2 2 2. The caller must leave that padding free around (x, y).
    const int sy = std::clamp(py, 0, picture.height - 1);
    for (int px = -pad; px < picture.width + pad; ++px) {
      const int sx = std::clamp(px, 0, picture.width - 1);
      const std::uint8_t* from = &picture.rgba[(static_cast<std::size_t>(sy) * picture.width + sx) * 4];
      std::uint8_t* to = &page.rgba[(static_cast<std::size_t>(y + py) * page.width + (x + px)) * 4];
      std::copy(from, from + 4, to);
    }
  }
}

}  // namespace

std::vector<AtlasPacker::Placement> AtlasPacker::Pack(const std::vector<Picture>& pictures, std::vector<Page>& pages,
                                                      const SourceLocation& where, Diagnostics& diag, int maxPage) {
  std::vector<Placement> placements(pictures.size());
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const Picture& p = pictures[i];
    placements[i].width = p.width;
    placements[i].height = p.height;
    if (p.width <= 0 || p.height <= 0 || p.rgba.size() != static_cast<std::size_t>(p.width) * p.height * 4) {
      diag.Error(where, "the picture " + p.name + " has no pixels");
      // The index also stays out of the order list, so no later step touches this picture.
      placements[i].page = -1;
    } else if (p.width + 2 * kPadding > maxPage || p.height + 2 * kPadding > maxPage) {
      diag.Error(where, "the picture " + p.name + " (" + std::to_string(p.width) + " x " + std::to_string(p.height) +
                            ") does not fit an atlas page of at most " + std::to_string(maxPage) + " x " +
                            std::to_string(maxPage) + " with its padding");
      placements[i].page = -1;
    } else {
      order.push_back(i);
    }
  }
  // Tallest first on shelves: few gaps for pictures of a few sizes.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return pictures[a].height > pictures[b].height; });
  // A square of the total area sets the least width. One picture of 100 x 50 takes 104 x 54 = 5616
  // pixels, so side grows to 128, and the widest picture rounds up to 128 as well.
  long long area = 0;
  int widest = 0;
  for (std::size_t i : order) {
    area += static_cast<long long>(pictures[i].width + 2 * kPadding) * (pictures[i].height + 2 * kPadding);
    widest = std::max(widest, pictures[i].width + 2 * kPadding);
  }
  int side = 1;
  while (static_cast<long long>(side) * side < area) side *= 2;
  const int pageWidth = std::min(maxPage, std::max(PowerOfTwoAtLeast(widest), side));

  // Shelves: place left to right, a new shelf below when the row is full, a
  // new page when the shelf would pass the bottom.
  struct Open {
    int shelfY = 0, shelfHeight = 0, x = 0;
  };
  std::vector<int> pageHeights;
  Open cursor;
  int page = -1;
  for (std::size_t i : order) {
    const int w = pictures[i].width + 2 * kPadding, h = pictures[i].height + 2 * kPadding;
    if (page < 0 || cursor.x + w > pageWidth) {
      cursor.shelfY += cursor.shelfHeight;
      cursor.x = 0;
      cursor.shelfHeight = 0;
    }
    // Tested after the move to a new shelf, since that move can pass the bottom. The picture fits
    // the fresh page because larger ones were turned away above.
    if (page < 0 || cursor.shelfY + h > maxPage) {
      ++page;
      pageHeights.push_back(0);
      cursor = Open{};
    }
    placements[i].page = page;
    placements[i].x = cursor.x + kPadding;
    placements[i].y = cursor.shelfY + kPadding;
    cursor.x += w;
    cursor.shelfHeight = std::max(cursor.shelfHeight, h);
    pageHeights[page] = std::max(pageHeights[page], cursor.shelfY + h);
  }
  // Heights are known only now, so each page is as tall as its lowest shelf needs. Gaps stay zero,
  // which is fully transparent.
  pages.assign(pageHeights.size(), Page{});
  for (std::size_t p = 0; p < pages.size(); ++p) {
    pages[p].width = pageWidth;
    pages[p].height = pageHeights[p];
    pages[p].rgba.assign(static_cast<std::size_t>(pages[p].width) * pages[p].height * 4, 0);
  }
  for (std::size_t i : order) Blit(pictures[i], placements[i].x, placements[i].y, pages[placements[i].page]);
  return placements;
}

}  // namespace Vesko::ContentBuild
