/*
 * Lays out parsed text and fills a TextInfo with characters, lines, words, links and textured
 * quads. The stages run in a fixed order and hand on one Measurement, whose items match the parsed
 * elements index for index: Measure picks fonts and shapes, BreakLines splits, MeasureLines gives
 * heights and baselines, ApplyOverflow cuts, AlignLines places, and Emit writes the result.
 * Finding an automatic size and the preferred size use just the first three stages. Lines are
 * first stacked downwards from a top at 0, with y growing upwards, and AlignLines supplies the one
 * offset that moves them into the rectangle.
 */
#include "engine/ui/text/TextGenerator.h"

#include <hb.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/FontAtlas.h"
#include "engine/ui/text/FontRegistry.h"
#include "engine/ui/text/RichTextParser.h"
#include "engine/ui/text/TextSpriteAsset.h"
#include "engine/ui/text/TextUnicode.h"

namespace Engine::UI {

// Index:
// [SECTION] measuring: fonts, fallbacks, shaping
// [SECTION] line breaking and line metrics
// [SECTION] overflow: ellipsis and truncation
// [SECTION] placing, text info and mesh
// [SECTION] entry points and autosize

namespace {

// Slack for comparing sums of rounded advances, so that text exactly as wide as its box does not
// wrap or count as too wide.
constexpr float kEpsilon = 0.01f;
constexpr float kMinFontSize = 0.01f;
constexpr float kMaxFontSize = 10000.0f;
// The part of a sprite that stands above the baseline when its glyph gives no top bearing: a
// sprite 100 high gets 80 above and 20 below.
constexpr float kSpriteAscentShare = 0.8f;
constexpr int kTabStopInSpaces = 4;

// NaN and infinity are caught first, because std::clamp would hand a NaN straight through.
float ClampSize(float size) { return std::isfinite(size) ? std::clamp(size, kMinFontSize, kMaxFontSize) : kMinFontSize; }

// Returns a raw pointer, so the font needs an owner elsewhere for as long as the layout runs. Null
// when neither the settings nor the registry has one; the stages below all allow for that.
const Font* BaseFont(const TextGenerationSettings& settings) {
  return settings.font ? settings.font : FontRegistry::defaultFont().get();
}

const TextSpriteAsset* DefaultSprites() { return FontRegistry::defaultSpriteAsset().get(); }

// Marks count as letters, so an accent written as a separate code point neither splits a word nor
// loses its direction.
bool IsLetterOrMark(char32_t c) {
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
    case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
      return true;
    default:
      return false;
  }
}

// Adds digits and connecting punctuation to the letters, so "file_2" is one word.
bool IsWordCharacter(char32_t c) {
  if (IsLetterOrMark(c)) return true;
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
    case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER:
    case HB_UNICODE_GENERAL_CATEGORY_LETTER_NUMBER:
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_NUMBER:
    case HB_UNICODE_GENERAL_CATEGORY_CONNECT_PUNCTUATION:
      return true;
    default:
      return false;
  }
}

// Inside a word when letters stand on both sides ("don't", "Blackwood-Smith").
bool IsWordJoiner(char32_t c) {
  // The code points in hex are the right single quote, the hyphen, the non-breaking hyphen and the
  // soft hyphen.
  return c == U'\'' || c == U'-' || c == 0x2019 || c == 0x2010 || c == 0x2011 || c == 0xAD;
}

void WarnMissingCharacter(const Font* font, char32_t c) {
  // Lives as long as the program, so a missing character is reported once per font and not at each
  // layout.
  static std::set<std::pair<const Font*, char32_t>> warned;
  if (!warned.insert({font, c}).second) return;
  char hex[16];
  std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(c));
  Log::Warning(std::string("The character ") + hex + " was not found in font '" + (font ? font->name() : "") +
               "' or its fallbacks; it is drawn as a box");
}

Color32 ToColor32(const Color& c) { return c.ToColor32(); }

// One shaped glyph. Its offsets are relative to the element that owns it, so moving an element
// leaves its glyphs untouched.
struct PlacedGlyph {
  const Font* font = nullptr;
  std::uint32_t index = 0;
  SyntheticStyle synthetic = SyntheticStyle::None;
  float x = 0.0f;  // from the element's left edge
  float y = 0.0f;  // from the baseline
};

// The layout of one parsed element, under the same index. Elements that draw nothing, such as line
// breaks, have an entry too, which keeps the indices in step.
struct Measured {
  char32_t character = 0;  // what it draws (the ellipsis may replace it)
  float size = 0.0f;
  float advance = 0.0f;
  float ascent = 0.0f;
  // Measured upwards from the baseline like ascent, so it is normally negative.
  float descent = 0.0f;
  float gap = 0.0f;
  const Font* font = nullptr;
  SyntheticStyle synthetic = SyntheticStyle::None;
  bool rtl = false;
  bool whitespace = false;
  bool tab = false;
  bool zeroWidth = false;
  bool lineBreak = false;
  bool hidden = false;  // cut by overflow
  // A range in Measurement::glyphs. Later code points of a ligature have a count of 0, as its
  // glyph belongs to the first one.
  int glyphStart = 0;
  int glyphCount = 0;
  // An inline sprite (from a tag, or an emoji found by code point).
  const TextSpriteAsset* spriteAsset = nullptr;
  int spriteIndex = -1;
  float spriteLeft = 0.0f;
  float spriteTop = 0.0f;
  float spriteWidth = 0.0f;
  float spriteHeight = 0.0f;
  bool spriteTinted = false;
  // Placement
  float x = 0.0f;
  int line = 0;
};

struct Measurement {
  const Font* base = nullptr;
  float baseSize = 0.0f;
  std::vector<Measured> items;
  // Only ever appended to, which keeps the glyph ranges already stored in the items valid.
  std::vector<PlacedGlyph> glyphs;
};

// A range of elements and its metrics. The spans follow each other without holes; a line break
// belongs to the line it ends.
struct LineSpan {
  int first = 0;
  int last = -1;  // inclusive; first - 1 for a line with no elements
  bool endsParagraph = false;
  // Set when the line was cut inside a word for lack of a place to break; autosize takes this as
  // not fitting.
  bool brokeWord = false;
  float ascent = 0.0f;
  float descent = 0.0f;
  float gap = 0.0f;
  float width = 0.0f;
  float baseline = 0.0f;  // from the top of the first line (0), downwards negative
  float x = 0.0f;
  // At most one of these two is set: room is shared among the spaces, or, for flush lines without
  // spaces, among the elements.
  float justifyPerSpace = 0.0f;
  float justifyPerGap = 0.0f;
};

// ---------------------------------------------------------------------------
// [SECTION] measuring: fonts, fallbacks, shaping

struct StyledFont {
  const Font* font = nullptr;
  SyntheticStyle synthetic = SyntheticStyle::None;
};

// The face for bold/italic text: a variant of the font when it has one,
// else the font with the style synthesised.
StyledFont StyleFont(const Font* font, FontStyles style) {
  // Prefers a real face and synthesises just what is missing. For bold italic it tries the
  // combined face, then bold slanted, then italic emboldened, and last the plain font with both
  // effects.
  StyledFont out{font, SyntheticStyle::None};
  if (!font) return out;
  const bool bold = HasStyle(style, FontStyles::Bold);
  const bool italic = HasStyle(style, FontStyles::Italic);
  if (!bold && !italic) return out;
  if (bold && italic) {
    if (auto v = font->GetStyleVariant(FontStyles::Bold | FontStyles::Italic)) return {v.get(), SyntheticStyle::None};
    if (auto v = font->GetStyleVariant(FontStyles::Bold)) return {v.get(), SyntheticStyle::Italic};
    if (auto v = font->GetStyleVariant(FontStyles::Italic)) return {v.get(), SyntheticStyle::Bold};
    out.synthetic = SyntheticStyle::BoldItalic;
    return out;
  }
  if (auto v = font->GetStyleVariant(bold ? FontStyles::Bold : FontStyles::Italic)) return {v.get(), SyntheticStyle::None};
  // A face that already is bold (or italic) needs nothing synthesised.
  if (bold && font->isBoldFace()) return out;
  // Reached when there is no variant: a font whose own face already has the style must not get it
  // a second time.
  if (italic && font->isItalicFace()) return out;
  out.synthetic = bold ? SyntheticStyle::Bold : SyntheticStyle::Italic;
  return out;
}

