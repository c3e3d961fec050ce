/*
 * Checks text layout by generating a TextInfo from a string and a settings struct, then reading
 * back its lines, words, characters, links and meshes. Many cases use a monospaced font at size
 * 20, so expected positions can be written as column counts times one measured advance; a
 * proportional font serves kerning, justification and autosize. Characters are indexed after tags
 * are stripped, and y grows upwards, so later lines have smaller y values. The fixture owns the
 * fonts while the settings hold bare pointers to them. Fallback lists live on the font objects
 * themselves, so the fixture empties the mono font's list before and after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/TestSupport.h"
#include "TextTestSupport.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/text/FontAtlas.h"
#include "engine/ui/text/RichTextParser.h"
#include "engine/ui/text/TextGenerator.h"
#include "engine/ui/text/TextSpriteAsset.h"
#include "engine/ui/text/TextUnicode.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

class TextGeneratorTest : public Testing::TextTest {
protected:
  void SetUp() override {
    TextTest::SetUp();
    m_Mono = Testing::DejaVu("DejaVuSansMono");
    ASSERT_TRUE(m_Mono);
    m_Mono->SetFallbackFonts({});
    // Measured at 20, the size Settings() also uses; if one changes without the other, the
    // expectations written in advances go wrong. Which glyph is measured does not matter, as they
    // share one width.
    m_Advance = m_Mono->GetGlyphAdvance(m_Mono->GetGlyphIndex(U'x'), 20.0f);
  }
  void TearDown() override {
    m_Mono->SetFallbackFonts({});
    TextTest::TearDown();
  }

  // The returned struct borrows the font through a raw pointer, so it must not outlive the
  // fixture. The rect starts at the origin, which makes the right edge's x equal to the width.
  TextGenerationSettings Settings(float width = 400.0f, float height = 400.0f) const {
    TextGenerationSettings s;
    s.font = m_Sans.get();
    s.fontSize = 20.0f;
    s.rect = Rect(0.0f, 0.0f, width, height);
    return s;
  }
  // Monospaced: a width of n characters is n * m_Advance.
  TextGenerationSettings Mono(float columns, float height = 400.0f) const {
    // Fractional counts such as 10.5 keep the limit half a cell away from a glyph's edge, so float
    // rounding cannot decide whether one more character fits.
    TextGenerationSettings s = Settings(columns * m_Advance, height);
    s.font = m_Mono.get();
    return s;
  }
  // Comparing the whole vector checks the number of lines and the place of each break at once.
  static std::vector<int> LineStarts(const TextInfo& info) {
    std::vector<int> starts;
    for (const auto& l : info.lines) starts.push_back(l.firstCharacterIndex);
    return starts;
  }
  // A word cut by the end of a line still gives a single entry here, which is how the tests tell a
  // broken word from two words.
  static std::vector<int> WordStarts(const TextInfo& info) {
    std::vector<int> starts;
    for (const auto& w : info.words) starts.push_back(w.firstCharacterIndex);
    return starts;
  }
  // Quads are split over meshes by texture, so the sum does not depend on how many atlases the
  // text needed.
  static int QuadCount(const TextInfo& info) {
    int quads = 0;
    for (const auto& m : info.meshes) quads += m.quadCount();
    return quads;
  }

  std::shared_ptr<Font> m_Mono;
  float m_Advance = 0.0f;
};

// A wrap width in mono columns, with the character index at which each resulting line must start.
struct WrapCase {
  float columns;
  std::vector<int> lineStarts;
};

}  // namespace

TEST_F(TextGeneratorTest, WrapsAtWordsToTheWidthAndKeepsWordStarts) {
  const char* text = "The quick brown fox jumps over the lazy dog";
  // At 10.5 columns "The quick" takes 9 cells and adding "brown" would make 15, so the second line
  // starts at index 10; "jumps over" fills 10 and still fits. The 9.0 case tests an exact fit:
  // "The quick" and "brown fox" are 9 cells each, while "jumps over" needs 10 and splits at 26.
  const WrapCase cases[] = {
      {100.0f, {0}},
      {10.5f, {0, 10, 20, 31, 40}},
      {15.5f, {0, 16, 31}},
      {5.5f, {0, 4, 10, 16, 20, 26, 31, 35, 40}},
      {9.0f, {0, 10, 20, 26, 35}},
  };
  for (const auto& c : cases) {
    const TextInfo info = TextGenerator::Generate(text, Mono(c.columns));
    EXPECT_EQ(LineStarts(info), c.lineStarts) << c.columns << " columns";
    EXPECT_FALSE(info.brokeWord);
    // The space at a break does not count towards line.width: with it "The quick " would measure
    // 10 cells in the 9-column case. The 0.01 absorbs float rounding.
    for (const auto& line : info.lines) EXPECT_LE(line.width, c.columns * m_Advance + 0.01f);
    EXPECT_EQ(WordStarts(info), (std::vector<int>{0, 4, 10, 16, 20, 26, 31, 35, 40}));
  }
  // Proportional text: each line's first character starts a word, and the
  // next line's first word would not have fitted after it.
  const float width = 130.0f;
  const TextInfo info = TextGenerator::Generate(text, Settings(width));
  ASSERT_GT(info.lineCount(), 2);
  // Stops one short of the last line, because each step looks at the line that follows.
  for (int li = 0; li + 1 < info.lineCount(); ++li) {
    const auto& next = info.lines[static_cast<std::size_t>(li + 1)];
    const auto starts = WordStarts(info);
    EXPECT_NE(std::find(starts.begin(), starts.end(), next.firstCharacterIndex), starts.end());
    // Advances to the last character before the next space or the end of the text, so the whole
    // first word is measured.
    int wordEnd = next.firstCharacterIndex;
    while (wordEnd + 1 < info.characterCount() && info.characters[static_cast<std::size_t>(wordEnd + 1)].character != U' ') ++wordEnd;
    const auto& c = info.characters;
    const float wordWidth = c[static_cast<std::size_t>(wordEnd)].xAdvance - c[static_cast<std::size_t>(next.firstCharacterIndex)].origin;
    // The space before the break is missing from the line's width, so it is measured on its own
    // and added back for the comparison.
    const float spaceWidth = c[static_cast<std::size_t>(next.firstCharacterIndex - 1)].xAdvance - c[static_cast<std::size_t>(next.firstCharacterIndex - 1)].origin;
    // Had the three parts summed to the width or less, the word would have fitted and the line was
    // broken too early.
    EXPECT_GT(info.lines[static_cast<std::size_t>(li)].width + spaceWidth + wordWidth, width);
  }
}

TEST_F(TextGeneratorTest, BreaksLongWordsAndHonoursNoBreakAndLineBreaks) {
  // Twenty letters at five per line make four lines. The word has no break opportunity, so it is
  // cut between letters and brokeWord reports it, yet it still counts as one word.
  TextInfo info = TextGenerator::Generate("Supercalifragilistic", Mono(5.5f));
  EXPECT_TRUE(info.brokeWord);
  EXPECT_EQ(LineStarts(info), (std::vector<int>{0, 5, 10, 15}));
  EXPECT_EQ(WordStarts(info), (std::vector<int>{0}));

  // "aa bb cc" is 8 cells and would fit, but the protected run may not be split and "aa bb cc dd"
  // needs 11. The run therefore moves whole to index 3, and " ee" would bring that line from 8 to
  // 11 cells, so it wraps at 12.
  info = TextGenerator::Generate("aa <nobr>bb cc dd</nobr> ee", Mono(10.5f));
  EXPECT_EQ(RichTextParser::StripTags("aa <nobr>bb cc dd</nobr> ee"), "aa bb cc dd ee");
  EXPECT_EQ(LineStarts(info), (std::vector<int>{0, 3, 12}));

  // Line breaks occupy character slots: a is 0, the breaks are 1, 2 and 4, and b is 3. The final
  // break opens an empty fourth line whose first index is 5, one past the last character, so that
  // index must not be used to read characters.
  info = TextGenerator::Generate("a\n\nb\n", Mono(20.0f));
  EXPECT_EQ(LineStarts(info), (std::vector<int>{0, 2, 3, 5}));
  EXPECT_EQ(info.lines[3].characterCount, 0);
  EXPECT_TRUE(info.characters[1].isLineBreak);
  EXPECT_FALSE(info.characters[1].isVisible);
  EXPECT_GT(info.lines[0].baseline, info.lines[1].baseline);
  EXPECT_GT(info.lines[2].baseline, info.lines[3].baseline);

  // Hyphens give way to the line's end.
  info = TextGenerator::Generate("well-known", Mono(6.5f));
  // "well-" is 5 cells and stays on the first line with its hyphen. A break after a hyphen is a
  // regular one: brokeWord stays false and "well-known" remains a single word.
  EXPECT_EQ(LineStarts(info), (std::vector<int>{0, 5}));
  EXPECT_FALSE(info.brokeWord);
  EXPECT_EQ(WordStarts(info), (std::vector<int>{0}));

  // Empty text has no lines at all, unlike the empty line that a trailing break leaves behind;
  // callers cannot count on lines[0].
  info = TextGenerator::Generate("", Mono(10.0f));
  EXPECT_EQ(info.lineCount(), 0);
  EXPECT_EQ(info.characterCount(), 0);
  EXPECT_TRUE(info.meshes.empty());
}

TEST_F(TextGeneratorTest, AutosizePicksTheLargestSizeThatFits) {
  const char* text = "Colonel Mustardson in the conservatory with the candlestick";
  for (const float width : {120.0f, 260.0f, 500.0f}) {
    // With a fixed height of 90, the narrow width is limited by wrapping into many lines or by its
    // longest word, and the wide one allows larger glyphs.
    TextGenerationSettings s = Settings(width, 90.0f);
    s.autoSize = true;
    s.fontSizeMin = 6.0f;
    s.fontSizeMax = 60.0f;
    const TextInfo info = TextGenerator::Generate(text, s);
    const float chosen = info.fontSize;
    EXPECT_GE(chosen, 6.0f);
    EXPECT_LE(chosen, 60.0f);
    EXPECT_FALSE(info.overflows) << width;
    EXPECT_FALSE(info.brokeWord) << width;
    // Lays the text out again at the chosen size with autosize off, to show that the reported size
    // fits by itself and not only inside the search.
    s.autoSize = false;
    s.fontSize = chosen;
    const TextInfo same = TextGenerator::Generate(text, s);
    EXPECT_FALSE(same.overflows || same.brokeWord) << width;
    // A step of 0.1 has to fail already, so the search must come closer than that to the true
    // limit. This also requires rects in which the maximum of 60 does not fit.
    s.fontSize = chosen + 0.1f;
    const TextInfo bigger = TextGenerator::Generate(text, s);
    EXPECT_TRUE(bigger.overflows || bigger.brokeWord) << "size " << chosen << " was not the largest for " << width;
  }
  // Fits at the maximum: the maximum; fits nowhere: the minimum.
  TextGenerationSettings s = Settings(1000.0f, 1000.0f);
  s.autoSize = true;
  s.fontSizeMin = 10.0f;
  s.fontSizeMax = 30.0f;
  EXPECT_FLOAT_EQ(TextGenerator::Generate("Hi", s).fontSize, 30.0f);
  // No size in the range fits a 5 by 5 rect, so the result is the lower bound even though the text
  // overflows.
  s.rect = Rect(0, 0, 5, 5);
  EXPECT_FLOAT_EQ(TextGenerator::Generate("Hi", s).fontSize, 10.0f);
}

TEST_F(TextGeneratorTest, PreferredSizesIncludeTheMargins) {
  TextGenerationSettings s = Mono(100.0f);
  // The order is left, top, right, bottom: 10 + 20 adds 30 to the width and 5 + 7 adds 12 to the
  // height.
  s.margins = Vector4(10.0f, 5.0f, 20.0f, 7.0f);
  const TextInfo one = TextGenerator::Generate("abcd efgh", Mono(100.0f));
  const float lineHeight = one.lines[0].ascender - one.lines[0].descender;
  const Vector2 unwrapped = TextGenerator::GetPreferredValues("abcd efgh", s);
  // "abcd efgh" is nine cells including the space.
  EXPECT_NEAR(unwrapped.x, 9 * m_Advance + 30.0f, 0.01f);
  EXPECT_NEAR(unwrapped.y, lineHeight + 12.0f, 0.01f);
  // Wrapped at a width (margins included) that holds one word per line.
  const Vector2 wrapped = TextGenerator::GetPreferredValues("abcd efgh", s, 6.0f * m_Advance + 30.0f);
  // Six columns without margins leave the same room as 6 advances + 30 with them, so this layout
  // gives the reference height for two lines.
  const TextInfo two = TextGenerator::Generate("abcd efgh", Mono(6.0f));
  ASSERT_EQ(two.lineCount(), 2);
  // Limiting the width changes only the height; the preferred width remains that of the unwrapped
  // text.
  EXPECT_NEAR(wrapped.x, unwrapped.x, 0.01f);
  EXPECT_NEAR(wrapped.y, two.lines[0].ascender - two.lines[1].descender + 12.0f, 0.01f);
  EXPECT_GT(wrapped.y, unwrapped.y + lineHeight * 0.9f);
  // Line spacing adds to the height between lines only.
  s.lineSpacing = 50.0f;
  // At font size 20 a spacing of 50 adds 10 units, and it does so once because two lines have one
  // gap.
  EXPECT_NEAR(TextGenerator::GetPreferredValues("abcd efgh", s, 6.0f * m_Advance + 30.0f).y, wrapped.y + 10.0f, 0.01f);
  // Autosize measures at the maximum size.
  s = Mono(100.0f);
  s.autoSize = true;
  s.fontSizeMax = 40.0f;
  // Two cells at size 40 are as wide as four at size 20, where m_Advance was measured.
  EXPECT_NEAR(TextGenerator::GetPreferredValues("ab", s).x, 4.0f * m_Advance, 0.05f);
  // Empty text asks for no room, not even the height of one line.
  EXPECT_EQ(TextGenerator::GetPreferredValues("", s), Vector2(0.0f));
}

TEST_F(TextGeneratorTest, AlignsLinesInTheRectLessMargins) {
  TextGenerationSettings s = Mono(20.0f, 100.0f);
  // Replaces the rect from Mono(). The extra 30 is eaten by the side margins of 10 and 20, leaving
  // exactly 20 columns, and the off-origin corner shows that the rect's position is applied.
  s.rect = Rect(-50.0f, -50.0f, 20.0f * m_Advance + 30.0f, 100.0f);
  s.margins = Vector4(10.0f, 4.0f, 20.0f, 6.0f);
  const float left = -40.0f;
  const float right = -50.0f + 20.0f * m_Advance + 10.0f;
  const float top = 46.0f;
  const float bottom = -44.0f;
  struct Case {
    HorizontalAlignment h;
    float lineX;
  } horizontal[] = {
      {HorizontalAlignment::Left, left},
      {HorizontalAlignment::Center, (left + right) * 0.5f - 2.0f * m_Advance},
      {HorizontalAlignment::Right, right - 4.0f * m_Advance},
  };
  for (const auto& c : horizontal) {
    s.horizontalAlignment = c.h;
    const TextInfo info = TextGenerator::Generate("abcd", s);
    EXPECT_NEAR(info.lines[0].x, c.lineX, 0.01f) << static_cast<int>(c.h);
    EXPECT_NEAR(info.characters[0].origin, c.lineX, 0.01f);
  }
  s.horizontalAlignment = HorizontalAlignment::Left;
  s.verticalAlignment = VerticalAlignment::Top;
  // Two lines are needed to tell the anchors apart: Top is checked on the first line's ascender,
  // Bottom on the last line's descender, and Middle on the midpoint of both.
  TextInfo info = TextGenerator::Generate("ab\ncd", s);
  EXPECT_NEAR(info.lines[0].ascender, top, 0.01f);
  s.verticalAlignment = VerticalAlignment::Bottom;
  info = TextGenerator::Generate("ab\ncd", s);
  EXPECT_NEAR(info.lines[1].descender, bottom, 0.01f);
  s.verticalAlignment = VerticalAlignment::Middle;
  info = TextGenerator::Generate("ab\ncd", s);
  EXPECT_NEAR((info.lines[0].ascender + info.lines[1].descender) * 0.5f, (top + bottom) * 0.5f, 0.01f);
  s.verticalAlignment = VerticalAlignment::Baseline;
  info = TextGenerator::Generate("ab\ncd", s);
  // Baseline mode puts the first line's baseline on the middle of the area, however many lines
  // follow below it.
  EXPECT_NEAR(info.lines[0].baseline, (top + bottom) * 0.5f, 0.01f);

  // Justified: wrapped lines reach both edges, the paragraph's last does not.
  s = Settings(150.0f);
  s.horizontalAlignment = HorizontalAlignment::Justified;
  info = TextGenerator::Generate("one two three four five six seven eight nine", s);
  ASSERT_GT(info.lineCount(), 1);
  for (int li = 0; li + 1 < info.lineCount(); ++li) {
    const auto& line = info.lines[static_cast<std::size_t>(li)];
    // The spaces at a break belong to the line but hang past its edge, so the last visible glyph
    // is what must touch the edge.
    int last = line.lastCharacterIndex;
    while (info.characters[static_cast<std::size_t>(last)].character == U' ') --last;
    EXPECT_NEAR(info.characters[static_cast<std::size_t>(last)].xAdvance, 150.0f, 0.05f);
  }
  EXPECT_LT(info.lines.back().width, 149.0f);
}

TEST_F(TextGeneratorTest, EllipsisAndTruncateCutWhatDoesNotFit) {
  const char* text = "one two three four five six";
  const TextInfo full = TextGenerator::Generate(text, Mono(9.5f));
  ASSERT_EQ(full.lineCount(), 4);
  // Exactly two lines high, with half a unit of slack so that rounding does not push the second
  // line out.
  const float twoLines = full.lines[0].ascender - full.lines[1].descender + 0.5f;

  TextGenerationSettings s = Mono(9.5f, twoLines);
  s.overflowMode = TextOverflowMode::Ellipsis;
  TextInfo info = TextGenerator::Generate(text, s);
  EXPECT_TRUE(info.isTruncated);
  ASSERT_EQ(info.lineCount(), 2);
  // Characters behind the cut stay in the list with isVisible false, so the last element is not
  // necessarily the last one drawn.
  int lastVisible = -1;
  for (int i = 0; i < info.characterCount(); ++i) {
    if (info.characters[static_cast<std::size_t>(i)].isVisible) lastVisible = i;
  }
  ASSERT_GE(lastVisible, 0);
  EXPECT_EQ(info.characters[static_cast<std::size_t>(lastVisible)].character, TextUnicode::kEllipsis);
  EXPECT_EQ(info.characters[static_cast<std::size_t>(lastVisible)].lineNumber, 1);
  EXPECT_LE(info.characters[static_cast<std::size_t>(lastVisible)].xAdvance, 9.5f * m_Advance + 0.01f);
  // The drawn area ends between the second line's baseline and its descender, which shows that
  // nothing from the third line reached the mesh.
  EXPECT_LE(info.renderedBounds.yMin(), info.lines[1].baseline);
  EXPECT_GE(info.renderedBounds.yMin(), info.lines[1].descender - 0.01f);

  s.overflowMode = TextOverflowMode::Truncate;
  info = TextGenerator::Generate(text, s);
  EXPECT_TRUE(info.isTruncated);
  EXPECT_EQ(info.lineCount(), 2);
  // Indices from the full layout remain valid here, because truncating hides characters without
  // renumbering them.
  for (int i = full.lines[2].firstCharacterIndex; i < info.characterCount(); ++i) {
    EXPECT_FALSE(info.characters[static_cast<std::size_t>(i)].isVisible) << i;
  }
  EXPECT_TRUE(info.characters[static_cast<std::size_t>(full.lines[1].firstCharacterIndex)].isVisible);

  // Unwrapped: the line itself is cut at the width.
  s = Mono(6.0f);
  s.wordWrapping = false;
  s.overflowMode = TextOverflowMode::Ellipsis;
  info = TextGenerator::Generate("abcdefghij", s);
  EXPECT_EQ(info.lineCount(), 1);
  // The ellipsis needs a cell of its own and takes the slot of "f", giving "abcde" plus the
  // ellipsis. Truncate below adds nothing and so keeps "f" visible.
  EXPECT_EQ(info.characters[5].character, TextUnicode::kEllipsis);
  EXPECT_FALSE(info.characters[6].isVisible);
  EXPECT_LE(info.renderedBounds.xMax(), 6.0f * m_Advance + 1.5f);
  s.overflowMode = TextOverflowMode::Truncate;
  info = TextGenerator::Generate("abcdefghij", s);
  EXPECT_TRUE(info.characters[5].isVisible);
  EXPECT_FALSE(info.characters[6].isVisible);
  s.overflowMode = TextOverflowMode::Overflow;
  info = TextGenerator::Generate("abcdefghij", s);
  EXPECT_TRUE(info.characters[9].isVisible);
  // Overflow mode still draws past the width and only reports it; isTruncated is kept for text
  // that was actually cut.
  EXPECT_TRUE(info.overflows);
  EXPECT_FALSE(info.isTruncated);
}

TEST_F(TextGeneratorTest, MissingGlyphsFallBackToTheFallbackFont) {
  m_Mono->SetFallbackFonts({m_Sans});
  TextGenerationSettings s = Mono(40.0f);
  // The two-byte sequence is one character, hence a count of 3. The letter after the escape must
  // not be a hex digit, or the compiler would read it as part of \x90.
  TextInfo info = TextGenerator::Generate("A\xD7\x90z", s);  // A, alef, z
  ASSERT_EQ(info.characterCount(), 3);
  EXPECT_EQ(info.characters[0].font, m_Mono.get());
  EXPECT_EQ(info.characters[1].font, m_Sans.get());
  EXPECT_TRUE(info.characters[1].isVisible);
  EXPECT_EQ(info.characters[2].font, m_Mono.get());
  EXPECT_EQ(info.meshes.size(), 2u) << "one atlas per font";

  // The registry's global fallbacks come after the font's own chain.
  m_Mono->SetFallbackFonts({});
  FontRegistry::SetGlobalFallbacks({m_Sans});
  info = TextGenerator::Generate("A\xD7\x90", s);
  EXPECT_EQ(info.characters[1].font, m_Sans.get());
  // The registry holds these fallbacks, not the settings, so they would stay in force for later
  // layouts if not cleared.
  FontRegistry::SetGlobalFallbacks({});

  // No font has it: the box of the label's font, with one warning per character.
  Testing::LogCapture log;
  info = TextGenerator::Generate("A\xE4\xB8\xAD", s);
  EXPECT_EQ(info.characters[1].font, m_Mono.get());
  EXPECT_TRUE(info.characters[1].isVisible);
  // (Warned once per process: a repeated run sees none.)
  const int warnings = log.Count(LogLevel::Warning);
  EXPECT_LE(warnings, 1);
  if (warnings == 1) {
    EXPECT_TRUE(log.Contains("U+4E2D"));
  }
  TextGenerator::Generate("\xE4\xB8\xAD", s);
  EXPECT_EQ(log.Count(LogLevel::Warning), warnings);

  // ... unless a sprite asset has a picture for the code point.
  auto emoji = std::make_shared<TextSpriteAsset>("Emoji", std::make_shared<Texture2D>(16, 16));
  // The last argument ties the sprite to a code point, so plain text can select it without a tag.
  // The settings keep a raw pointer, so emoji has to live until the last Generate call.
  emoji->AddSprite("zhong", Rect(0, 0, 16, 16), 0x4E2D);
  s.spriteAsset = emoji.get();
  info = TextGenerator::Generate("A\xE4\xB8\xAD", s);
  EXPECT_EQ(info.characters[1].elementType, TextElementType::Sprite);
  EXPECT_EQ(info.characters[1].spriteAsset, emoji.get());
  EXPECT_EQ(info.spriteCount, 1);
}

TEST_F(TextGeneratorTest, BoldUsesTheBoldFaceAndItalicIsSynthesised) {
  TextInfo info = TextGenerator::Generate("<b>B</b><i>I</i>I", Settings());
  EXPECT_EQ(info.characters[0].font, m_Bold.get());
  EXPECT_EQ(info.characters[1].font, m_Sans.get());
  EXPECT_EQ(info.characters[2].font, m_Sans.get());
  // Measures the top edge only. A pure shear would move both top corners equally and leave this
  // width unchanged, so the slanted glyph must have a wider quad.
  const auto quadWidth = [](const TextCharacterInfo& c) { return c.topRight.x - c.topLeft.x; };
  EXPECT_GT(quadWidth(info.characters[1]), quadWidth(info.characters[2]) + 2.0f) << "the italic I leans";
  // Without the bold face bold is synthesised: wider than regular.
  m_Sans->SetStyleVariant(FontStyles::Bold, nullptr);
  // Both halves sit on one line, characters 0 to 3 bold and 4 to 7 regular, so each is measured
  // from its own first origin.
  info = TextGenerator::Generate("<b>mmmm</b>mmmm", Settings());
  EXPECT_GT(info.characters[3].xAdvance - info.characters[0].origin, info.characters[7].xAdvance - info.characters[4].origin);
  EXPECT_EQ(info.characters[0].font, m_Sans.get());
}

TEST_F(TextGeneratorTest, KerningAndRightToLeftRuns) {
  TextInfo av = TextGenerator::Generate("AV", Settings());
  TextInfo a = TextGenerator::Generate("A", Settings());
  TextInfo v = TextGenerator::Generate("V", Settings());
  // Kerning pulls V under the arm of A, so the pair must end at least half a unit before the sum
  // of the separate advances.
  EXPECT_LT(av.characters[1].xAdvance, a.characters[0].xAdvance + v.characters[0].xAdvance - 0.5f);

  // "ab אבג cd": the Hebrew letters run right to left between the Latin ones.
  TextInfo info = TextGenerator::Generate("ab \xD7\x90\xD7\x91\xD7\x92 cd", Settings());
  ASSERT_EQ(info.characterCount(), 9);
  const auto& c = info.characters;
  // Characters keep their source order and only their positions are reordered: index 3, the first
  // Hebrew letter, lies furthest right of the three, between "b" at 1 and "c" at 7.
  EXPECT_GT(c[3].origin, c[4].origin);
  EXPECT_GT(c[4].origin, c[5].origin);
  EXPECT_GT(c[3].origin, c[1].origin);
  EXPECT_LT(c[3].xAdvance, c[7].origin);
}

TEST_F(TextGeneratorTest, ColoursSizesAndDecorationsReachTheMesh) {
  TextGenerationSettings s = Settings();
  s.color = Color(0.0f, 1.0f, 0.0f, 0.5f);
  TextInfo info = TextGenerator::Generate("<color=#FF0000>a</color>b<alpha=#FF>c", s);
  // The settings' alpha scales the tag's: opaque red at 0.5 becomes 255 * 0.5 = 127.5, rounded to
  // 128. The same holds for the alpha tag, so markup cannot make faded text opaque.
  EXPECT_EQ(info.characters[0].color, Color32(255, 0, 0, 128));
  EXPECT_EQ(info.characters[1].color, Color32(0, 255, 0, 128));
  EXPECT_EQ(info.characters[2].color.a, 128);
  ASSERT_EQ(info.meshes.size(), 1u);
  EXPECT_EQ(info.meshes[0].vertices[0].color, Color32(255, 0, 0, 128));
  EXPECT_EQ(QuadCount(info), 3);

  // Underline and strikethrough: one quad per run on top of the glyphs.
  info = TextGenerator::Generate("<u>ab cd</u> <s>ef</s>", s);
  // Six letters have quads and spaces have none. The underline crosses the space in "ab cd" with a
  // single quad, and the strikethrough adds the other.
  EXPECT_EQ(QuadCount(info), 6 + 2);
  info = TextGenerator::Generate("<mark>ab</mark>", s);
  EXPECT_EQ(QuadCount(info), 3);

  // A bigger size makes a taller line and its own atlas.
  info = TextGenerator::Generate("<size=200%>A</size>A", s);
  EXPECT_FLOAT_EQ(info.characters[0].pointSize, 40.0f);
  EXPECT_FLOAT_EQ(info.characters[1].pointSize, 20.0f);
  EXPECT_EQ(info.meshes.size(), 2u);
  // The larger glyph sets the height of the whole line, so 40 beside 20 gives twice the plain
  // height.
  const float tall = info.lines[0].ascender - info.lines[0].descender;
  const float plain = TextGenerator::Generate("A", s).lines[0].ascender - TextGenerator::Generate("A", s).lines[0].descender;
  EXPECT_NEAR(tall, plain * 2.0f, 0.05f);

  // Rasterised at the canvas scale, laid out in canvas units.
  s.pixelsPerUnit = 2.0f;
  TextInfo sharp = TextGenerator::Generate("A", s);
  s.pixelsPerUnit = 1.0f;
  TextInfo plainInfo = TextGenerator::Generate("A", s);
  // Positions match although the textures differ, since the scale affects only the resolution of
  // the glyphs.
  EXPECT_NEAR(sharp.characters[0].xAdvance, plainInfo.characters[0].xAdvance, 0.01f);
  EXPECT_NE(sharp.meshes[0].texture, plainInfo.meshes[0].texture);
}

TEST_F(TextGeneratorTest, LinksGetTheirTextAndABoxPerLine) {
  // The text is "see the full rules now". Adding "full" to "see the" would need 12 cells, so the
  // link splits into "the" and "full rules" and gets one box for each. It covers indices 4 to 17,
  // which is 14 characters.
  TextInfo info = TextGenerator::Generate("see <link=\"rules\">the full rules</link> now", Mono(10.5f));
  ASSERT_EQ(info.linkCount(), 1);
  const TextLinkInfo& link = info.links[0];
  EXPECT_EQ(link.id, "rules");
  EXPECT_EQ(link.text, "the full rules");
  EXPECT_EQ(link.firstCharacterIndex, 4);
  EXPECT_EQ(link.characterCount, 14);
  ASSERT_EQ(link.boxes.size(), 2u) << "the link wraps onto a second line";
  EXPECT_GT(link.boxes[0].yMin(), link.boxes[1].yMax() - 0.5f);
  EXPECT_NEAR(link.boxes[0].xMin(), 4.0f * m_Advance, 0.01f);
  EXPECT_EQ(info.characters[4].linkIndex, 0);
  // -1 marks a character outside any link, here the space just before it.
  EXPECT_EQ(info.characters[3].linkIndex, -1);
}

TEST_F(TextGeneratorTest, TabsStopAtFourSpaces) {
  // Stops lie at multiples of 4 cells. "a" ends at 1, so the tab goes to 4; "b" ends at 5, so the
  // next two tabs go to 8 and then 12.
  const TextInfo info = TextGenerator::Generate("a\tb\t\tc", Mono(80.0f));
  EXPECT_NEAR(info.characters[2].origin, 4.0f * m_Advance, 0.01f);
  EXPECT_NEAR(info.characters[5].origin, 12.0f * m_Advance, 0.01f);
}

TEST_F(TextGeneratorTest, SpritesTakeTheirSizeFromTheFontSize) {
  auto icons = std::make_shared<TextSpriteAsset>("Icons", std::make_shared<Texture2D>(64, 32));
  // The scale is font size over the asset's point size: a 32 pixel sprite at size 20 is 32 * 20 /
  // 32 = 20 units high, and 40 once the size tag doubles the font.
  icons->SetPointSize(32.0f);
  icons->AddSprite("Coin", Rect(0, 0, 32, 32));
  icons->AddSprite("Key", Rect(0, 0, 32, 32), 0, std::make_shared<Texture2D>(32, 32));
  TextGenerationSettings s = Settings();
  s.spriteAsset = icons.get();
  // Selects one sprite by name and one by index. The size tag is left open and applies to the end
  // of the text.
  const TextInfo info = TextGenerator::Generate("a<sprite name=Coin>b<size=200%><sprite=1>", s);
  ASSERT_EQ(info.characterCount(), 4);
  EXPECT_EQ(info.characters[1].elementType, TextElementType::Sprite);
  EXPECT_NEAR(info.characters[1].topLeft.y - info.characters[1].bottomLeft.y, 20.0f, 0.01f);
  EXPECT_NEAR(info.characters[3].topLeft.y - info.characters[3].bottomLeft.y, 40.0f, 0.01f);
  EXPECT_NEAR(info.characters[1].xAdvance - info.characters[1].origin, 20.0f, 0.01f);
  // Glyphs, the sheet's texture and the second sprite's own texture.
  EXPECT_EQ(info.meshes.size(), 3u);
  EXPECT_EQ(info.spriteCount, 2);
  EXPECT_EQ(info.meshes[1].vertices[0].color, Color32(255, 255, 255, 255));
}
