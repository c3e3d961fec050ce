/*
 * Packs rasterised glyphs into a square texture in horizontal shelves. GetGlyph looks a glyph up
 * and, on a miss, has the font rasterise it, asks Place for a spot and calls Grow or Reset when
 * there is none, then writes the pixels. Grow and Reset both swap m_Texture for a new one, raise
 * m_Generation and announce the retired texture through rebuilt(). Pixel writes only set m_Dirty,
 * so Apply has to follow before new glyphs can be drawn.
 */
#include "engine/ui/text/FontAtlas.h"

#include <algorithm>
#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/ui/text/Font.h"

namespace Engine::UI {

namespace {
constexpr int kShelfSlack = 4;  // a shelf takes glyphs up to this many pixels lower than itself

// White, not black, under the transparent texels: bilinear sampling at a
// glyph's edge then only fades the alpha instead of darkening the colour.
void ClearToTransparentWhite(Texture2D& texture) {
  texture.SetPixels32(std::vector<Color32>(static_cast<std::size_t>(texture.width()) * static_cast<std::size_t>(texture.height()),
                                           Color32(255, 255, 255, 0)));
}
}  // namespace

Event<const FontAtlas*, const Texture2D*>& FontAtlas::rebuilt() {
  // Never destroyed: labels unsubscribe in their destructors, which may run
  // during static destruction.
  static auto* event = new Event<const FontAtlas*, const Texture2D*>();
  return *event;
}

// The lower bound of 16 leaves room for the solid patch, and the starting size never exceeds the
// limit: 128 asked for with a limit of 64 gives 64.
FontAtlas::FontAtlas(const Font& font, int pixelSize, int initialSize, int maxSize)
    : m_Font(font),
      m_PixelSize(pixelSize),
      m_MaxSize(std::clamp(maxSize, 16, Texture2D::kMaxDimension)),
      m_InitialSize(std::clamp(initialSize, 16, std::clamp(maxSize, 16, Texture2D::kMaxDimension))) {
  m_Texture = NewTexture(m_InitialSize);
  ReserveSolid();
  m_Texture->Apply();
}

std::shared_ptr<Texture2D> FontAtlas::NewTexture(int size) const {
  auto texture = std::make_shared<Texture2D>(size, size);
  texture->SetName(m_Font.name() + " Atlas " + std::to_string(m_PixelSize));
  texture->SetWrapMode(TextureWrapMode::Clamp);
  texture->SetFilterMode(FilterMode::Bilinear);
  ClearToTransparentWhite(*texture);
  return texture;
}

// Needs empty shelves, which puts the patch at (0, 0). Grow does not call it, because it copies
// the patch along with the glyphs.
void FontAtlas::ReserveSolid() {
  constexpr int kSolid = 4;
  if (!Place(kSolid, kSolid, m_SolidX, m_SolidY)) return;
  for (int y = 0; y < kSolid; ++y) {
    for (int x = 0; x < kSolid; ++x) m_Texture->SetPixel(m_SolidX + x, m_SolidY + y, Color32(255, 255, 255, 255));
  }
  m_Dirty = true;
}

Vector4 FontAtlas::solidUV() const {
  // The middle of the patch, away from its edges that bilinear sampling blends.
  const float w = static_cast<float>(width());
  const float h = static_cast<float>(height());
  // With the patch at (0, 0) in a 128-pixel atlas, u runs from 1.5 / 128 to 2.5 / 128, the centres
  // of its second and third texels.
  return Vector4((static_cast<float>(m_SolidX) + 1.5f) / w, (static_cast<float>(m_SolidY) + 1.5f) / h,
                 (static_cast<float>(m_SolidX) + 2.5f) / w, (static_cast<float>(m_SolidY) + 2.5f) / h);
}

FontAtlas::~FontAtlas() = default;

int FontAtlas::width() const { return m_Texture->width(); }
int FontAtlas::height() const { return m_Texture->height(); }

bool FontAtlas::Contains(std::uint32_t glyphIndex, SyntheticStyle synthetic) const {
  return m_Glyphs.count(Key(glyphIndex, synthetic)) != 0;
}

// Divides by the current size, so the result goes stale when the atlas grows: x = 64 is 0.5 at
// width 128 but 0.25 at 256.
Vector4 FontAtlas::GetUV(const AtlasGlyph& g) const {
  const float w = static_cast<float>(width());
  const float h = static_cast<float>(height());
  return Vector4(static_cast<float>(g.x) / w, static_cast<float>(g.y) / h, static_cast<float>(g.x + g.width) / w,
                 static_cast<float>(g.y + g.height) / h);
}

// The returned pointer survives later insertions, as unordered_map does not move its elements, but
// Reset clears the map and invalidates it. Failures are not stored, so a glyph that gave null is
// tried again on the next call.
const AtlasGlyph* FontAtlas::GetGlyph(std::uint32_t glyphIndex, SyntheticStyle synthetic) {
  const std::uint64_t key = Key(glyphIndex, synthetic);
  if (auto it = m_Glyphs.find(key); it != m_Glyphs.end()) return &it->second;

  RasterizedGlyph raster;
  if (!m_Font.RasterizeGlyph(glyphIndex, m_PixelSize, synthetic, raster)) return nullptr;
  AtlasGlyph glyph;
  if (raster.width <= 0 || raster.height <= 0) {
    glyph.empty = true;
    return &m_Glyphs.emplace(key, glyph).first->second;
  }
  const int w = raster.width + 2 * kPadding;
  const int h = raster.height + 2 * kPadding;
  // Tested before the loop, so that a glyph too big for the limit does not grow the atlas or throw
  // out its other glyphs in vain.
  if (w > m_MaxSize || h > m_MaxSize) {
    Log::Warning("Font '" + m_Font.name() + "': glyph " + std::to_string(glyphIndex) + " at " +
                 std::to_string(m_PixelSize) + " px does not fit an atlas");
    return nullptr;
  }
  int x = 0;
  int y = 0;
  bool startedOver = false;
  // Ends because growth stops at m_MaxSize and starting over happens once per call. Giving up
  // after that is still possible: with a limit of 64, a height of 62 needs 4 + 62 = 66 rows, since
  // the solid patch's shelf comes first.
  while (!Place(w, h, x, y)) {
    if (width() < m_MaxSize) {
      Grow();
    } else if (!startedOver) {
      Log::Warning("Font '" + m_Font.name() + "': the " + std::to_string(m_PixelSize) +
                   " px atlas is full; starting it over");
      Reset();
      startedOver = true;
    } else {
      Log::Warning("Font '" + m_Font.name() + "': glyph " + std::to_string(glyphIndex) + " at " +
                   std::to_string(m_PixelSize) + " px does not fit an atlas");
      return nullptr;
    }
  }
  glyph.x = x;
  glyph.y = y;
  glyph.width = w;
  glyph.height = h;
  // The padding moves the rectangle's corner outwards: a bitmap with left 2 and top 10 is stored
  // as left 1 and top 11.
  glyph.left = raster.left - kPadding;
  glyph.top = raster.top + kPadding;
  glyph.empty = false;
  // Texture rows run bottom to top, the bitmap's top to bottom.
  for (int row = 0; row < raster.height; ++row) {
    // For a bitmap 10 rows high, row 0 goes to y + 10 and row 9 to y + 1, leaving y and y + 11 as
    // padding.
    const int ty = y + kPadding + (raster.height - 1 - row);
    for (int col = 0; col < raster.width; ++col) {
      const std::uint8_t a = raster.coverage[static_cast<std::size_t>(row * raster.width + col)];
      if (a != 0) m_Texture->SetPixel(x + kPadding + col, ty, Color32(255, 255, 255, a));
    }
  }
  m_Dirty = true;
  return &m_Glyphs.emplace(key, glyph).first->second;
}

// Picks the lowest shelf that is tall enough without wasting much height: for h = 20 it accepts
// shelves from 20 to 29 high (20 + 4 + 5). Failing that, it opens a new shelf of exactly h. On
// false nothing has changed, so the caller can make room and try again.
bool FontAtlas::Place(int w, int h, int& x, int& y) {
  Shelf* best = nullptr;
  for (Shelf& shelf : m_Shelves) {
    if (shelf.height < h || shelf.height > h + kShelfSlack + h / 4) continue;
    if (shelf.used + w > width()) continue;
    if (!best || shelf.height < best->height) best = &shelf;
  }
  if (!best) {
    if (m_NextShelfY + h > height() || w > width()) return false;
    m_Shelves.push_back(Shelf{m_NextShelfY, h, 0});
    m_NextShelfY += h;
    best = &m_Shelves.back();
  }
  x = best->used;
  y = best->y;
  best->used += w;
  return true;
}

void FontAtlas::Grow() {
  const int oldW = width();
  const int oldH = height();
  const int size = std::min(m_MaxSize, std::max(oldW, oldH) * 2);
  std::shared_ptr<Texture2D> retired = m_Texture;
  m_Texture = NewTexture(size);
  const std::vector<Color32>& old = retired->rawPixels();
  for (int y = 0; y < oldH; ++y) {
    for (int x = 0; x < oldW; ++x) {
      // Pixels keep their coordinates, so stored glyphs and shelves remain valid and each shelf
      // gains room on its right.
      const Color32 c = old[static_cast<std::size_t>(y * oldW + x)];
      if (c.a != 0) m_Texture->SetPixel(x, y, c);
    }
  }
  ++m_Generation;
  m_Dirty = true;
  // Meshes still drawing from the old texture need its latest glyphs too.
  retired->Apply();
  // Handlers run inside GetGlyph, before the glyph that caused the growth is placed.
  rebuilt().Invoke(this, retired.get());
}

// The shelves must be emptied and the new texture set before ReserveSolid, which places and draws
// into whatever is current.
void FontAtlas::Reset() {
  std::shared_ptr<Texture2D> retired = m_Texture;
  m_Glyphs.clear();
  m_Shelves.clear();
  m_NextShelfY = 0;
  m_Texture = NewTexture(width());
  ReserveSolid();
  ++m_Generation;
  m_Dirty = true;
  retired->Apply();
  rebuilt().Invoke(this, retired.get());
}

void FontAtlas::Apply() {
  if (!m_Dirty) return;
  m_Texture->Apply();
  m_Dirty = false;
}

}  // namespace Engine::UI