void SetSpriteMetrics(Measured& m, const TextSpriteAsset& asset, int index, float size) {
  const TextSpriteGlyph* glyph = asset.GetGlyphOfCharacter(index);
  const TextSpriteCharacter* character = asset.GetCharacter(index);
  // Set even when the glyph is missing below; the item then counts as a sprite of zero size and is
  // not shaped as text.
  m.spriteAsset = &asset;
  m.spriteIndex = index;
  if (!glyph || !character) return;
  // From atlas pixels to layout units: at size 36 and a point size of 72, with both scales 1, s is
  // 0.5 and a rect 64 wide takes 32 units.
  const float s = size / asset.effectivePointSize() * glyph->scale * character->scale;
  m.spriteWidth = glyph->rect.width * s;
  m.spriteHeight = glyph->rect.height * s;
  m.spriteLeft = glyph->bearingX * s;
  m.spriteTop = (glyph->bearingY < 0.0f ? glyph->rect.height * kSpriteAscentShare : glyph->bearingY) * s;
  // A negative advance stands for "not given"; the left bearing plus the width is used instead.
  m.advance = (glyph->advance < 0.0f ? glyph->bearingX + glyph->rect.width : glyph->advance) * s;
  // The item already holds the base font's ascent and descent, so a small sprite leaves the line
  // height alone and a tall one enlarges it.
  m.ascent = std::max(m.ascent, m.spriteTop);
  m.descent = std::min(m.descent, m.spriteTop - m.spriteHeight);
}

// Strong direction: -1 right-to-left letters, +1 other letters, 0 neutral.
int StrongDirection(char32_t c) {
  if (!IsLetterOrMark(c)) return 0;
  return TextUnicode::IsRightToLeft(c) ? -1 : 1;
}

// Shapes runs of neighbouring items and hands the glyphs back to them. shapeText has exactly one
// code point per item, so a shaped glyph's cluster is an item index.
void ShapeItems(Measurement& ms, const std::u32string& shapeText, const TextGenerationSettings& settings) {
  auto& items = ms.items;
  const int n = static_cast<int>(items.size());
  const auto shapeable = [&](int i) {
    const Measured& m = items[static_cast<std::size_t>(i)];
    // Line breaks, zero-width characters, tabs and sprites get no glyphs and also end a run, as
    // shaping must not join letters across them.
    return m.font && !m.lineBreak && !m.zeroWidth && !m.tab && !m.spriteAsset;
  };
  std::vector<ShapedGlyph> shaped;
  int i = 0;
  while (i < n) {
    if (!shapeable(i)) {
      ++i;
      continue;
    }
    const Measured& first = items[static_cast<std::size_t>(i)];
    int end = i + 1;
    while (end < n && shapeable(end)) {
      const Measured& m = items[static_cast<std::size_t>(end)];
      // Colour, links and underlines are not compared, so kerning and ligatures carry on across
      // such tags.
      if (m.font != first.font || m.size != first.size || m.synthetic != first.synthetic || m.rtl != first.rtl) break;
      ++end;
    }
    // The whole text is passed with the range to shape, so the shaper can be given the context
    // around the run.
    first.font->Shape(shapeText, i, end - i, first.size, first.rtl, shaped);
    std::size_t g = 0;
    while (g < shaped.size()) {
      // Keeps a cluster index inside the run, so glyphs cannot land on an item of another run.
      const int cluster = std::clamp(shaped[g].cluster, i, end - 1);
      Measured& m = items[static_cast<std::size_t>(cluster)];
      m.glyphStart = static_cast<int>(ms.glyphs.size());
      float pen = 0.0f;
      // Gathers the glyphs of one cluster. When "fi" becomes a ligature, the "f" gets the glyph
      // and its whole advance, and the "i" keeps an advance of 0 and no glyphs.
      while (g < shaped.size() && std::clamp(shaped[g].cluster, i, end - 1) == cluster) {
        const ShapedGlyph& sg = shaped[g];
        // Offsets start from the element's left edge, with pen adding up the advances of the
        // glyphs before this one.
        ms.glyphs.push_back(PlacedGlyph{m.font, sg.glyphIndex, m.synthetic, pen + sg.xOffset, sg.yOffset});
        pen += sg.xAdvance;
        ++g;
      }
      m.glyphCount = static_cast<int>(ms.glyphs.size()) - m.glyphStart;
      m.advance += pen;
    }
    for (int k = i; k < end; ++k) {
      Measured& m = items[static_cast<std::size_t>(k)];
      // Items without an advance, such as combining marks and ligature tails, are skipped, or the
      // extra width would be added twice to what looks like one letter.
      if (m.advance > 0.0f && (m.synthetic == SyntheticStyle::Bold || m.synthetic == SyntheticStyle::BoldItalic)) {
        m.advance += Font::kSyntheticBoldAdvance * m.size;
      }
    }
    i = end;
  }
  if (settings.characterSpacing != 0.0f) {
    for (Measured& m : items) {
      // A hundredth of an em of the item's own size: a spacing of 5 at size 40 adds 2 units. Tabs
      // are included, but BreakLines works out their advance anew.
      if (!m.lineBreak && !m.zeroWidth) m.advance += settings.characterSpacing * 0.01f * m.size;
    }
  }
}

// Runs in three steps that depend on each other: choose font or sprite per element, settle
// directions, then shape. Shaping needs the first two because a change of font or direction ends a
// run.
Measurement Measure(const ParsedText& parsed, float baseSize, const TextGenerationSettings& settings) {
  Measurement ms;
  ms.base = BaseFont(settings);
  ms.baseSize = baseSize;
  const Font* base = ms.base;
  const auto& elements = parsed.elements;
  const int n = static_cast<int>(elements.size());
  ms.items.resize(static_cast<std::size_t>(n));
  std::u32string shapeText(static_cast<std::size_t>(n), U' ');
  const auto* globalFallbacks = &FontRegistry::globalFallbacks();
  const TextSpriteAsset* defaultSprites = DefaultSprites();

  for (int i = 0; i < n; ++i) {
    const TextElement& e = elements[static_cast<std::size_t>(i)];
    Measured& m = ms.items[static_cast<std::size_t>(i)];
    m.character = e.character;
    // Size tags can resolve to nothing usable: "-50" at a base of 36 is -14, which becomes the
    // smallest size.
    m.size = ClampSize(e.size.Resolve(baseSize));
    if (base) {
      // Line height comes from the base font whatever face draws the glyph, so a character from a
      // fallback font does not push its line apart.
      m.ascent = base->metrics().ascender * m.size;
      m.descent = base->metrics().descender * m.size;
      m.gap = base->metrics().lineGap * m.size;
    }
    m.font = base;
    // Sprites and line breaks hold their place with the object replacement character, which keeps
    // text positions equal to item indices.
    shapeText[static_cast<std::size_t>(i)] = e.kind == TextElementKind::Character ? e.character : U'\uFFFC';
    if (e.kind == TextElementKind::LineBreak) {
      m.lineBreak = true;
      // Counting as whitespace keeps a line break out of the line's width and out of the drawing
      // passes.
      m.whitespace = true;
      continue;
    }
    if (e.kind == TextElementKind::Sprite) {
      if (e.spriteAsset) SetSpriteMetrics(m, *e.spriteAsset, e.spriteIndex, m.size);
      m.spriteTinted = e.spriteTinted;
      continue;
    }
    const char32_t c = e.character;
    if (TextUnicode::IsZeroWidth(c)) {
      m.zeroWidth = true;
      continue;
    }
    m.whitespace = TextUnicode::IsWhitespace(c);
    m.tab = c == U'\t';
    // Without a font, characters keep a zero advance and have nothing to draw; sprites from tags
    // were handled above and still work.
    if (!base) continue;
    const StyledFont styled = StyleFont(base, e.style);
    m.font = styled.font;
    m.synthetic = styled.synthetic;
    if (m.tab) continue;
    if (styled.font->HasGlyph(c)) continue;
    // Tried in order: the styled face's own chain, then, if that face is a different font, the
    // chain of the base font.
    const Font* found = styled.font->FindFontForCharacter(c, globalFallbacks);
    if (!found && styled.font != base) found = base->FindFontForCharacter(c, globalFallbacks);
    if (found) {
      const StyledFont fallbackStyled = StyleFont(found, e.style);
      // The fallback's bold or italic face may lack a character its regular face has. The regular
      // one is then used with the synthetic style chosen for the base font.
      if (fallbackStyled.font->HasGlyph(c)) {
        m.font = fallbackStyled.font;
        m.synthetic = fallbackStyled.synthetic;
      } else {
        m.font = found;
        m.synthetic = styled.synthetic;
      }
      continue;
    }
    if (m.whitespace) {
      // A space no font has still separates words.
      shapeText[static_cast<std::size_t>(i)] = U' ';
      continue;
    }
    // Emoji and other pictures no font has come from the sprite assets.
    TextSpriteMatch match;
    // Asked after the fonts have failed, so a font that has the character wins over a sprite. The
    // label's asset comes before the default one.
    if (settings.spriteAsset) match = settings.spriteAsset->SearchByUnicode(c);
    if (!match && defaultSprites) match = defaultSprites->SearchByUnicode(c);
    if (match) {
      SetSpriteMetrics(m, *match.asset, match.characterIndex, m.size);
      continue;
    }
    // m.font is still the styled face, so the character is shaped with it and takes up room like
    // any other.
    WarnMissingCharacter(base, c);
  }

  // Directions: strong letters decide; neutrals between two right-to-left
  // letters of a paragraph go with them, the rest left to right.
  {
    // Strong directions are worked out beforehand, because a neutral item has to look ahead to the
    // next letter.
    std::vector<int> strong(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
      if (elements[static_cast<std::size_t>(i)].kind == TextElementKind::Character) {
        strong[static_cast<std::size_t>(i)] = StrongDirection(elements[static_cast<std::size_t>(i)].character);
      }
    }
    // A paragraph starts out left to right, so punctuation before its first letter stays left to
    // right.
    int previous = 1;
    for (int i = 0; i < n; ++i) {
      Measured& m = ms.items[static_cast<std::size_t>(i)];
      if (m.lineBreak) {
        previous = 1;
        continue;
      }
      const int s = strong[static_cast<std::size_t>(i)];
      if (s != 0) {
        m.rtl = s < 0;
        previous = s;
        continue;
      }
      if (previous > 0) continue;
      // Looks for the next strong letter before the paragraph ends. A space between two Hebrew
      // words joins their run; between a Hebrew and a Latin word, or at the paragraph's end, it
      // stays left to right.
      int next = 1;
      for (int k = i + 1; k < n; ++k) {
        if (ms.items[static_cast<std::size_t>(k)].lineBreak) break;
        if (strong[static_cast<std::size_t>(k)] != 0) {
          next = strong[static_cast<std::size_t>(k)];
          break;
        }
      }
      m.rtl = next < 0;
    }
  }

  ShapeItems(ms, shapeText, settings);
  return ms;
}

