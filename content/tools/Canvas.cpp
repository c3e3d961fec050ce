/*
 * Draws pictures in software on a buffer of float RGBA pixels with straight alpha, rows counted
 * from the top. Shapes, text and images work out how strongly they cover a pixel and hand that to
 * Blend, which clips and composites; Fill alone overwrites pixels directly. Call order is paint
 * order, with later drawing lying over earlier. Pixels32 turns the result into bytes with the rows
 * flipped, and EncodePng builds on that.
 */
#include "content/tools/Canvas.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <vector>

#include "engine/assets/Texture2D.h"

namespace Vesko::ContentBuild {

namespace {

// 5x7 glyphs, one byte per row, the low five bits left to right (bit 4 first).
struct Glyph {
  char c;
  std::array<std::uint8_t, 7> rows;
};

constexpr Glyph kFont[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}}, {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {'?', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04}}, {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}},
    {'\'', {0x04, 0x04, 0x08, 0x00, 0x00, 0x00, 0x00}}, {'&', {0x0C, 0x12, 0x14, 0x08, 0x15, 0x12, 0x0D}},
};

// Letters are stored in upper case only, so the lookup raises the character first. The cast to
// unsigned char is needed because toupper is undefined for negative values. Null means the font
// has no such character, a space for instance.
const Glyph* FindGlyph(char c) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const Glyph& g : kFont)
    if (g.c == upper) return &g;
  return nullptr;
}

float Clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

}  // namespace

// The 32-bit FNV-1a hash: xor the byte in, then multiply, with unsigned overflow wrapping as
// intended. Unlike std::hash, it is fixed by this code, so a name gives the same number on every
// platform.
std::uint32_t NameHash(const std::string& name) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

// Linear in all four channels, alpha included: 0.2 and 0.6 at t = 0.5 give 0.4. Nothing clamps t,
// so callers keep it between 0 and 1.
RgbaColour Mix(const RgbaColour& a, const RgbaColour& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Sizes below 1 become 1. The buffer's size is read from m_Width and m_Height, so the class must
// declare these two before m_Pixels.
Canvas::Canvas(int width, int height)
    : m_Width(std::max(1, width)), m_Height(std::max(1, height)),
      m_Pixels(static_cast<std::size_t>(m_Width) * m_Height * 4, 0.0f) {}

// Source-over compositing with straight alpha. White at coverage 0.5 over opaque black gives a =
// 0.5, outA = 1 and channels of 0.5; over an empty pixel outA is 0.5 and the channels stay 1, so
// soft edges do not darken.
void Canvas::Blend(int x, int y, const RgbaColour& c, float coverage) {
  if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return;
  float* p = &m_Pixels[(static_cast<std::size_t>(y) * m_Width + x) * 4];
  const float a = Clamp01(c.a * coverage);
  const float outA = a + p[3] * (1 - a);
  // With no alpha on either side there is nothing to draw, and the division below would be by
  // zero.
  if (outA <= 0) return;
  for (int i = 0; i < 3; ++i) {
    const float src = i == 0 ? c.r : i == 1 ? c.g : c.b;
    p[i] = (src * a + p[i] * p[3] * (1 - a)) / outA;
  }
  // Written last, because the channel loop still needs the old alpha.
  p[3] = outA;
}

// Replaces colour and alpha without blending, so a translucent or empty background can be set
// whatever was there before.
void Canvas::Fill(const RgbaColour& c) {
  for (int y = 0; y < m_Height; ++y)
    for (int x = 0; x < m_Width; ++x) {
      float* p = &m_Pixels[(static_cast<std::size_t>(y) * m_Width + x) * 4];
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
}

void Canvas::VerticalGradient(const RgbaColour& top, const RgbaColour& bottom) {
  for (int y = 0; y < m_Height; ++y) {
    // The top row gets t = 0 and the bottom row t = 1; with five rows, row 2 gets 2/4 = 0.5. A
    // single row takes the top colour, which avoids dividing by zero.
    const RgbaColour c = Mix(top, bottom, m_Height > 1 ? static_cast<float>(y) / (m_Height - 1) : 0.0f);
    for (int x = 0; x < m_Width; ++x) Blend(x, y, c);
  }
}

void Canvas::Rect(int x, int y, int w, int h, const RgbaColour& c) {
  for (int j = std::max(0, y); j < std::min(m_Height, y + h); ++j)
    for (int i = std::max(0, x); i < std::min(m_Width, x + w); ++i) Blend(i, j, c);
}

void Canvas::Frame(int x, int y, int w, int h, int t, const RgbaColour& c) {
  Rect(x, y, w, t, c);
  Rect(x, y + h - t, w, t, c);
  // The side bars leave out the rows of the top and bottom bars, so a translucent colour is not
  // laid twice at the corners. A frame 8 high with t = 2 has sides 4 high.
  Rect(x, y + t, t, h - 2 * t, c);
  Rect(x + w - t, y + t, t, h - 2 * t, c);
}

void Canvas::Disc(float cx, float cy, float r, const RgbaColour& c) {
  for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
    for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x) {
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      // The edge fades over one pixel around the radius: for r = 10 a pixel centre at distance 9.5
      // is fully covered, at 10 half, at 10.5 not at all.
      Blend(x, y, c, Clamp01(r - d + 0.5f));
    }
}

void Canvas::Ring(float cx, float cy, float r, float t, const RgbaColour& c) {
  for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
    for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x) {
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      // Here r is the outer radius and t reaches inwards; the smaller of the two edge coverages
      // counts. With r = 10 and t = 2, distance 9 gives full coverage and distance 8 gives 0.5.
      Blend(x, y, c, Clamp01(std::min(r - d + 0.5f, d - (r - t) + 0.5f)));
    }
}

