/*
 * Loads a font from memory and drives two libraries over the same bytes: HarfBuzz maps characters
 * to glyphs, shapes text and gives advances, while FreeType supplies names, metrics and glyph
 * bitmaps. LoadFromBytes sets up both sides in Impl and returns null if a step it checks fails.
 * Shaping and rasterising share state within a font, namely the HarfBuzz buffer and scale and the
 * FreeType pixel size, so each call sets what it needs first. Characters the font lacks are
 * searched for along the fallback lists.
 */
#include "engine/ui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/ui/text/FontAtlas.h"
#include "engine/ui/text/FontRegistry.h"
#include "engine/ui/text/TextUnicode.h"

namespace Engine::UI {

namespace {

// One FreeType library for the process; fonts are used on the main thread only.
FT_Library Library() {
  // Initialisation is tried once. After a failure the static stays null, so the error is not
  // logged again and later loads return null at once.
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
      Log::Error("FreeType could not be initialised: no text can be drawn");
      return static_cast<FT_Library>(nullptr);
    }
    return lib;
  }();
  return library;
}

// Gives the index into m_Variants: 0 for bold, 1 for italic, 2 for both. Both is tested first
// because the bold test alone would match it too. Callers must check for -1, which means neither
// flag is set, before indexing.
int VariantSlot(FontStyles style) {
  const bool bold = HasStyle(style, FontStyles::Bold);
  const bool italic = HasStyle(style, FontStyles::Italic);
  if (bold && italic) return 2;
  if (bold) return 0;
  if (italic) return 1;
  return -1;
}

}  // namespace

struct Font::Impl {
  Bytes bytes;  // FreeType and HarfBuzz read the file from here
  FT_Face face = nullptr;
  hb_blob_t* blob = nullptr;
  hb_face_t* hbFace = nullptr;
  hb_font_t* hbFont = nullptr;
  hb_buffer_t* buffer = nullptr;
  int rasterSize = 0;  // the pixel size FreeType is set to

  // Goes from dependents to what they are built on. bytes is destroyed after this body has run, so
  // both libraries still have their data while they close. Loading can stop half way, hence the
  // null checks.
  ~Impl() {
    if (buffer) hb_buffer_destroy(buffer);
    if (hbFont) hb_font_destroy(hbFont);
    if (hbFace) hb_face_destroy(hbFace);
    if (blob) hb_blob_destroy(blob);
    if (face) FT_Done_Face(face);
  }
};

Font::Font() : m_Impl(std::make_unique<Impl>()) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::LoadFromFile(const std::string& path, int faceIndex) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("Font file '" + path + "' cannot be opened");
    return nullptr;
  }
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    Log::Error("Font file '" + path + "' cannot be read");
    return nullptr;
  }
  // The file name without its extension becomes the font's name, which also stands in for a
  // missing family name.
  return LoadFromBytes(std::move(bytes), std::filesystem::path(path).stem().string(), faceIndex);
}