// A quarter of an em stands in when there is no font or its space has no width, so tab stops stay
// a positive distance apart.
float SpaceAdvance(const Measurement& ms, float size) {
  if (!ms.base) return size * 0.25f;
  const std::uint32_t space = ms.base->GetGlyphIndex(U' ');
  const float advance = space ? ms.base->GetGlyphAdvance(space, size) : 0.0f;
  return advance > 0.0f ? advance : size * 0.25f;
}

// ---------------------------------------------------------------------------
// [SECTION] line breaking and line metrics

bool CanBreakAfter(const ParsedText& parsed, const Measurement& ms, int i) {
  // Tells whether a line may end after element i. The answer does not depend on widths, so
  // BreakLines can ask again when it measures a line anew.
  const auto& elements = parsed.elements;
  const int n = static_cast<int>(elements.size());
  const TextElement& e = elements[static_cast<std::size_t>(i)];
  const bool nextNoBreak = i + 1 < n && elements[static_cast<std::size_t>(i + 1)].noBreak;
  // Both neighbours must be inside <nobr>, so a break right before or right after such a stretch
  // is still possible.
  if (e.noBreak && nextNoBreak) return false;
  if (e.kind != TextElementKind::Character) return false;
  const char32_t c = e.character;
  // Whitespace allows a break unless it is of the non-breaking kind.
  if (ms.items[static_cast<std::size_t>(i)].whitespace) return !TextUnicode::IsNonBreaking(c);
  if (TextUnicode::IsBreakAfter(c) || TextUnicode::IsIdeographic(c)) return true;
  if (i + 1 < n) {
    const TextElement& next = elements[static_cast<std::size_t>(i + 1)];
    // Text without spaces can also break in front of an ideograph, as where Latin letters run into
    // Chinese ones.
    if (next.kind == TextElementKind::Character && TextUnicode::IsIdeographic(next.character) &&
        !TextUnicode::IsWhitespace(c)) {
      return true;
    }
  }
  return false;
}

// The distance to the next tab stop. With spaces 5 wide, stops are 20 apart: from x 10 the tab
// takes 10, and from x 20 it takes a full 20.
float TabAdvance(const Measurement& ms, const Measured& m, float x) {
  const float stop = SpaceAdvance(ms, m.size) * kTabStopInSpaces;
  if (stop <= 0.0f) return 0.0f;
  // The small addition counts a pen a hair short of a stop as being on it, so rounding does not
  // produce a sliver of a tab.
  return (std::floor(x / stop + kEpsilon) + 1.0f) * stop - x;
}

// Breaks greedily, going back to the last allowed place when an element does not fit. It also
// writes the advances of tabs into ms, since these depend on where the line starts, so it must run
// before MeasureLines.
std::vector<LineSpan> BreakLines(const ParsedText& parsed, Measurement& ms, bool wrap, float width) {
  std::vector<LineSpan> lines;
  auto& items = ms.items;
  const int n = static_cast<int>(items.size());
  int lineStart = 0;
  float x = 0.0f;
  int lastBreak = -1;
  const auto advanceAt = [&](int i, float penX) {
    Measured& m = items[static_cast<std::size_t>(i)];
    if (m.tab) m.advance = TabAdvance(ms, m, penX);
    return m.advance;
  };
  // Elements carried over to a new line are measured again from x 0: a tab among them changes its
  // width, and the last break position has to be found afresh.
  const auto restart = [&](int from, int to) {
    x = 0.0f;
    lastBreak = -1;
    for (int k = from; k < to; ++k) {
      x += advanceAt(k, x);
      if (CanBreakAfter(parsed, ms, k)) lastBreak = k;
    }
  };
  for (int i = 0; i < n; ++i) {
    Measured& m = items[static_cast<std::size_t>(i)];
    if (m.lineBreak) {
      LineSpan line;
      line.first = lineStart;
      line.last = i;
      line.endsParagraph = true;
      lines.push_back(line);
      lineStart = i + 1;
      x = 0.0f;
      lastBreak = -1;
      continue;
    }
    float adv = advanceAt(i, x);
    // Whitespace does not wrap but hangs past the edge, and the first element of a line stays
    // however wide it is, so each pass makes progress. It loops because the carried part plus this
    // element may still be too wide.
    while (wrap && !m.whitespace && i > lineStart && x + adv > width + kEpsilon) {
      LineSpan line;
      line.first = lineStart;
      // With "aaa bbb" at 20 units each and a width of 100, the second b would end at 120. The
      // line becomes elements 0 to 3, and the first b moves down with x at 20.
      if (lastBreak >= lineStart) {
        line.last = lastBreak;
        lines.push_back(line);
        lineStart = lastBreak + 1;
        restart(lineStart, i);
      } else {
        // No place to break on this line, so it ends just before element i, in the middle of the
        // word.
        line.last = i - 1;
        line.brokeWord = true;
        lines.push_back(line);
        lineStart = i;
        x = 0.0f;
        lastBreak = -1;
      }
      adv = advanceAt(i, x);
    }
    x += adv;
    if (CanBreakAfter(parsed, ms, i)) lastBreak = i;
  }
  // Closes the last line, or adds an empty one after a final line break so that a caret or a
  // measurement sees it. Empty text gives no lines at all.
  if (n > 0 && (lineStart < n || items.back().lineBreak)) {
    LineSpan line;
    line.first = lineStart;
    line.last = n - 1;
    line.endsParagraph = true;
    lines.push_back(line);
  }
  return lines;
}

// Widths, vertical metrics and baselines (first line's top at 0).
void MeasureLines(Measurement& ms, std::vector<LineSpan>& lines, const TextGenerationSettings& settings) {
  // Both spacings follow the label's size and not the sizes of tagged runs, so they are even down
  // the text.
  const float spacing = settings.lineSpacing * 0.01f * ms.baseSize;
  const float paragraph = settings.paragraphSpacing * 0.01f * ms.baseSize;
  for (std::size_t li = 0; li < lines.size(); ++li) {
    LineSpan& line = lines[li];
    float ascent = 0.0f;
    float descent = 0.0f;
    float gap = 0.0f;
    bool any = false;
    float x = 0.0f;
    float width = 0.0f;
    for (int i = line.first; i <= line.last; ++i) {
      // The first counted item sets the values and the rest extend them; starting from 0 would
      // distort lines whose metrics lie on one side of zero.
      const Measured& m = ms.items[static_cast<std::size_t>(i)];
      if (m.zeroWidth) continue;
      ascent = any ? std::max(ascent, m.ascent) : m.ascent;
      descent = any ? std::min(descent, m.descent) : m.descent;
      gap = any ? std::max(gap, m.gap) : m.gap;
      any = true;
      x += m.advance;
      // Takes the pen position after the last visible item, so trailing spaces do not count: "ab "
      // at 10 units each is 20 wide.
      if (!m.whitespace) width = x;
    }
    if (!any) {
      // An empty line (the one after a final line break): the size of what came before.
      const Font* base = ms.base;
      float size = ms.baseSize;
      // The element before an empty line is normally the line break that opened it, so a break
      // inside a size tag gives the next line that size.
      if (line.first > 0 && line.first - 1 < static_cast<int>(ms.items.size())) {
        size = ms.items[static_cast<std::size_t>(line.first - 1)].size;
      }
      if (base) {
        ascent = base->metrics().ascender * size;
        descent = base->metrics().descender * size;
        gap = base->metrics().lineGap * size;
      }
    }
    line.ascent = ascent;
    line.descent = descent;
    line.gap = gap;
    line.width = width;
    if (li == 0) {
      line.baseline = -ascent;
    } else {
      const LineSpan& prev = lines[li - 1];
      // With an ascent of 30, a descent of -10, a gap of 4 and no extra spacing, the first
      // baseline is -30 and the second -30 - 10 - 4 - 30 = -74, which is 44 below.
      line.baseline = prev.baseline + prev.descent - prev.gap - spacing - (prev.endsParagraph ? paragraph : 0.0f) - ascent;
    }
  }
}

