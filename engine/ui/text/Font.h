#pragma once
// Font: one face of a TrueType/OpenType file, loaded from a path or from
// bytes, with what text layout needs of it: metrics per em, glyph presence,
// shaping (kerning, ligatures, right-to-left runs in visual order) and one
// glyph atlas per pixel size, filled as glyphs are first drawn.
//
// A font can name fallback fonts, searched in order (depth first, each font
// once) for characters it lacks, and style variants (a bold or italic face
// of the same family) that bold and italic text switch to; without a
// variant, bold and italic are synthesised from the regular outlines.
//
// Metrics are per em: multiply by the font size (the em size in layout
// units) to get layout units. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/codec/Bytes.h"
#include "engine/ui/text/FontStyles.h"

namespace Engine::UI {

class FontAtlas;

struct FontMetrics {
  float ascender = 0.8f;        // above the baseline (positive)
  float descender = -0.2f;      // below the baseline (negative)
  float lineGap = 0.0f;
  float lineHeight = 1.0f;      // ascender - descender + lineGap
  float capHeight = 0.7f;
  float xHeight = 0.5f;
  float underlineOffset = -0.1f;  // centre of the underline from the baseline
  float underlineThickness = 0.05f;
  float strikethroughOffset = 0.25f;
  float strikethroughThickness = 0.05f;
};

// One glyph of a shaped run, in layout units at the size it was shaped at.
struct ShapedGlyph {
  std::uint32_t glyphIndex = 0;
  int cluster = 0;  // index of the first character (in the shaped text) it draws
  float xAdvance = 0.0f;
  float yAdvance = 0.0f;
  float xOffset = 0.0f;
  float yOffset = 0.0f;
};

// A glyph's coverage as FreeType renders it (one byte per pixel, top row first).
struct RasterizedGlyph {
  int width = 0;
  int height = 0;
  int left = 0;  // from the pen position to the bitmap's left edge, pixels
  int top = 0;   // from the baseline up to the bitmap's top edge, pixels
  std::vector<std::uint8_t> coverage;
};

class Font : public Asset {
public:
  // Null, with a logged error naming the file, when the file cannot be read
  // or holds no usable face.
  static std::shared_ptr<Font> LoadFromFile(const std::string& path, int faceIndex = 0);
  // name: what the font is called in logs and the registry.
  static std::shared_ptr<Font> LoadFromBytes(Bytes bytes, std::string name, int faceIndex = 0);

  ~Font() override;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  const char* kindName() const override { return "Font"; }

  const std::string& familyName() const { return m_FamilyName; }
  const std::string& styleName() const { return m_StyleName; }
  // What the face itself is (not what it is used as).
  bool isBoldFace() const { return m_BoldFace; }
  bool isItalicFace() const { return m_ItalicFace; }
  int unitsPerEm() const { return m_UnitsPerEm; }
  const FontMetrics& metrics() const { return m_Metrics; }

  // --- characters ---
  // 0 when this face has no glyph for the character.
  std::uint32_t GetGlyphIndex(char32_t character) const;
  bool HasGlyph(char32_t character) const { return GetGlyphIndex(character) != 0; }
  // This face or, with searchFallbacks, any font of its fallback chain or
  // of the registry's global fallbacks. Glyphs are not rendered for this.
  bool HasCharacter(char32_t character, bool searchFallbacks = true) const;
  // True when every character of the UTF-8 text is there; the missing ones
  // (each once, in order) go to missing when given.
  bool HasCharacters(std::string_view utf8, std::u32string* missing = nullptr, bool searchFallbacks = true) const;
  // This font when it has the character, else the first font of the
  // fallback chain that has it (depth first, each font once); null if none.
  // extraFallbacks are searched last (the registry's global list).
  const Font* FindFontForCharacter(char32_t character,
                                   const std::vector<std::shared_ptr<Font>>* extraFallbacks = nullptr) const;

  // --- fallbacks and variants ---
  const std::vector<std::shared_ptr<Font>>& fallbackFonts() const { return m_Fallbacks; }
  void SetFallbackFonts(std::vector<std::shared_ptr<Font>> fonts);
  // False (with a warning) for null or this font itself.
  bool AddFallbackFont(std::shared_ptr<Font> font);
  // The face to draw text of that style with (Bold, Italic or both); null
  // when there is none and the style is synthesised.
  std::shared_ptr<Font> GetStyleVariant(FontStyles style) const;
  void SetStyleVariant(FontStyles style, std::shared_ptr<Font> font);

  // --- shaping ---
  // Shapes text[start, start + length) at fontSize (em size in layout
  // units) with the rest of text as context. Positions are HarfBuzz's 26.6
  // fixed point turned into layout units. Right-to-left runs come out in
  // visual order (clusters descending). Characters the face lacks give
  // glyph 0.
  void Shape(std::u32string_view text, int start, int length, float fontSize, bool rightToLeft,
             std::vector<ShapedGlyph>& out) const;
  // The horizontal advance of one glyph at fontSize, unshaped.
  float GetGlyphAdvance(std::uint32_t glyphIndex, float fontSize) const;

  // --- rasterising ---
  // The atlas of glyphs rendered at that pixel size (1..kMaxRasterSize).
  FontAtlas& GetAtlas(int pixelSize) const;
  // Drops every atlas (their textures stay valid but stop being filled).
  void ClearAtlases() const;
  int atlasCount() const { return static_cast<int>(m_Atlases.size()); }
  // Renders a glyph's coverage at pixelSize, with synthetic bold or italic
  // when asked. False when FreeType cannot render it.
  bool RasterizeGlyph(std::uint32_t glyphIndex, int pixelSize, SyntheticStyle synthetic, RasterizedGlyph& out) const;

  static constexpr int kMaxRasterSize = 256;
  // Extra advance of synthetic bold, per em.
  static constexpr float kSyntheticBoldAdvance = 1.0f / 18.0f;
  // Horizontal shear of synthetic italic (x per unit of y).
  static constexpr float kSyntheticItalicShear = 0.2126f;

protected:
  void OnDestroy() override;

private:
  struct Impl;
  Font();

  std::unique_ptr<Impl> m_Impl;
  std::string m_FamilyName;
  std::string m_StyleName;
  bool m_BoldFace = false;
  bool m_ItalicFace = false;
  int m_UnitsPerEm = 1000;
  FontMetrics m_Metrics;
  std::vector<std::shared_ptr<Font>> m_Fallbacks;
  std::shared_ptr<Font> m_Variants[3];  // Bold, Italic, Bold|Italic
  mutable std::map<int, std::unique_ptr<FontAtlas>> m_Atlases;
};

}  // namespace Engine::UI
