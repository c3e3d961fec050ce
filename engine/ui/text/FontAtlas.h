#pragma once
// FontAtlas: the glyphs of one font at one pixel size, packed into a texture
// as they are first asked for. The texture is white with the coverage in
// alpha, so vertex colours tint it. A full atlas doubles in size (up to
// kMaxSize) and, once at the limit, starts over empty. Either way it moves
// to a new texture: meshes built earlier keep drawing from the old one,
// whose texture coordinates still hold, until they are laid out again;
// rebuilt() names the retired texture so that text using it does that.
// New glyphs reach the texture (and the renderer, through its version) on
// Apply().

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/runtime/Event.h"
#include "engine/ui/text/FontStyles.h"

namespace Engine {
class Texture2D;
}

namespace Engine::UI {

class Font;

struct AtlasGlyph {
  // The glyph's pixels in the texture, padding included, from the bottom-left.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  // From the pen position to the left edge and from the baseline up to the
  // top edge of that rectangle, in pixels.
  int left = 0;
  int top = 0;
  // Draws nothing (a space); no quad is needed.
  bool empty = true;
};

class FontAtlas {
public:
  static constexpr int kInitialSize = 128;
  static constexpr int kMaxSize = 4096;
  // Transparent pixels around each glyph, so bilinear sampling never reaches a neighbour.
  static constexpr int kPadding = 1;

  FontAtlas(const Font& font, int pixelSize, int initialSize = kInitialSize, int maxSize = kMaxSize);
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  const Font& font() const { return m_Font; }
  int pixelSize() const { return m_PixelSize; }
  // Rasterises and packs the glyph on first use. Null when FreeType cannot
  // render it.
  const AtlasGlyph* GetGlyph(std::uint32_t glyphIndex, SyntheticStyle synthetic = SyntheticStyle::None);
  bool Contains(std::uint32_t glyphIndex, SyntheticStyle synthetic = SyntheticStyle::None) const;
  int glyphCount() const { return static_cast<int>(m_Glyphs.size()); }

  const std::shared_ptr<Texture2D>& texture() const { return m_Texture; }
  int width() const;
  int height() const;
  // (uMin, vMin, uMax, vMax) of a glyph's rectangle in the current texture.
  Vector4 GetUV(const AtlasGlyph& glyph) const;
  // A patch of solid white for underlines, strikethroughs and highlights.
  Vector4 solidUV() const;
  std::uint64_t generation() const { return m_Generation; }
  // Pushes glyphs added since the last call to the texture.
  void Apply();

  // Raised after an atlas grew or started over, with the atlas and the
  // texture it no longer fills.
  static Event<const FontAtlas*, const Texture2D*>& rebuilt();

private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;
  };
  static std::uint64_t Key(std::uint32_t glyph, SyntheticStyle synthetic) {
    return (static_cast<std::uint64_t>(glyph) << 2) | static_cast<std::uint64_t>(synthetic);
  }
  bool Place(int w, int h, int& x, int& y);
  void ReserveSolid();
  void Grow();
  void Reset();
  // A new texture of that size, transparent white, for the atlas from now on.
  std::shared_ptr<Texture2D> NewTexture(int size) const;

  const Font& m_Font;
  int m_PixelSize;
  int m_MaxSize;
  int m_InitialSize;
  std::shared_ptr<Texture2D> m_Texture;
  std::unordered_map<std::uint64_t, AtlasGlyph> m_Glyphs;
  std::vector<Shelf> m_Shelves;
  int m_NextShelfY = 0;
  int m_SolidX = 0;
  int m_SolidY = 0;
  std::uint64_t m_Generation = 1;
  bool m_Dirty = false;
};

}  // namespace Engine::UI