// From the top of the first line to the bottom of lastLine, without that line's gap. For the two
// lines above, with baselines -30 and -74, that is 84.
float LinesHeight(const std::vector<LineSpan>& lines, int lastLine) {
  if (lines.empty() || lastLine < 0) return 0.0f;
  const LineSpan& last = lines[static_cast<std::size_t>(lastLine)];
  return -(last.baseline + last.descent);
}

// ---------------------------------------------------------------------------
// [SECTION] overflow: ellipsis and truncation

// Replaces item k by an ellipsis of its font and size.
void MakeEllipsis(Measurement& ms, int k) {
  Measured& m = ms.items[static_cast<std::size_t>(k)];
  // A sprite has no use for its font here, so an ellipsis in its place is drawn with the base
  // font.
  const Font* font = m.font && !m.spriteAsset ? m.font : ms.base;
  if (!font) return;
  if (!font->HasGlyph(TextUnicode::kEllipsis)) {
    if (const Font* other = font->FindFontForCharacter(TextUnicode::kEllipsis, &FontRegistry::globalFallbacks())) {
      font = other;
    }
  }
  std::vector<ShapedGlyph> shaped;
  const std::u32string text(1, TextUnicode::kEllipsis);
  // Shaped on its own and left to right, so it does not combine with the letters next to it.
  font->Shape(text, 0, 1, m.size, false, shaped);
  m.character = TextUnicode::kEllipsis;
  m.font = font;
  // Everything that made the item a sprite, space, tab or line break is cleared, or the drawing
  // passes would skip it or draw the old content.
  m.spriteAsset = nullptr;
  m.spriteIndex = -1;
  m.whitespace = m.tab = m.zeroWidth = m.lineBreak = false;
  m.rtl = false;
  m.hidden = false;
  // The new glyphs go at the end of the list; the item's old ones stay there without an owner and
  // are not drawn.
  m.glyphStart = static_cast<int>(ms.glyphs.size());
  float pen = 0.0f;
  for (const ShapedGlyph& g : shaped) {
    ms.glyphs.push_back(PlacedGlyph{font, g.glyphIndex, m.synthetic, pen + g.xOffset, g.yOffset});
    pen += g.xAdvance;
  }
  m.glyphCount = static_cast<int>(shaped.size());
  // The line's width is out of date after this; ApplyOverflow measures the lines again once the
  // cutting is done.
  m.advance = pen;
}

// Has to choose the font the same way as MakeEllipsis, or the place found by CutLineWithEllipsis
// would not suit the ellipsis put there.
float EllipsisAdvance(const Measurement& ms, const Measured& at) {
  const Font* font = at.font && !at.spriteAsset ? at.font : ms.base;
  if (!font) return 0.0f;
  if (!font->HasGlyph(TextUnicode::kEllipsis)) {
    if (const Font* other = font->FindFontForCharacter(TextUnicode::kEllipsis, &FontRegistry::globalFallbacks())) font = other;
  }
  std::vector<ShapedGlyph> shaped;
  font->Shape(std::u32string(1, TextUnicode::kEllipsis), 0, 1, at.size, false, shaped);
  float advance = 0.0f;
  for (const auto& g : shaped) advance += g.xAdvance;
  return advance;
}

// Ends the line with an ellipsis that fits the width; what follows on it is hidden.
void CutLineWithEllipsis(Measurement& ms, LineSpan& line, float width) {
  // An empty line has no element that could turn into the ellipsis.
  if (line.first > line.last) return;
  int cut = -1;
  float x = 0.0f;
  for (int k = line.first; k <= line.last; ++k) {
    const Measured& m = ms.items[static_cast<std::size_t>(k)];
    if (m.lineBreak) break;
    // Remembers the last element whose place the ellipsis can take. With characters of 20, an
    // ellipsis of 30 and a width of 100, it fits at x 60 (90) but not at 80 (110), so three
    // characters remain.
    if (x + EllipsisAdvance(ms, m) <= width + kEpsilon) cut = k;
    x += m.advance;
  }
  // Even an ellipsis alone too wide goes first on the line; on a line of
  // only a line break it takes the break's place.
  if (cut < 0) cut = line.first;
  MakeEllipsis(ms, cut);
  for (int k = cut + 1; k <= line.last; ++k) {
    Measured& m = ms.items[static_cast<std::size_t>(k)];
    if (!m.lineBreak) m.hidden = true;
  }
}

void HideFrom(Measurement& ms, int first) {
  for (int k = std::max(0, first); k < static_cast<int>(ms.items.size()); ++k) ms.items[static_cast<std::size_t>(k)].hidden = true;
}

// visibleLines counts from the top; lines beyond it stay in the list but are not drawn.
struct OverflowResult {
  int visibleLines = 0;
  bool truncated = false;
};

OverflowResult ApplyOverflow(Measurement& ms, std::vector<LineSpan>& lines, const TextGenerationSettings& settings,
                             float width, float height) {
  OverflowResult result;
  // In Overflow mode everything counts as visible, whatever the box's height.
  result.visibleLines = static_cast<int>(lines.size());
  if (settings.overflowMode == TextOverflowMode::Overflow || lines.empty()) return result;
  // The last line whose bottom is still inside the box; -1 when not even the first one fits.
  int fit = -1;
  for (int li = 0; li < static_cast<int>(lines.size()); ++li) {
    if (LinesHeight(lines, li) <= height + kEpsilon) fit = li;
  }
  const int lastLine = static_cast<int>(lines.size()) - 1;
  if (settings.overflowMode == TextOverflowMode::Ellipsis) {
    // With an ellipsis the first line is kept even in a box too low for it, so the reader sees
    // that there is text.
    const int keep = std::max(fit, 0);
    for (int li = 0; li <= keep; ++li) {
      LineSpan& line = lines[static_cast<std::size_t>(li)];
      // The last line kept ends in an ellipsis even if it fits the width itself, because text
      // below it is missing. The lines above are cut just for being too wide.
      const bool cutBelow = li == keep && keep < lastLine;
      if (cutBelow || line.width > width + kEpsilon) {
        CutLineWithEllipsis(ms, line, width);
        result.truncated = true;
      }
    }
    if (keep < lastLine) {
      const int lastItem = lines[static_cast<std::size_t>(keep)].last;
      HideFrom(ms, lastItem + 1);
      result.truncated = true;
    }
    result.visibleLines = keep + 1;
  } else {
    // Truncate: whole lines below, characters past the width of unwrapped lines.
    const int keep = fit;
    for (int li = 0; li <= keep; ++li) {
      const LineSpan& line = lines[static_cast<std::size_t>(li)];
      if (line.width <= width + kEpsilon) continue;
      float x = 0.0f;
      for (int k = line.first; k <= line.last; ++k) {
        Measured& m = ms.items[static_cast<std::size_t>(k)];
        x += m.advance;
        // Judged by the right edge, so a character that is partly outside is hidden. Whitespace
        // draws nothing and is left alone.
        if (!m.whitespace && x > width + kEpsilon) {
          m.hidden = true;
          result.truncated = true;
        }
      }
    }
    if (keep < lastLine) {
      // Unlike with an ellipsis, no line may be left here: when keep is -1, hiding starts at the
      // first element.
      HideFrom(ms, keep < 0 ? 0 : lines[static_cast<std::size_t>(keep)].last + 1);
      result.truncated = true;
    }
    result.visibleLines = std::max(keep + 1, 0);
  }
  // An ellipsis changes its item's advance, so widths and baselines are worked out again before
  // the lines are placed.
  if (result.truncated) MeasureLines(ms, lines, settings);
  return result;
}

// ---------------------------------------------------------------------------
// [SECTION] placing, text info and mesh

struct Area {
  // The rectangle less its margins; y grows upwards, so top is the larger value.
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
  float width() const { return right - left; }
  float height() const { return top - bottom; }
};

Area LayoutArea(const TextGenerationSettings& s) {
  Area a;
  a.left = s.rect.xMin() + s.margins.x;
  a.right = s.rect.xMax() - s.margins.z;
  a.top = s.rect.yMax() - s.margins.y;
  a.bottom = s.rect.yMin() + s.margins.w;
  // Margins larger than the rectangle leave an area of zero size and not a negative one: 150 on
  // both sides of a width of 200 puts left and right both at 150.
  if (a.right < a.left) a.right = a.left;
  if (a.top < a.bottom) a.top = a.bottom;
  return a;
}