std::shared_ptr<Font> Font::LoadFromBytes(Bytes bytes, std::string name, int faceIndex) {
  FT_Library library = Library();
  if (!library) return nullptr;
  if (bytes.empty()) {
    Log::Error("Font '" + name + "': no data");
    return nullptr;
  }
  std::shared_ptr<Font> font(new Font());
  font->SetName(name);
  Impl& impl = *font->m_Impl;
  // The bytes move to their final place before either library sees them; the buffer must not be
  // resized or replaced while the face exists.
  impl.bytes = std::move(bytes);
  const FT_Error error = FT_New_Memory_Face(library, impl.bytes.data(), static_cast<FT_Long>(impl.bytes.size()),
                                            faceIndex, &impl.face);
  if (error != 0 || !impl.face) {
    impl.face = nullptr;
    Log::Error("Font '" + name + "' is not a font FreeType can read (error " + std::to_string(error) + ")");
    return nullptr;
  }
  FT_Face face = impl.face;
  // units_per_EM divides the metrics below, so a zero is turned away here together with
  // bitmap-only fonts.
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
    Log::Error("Font '" + name + "' has no scalable outlines");
    return nullptr;
  }
  FT_Select_Charmap(face, FT_ENCODING_UNICODE);

  // The blob borrows the bytes without copying, and it gets no destroy callback because Impl keeps
  // the ownership.
  impl.blob = hb_blob_create(reinterpret_cast<const char*>(impl.bytes.data()),
                             static_cast<unsigned int>(impl.bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  impl.hbFace = hb_face_create(impl.blob, static_cast<unsigned int>(faceIndex));
  impl.hbFont = hb_font_create(impl.hbFace);
  hb_ot_font_set_funcs(impl.hbFont);
  impl.buffer = hb_buffer_create();
  if (!hb_buffer_allocation_successful(impl.buffer)) {
    Log::Error("Font '" + name + "': out of memory for shaping");
    return nullptr;
  }

  font->m_FamilyName = face->family_name ? face->family_name : name;
  font->m_StyleName = face->style_name ? face->style_name : "";
  font->m_BoldFace = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
  font->m_ItalicFace = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
  font->m_UnitsPerEm = face->units_per_EM;

  const float em = static_cast<float>(face->units_per_EM);
  FontMetrics& m = font->m_Metrics;
  // The OS/2 typographic values when the font asks for them, else hhea's.
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  // FreeType reports version 0xFFFF for a missing OS/2 table. Bit 7 of fsSelection is the
  // USE_TYPO_METRICS flag.
  if (os2 && os2->version != 0xFFFF && (os2->fsSelection & (1 << 7)) != 0) {
    m.ascender = static_cast<float>(os2->sTypoAscender) / em;
    m.descender = static_cast<float>(os2->sTypoDescender) / em;
    m.lineGap = static_cast<float>(os2->sTypoLineGap) / em;
  } else {
    m.ascender = static_cast<float>(face->ascender) / em;
    m.descender = static_cast<float>(face->descender) / em;
    // The descender is negative below the baseline, so adding it takes the descent off: height
    // 1200, ascender 900 and descender -250 leave 50 units, or 0.05 em at 1000 units per em.
    m.lineGap = static_cast<float>(face->height - face->ascender + face->descender) / em;
  }
  if (m.ascender <= 0.0f) m.ascender = 0.8f;
  // The line height subtracts the descender, so it has to be zero or negative: 0.8 - (-0.2) gives
  // 1.0, where a positive 0.2 would shrink the line to 0.6.
  if (m.descender > 0.0f) m.descender = -m.descender;
  m.lineGap = std::max(0.0f, m.lineGap);
  m.lineHeight = m.ascender - m.descender + m.lineGap;
  // The floor of one font unit keeps the thickness above zero.
  m.underlineThickness = std::max(1.0f, static_cast<float>(face->underline_thickness)) / em;
  // A position of 0 is taken as not given and becomes a tenth of an em below the baseline.
  m.underlineOffset = face->underline_position != 0 ? static_cast<float>(face->underline_position) / em : -0.1f;
  if (os2 && os2->version != 0xFFFF) {
    // Cap height and x-height exist only from version 2 of the table; otherwise m keeps the values
    // it started with.
    if (os2->version >= 2 && os2->sCapHeight > 0) m.capHeight = static_cast<float>(os2->sCapHeight) / em;
    if (os2->version >= 2 && os2->sxHeight > 0) m.xHeight = static_cast<float>(os2->sxHeight) / em;
    if (os2->yStrikeoutSize > 0) m.strikethroughThickness = static_cast<float>(os2->yStrikeoutSize) / em;
    if (os2->yStrikeoutPosition > 0) {
      m.strikethroughOffset = static_cast<float>(os2->yStrikeoutPosition) / em + m.strikethroughThickness * 0.5f;
    } else {
      m.strikethroughOffset = m.xHeight * 0.5f;
    }
  } else {
    // Without the table the values are estimated: an ascender of 0.8 gives a cap height of 0.68,
    // an x-height of 0.48 and a strikethrough at 0.24.
    m.capHeight = m.ascender * 0.85f;
    m.xHeight = m.ascender * 0.6f;
    m.strikethroughThickness = m.underlineThickness;
    m.strikethroughOffset = m.xHeight * 0.5f;
  }
  return font;
}

void Font::OnDestroy() {
  m_Atlases.clear();
  // Letting go of fallbacks and variants breaks reference cycles, so two fonts that fall back to
  // each other do not keep each other alive.
  m_Fallbacks.clear();
  for (auto& v : m_Variants) v.reset();
}

// ---------------------------------------------------------------------------
// [SECTION] characters, fallbacks, variants

std::uint32_t Font::GetGlyphIndex(char32_t character) const {
  if (!m_Impl->hbFont) return 0;
  hb_codepoint_t glyph = 0;
  // Glyph 0 is the font's missing-glyph shape, so it can double as the answer for a character that
  // is not mapped.
  if (!hb_font_get_nominal_glyph(m_Impl->hbFont, static_cast<hb_codepoint_t>(character), &glyph)) return 0;
  return glyph;
}

const Font* Font::FindFontForCharacter(char32_t character,
                                       const std::vector<std::shared_ptr<Font>>* extraFallbacks) const {
  // Depth first over the fallback lists; a font reached twice (or through a
  // cycle) is looked at once.
  std::unordered_set<const Font*> visited;
  // pending is a stack, so lists are pushed in reverse to be tried in their listed order. If A
  // falls back to B and C, and B to D, the order is A, B, D, C.
  const auto search = [&](std::vector<const Font*> pending) -> const Font* {
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty()) {
      const Font* font = pending.back();
      pending.pop_back();
      if (!font || !visited.insert(font).second) continue;
      if (font->HasGlyph(character)) return font;
      for (auto it = font->m_Fallbacks.rbegin(); it != font->m_Fallbacks.rend(); ++it) pending.push_back(it->get());
    }
    return nullptr;
  };
  // Both searches share visited, so an extra fallback already tried through this font's own lists
  // is not asked again.
  if (const Font* found = search({this})) return found;
  if (!extraFallbacks) return nullptr;
  std::vector<const Font*> extra;
  for (const auto& f : *extraFallbacks) extra.push_back(f.get());
  return search(std::move(extra));
}

