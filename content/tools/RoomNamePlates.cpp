#include "content/tools/RoomNamePlates.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <vector>

#include "content/tools/Canvas.h"
#include "engine/render/geometry/MeshBuilder.h"

namespace Vesko::ContentBuild {

namespace {

using Engine::Vector2;
using Engine::Vector3;

// UTF-8 to code points (a broken sequence reads as '?').
std::u32string Decode(const std::string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
      out.push_back(U'?');
      ++i;
      continue;
    }
    char32_t code = extra == 0 ? c : c & (0x3f >> extra);
    for (int k = 1; k <= extra; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
    out.push_back(code);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

struct Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~Face() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

// The pen's advance over the text at a pixel size, with the letters spaced
// by `tracking` pixels.
int Measure(FT_Face face, const std::u32string& text, int tracking) {
  int width = 0;
  for (char32_t c : text)
    if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) == 0) width += static_cast<int>(face->glyph->advance.x >> 6) + tracking;
  return std::max(0, width - tracking);
}

}  // namespace

std::string RoomNamePlates::Paint(const std::vector<std::string>& titles, const std::string& fontFile,
                                  const DressingPalette& palette, std::string& error) {
  Face f;
  if (FT_Init_FreeType(&f.library) != 0 || FT_New_Face(f.library, fontFile.c_str(), 0, &f.face) != 0) {
    error = "the display face " + fontFile + " cannot be read";
    return {};
  }
  const int w = kPlateWidth, h = kPlateHeight;
  Canvas canvas(w, static_cast<int>(titles.size()) * h);
  const RgbaColour ground = Mix(palette.ivory, palette.ochre, 0.12f);
  const RgbaColour brass = palette.ochre, ink = palette.ink;
  const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  const std::uint8_t inkBytes[3] = {byte(ink.r), byte(ink.g), byte(ink.b)};
  for (std::size_t row = 0; row < titles.size(); ++row) {
    const int top = static_cast<int>(row) * h;
    // The brass rim with an ink line either side, and the ground inside it.
    canvas.Rect(0, top, w, h, Mix(ink, brass, 0.3f));
    canvas.Rect(6, top + 6, w - 12, h - 12, brass);
    canvas.Rect(22, top + 22, w - 44, h - 44, Mix(ink, brass, 0.5f));
    canvas.Rect(26, top + 26, w - 52, h - 52, ground);
    canvas.Frame(38, top + 38, w - 76, h - 76, 3, Mix(brass, ground, 0.35f));
    for (int side : {0, 1}) canvas.Disc(side ? w - 14.0f : 14.0f, top + h / 2.0f, 5.0f, Mix(ink, brass, 0.4f));

    // The name in capitals, spaced, as large as the plate holds.
    std::u32string text;
    for (char32_t c : Decode(titles[row]))
      text.push_back(c < 0x80 ? static_cast<char32_t>(std::toupper(static_cast<int>(c))) : c);
    if (text.empty()) continue;
    int size = 96, tracking = 0, width = 0;
    for (; size > 24; size -= 4) {
      FT_Set_Pixel_Sizes(f.face, 0, static_cast<FT_UInt>(size));
      tracking = size / 8;
      width = Measure(f.face, text, tracking);
      if (width <= w - 130) break;
    }
    for (char32_t c : text)
      if (c != U' ' && FT_Get_Char_Index(f.face, c) == 0) {
        error = "the display face has no letter for the room name \"" + titles[row] + "\"";
        return {};
      }
    // Capitals sit centred: the cap height is about seven tenths of the em.
    const int baseline = top + h / 2 + static_cast<int>(size * 0.33f);
    int pen = (w - width) / 2;
    for (char32_t c : text) {
      if (FT_Load_Char(f.face, c, FT_LOAD_RENDER) != 0) continue;
      const FT_GlyphSlot g = f.face->glyph;
      const int gw = static_cast<int>(g->bitmap.width), gh = static_cast<int>(g->bitmap.rows);
      std::vector<std::uint8_t> letter(static_cast<std::size_t>(gw * gh * 4));
      for (int y = 0; y < gh; ++y)
        for (int x = 0; x < gw; ++x) {
          std::uint8_t* p = &letter[static_cast<std::size_t>((y * gw + x) * 4)];
          p[0] = inkBytes[0], p[1] = inkBytes[1], p[2] = inkBytes[2];
          p[3] = g->bitmap.buffer[y * g->bitmap.pitch + x];
        }
      if (gw > 0 && gh > 0) canvas.Image(letter, gw, gh, pen + g->bitmap_left, baseline - g->bitmap_top);
      pen += static_cast<int>(g->advance.x >> 6) + tracking;
    }
  }
  return canvas.EncodePng();
}

void RoomNamePlates::AddPlate(Engine::MeshBuilder& b, const Vector3& centre, int row, int rows) {
  // Row 0 is the picture's top; the plate's top edge lies away from the
  // near edge (+Z), so the name reads from the cameras' side.
  const float v0 = 1.0f - static_cast<float>(row + 1) / static_cast<float>(rows);
  const float v1 = 1.0f - static_cast<float>(row) / static_cast<float>(rows);
  const float hx = kWidth / 2, hz = kDepth / 2;
  const Vector3 up(0.0f, 1.0f, 0.0f);
  const auto a = b.AddVertex(centre + Vector3(-hx, 0, -hz), up, Vector2(0.0f, v0));
  const auto c = b.AddVertex(centre + Vector3(hx, 0, -hz), up, Vector2(1.0f, v0));
  const auto d = b.AddVertex(centre + Vector3(hx, 0, hz), up, Vector2(1.0f, v1));
  const auto e = b.AddVertex(centre + Vector3(-hx, 0, hz), up, Vector2(0.0f, v1));
  b.AddQuadFacing(a, c, d, e, up);
}

}  // namespace Vesko::ContentBuild