// Elements of the line in the order they are drawn, left to right.
std::vector<int> VisualOrder(const Measurement& ms, const LineSpan& line) {
  // Starts in reading order and turns each right-to-left stretch around where it stands. With
  // elements 2 to 4 right to left, 0 1 2 3 4 5 becomes 0 1 4 3 2 5.
  std::vector<int> order;
  for (int i = line.first; i <= line.last; ++i) order.push_back(i);
  std::size_t k = 0;
  while (k < order.size()) {
    if (!ms.items[static_cast<std::size_t>(order[k])].rtl) {
      ++k;
      continue;
    }
    std::size_t end = k;
    while (end < order.size() && ms.items[static_cast<std::size_t>(order[end])].rtl) ++end;
    std::reverse(order.begin() + static_cast<std::ptrdiff_t>(k), order.begin() + static_cast<std::ptrdiff_t>(end));
    k = end;
  }
  return order;
}

// Finds offsetY, the y of the first line's top, and gives each item its x and line number. Emit
// relies on both, so this must run after the last change to advances and widths.
void AlignLines(Measurement& ms, std::vector<LineSpan>& lines, int visibleLines, const TextGenerationSettings& settings,
                const Area& area, float& offsetY) {
  // Lines cut off at the bottom do not count, so what is left is what gets centred or set at the
  // bottom.
  const float height = LinesHeight(lines, visibleLines - 1);
  const float firstAscent = lines.empty() ? 0.0f : lines.front().ascent;
  switch (settings.verticalAlignment) {
    case VerticalAlignment::Top: offsetY = area.top; break;
    // In an area from 0 to 50 a block 30 high starts at 25 + 15 = 40 and so ends at 10.
    case VerticalAlignment::Middle: offsetY = (area.top + area.bottom) * 0.5f + height * 0.5f; break;
    case VerticalAlignment::Bottom: offsetY = area.bottom + height; break;
    // The first baseline lies one ascent below the offset, so adding the ascent puts it on the
    // centre.
    case VerticalAlignment::Baseline: offsetY = (area.top + area.bottom) * 0.5f + firstAscent; break;
  }
  for (LineSpan& line : lines) {
    float x = area.left;
    const float slack = area.width() - line.width;
    const HorizontalAlignment h = settings.horizontalAlignment;
    if (h == HorizontalAlignment::Center) x = area.left + slack * 0.5f;
    if (h == HorizontalAlignment::Right) x = area.right - line.width;
    line.x = x;
    line.justifyPerSpace = line.justifyPerGap = 0.0f;
    const bool stretch = (h == HorizontalAlignment::Justified && !line.endsParagraph) || h == HorizontalAlignment::Flush;
    // Lines are stretched and not squeezed, and an unbounded width gives no finite room to share
    // out.
    if (stretch && slack > 0.0f && std::isfinite(slack)) {
      int spaces = 0;
      int gaps = 0;
      // Spaces after the last visible element get no share, so that element ends at the right
      // edge.
      int lastInk = -1;
      for (int i = line.first; i <= line.last; ++i) {
        if (!ms.items[static_cast<std::size_t>(i)].whitespace) lastInk = i;
      }
      for (int i = line.first; i < lastInk; ++i) {
        const Measured& m = ms.items[static_cast<std::size_t>(i)];
        if (m.whitespace && !m.lineBreak) ++spaces;
        if (!m.zeroWidth) ++gaps;
      }
      if (spaces > 0) {
        // 30 units of slack over 3 spaces widen each by 10.
        line.justifyPerSpace = slack / static_cast<float>(spaces);
      } else if (h == HorizontalAlignment::Flush && gaps > 0) {
        // A flush line without spaces, such as a single word, is spread between its elements
        // instead.
        line.justifyPerGap = slack / static_cast<float>(gaps);
      }
    }
  }
  // Pen positions, line by line in visual order.
  for (int li = 0; li < static_cast<int>(lines.size()); ++li) {
    LineSpan& line = lines[static_cast<std::size_t>(li)];
    int lastInk = -1;
    for (int i = line.first; i <= line.last; ++i) {
      if (!ms.items[static_cast<std::size_t>(i)].whitespace) lastInk = i;
    }
    float x = line.x;
    for (int i : VisualOrder(ms, line)) {
      Measured& m = ms.items[static_cast<std::size_t>(i)];
      m.x = x;
      m.line = li;
      x += m.advance;
      if (i < lastInk) {
        // These conditions must match the counting above, or the shares handed out would not add
        // up to the slack.
        if (m.whitespace && !m.lineBreak) x += line.justifyPerSpace;
        if (!m.zeroWidth) x += line.justifyPerGap;
      }
    }
    // A stretched line now fills the area, and its bounds and line info should say so.
    if (line.justifyPerSpace > 0.0f || line.justifyPerGap > 0.0f) line.width = area.width();
  }
}

// Collects quads in one batch per texture. Quads keep the order they were added in, so within a
// batch the earlier ones lie under the later ones.
class MeshBuilder {
public:
  explicit MeshBuilder(TextInfo& info) : m_Info(info) {}

  void Quad(const std::shared_ptr<Texture2D>& texture, float x0, float y0, float x1, float y1, const Vector4& uv,
            Color32 color, float shear = 0.0f) {
    if (!texture) return;
    TextQuadBatch& batch = Batch(texture);
    const float top = shear * (y1 - y0);
    // The corners go bottom left, top left, top right, bottom right, with the texture coordinates
    // in the same order.
    batch.vertices.push_back(TextVertex{Vector3(x0, y0, 0.0f), color, Vector2(uv.x, uv.y)});
    batch.vertices.push_back(TextVertex{Vector3(x0 + top, y1, 0.0f), color, Vector2(uv.x, uv.w)});
    batch.vertices.push_back(TextVertex{Vector3(x1 + top, y1, 0.0f), color, Vector2(uv.z, uv.w)});
    batch.vertices.push_back(TextVertex{Vector3(x1, y0, 0.0f), color, Vector2(uv.z, uv.y)});
  }

private:
  TextQuadBatch& Batch(const std::shared_ptr<Texture2D>& texture) {
    auto it = m_Index.find(texture.get());
    // The index holds positions and not pointers, because adding a batch can move the others in
    // memory. For the same reason the returned reference is good only until the next new batch.
    if (it != m_Index.end()) return m_Info.meshes[it->second];
    m_Index.emplace(texture.get(), m_Info.meshes.size());
    m_Info.meshes.push_back(TextQuadBatch{texture, {}});
    return m_Info.meshes.back();
  }

  TextInfo& m_Info;
  std::unordered_map<const Texture2D*, std::size_t> m_Index;
};

// The pixel size to rasterise at: 18.4 at 2 pixels per unit is 36.8, so 37. At least 1, since
// glyphQuads divides by it; a scale factor of zero or less counts as 1.
int RasterSize(float size, float pixelsPerUnit) {
  const float px = size * (pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f);
  return std::clamp(static_cast<int>(std::lround(px)), 1, Font::kMaxRasterSize);
}

// The label's alpha fades tagged text as well, so one value can fade the whole label. With a label
// alpha of 128 and <alpha=#80>, the result is 128 * 128 / 255, rounded to 64.
Color32 ElementColor(const TextElement& e, const TextGenerationSettings& s) {
  const Color32 label = ToColor32(s.color);
  Color32 c = e.hasColor ? e.color : label;
  // The label's alpha is multiplied in at the end, so it starts out opaque here and does not count
  // twice.
  if (!e.hasColor) c.a = 255;
  if (e.alpha >= 0) c.a = static_cast<std::uint8_t>(e.alpha);
  if (!e.hasColor) c.a = static_cast<std::uint8_t>(std::lround(c.a * (label.a / 255.0f)));
  else c.a = static_cast<std::uint8_t>(std::lround(c.a * std::clamp(s.color.a, 0.0f, 1.0f)));
  return c;
}

// A highlight, underline or strikethrough being gathered along a line; it becomes one quad when it
// ends, however many characters it covers.
struct Decoration {
  float x0 = 0.0f;
  float x1 = 0.0f;
  float size = 0.0f;
  Color32 color;
  bool open = false;
};