bool Font::HasCharacter(char32_t character, bool searchFallbacks) const {
  if (!searchFallbacks) return HasGlyph(character);
  return FindFontForCharacter(character, &FontRegistry::globalFallbacks()) != nullptr;
}

bool Font::HasCharacters(std::string_view utf8, std::u32string* missing, bool searchFallbacks) const {
  bool all = true;
  if (missing) missing->clear();
  for (char32_t c : TextUnicode::Decode(utf8)) {
    if (HasCharacter(c, searchFallbacks)) continue;
    all = false;
    // Without a list to fill, the first gap settles the answer; with one, the scan goes on and
    // records each missing character once, in order of appearance. Empty text gives true.
    if (!missing) break;
    if (missing->find(c) == std::u32string::npos) missing->push_back(c);
  }
  return all;
}

void Font::SetFallbackFonts(std::vector<std::shared_ptr<Font>> fonts) {
  m_Fallbacks.clear();
  // Null and self entries are dropped with a warning on the way, and the rest keep their order.
  for (auto& f : fonts) AddFallbackFont(std::move(f));
}

bool Font::AddFallbackFont(std::shared_ptr<Font> font) {
  if (!font || font.get() == this) {
    Log::Warning("Font '" + name() + "': a font cannot fall back to " + (font ? "itself" : "nothing"));
    return false;
  }
  m_Fallbacks.push_back(std::move(font));
  return true;
}

std::shared_ptr<Font> Font::GetStyleVariant(FontStyles style) const {
  const int slot = VariantSlot(style);
  return slot < 0 ? nullptr : m_Variants[slot];
}

void Font::SetStyleVariant(FontStyles style, std::shared_ptr<Font> font) {
  const int slot = VariantSlot(style);
  if (slot < 0) return;
  // A shared pointer to itself would keep the font alive for good, so this is stored as having no
  // variant.
  if (font.get() == this) font.reset();
  m_Variants[slot] = std::move(font);
}

// ---------------------------------------------------------------------------
// [SECTION] shaping

void Font::Shape(std::u32string_view text, int start, int length, float fontSize, bool rightToLeft,
                 std::vector<ShapedGlyph>& out) const {
  out.clear();
  if (!m_Impl->hbFont || length <= 0 || start < 0 || start + length > static_cast<int>(text.size())) return;
  hb_buffer_t* buffer = m_Impl->buffer;
  hb_buffer_clear_contents(buffer);
  // The whole text is passed with the range marked inside it, so HarfBuzz can take the
  // neighbouring characters into account when joining, and clusters come back as indices into
  // text, not into the range.
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                      static_cast<unsigned int>(start), length);
  hb_buffer_guess_segment_properties(buffer);
  // Set after the guess, which fills in script and language but also a direction that the caller's
  // choice must replace.
  hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  // A fontSize of 16 gives a scale of 1024, so positions arrive in 64ths and an x_advance of 576
  // becomes 9.0. The lower limit keeps a tiny size from turning into a scale of 0.
  const int scale = std::max(1, static_cast<int>(std::lround(fontSize * 64.0f)));  // 26.6
  hb_font_set_scale(m_Impl->hbFont, scale, scale);
  hb_shape(m_Impl->hbFont, buffer, nullptr, 0);

  unsigned int count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
  out.resize(count);
  for (unsigned int i = 0; i < count; ++i) {
    ShapedGlyph& g = out[i];
    // After shaping, codepoint holds a glyph index and no longer a character.
    g.glyphIndex = info[i].codepoint;
    g.cluster = static_cast<int>(info[i].cluster);
    g.xAdvance = static_cast<float>(pos[i].x_advance) / 64.0f;
    g.yAdvance = static_cast<float>(pos[i].y_advance) / 64.0f;
    g.xOffset = static_cast<float>(pos[i].x_offset) / 64.0f;
    g.yOffset = static_cast<float>(pos[i].y_offset) / 64.0f;
  }
}