// With inner above zero the outline becomes a star: twice the points, each odd one pulled in to r
// * inner. The quarter turn taken off the angle puts the first point at the top when rotation, in
// radians, is 0.
void Canvas::Polygon(float cx, float cy, float r, int sides, float rotation, const RgbaColour& c, float inner) {
  const int points = inner > 0 ? sides * 2 : sides;
  std::vector<std::pair<float, float>> v;
  for (int i = 0; i < points; ++i) {
    const float rr = (inner > 0 && (i % 2)) ? r * inner : r;
    const float a = rotation + static_cast<float>(i) * 6.2831853f / points - 1.5707963f;
    v.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
  }
  // Even-odd scanline fill with 4x4 supersampling for smooth edges. Each
  // sample row's edge crossings are found once and sorted; a sample is inside
  // when an odd number of them lie to its right.
  std::array<std::vector<float>, 4> crossings;
  for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y) {
    bool any = false;
    for (int sy = 0; sy < 4; ++sy) {
      const float py = y + (sy + 0.5f) / 4;
      std::vector<float>& row = crossings[sy];
      row.clear();
      // Each edge runs from point j to point i, starting with the one that closes the outline. The
      // one-sided comparison counts a corner lying on the sample row once and leaves out level
      // edges, so the division is never by zero.
      for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
        if ((v[i].second > py) != (v[j].second > py))
          row.push_back((v[j].first - v[i].first) * (py - v[i].second) / (v[j].second - v[i].second) + v[i].first);
      std::sort(row.begin(), row.end());
      any = any || !row.empty();
    }
    if (!any) continue;
    for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x) {
      int inside = 0;
      for (int sy = 0; sy < 4; ++sy) {
        const std::vector<float>& row = crossings[sy];
        for (int sx = 0; sx < 4; ++sx) {
          const float px = x + (sx + 0.5f) / 4;
          // The binary search needs the sorted row. With crossings at 3 and 8, px = 5 has one to
          // its right and is inside, while px = 2 has two and px = 9 has none.
          const auto right = row.end() - std::upper_bound(row.begin(), row.end(), px);
          inside += static_cast<int>(right % 2);
        }
      }
      if (inside) Blend(x, y, c, inside / 16.0f);
    }
  }
}

// The distance is in pixels, negative inside the shape, and is asked for at pixel centres; 0 gives
// half coverage. The box excludes x1 and y1 and must leave room for the half pixel of soft edge,
// or that edge is cut off.
void Canvas::Shape(int x0, int y0, int x1, int y1, const std::function<float(float x, float y)>& distance,
                   const RgbaColour& c) {
  for (int y = std::max(0, y0); y < std::min(m_Height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(m_Width, x1); ++x) {
      const float coverage = Clamp01(0.5f - distance(x + 0.5f, y + 0.5f));
      if (coverage > 0) Blend(x, y, c, coverage);
    }
}

// Paints the whole canvas, corners included, at full coverage, so the sphere gets no soft outline
// of its own here. Each pixel's position gives a surface normal, and the layers go on in order:
// shadow to base, key light, rim, highlight.
void Canvas::LitSphere(const SphereLight& l) {
  const float cx = m_Width / 2.0f, cy = m_Height / 2.0f, r = std::min(cx, cy) - 1;
  // Towards the light: the palette's direction in the picture, raised out of it.
  float lx = l.lightX, ly = l.lightY, lz = 0.9f;
  const float length = std::sqrt(lx * lx + ly * ly + lz * lz);
  lx /= length, ly /= length, lz /= length;
  for (int y = 0; y < m_Height; ++y)
    for (int x = 0; x < m_Width; ++x) {
      float nx = (x + 0.5f - cx) / r, ny = (y + 0.5f - cy) / r;
      const float d2 = nx * nx + ny * ny;
      if (d2 > 1) {  // beyond the edge: the edge's own normal, seen edge-on
        const float d = std::sqrt(d2);
        nx /= d, ny /= d;
      }
      // Rounding can push the value just below zero at the edge, where the square root would give
      // NaN.
      const float nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
      const float diffuse = Clamp01(nx * lx + ny * ly + nz * lz);
      // Half-lambert, so the shadow side keeps some of the base.
      const float wrap = 0.5f + 0.5f * (nx * lx + ny * ly + nz * lz);
      // The scaling reaches the full base colour before the surface faces the light squarely: wrap
      // 0.88 already gives 1, while wrap 0.08 and below gives pure shadow.
      RgbaColour c = Mix(l.shadow, l.base, Clamp01(wrap * 1.25f - 0.1f));
      c = Mix(c, l.key, diffuse * diffuse * 0.35f);
      // Bounce light on the rim away from the key.
      const float rim = std::pow(1 - nz, 3.0f) * Clamp01(0.6f - (nx * lx + ny * ly));
      c = Mix(c, l.rim, Clamp01(rim * 0.9f));
      // The highlight: the key's reflection towards the viewer.
      const float hz = lz + 1.0f, hl = std::sqrt(lx * lx + ly * ly + hz * hz);
      // Compares the normal with the direction halfway between light and viewer; dividing by hl
      // makes that a unit vector. The high power keeps the spot small: a cosine of 0.99 gives
      // about 0.55, 0.95 only about 0.05.
      const float specular = std::pow(Clamp01((nx * lx + ny * ly + nz * hz) / hl), 60.0f);
      c = Mix(c, {1, 1, 1, 1}, specular * 0.7f);
      Blend(x, y, c, 1);
    }
}

// Copies pixel for pixel without scaling, top row first, using the picture's alpha as coverage. A
// buffer too short for the stated size draws nothing, and parts beyond the canvas are cut off.
void Canvas::Image(const std::vector<std::uint8_t>& rgba, int width, int height, int x, int y) {
  if (rgba.size() < static_cast<std::size_t>(width) * height * 4) return;
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) {
      const int px = x + column, py = y + row;
      if (px < 0 || py < 0 || px >= m_Width || py >= m_Height) continue;
      const std::uint8_t* p = &rgba[(static_cast<std::size_t>(row) * width + column) * 4];
      Blend(px, py, {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1}, p[3] / 255.0f);
    }
}