// Fills text info and, when asked, the mesh.
void Emit(const ParsedText& parsed, Measurement& ms, std::vector<LineSpan>& lines, int visibleLines,
          const TextGenerationSettings& settings, float offsetY, TextInfo& info) {
  // The passes add quads from back to front: highlights, outlines, glyphs and sprites, then
  // underlines and strikethroughs. The info for lines, words and links reads the characters filled
  // in before it.
  const auto& elements = parsed.elements;
  const int n = static_cast<int>(elements.size());
  info.characters.assign(static_cast<std::size_t>(n), TextCharacterInfo{});
  info.lines.clear();
  info.words.clear();
  info.links.clear();
  info.meshes.clear();
  info.spriteCount = 0;
  info.visibleCharacterCount = 0;

  // The atlases this text used, each listed once, so that Apply can run a single time per atlas at
  // the very end.
  std::set<FontAtlas*> atlases;
  MeshBuilder mesh(info);
  bool haveRendered = false;
  Rect rendered;
  // Widens the rendered bounds; the first box sets them, so the origin is not drawn in by mistake.
  const auto grow = [&](float x0, float y0, float x1, float y1) {
    const Rect r = Rect::MinMaxRect(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
    if (!haveRendered) {
      rendered = r;
      haveRendered = true;
    } else {
      rendered = Rect::MinMaxRect(std::min(rendered.xMin(), r.xMin()), std::min(rendered.yMin(), r.yMin()),
                                  std::max(rendered.xMax(), r.xMax()), std::max(rendered.yMax(), r.yMax()));
    }
  };
  const auto atlasFor = [&](const Font* font, float size) -> FontAtlas& {
    FontAtlas& atlas = font->GetAtlas(RasterSize(size, settings.pixelsPerUnit));
    atlases.insert(&atlas);
    return atlas;
  };

  // Highlights go under everything else of their texture, so they come first.
  if (settings.buildMesh && ms.base) {
    for (int li = 0; li < visibleLines && li < static_cast<int>(lines.size()); ++li) {
      const LineSpan& line = lines[static_cast<std::size_t>(li)];
      Decoration mark;
      const auto flush = [&] {
        if (!mark.open) return;
        FontAtlas& atlas = atlasFor(ms.base, mark.size);
        mesh.Quad(atlas.texture(), mark.x0, offsetY + line.baseline + line.descent, mark.x1,
                  offsetY + line.baseline + line.ascent, atlas.solidUV(), mark.color);
        mark.open = false;
      };
      for (int i : VisualOrder(ms, line)) {
        const Measured& m = ms.items[static_cast<std::size_t>(i)];
        const TextElement& e = elements[static_cast<std::size_t>(i)];
        const bool marked = HasStyle(e.style, FontStyles::Highlight) && !m.hidden && !m.lineBreak;
        // A gap or a new colour ends the quad so far; for a new colour the element then starts the
        // next one.
        if (!marked || (mark.open && mark.color != e.markColor)) flush();
        if (!marked) continue;
        if (!mark.open) {
          mark = Decoration{m.x, m.x + m.advance, m.size, e.markColor, true};
        } else {
          // Elements come in visual order, from left to right, so the right edge just moves on.
          mark.x1 = m.x + m.advance;
          mark.size = std::max(mark.size, m.size);
        }
      }
      flush();
    }
  }

  // Each drawn glyph quad of a character, where the characters' pass puts it.
  const auto glyphQuads = [&](const Measured& m, float baseline, const auto& quad) {
    const int px = RasterSize(m.size, settings.pixelsPerUnit);
    // Brings atlas pixels back to layout units, so the raster size changes sharpness and not size:
    // 18 units at 36 pixels give a scale of 0.5.
    const float scale = m.size / static_cast<float>(px);
    for (int g = m.glyphStart; g < m.glyphStart + m.glyphCount; ++g) {
      const PlacedGlyph& pg = ms.glyphs[static_cast<std::size_t>(g)];
      FontAtlas& atlas = atlasFor(pg.font, m.size);
      const AtlasGlyph* ag = atlas.GetGlyph(pg.index, pg.synthetic);
      // Glyphs without pixels make no quad, so a character made up of nothing else does not become
      // visible.
      if (!ag || ag->empty) continue;
      const float x0 = m.x + pg.x + static_cast<float>(ag->left) * scale;
      // The atlas gives a glyph's top as a height above the baseline, and its height is then taken
      // off downwards.
      const float y1 = baseline + pg.y + static_cast<float>(ag->top) * scale;
      const float x1 = x0 + static_cast<float>(ag->width) * scale;
      const float y0 = y1 - static_cast<float>(ag->height) * scale;
      quad(atlas, *ag, x0, y0, x1, y1);
    }
  };
  const auto baselineOf = [&](const Measured& m) {
    // Items on lines that were cut off fall back to the top of the text, as their own baseline is
    // not in use.
    return m.line < visibleLines && m.line < static_cast<int>(lines.size())
               ? offsetY + lines[static_cast<std::size_t>(m.line)].baseline
               : offsetY;
  };

  // Outlines next, under every glyph of their texture: copies of each
  // outlined glyph in the outline's colour, pushed out round a circle (the
  // glyph's own alpha fades its halo with it).
  if (settings.buildMesh) {
    const Color32 labelOutline = ToColor32(settings.outlineColor);
    for (int i = 0; i < n; ++i) {
      const TextElement& e = elements[static_cast<std::size_t>(i)];
      const Measured& m = ms.items[static_cast<std::size_t>(i)];
      const bool tagged = HasStyle(e.style, FontStyles::Outline);
      // A tag gives an outline by itself; without one the label's outline colour must have some
      // alpha. Sprites are left out.
      if ((!tagged && labelOutline.a == 0) || m.spriteAsset || !m.font) continue;
      if (m.hidden || m.line >= visibleLines || m.whitespace || m.zeroWidth) continue;
      // In hundredths of an em of the element's own size: a width of 8 at size 36 is 2.88 units.
      const float width = std::max(0.0f, settings.outlineWidth) * 0.01f * m.size;
      if (width <= 0.0f) continue;
      Color32 colour = tagged ? e.outlineColor : labelOutline;
      colour.a = static_cast<std::uint8_t>(std::lround(colour.a * (ElementColor(e, settings).a / 255.0f)));
      // Enough steps that the halo's edge shows no corners at a few pixels' width.
      constexpr int kSteps = 16;
      // Each glyph gets 16 copies, 22.5 degrees apart, at the distance width. They are all in the
      // mesh before the first real glyph, so no halo covers a neighbouring letter in the same
      // texture.
      glyphQuads(m, baselineOf(m), [&](FontAtlas& atlas, const AtlasGlyph& ag, float x0, float y0, float x1, float y1) {
        for (int k = 0; k < kSteps; ++k) {
          const float angle = 6.2831853f * static_cast<float>(k) / kSteps;
          const float dx = width * std::cos(angle), dy = width * std::sin(angle);
          mesh.Quad(atlas.texture(), x0 + dx, y0 + dy, x1 + dx, y1 + dy, atlas.GetUV(ag), colour);
        }
      });
    }
  }

  for (int i = 0; i < n; ++i) {
    const TextElement& e = elements[static_cast<std::size_t>(i)];
    Measured& m = ms.items[static_cast<std::size_t>(i)];
    TextCharacterInfo& c = info.characters[static_cast<std::size_t>(i)];
    // From the measured item and not the parsed element, so an ellipsis shows up as the character
    // it is. The source position still points at what it replaced.
    c.character = m.character;
    c.index = e.sourceIndex;
    c.stringLength = e.sourceLength;
    c.elementType = m.spriteAsset ? TextElementType::Sprite : TextElementType::Character;
    c.isLineBreak = m.lineBreak;
    // Characters on lines that were cut off are given the last line shown, so the number can be
    // used to look up a line.
    c.lineNumber = std::min(m.line, std::max(visibleLines, 1) - 1);
    c.pointSize = m.size;
    c.style = e.style;
    c.color = ElementColor(e, settings);
    c.font = m.spriteAsset ? nullptr : m.font;
    c.spriteAsset = m.spriteAsset;
    c.spriteIndex = m.spriteIndex;
    c.linkIndex = e.linkIndex;
    const bool lineShown = m.line < visibleLines;
    const float baseline = baselineOf(m);
    c.origin = m.x;
    c.xAdvance = m.x + m.advance;
    c.baseLine = baseline;
    c.ascender = baseline + m.ascent;
    c.descender = baseline + m.descent;
    // The corners start as the box of advance, ascent and descent, which serves carets and spaces;
    // characters that draw something get their tight box further down.
    c.bottomLeft = Vector3(c.origin, c.descender, 0.0f);
    c.topLeft = Vector3(c.origin, c.ascender, 0.0f);
    c.topRight = Vector3(c.xAdvance, c.ascender, 0.0f);
    c.bottomRight = Vector3(c.xAdvance, c.descender, 0.0f);
    if (m.spriteAsset) ++info.spriteCount;
    // The item keeps its position and box, but isVisible stays false and it adds nothing to the
    // mesh or the rendered bounds.
    if (m.hidden || !lineShown || m.whitespace || m.zeroWidth) continue;

    bool drew = false;
    float qx0 = 0.0f, qy0 = 0.0f, qx1 = 0.0f, qy1 = 0.0f;
    const auto extend = [&](float x0, float y0, float x1, float y1) {
      if (!drew) {
        qx0 = x0; qy0 = y0; qx1 = x1; qy1 = y1;
      } else {
        qx0 = std::min(qx0, x0); qy0 = std::min(qy0, y0); qx1 = std::max(qx1, x1); qy1 = std::max(qy1, y1);
      }
      drew = true;
    };
    if (m.spriteAsset) {
      const float x0 = m.x + m.spriteLeft;
      const float y1 = baseline + m.spriteTop;
      const float x1 = x0 + m.spriteWidth;
      const float y0 = y1 - m.spriteHeight;
      // Done before the mesh is considered, so a sprite counts as visible in a layout without a
      // mesh too.
      extend(x0, y0, x1, y1);
      if (settings.buildMesh) {
        auto texture = m.spriteAsset->GetTextureOfCharacter(m.spriteIndex);
        const TextSpriteGlyph* glyph = m.spriteAsset->GetGlyphOfCharacter(m.spriteIndex);
        // An empty texture would make the divisions below divide by zero.
        if (texture && glyph && texture->width() > 0 && texture->height() > 0) {
          const float tw = static_cast<float>(texture->width());
          const float th = static_cast<float>(texture->height());
          // The glyph's pixel rectangle as a share of the texture, left, bottom, right, top.
          const Vector4 uv(glyph->rect.xMin() / tw, glyph->rect.yMin() / th, glyph->rect.xMax() / tw, glyph->rect.yMax() / th);
          Color32 color = m.spriteTinted ? c.color : Color32(255, 255, 255, c.color.a);
          // An untinted sprite stays white and follows the label's alpha alone; an <alpha> tag
          // changes it only when it is tinted.
          if (!m.spriteTinted) color.a = static_cast<std::uint8_t>(std::lround(255.0f * std::clamp(settings.color.a, 0.0f, 1.0f)));
          mesh.Quad(texture, x0, y0, x1, y1, uv, color);
        }
      }
    } else if (m.font) {
      // Also runs without a mesh, because visibility and tight boxes come from the glyphs' real
      // extents in the atlas.
      glyphQuads(m, baseline, [&](FontAtlas& atlas, const AtlasGlyph& ag, float x0, float y0, float x1, float y1) {
        extend(x0, y0, x1, y1);
        if (settings.buildMesh) mesh.Quad(atlas.texture(), x0, y0, x1, y1, atlas.GetUV(ag), c.color);
      });
    }
    if (drew) {
      c.isVisible = true;
      ++info.visibleCharacterCount;
      // Replaces the advance box with the extent actually drawn, which can be smaller or reach
      // outside it, as slanted letters do.
      c.bottomLeft = Vector3(qx0, qy0, 0.0f);
      c.topLeft = Vector3(qx0, qy1, 0.0f);
      c.topRight = Vector3(qx1, qy1, 0.0f);
      c.bottomRight = Vector3(qx1, qy0, 0.0f);
      grow(qx0, qy0, qx1, qy1);
    }
  }

  // Underlines and strikethroughs, per line over runs of one colour.
  if (settings.buildMesh && ms.base) {
    // Taken from the base font for all runs, so a line under text from several fonts stays at one
    // height.
    const FontMetrics& fm = ms.base->metrics();
    for (int li = 0; li < visibleLines && li < static_cast<int>(lines.size()); ++li) {
      const LineSpan& line = lines[static_cast<std::size_t>(li)];
      const float baseline = offsetY + line.baseline;
      for (const FontStyles flag : {FontStyles::Underline, FontStyles::Strikethrough}) {
        Decoration run;
        const auto flush = [&] {
          if (!run.open) return;
          const bool under = flag == FontStyles::Underline;
          // Placed by the largest size in the run, so one straight line serves characters of mixed
          // sizes.
          const float centre = baseline + (under ? fm.underlineOffset : fm.strikethroughOffset) * run.size;
          // At least half a unit thick, so it does not vanish in small text. A thickness of 0.05
          // at size 36 is 1.8, so 0.9 to either side of the centre.
          const float half = std::max(0.5f, (under ? fm.underlineThickness : fm.strikethroughThickness) * run.size) * 0.5f;
          FontAtlas& atlas = atlasFor(ms.base, run.size);
          mesh.Quad(atlas.texture(), run.x0, centre - half, run.x1, centre + half, atlas.solidUV(), run.color);
          // Glyphs, sprites and these lines widen the rendered bounds; highlights and outlines do
          // not.
          grow(run.x0, centre - half, run.x1, centre + half);
          run.open = false;
        };
        // Spaces at the end of the line are not underlined, while those between words are.
        int lastInk = -1;
        for (int i = line.first; i <= line.last; ++i) {
          const Measured& m = ms.items[static_cast<std::size_t>(i)];
          if (!m.whitespace && !m.hidden) lastInk = i;
        }
        for (int i : VisualOrder(ms, line)) {
          const Measured& m = ms.items[static_cast<std::size_t>(i)];
          const TextElement& e = elements[static_cast<std::size_t>(i)];
          const Color32 color = info.characters[static_cast<std::size_t>(i)].color;
          const bool on = HasStyle(e.style, flag) && !m.hidden && !m.lineBreak && i <= lastInk;
          // The colour compared is the final one with alpha, so a run also ends where <alpha>
          // changes.
          if (!on || (run.open && run.color != color)) flush();
          if (!on) continue;
          if (!run.open) {
            run = Decoration{m.x, m.x + m.advance, m.size, color, true};
          } else {
            run.x0 = std::min(run.x0, m.x);
            run.x1 = std::max(run.x1, m.x + m.advance);
            run.size = std::max(run.size, m.size);
          }
        }
        flush();
      }
    }
  }

  // Lines.
  for (int li = 0; li < static_cast<int>(lines.size()) && li < std::max(visibleLines, 1); ++li) {
    const LineSpan& span = lines[static_cast<std::size_t>(li)];
    TextLineInfo line;
    line.firstCharacterIndex = span.first;
    line.lastCharacterIndex = span.last;
    line.characterCount = span.last - span.first + 1;
    line.baseline = offsetY + span.baseline;
    line.ascender = line.baseline + span.ascent;
    line.descender = line.baseline + span.descent;
    // The line's own height with its gap; the settings' line and paragraph spacing are not part of
    // it.
    line.lineHeight = span.ascent - span.descent + span.gap;
    line.width = span.width;
    line.x = span.x;
    line.alignment = settings.horizontalAlignment;
    line.endsParagraph = span.endsParagraph;
    // Reads isVisible, so it has to come after the character pass.
    for (int i = span.first; i <= span.last; ++i) {
      if (!info.characters[static_cast<std::size_t>(i)].isVisible) continue;
      ++line.visibleCharacterCount;
      if (line.firstVisibleCharacterIndex < 0) line.firstVisibleCharacterIndex = i;
      line.lastVisibleCharacterIndex = i;
    }
    info.lines.push_back(line);
  }

  // Words: letters, digits and the joiners between them.
  {
    // Works on the parsed elements, so words cut by overflow are still listed, and their indices
    // match the characters. A sprite or line break ends a word.
    int start = -1;
    const auto isWord = [&](int i) {
      const TextElement& e = elements[static_cast<std::size_t>(i)];
      if (e.kind != TextElementKind::Character) return false;
      if (IsWordCharacter(e.character)) return true;
      // A joiner needs a word character on both sides: "don't" is one word, but the closing quote
      // in "dogs' " is not part of one.
      if (!IsWordJoiner(e.character) || i == 0 || i + 1 >= n) return false;
      const TextElement& before = elements[static_cast<std::size_t>(i - 1)];
      const TextElement& after = elements[static_cast<std::size_t>(i + 1)];
      return before.kind == TextElementKind::Character && IsWordCharacter(before.character) &&
             after.kind == TextElementKind::Character && IsWordCharacter(after.character);
    };
    // Goes one past the end, so that a word reaching the last element is closed too.
    for (int i = 0; i <= n; ++i) {
      const bool word = i < n && isWord(i);
      if (word && start < 0) start = i;
      if (!word && start >= 0) {
        info.words.push_back(TextWordInfo{start, i - 1, i - start});
        // A word broken over two lines counts for the line it starts on.
        const int lineOfWord = info.characters[static_cast<std::size_t>(start)].lineNumber;
        if (lineOfWord >= 0 && lineOfWord < static_cast<int>(info.lines.size())) ++info.lines[static_cast<std::size_t>(lineOfWord)].wordCount;
        start = -1;
      }
    }
  }

  // Links: their text and one box per line.
  for (const ParsedLink& link : parsed.links) {
    TextLinkInfo out;
    out.id = link.id;
    out.firstCharacterIndex = link.firstElement;
    out.characterCount = link.elementCount;
    // Keyed by line number, so the boxes come out from the top line down.
    std::map<int, Rect> boxes;
    for (int i = link.firstElement; i < link.firstElement + link.elementCount && i < n; ++i) {
      const TextCharacterInfo& c = info.characters[static_cast<std::size_t>(i)];
      const Measured& m = ms.items[static_cast<std::size_t>(i)];
      // Takes in characters hidden by overflow as well, so the link's text does not shrink to what
      // is on screen; its boxes below cover just the part shown.
      if (!c.isLineBreak) TextUnicode::Append(out.text, c.character);
      if (m.hidden || c.isLineBreak || c.lineNumber >= visibleLines) continue;
      const Rect box = c.box();
      auto it = boxes.find(c.lineNumber);
      if (it == boxes.end()) {
        boxes.emplace(c.lineNumber, box);
      } else {
        Rect& r = it->second;
        r = Rect::MinMaxRect(std::min(r.xMin(), box.xMin()), std::min(r.yMin(), box.yMin()), std::max(r.xMax(), box.xMax()),
                             std::max(r.yMax(), box.yMax()));
      }
    }
    for (const auto& [line, box] : boxes) out.boxes.push_back(box);
    info.links.push_back(std::move(out));
  }

  // Extent of the laid-out text.
  bool haveBounds = false;
  // Spans the lines reported above by their widths and ascents, so it can differ from
  // renderedBounds, which follows the drawn shapes.
  for (const TextLineInfo& line : info.lines) {
    const Rect r = Rect::MinMaxRect(line.x, line.descender, line.x + line.width, line.ascender);
    info.textBounds = haveBounds ? Rect::MinMaxRect(std::min(info.textBounds.xMin(), r.xMin()), std::min(info.textBounds.yMin(), r.yMin()),
                                                    std::max(info.textBounds.xMax(), r.xMax()), std::max(info.textBounds.yMax(), r.yMax()))
                                 : r;
    haveBounds = true;
  }
  info.renderedBounds = haveRendered ? rendered : Rect();

  // Left until now because drawing may have added glyphs to an atlas up to the last pass.
  for (FontAtlas* atlas : atlases) atlas->Apply();
}

// ---------------------------------------------------------------------------
// [SECTION] entry points and autosize

RichTextParser::Options ParseOptions(const TextGenerationSettings& settings) {
  RichTextParser::Options options;
  options.richText = settings.richText;
  options.spriteAsset = settings.spriteAsset;
  options.defaultSpriteAsset = DefaultSprites();
  return options;
}

// Does the real layout at this size, up to the line metrics, so its answer agrees with what
// Generate will do. It costs a full shaping pass.
bool Fits(const ParsedText& parsed, const TextGenerationSettings& settings, float size, const Area& area) {
  Measurement ms = Measure(parsed, size, settings);
  std::vector<LineSpan> lines = BreakLines(parsed, ms, settings.wordWrapping, area.width());
  MeasureLines(ms, lines, settings);
  if (LinesHeight(lines, static_cast<int>(lines.size()) - 1) > area.height() + kEpsilon) return false;
  for (const LineSpan& line : lines) {
    // A word broken to fit counts as a failure, so autosize prefers a smaller size with whole
    // words.
    if (line.brokeWord || line.width > area.width() + kEpsilon) return false;
  }
  return true;
}

}  // namespace

