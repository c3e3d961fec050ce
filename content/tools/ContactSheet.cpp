/*
 * Reduces packed pictures to thumbnails and lays them out as one PNG page per bundle. Add shrinks
 * a picture at once and keeps only the small copy, so the full-size pixels need not outlive the
 * call. Pages then builds the grids from the stored entries, in the order they were added, and
 * Write saves what Pages returns. Neither of these changes the stored entries, so both can be
 * called again, and pictures added later join the next set of pages.
 */
#include "content/tools/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "content/tools/Canvas.h"

namespace Vesko::ContentBuild {

namespace {

constexpr int kGap = 8;
constexpr int kLabel = 14;
// Two thumbnail boxes with a gap before, between and after them: 2 * 120 + 3 * 8 = 264 pixels.
constexpr int kCellWidth = 2 * ContactSheet::kThumbnail + 3 * kGap;
constexpr int kCellHeight = ContactSheet::kThumbnail + 2 * kGap + kLabel;
const RgbaColour kLight{0.93f, 0.93f, 0.91f, 1};
const RgbaColour kDark{0.12f, 0.12f, 0.13f, 1};
const RgbaColour kPage{0.45f, 0.46f, 0.48f, 1};
const RgbaColour kInk{0.05f, 0.05f, 0.05f, 1};

// The last part of a path, upper case (the pixel font's letters), cut to fit.
std::string Label(const std::string& path) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
  std::string name = path.substr(path.rfind('/') + 1);
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  while (!name.empty() && Canvas::TextWidth(name, 1) > kCellWidth - kGap) name.pop_back();
  return name;
}

}  // namespace

AtlasPacker::Picture ContactSheet::Thumbnail(const AtlasPacker::Picture& picture, int box) {
  AtlasPacker::Picture out;
  out.name = picture.name;
  // An empty picture keeps its name but gets no pixels; returning here also keeps zero out of the
  // divisions below.
  if (picture.width <= 0 || picture.height <= 0) return out;
  // The tighter side decides: 256 x 384 in a box of 120 gives min(0.469, 0.3125), so 80 x 120. The
  // 1.0 stops small pictures from growing.
  const double scale = std::min(1.0, std::min(static_cast<double>(box) / picture.width,
                                              static_cast<double>(box) / picture.height));
  // A very long, thin picture could round to zero on its short side, so each side keeps at least
  // one pixel.
  out.width = std::max(1, static_cast<int>(std::lround(picture.width * scale)));
  out.height = std::max(1, static_cast<int>(std::lround(picture.height * scale)));
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      // Every source pixel under the thumbnail's pixel, colours weighted by their alpha.
      const int x0 = x * picture.width / out.width, x1 = std::max(x0 + 1, (x + 1) * picture.width / out.width);
      const int y0 = y * picture.height / out.height, y1 = std::max(y0 + 1, (y + 1) * picture.height / out.height);
      double r = 0, g = 0, b = 0, a = 0;
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          const std::uint8_t* p = &picture.rgba[(static_cast<std::size_t>(sy) * picture.width + sx) * 4];
          const double alpha = p[3] / 255.0;
          r += p[0] * alpha, g += p[1] * alpha, b += p[2] * alpha, a += alpha;
        }
      const double count = static_cast<double>(x1 - x0) * (y1 - y0);
      std::uint8_t* to = &out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4];
      // Dividing by the summed alpha undoes the weighting, so clear pixels do not darken edges.
      // One opaque red and one clear pixel give red 255 with alpha 128. With no alpha at all the
      // colour is set to 0.
      to[0] = static_cast<std::uint8_t>(a > 0 ? std::lround(r / a) : 0);
      to[1] = static_cast<std::uint8_t>(a > 0 ? std::lround(g / a) : 0);
      to[2] = static_cast<std::uint8_t>(a > 0 ? std::lround(b / a) : 0);
      to[3] = static_cast<std::uint8_t>(std::lround(255.0 * a / count));
    }
  return out;
}

void ContactSheet::Add(const std::string& bundle, const std::string& path, const AtlasPacker::Picture& picture) {
  m_Bundles[bundle].push_back({path, Thumbnail(picture, kThumbnail)});
}

std::map<std::string, std::string> ContactSheet::Pages() const {
  std::map<std::string, std::string> pages;
  for (const auto& [bundle, entries] : m_Bundles) {
    const int columns = std::min<int>(kColumns, static_cast<int>(entries.size()));
    // Rounds up: 9 entries make (9 + 7) / 8 = 2 rows, the last one partly filled.
    const int rows = (static_cast<int>(entries.size()) + kColumns - 1) / kColumns;
    Canvas page(std::max(1, columns) * kCellWidth, std::max(1, rows) * kCellHeight);
    page.Fill(kPage);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const int cx = static_cast<int>(i % kColumns) * kCellWidth, cy = static_cast<int>(i / kColumns) * kCellHeight;
      const AtlasPacker::Picture& t = entries[i].thumbnail;
      for (int ground = 0; ground < 2; ++ground) {
        const int gx = cx + kGap + ground * (kThumbnail + kGap), gy = cy + kGap;
        page.Rect(gx, gy, kThumbnail, kThumbnail, ground == 0 ? kLight : kDark);
        // Centres the thumbnail in its box: one 80 wide starts 20 pixels in.
        page.Image(t.rgba, t.width, t.height, gx + (kThumbnail - t.width) / 2, gy + (kThumbnail - t.height) / 2);
      }
      page.Text(Label(entries[i].name), cx + kCellWidth / 2, cy + kGap + kThumbnail + 4, 1, kInk);
    }
    pages[bundle] = page.EncodePng();
  }
  return pages;
}

bool ContactSheet::Write(const std::string& folder, std::string& error) const {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = "cannot make the contact-sheet folder " + folder + ": " + ec.message();
    return false;
  }
  for (const auto& [bundle, png] : Pages()) {
    // The bundle name becomes the file name as it stands. A failure ends the run, and pages
    // written before it stay in the folder.
    std::ofstream out(folder + "/" + bundle + ".png", std::ios::binary);
    out << png;
    if (!out) {
      error = "cannot write the contact sheet " + folder + "/" + bundle + ".png";
      return false;
    }
  }
  return true;
}

}  // namespace Vesko::ContentBuild