float Font::GetGlyphAdvance(std::uint32_t glyphIndex, float fontSize) const {
  if (!m_Impl->hbFont) return 0.0f;
  const int scale = std::max(1, static_cast<int>(std::lround(fontSize * 64.0f)));
  // The scale is shared with Shape and may still be that of another size, so it is set before the
  // query.
  hb_font_set_scale(m_Impl->hbFont, scale, scale);
  return static_cast<float>(hb_font_get_glyph_h_advance(m_Impl->hbFont, glyphIndex)) / 64.0f;
}

// ---------------------------------------------------------------------------
// [SECTION] rasterising

FontAtlas& Font::GetAtlas(int pixelSize) const {
  // Clamping before the lookup makes sizes beyond a limit share that limit's atlas. The returned
  // reference is good until ClearAtlases or OnDestroy empties the map.
  pixelSize = std::clamp(pixelSize, 1, kMaxRasterSize);
  auto& slot = m_Atlases[pixelSize];
  if (!slot) slot = std::make_unique<FontAtlas>(*this, pixelSize);
  return *slot;
}

void Font::ClearAtlases() const { m_Atlases.clear(); }

bool Font::RasterizeGlyph(std::uint32_t glyphIndex, int pixelSize, SyntheticStyle synthetic,
                          RasterizedGlyph& out) const {
  out = RasterizedGlyph{};
  FT_Face face = m_Impl->face;
  if (!face) return false;
  pixelSize = std::clamp(pixelSize, 1, kMaxRasterSize);
  if (m_Impl->rasterSize != pixelSize) {
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    // Recorded only after FreeType has accepted the size, so a failed change is tried again on the
    // next call.
    m_Impl->rasterSize = pixelSize;
  }
  // Light hinting keeps the shapes HarfBuzz positioned (advances stay unhinted).
  if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return false;
  FT_GlyphSlot slot = face->glyph;
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    if (synthetic == SyntheticStyle::Bold || synthetic == SyntheticStyle::BoldItalic) {
      // Outline coordinates are in 64ths of a pixel. Vertical strokes gain twice as much as
      // horizontal ones, and this comes before the shear, so a bold italic is thickened upright
      // and then slanted.
      const FT_Pos strength = static_cast<FT_Pos>(std::lround(pixelSize * 64.0f * kSyntheticBoldAdvance));
      FT_Outline_EmboldenXY(&slot->outline, strength, strength / 2);
    }
    if (synthetic == SyntheticStyle::Italic || synthetic == SyntheticStyle::BoldItalic) {
      // FreeType matrices are 16.16 fixed point, where 0x10000 is 1.0. x shifts in proportion to
      // y, so points on the baseline stay where they are.
      FT_Matrix shear;
      shear.xx = 0x10000;
      shear.xy = static_cast<FT_Fixed>(std::lround(kSyntheticItalicShear * 65536.0f));
      shear.yx = 0;
      shear.yy = 0x10000;
      FT_Outline_Transform(&slot->outline, &shear);
    }
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
  const FT_Bitmap& bitmap = slot->bitmap;
  out.width = static_cast<int>(bitmap.width);
  out.height = static_cast<int>(bitmap.rows);
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  // A glyph without pixels, such as a space, is a success with empty coverage; left and top are
  // still filled in.
  if (out.width <= 0 || out.height <= 0) {
    out.width = out.height = 0;
    return true;
  }
  out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
  for (int row = 0; row < out.height; ++row) {
    // Rows may be padded, so they are copied one by one into tightly packed output, top row first.
    // With a negative pitch the top row is last in memory: height 3 and pitch -8 read row 0 from
    // byte 16.
    const unsigned char* src = bitmap.buffer + (bitmap.pitch >= 0 ? row * bitmap.pitch
                                                                  : (out.height - 1 - row) * -bitmap.pitch);
    std::uint8_t* dst = out.coverage.data() + static_cast<std::size_t>(row * out.width);
    if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
      std::copy(src, src + out.width, dst);
    } else if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
      // Eight pixels to a byte, leftmost in the highest bit: column 10 is in byte 1 under the mask
      // 0x80 >> 2 = 0x20. Set bits become full coverage.
      for (int col = 0; col < out.width; ++col) dst[col] = (src[col >> 3] & (0x80 >> (col & 7))) ? 255 : 0;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace Engine::UI