float TextGenerator::FindAutoSize(const ParsedText& parsed, const TextGenerationSettings& settings) {
  // Taking the smaller and the larger of the two makes swapped limits work as well.
  const float lo0 = ClampSize(std::min(ClampSize(settings.fontSizeMin), ClampSize(settings.fontSizeMax)));
  const float hi0 = ClampSize(std::max(ClampSize(settings.fontSizeMin), ClampSize(settings.fontSizeMax)));
  const Area area = LayoutArea(settings);
  // The ends are tried first, which saves the search for short text and sets up its rule that lo
  // fits and hi does not. If even the smallest size is too large it is used anyway, and overflow
  // handles the rest.
  if (Fits(parsed, settings, hi0, area)) return hi0;
  if (!Fits(parsed, settings, lo0, area)) return lo0;
  float lo = lo0;  // fits
  float hi = hi0;  // does not
  // Halves the range until it is at most 0.05 wide; from 18 to 72 that takes 11 steps. It counts
  // on text that fits at one size also fitting at smaller ones.
  for (int iteration = 0; iteration < 24 && hi - lo > 0.05f; ++iteration) {
    const float mid = (lo + hi) * 0.5f;
    if (Fits(parsed, settings, mid, area)) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  // Returning lo and not the middle gives a size that was really tested.
  return lo;
}

// Replaces whatever was in out, so one TextInfo can be used again. An automatic size is found
// first, and then the text is laid out once more at that size.
void TextGenerator::Generate(const ParsedText& parsed, const TextGenerationSettings& settings, TextInfo& out) {
  out.Clear();
  const float size = settings.autoSize ? FindAutoSize(parsed, settings) : ClampSize(settings.fontSize);
  out.fontSize = size;
  const Area area = LayoutArea(settings);
  Measurement ms = Measure(parsed, size, settings);
  std::vector<LineSpan> lines = BreakLines(parsed, ms, settings.wordWrapping, area.width());
  MeasureLines(ms, lines, settings);
  // Looks at every line, including those overflow is about to cut off.
  const bool brokeWord = std::any_of(lines.begin(), lines.end(), [](const LineSpan& l) { return l.brokeWord; });
  const OverflowResult overflow = ApplyOverflow(ms, lines, settings, area.width(), area.height());
  float offsetY = 0.0f;
  AlignLines(ms, lines, overflow.visibleLines, settings, area, offsetY);
  Emit(parsed, ms, lines, overflow.visibleLines, settings, offsetY, out);
  out.fontSize = size;
  out.brokeWord = brokeWord;
  out.isTruncated = overflow.truncated;
  const float height = LinesHeight(lines, static_cast<int>(lines.size()) - 1);
  bool wide = false;
  for (const LineSpan& l : lines) wide = wide || l.width > area.width() + kEpsilon;
  // Also true in Overflow mode, where nothing is cut but text reaches past the area.
  out.overflows = overflow.truncated || height > area.height() + kEpsilon || wide;
}

void TextGenerator::Generate(std::string_view text, const TextGenerationSettings& settings, TextInfo& out) {
  // The parsed elements hold raw pointers to the sprite assets, so these must stay alive until the
  // layout is done.
  const ParsedText parsed = RichTextParser::Parse(text, ParseOptions(settings));
  Generate(parsed, settings, out);
}

TextInfo TextGenerator::Generate(std::string_view text, const TextGenerationSettings& settings) {
  TextInfo info;
  Generate(text, settings, info);
  return info;
}

// The size the text would like, margins included. The x is its width without wrapping, even when
// width is smaller, and the y is the height it needs once wrapped into width.
Vector2 TextGenerator::GetPreferredValues(const ParsedText& parsed, const TextGenerationSettings& settings, float width) {
  // The rectangle is not known yet, so there is nothing to fit an automatic size to; the largest
  // allowed size is taken.
  const float size = settings.autoSize ? std::max(ClampSize(settings.fontSizeMin), ClampSize(settings.fontSizeMax))
                                       : ClampSize(settings.fontSize);
  const float horizontalMargins = settings.margins.x + settings.margins.z;
  const float verticalMargins = settings.margins.y + settings.margins.w;
  Measurement ms = Measure(parsed, size, settings);
  std::vector<LineSpan> unwrapped = BreakLines(parsed, ms, false, TextGenerationSettings::kUnbounded);
  MeasureLines(ms, unwrapped, settings);
  float preferredWidth = 0.0f;
  for (const LineSpan& line : unwrapped) preferredWidth = std::max(preferredWidth, line.width);
  float preferredHeight = LinesHeight(unwrapped, static_cast<int>(unwrapped.size()) - 1);
  const float wrapWidth = width - horizontalMargins;
  // With a width of 120 and margins of 10 on either side, text 250 wide is wrapped at 100 and the
  // result is 270 by the wrapped height. Text that fits, or an infinite width, skips the second
  // layout.
  if (settings.wordWrapping && std::isfinite(width) && preferredWidth > wrapWidth + kEpsilon) {
    Measurement wrappedMs = Measure(parsed, size, settings);
    std::vector<LineSpan> wrapped = BreakLines(parsed, wrappedMs, true, std::max(0.0f, wrapWidth));
    MeasureLines(wrappedMs, wrapped, settings);
    preferredHeight = LinesHeight(wrapped, static_cast<int>(wrapped.size()) - 1);
  }
  return Vector2(preferredWidth + horizontalMargins, preferredHeight + verticalMargins);
}

Vector2 TextGenerator::GetPreferredValues(std::string_view text, const TextGenerationSettings& settings, float width) {
  const ParsedText parsed = RichTextParser::Parse(text, ParseOptions(settings));
  return GetPreferredValues(parsed, settings, width);
}

// An index out of range gives an empty string. The letters come from the laid-out characters, so
// where an ellipsis replaced one of them, the word contains the ellipsis.
std::string TextInfo::GetWord(int wordIndex) const {
  std::string out;
  if (wordIndex < 0 || wordIndex >= wordCount()) return out;
  const TextWordInfo& w = words[static_cast<std::size_t>(wordIndex)];
  for (int i = w.firstCharacterIndex; i <= w.lastCharacterIndex && i < characterCount(); ++i) {
    TextUnicode::Append(out, characters[static_cast<std::size_t>(i)].character);
  }
  return out;
}

}  // namespace Engine::UI