// The first line lies at y = spacing, not at the top edge: 100 rows with spacing 30 get lines at
// 30, 60 and 90. The spacing must be above zero, as the loop advances by it.
void Canvas::Rules(int spacing, const RgbaColour& c) {
  for (int y = spacing; y < m_Height; y += spacing) Rect(0, y, m_Width, 1, c);
}

void Canvas::Speckle(std::uint32_t seed, float amount) {
  // A zero state would stay zero through every xorshift step, so it is replaced. The same seed
  // gives the same grain.
  std::uint32_t s = seed ? seed : 1;
  for (int y = 0; y < m_Height; ++y)
    for (int x = 0; x < m_Width; ++x) {
      s ^= s << 13, s ^= s >> 17, s ^= s << 5;
      // Ranges from -0.5 to 0.5: positive values lighten, the others darken, by at most half of
      // amount.
      const float n = (s & 0xFFFF) / 65535.0f - 0.5f;
      Blend(x, y, n > 0 ? RgbaColour{1, 1, 1, 1} : RgbaColour{0, 0, 0, 1}, std::fabs(n) * amount);
    }
}

int Canvas::TextWidth(const std::string& text, int scale) {
  // Each character takes a cell six units wide, and the gap after the last one is taken off: three
  // characters at scale 2 give 36 - 2 = 34.
  return text.empty() ? 0 : static_cast<int>(text.size()) * 6 * scale - scale;
}

// The text is centred on cx, and y is its top edge.
int Canvas::Text(const std::string& text, int cx, int y, int scale, const RgbaColour& c) {
  const int width = TextWidth(text, scale);
  int x = cx - width / 2;
  for (char ch : text) {
    if (const Glyph* g = FindGlyph(ch)) {
      for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
          if (g->rows[row] & (0x10 >> col)) Rect(x + col * scale, y + row * scale, scale, scale, c);
    }
    // Moves on even when the font lacks the character, so it leaves a blank cell and the line
    // keeps the width TextWidth gave.
    x += 6 * scale;
  }
  return width;
}

std::vector<Engine::Color32> Canvas::Pixels32() const {
  std::vector<Engine::Color32> pixels(static_cast<std::size_t>(m_Width) * m_Height);
  for (int y = 0; y < m_Height; ++y)
    for (int x = 0; x < m_Width; ++x) {
      const float* p = &m_Pixels[(static_cast<std::size_t>(y) * m_Width + x) * 4];
      // Channels may lie outside 0 to 1 until here. Rounding goes to the nearest byte, so 0.5
      // becomes 128.
      auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
      // Texture rows run from the bottom.
      pixels[static_cast<std::size_t>(m_Height - 1 - y) * m_Width + x] =
          Engine::Color32(byte(p[0]), byte(p[1]), byte(p[2]), byte(p[3]));
    }
  return pixels;
}

std::string Canvas::EncodePng() const {
  Engine::Texture2D texture(m_Width, m_Height);
  texture.SetPixels32(Pixels32());
  const Engine::Bytes png = texture.EncodeToPNG();
  // The string holds binary data that may contain zero bytes, so use its size and never treat it
  // as a C string.
  return std::string(png.begin(), png.end());
}

}  // namespace Vesko::ContentBuild
