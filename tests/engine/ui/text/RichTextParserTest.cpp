/*
 * Tests the markup parser, which turns tagged text into a flat list of elements with style,
 * colour, size, link and source position, and the sprite assets it draws on. Helpers reduce a
 * parse result to the string a reader would see, so most cases compare plain strings and only then
 * look into single elements. The last test covers loading sprite assets from JSON.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/ui/text/RichTextParser.h"
#include "engine/ui/text/TextSpriteAsset.h"
#include "engine/ui/text/TextUnicode.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// What the reader sees: characters, sprites as '#', line breaks as '|'.
std::string Shown(const ParsedText& parsed) {
  // Each element adds one character, so for plain ASCII text a position in the result is also an
  // element index. The tests below rely on that.
  std::string out;
  for (const auto& e : parsed.elements) {
    if (e.kind == TextElementKind::Sprite) out += '#';
    else if (e.kind == TextElementKind::LineBreak) out += '|';
    else TextUnicode::Append(out, e.character);
  }
  return out;
}

// Coin has index 0 and Key index 1. Only Key is given a code point, and the name lets a tag
// address the asset as "Icons".
std::shared_ptr<TextSpriteAsset> Icons() {
  auto asset = std::make_shared<TextSpriteAsset>("Icons", std::make_shared<Texture2D>(64, 32));
  asset->AddSprite("Coin", Rect(0, 0, 32, 32));
  asset->AddSprite("Key", Rect(32, 0, 32, 32), 0x1F511);
  return asset;
}

// The options hold a plain pointer, so the caller must keep the asset alive during the parse. Null
// means that no label asset is set.
ParsedText Parse(const std::string& text, const TextSpriteAsset* sprites = nullptr) {
  RichTextParser::Options options;
  options.spriteAsset = sprites;
  return RichTextParser::Parse(text, options);
}

struct ShownCase {
  const char* text;
  const char* shown;
};

}  // namespace

// Malformed or unknown markup stays visible, exactly as written.
TEST(RichTextParserTest, MalformedTagsAreShownAsText) {
  auto icons = Icons();
  // A tag counts only if its name, value and attributes are all understood. Index 9 fails because
  // the asset has two sprites, and one unknown attribute such as size=3 spoils a whole sprite tag.
  // In "<<b>x" the first bracket is text and the second opens a real tag. Known closing tags with
  // nothing open vanish, while "</foo>" stays. A noparse block shows its content as written, even
  // if never closed. "\r\n" makes one break, and each invalid byte becomes one replacement
  // character.
  const ShownCase cases[] = {
      {"a < b", "a < b"},
      {"a <b c", "a <b c"},
      {"<>", "<>"},
      {"<unknown>x</unknown>", "<unknown>x</unknown>"},
      {"<color=notacolour>x", "<color=notacolour>x"},
      {"<color=#12345>x", "<color=#12345>x"},
      {"<color>x", "<color>x"},
      {"<size=abc>x", "<size=abc>x"},
      {"<size=-5%>x", "<size=-5%>x"},
      {"<link=\"open>x", "<link=\"open>x"},
      {"<sprite name=\"Nope\">", "<sprite name=\"Nope\">"},
      {"<sprite index=9>", "<sprite index=9>"},
      {"<sprite=x1>", "<sprite=x1>"},
      {"<sprite>", "<sprite>"},
      {"<sprite name=Coin size=3>", "<sprite name=Coin size=3>"},
      {"<b=1>x", "<b=1>x"},
      {"<<b>x", "<x"},
      {"<b\nx>", "<b|x>"},
      {"<alpha=#F>x", "<alpha=#F>x"},
      {"<outline=grey-ish>x", "<outline=grey-ish>x"},
      {"<outline width=2>x", "<outline width=2>x"},
      {"</foo>", "</foo>"},
      {"</b>ok</color></size></link></i>", "ok"},
      {"<noparse><b>x</b></noparse>y", "<b>x</b>y"},
      {"<noparse><b>never closed", "<b>never closed"},
      {"line<br>next\r\nlast\n", "line|next|last|"},
      {"<sprite name=Coin><sprite index=1><sprite=0>", "###"},
      {"\xFF\xFE ok", "\xEF\xBF\xBD\xEF\xBF\xBD ok"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Shown(Parse(c.text, icons.get())), c.shown) << "text: " << c.text;
  }
  // Very long "tags" are text too.
  const std::string longTag = "<" + std::string(300, 'b') + ">";
  EXPECT_EQ(Shown(Parse(longTag)), longTag);
}

TEST(RichTextParserTest, StylesNestAndRestore) {
  // Closing a tag returns to the style before it, so U is only underlined and N is normal again.
  const ParsedText p = Parse("<b>B<i>I</i></b><u>U</u><s>S</s>N");
  ASSERT_EQ(p.elements.size(), 5u);
  EXPECT_EQ(p.elements[0].style, FontStyles::Bold);
  EXPECT_EQ(p.elements[1].style, FontStyles::Bold | FontStyles::Italic);
  EXPECT_EQ(p.elements[2].style, FontStyles::Underline);
  EXPECT_EQ(p.elements[3].style, FontStyles::Strikethrough);
  EXPECT_EQ(p.elements[4].style, FontStyles::Normal);

  // Colours nest like a stack: after blue closes, red comes back with its own alpha of 0x80 = 128,
  // and after red closes no colour is set. The short form <#00FF00> is never closed, so it lasts
  // to the end. The alpha tag is kept apart from the colour, with -1 for none.
  const ParsedText c = Parse("<color=#FF000080>r<color=blue>b</color>r</color>n<#00FF00>g<alpha=#40>a</alpha>z");
  ASSERT_EQ(Shown(c), "rbrngaz");
  EXPECT_TRUE(c.elements[0].hasColor);
  EXPECT_EQ(c.elements[0].color, Color32(255, 0, 0, 128));
  EXPECT_EQ(c.elements[1].color, Color32(0, 0, 255, 255));
  EXPECT_EQ(c.elements[2].color, Color32(255, 0, 0, 128));
  EXPECT_FALSE(c.elements[3].hasColor);
  EXPECT_EQ(c.elements[4].color, Color32(0, 255, 0, 255));
  EXPECT_EQ(c.elements[5].alpha, 0x40);
  EXPECT_EQ(c.elements[6].alpha, -1);

  // Relative sizes resolve against the base size passed in, here 10, and not against the enclosing
  // tag: +4 inside size 20 gives 14, not 24. 150% gives 15 and 2em gives 20.
  const ParsedText s = Parse("<size=150%>a<size=20>b<size=+4>c</size></size></size>d<size=2em>e");
  ASSERT_EQ(s.elements.size(), 5u);
  EXPECT_FLOAT_EQ(s.elements[0].size.Resolve(10.0f), 15.0f);
  EXPECT_FLOAT_EQ(s.elements[1].size.Resolve(10.0f), 20.0f);
  EXPECT_FLOAT_EQ(s.elements[2].size.Resolve(10.0f), 14.0f);
  EXPECT_FLOAT_EQ(s.elements[3].size.Resolve(10.0f), 10.0f);
  EXPECT_FLOAT_EQ(s.elements[4].size.Resolve(10.0f), 20.0f);

  const ParsedText m = Parse("<mark>a</mark><mark=#FF00FF80>b</mark><nobr>c d</nobr>");
  EXPECT_TRUE(HasStyle(m.elements[0].style, FontStyles::Highlight));
  EXPECT_EQ(m.elements[1].markColor, Color32(255, 0, 255, 128));
  // The space between c and d is an element too, and it carries the flag like the letters.
  EXPECT_TRUE(m.elements[2].noBreak && m.elements[3].noBreak);
  EXPECT_FALSE(m.elements[1].noBreak);

  // Outlines nest: the inner colour, then the outer again, then none.
  const ParsedText o = Parse("<outline>a<outline=#FFFAF0>b</outline>c</outline>d");
  ASSERT_EQ(Shown(o), "abcd");
  EXPECT_EQ(o.elements[0].outlineColor, Color32(0, 0, 0, 255));
  EXPECT_EQ(o.elements[1].outlineColor, Color32(255, 250, 240, 255));
  EXPECT_EQ(o.elements[2].outlineColor, Color32(0, 0, 0, 255));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(HasStyle(o.elements[static_cast<std::size_t>(i)].style, FontStyles::Outline));
  EXPECT_FALSE(HasStyle(o.elements[3].style, FontStyles::Outline));
}

TEST(RichTextParserTest, LinksCoverTheirCharactersAndSourceOffsetsPointBack) {
  // "Read " fills elements 0 to 4, so the first link starts at 5 and covers the nine characters of
  // "the rules". Element 14 is the space after it.
  const std::string text = "Read <link=\"rules\">the <b>rules</b></link> or <link=faq>FAQ";
  const ParsedText p = Parse(text);
  ASSERT_EQ(Shown(p), "Read the rules or FAQ");
  ASSERT_EQ(p.links.size(), 2u);
  EXPECT_EQ(p.links[0].id, "rules");
  EXPECT_EQ(p.links[0].firstElement, 5);
  EXPECT_EQ(p.links[0].elementCount, 9);
  EXPECT_EQ(p.elements[5].linkIndex, 0);
  EXPECT_EQ(p.elements[14].linkIndex, -1);
  // An unclosed link ends with the text.
  EXPECT_EQ(p.links[1].id, "faq");
  EXPECT_EQ(p.links[1].elementCount, 3);
  // Each element knows where it came from.
  EXPECT_EQ(text.substr(static_cast<std::size_t>(p.elements[5].sourceIndex), 1), "t");
  EXPECT_EQ(text.substr(static_cast<std::size_t>(p.elements[9].sourceIndex), 1), "r");

  // A link opened inside another closes the first.
  const ParsedText nested = Parse("<link=a>x<link=b>y</link>z");
  ASSERT_EQ(nested.links.size(), 2u);
  EXPECT_EQ(nested.links[0].elementCount, 1);
  EXPECT_EQ(nested.elements[2].linkIndex, -1);
}

TEST(RichTextParserTest, SpriteTagsFindTheLabelsOrTheDefaultAsset) {
  auto icons = Icons();
  // A second asset with a sprite the first one lacks, so finding Star proves that the default
  // asset is searched as well.
  auto defaults = std::make_shared<TextSpriteAsset>("Defaults", std::make_shared<Texture2D>(8, 8));
  defaults->AddSprite("Star", Rect(0, 0, 8, 8), 0x2B50);

  RichTextParser::Options options;
  options.spriteAsset = icons.get();
  options.defaultSpriteAsset = defaults.get();
  // Covers the ways to name a sprite: by name in the label's asset, by name found only in the
  // default asset, by index with a colour, and by asset name plus sprite name.
  const std::string text = "a<sprite name=\"Key\" tint=1>b<sprite name=Star><sprite index=0 color=#FF0000><sprite=\"Icons\" name=Coin>";
  const ParsedText p = RichTextParser::Parse(text, options);
  ASSERT_EQ(Shown(p), "a#b###");
  ASSERT_EQ(p.elements.size(), 6u);
  EXPECT_EQ(p.elements[1].spriteAsset, icons.get());
  EXPECT_EQ(p.elements[1].spriteIndex, 1);
  // A sprite with a code point passes it on as the element's character.
  EXPECT_EQ(p.elements[1].character, U'\U0001F511');
  EXPECT_TRUE(p.elements[1].spriteTinted);
  // The single sprite element stands for the whole tag in the source.
  EXPECT_EQ(p.elements[1].sourceLength, static_cast<int>(std::string("<sprite name=\"Key\" tint=1>").size()));
  EXPECT_EQ(p.elements[3].spriteAsset, defaults.get());
  EXPECT_EQ(p.elements[4].spriteIndex, 0);
  EXPECT_EQ(p.elements[4].color, Color32(255, 0, 0, 255));
  EXPECT_EQ(p.elements[5].spriteAsset, icons.get());

  // Rich text off: every tag is text.
  options.richText = false;
  EXPECT_EQ(Shown(RichTextParser::Parse("<b>x</b>", options)), "<b>x</b>");
  // Known tags are removed, but "<3" never closes and so stays as text.
  EXPECT_EQ(RichTextParser::StripTags("<b>bold</b> <color=red>red</color> <3"), "bold red <3");
}

TEST(RichTextParserTest, SpriteAssetsFromJsonCheckEveryEntry) {
  auto texture = std::make_shared<Texture2D>(64, 64);
  std::string error;
  // A code point can be a hex string or a plain number: 10084 is 0x2764, which the lookup below
  // finds at index 1.
  auto asset = TextSpriteAsset::FromJson(
      R"({"pointSize": 32, "glyphs": [{"rect": [0, 0, 32, 32], "bearingY": 28}, {"rect": [32, 0, 32, 32]}],
          "characters": [{"name": "Smile", "glyph": 0, "unicode": "1F600"}, {"name": "Heart", "glyph": 1, "unicode": 10084}]})",
      texture, error);
  ASSERT_TRUE(asset) << error;
  EXPECT_EQ(asset->characterCount(), 2);
  EXPECT_EQ(asset->FindCharacterIndexByUnicode(0x1F600), 0);
  EXPECT_EQ(asset->FindCharacterIndexByUnicode(0x2764), 1);
  EXPECT_EQ(asset->FindCharacterIndexByName("Heart"), 1);
  // Unlike font names in the registry, sprite names are matched with case.
  EXPECT_EQ(asset->FindCharacterIndexByName("heart"), -1);
  EXPECT_FLOAT_EQ(asset->glyphTable()[0].bearingY, 28.0f);
  EXPECT_FLOAT_EQ(asset->effectivePointSize(), 32.0f);

  // Besides the text that is not JSON, each entry has its own defect: characters that is no list,
  // a rect of zero width, a rect with three numbers, glyph 3 where only glyph 0 exists, a code
  // point that is not hex, and 1114112 = 0x110000, one past the last Unicode code point.
  const char* bad[] = {
      "not json",
      R"({"glyphs": [], "characters": {}})",
      R"({"glyphs": [{"rect": [0, 0, 0, 5]}], "characters": []})",
      R"({"glyphs": [{"rect": [0, 0, 4]}], "characters": []})",
      R"({"glyphs": [{"rect": [0, 0, 4, 4]}], "characters": [{"name": "X", "glyph": 3}]})",
      R"({"glyphs": [{"rect": [0, 0, 4, 4]}], "characters": [{"name": "X", "glyph": 0, "unicode": "zz"}]})",
      R"({"glyphs": [{"rect": [0, 0, 4, 4]}], "characters": [{"name": "X", "glyph": 0, "unicode": 1114112}]})",
  };
  for (const char* json : bad) {
    EXPECT_FALSE(TextSpriteAsset::FromJson(json, texture, error)) << json;
    // A refusal must also leave a message for the caller.
    EXPECT_FALSE(error.empty()) << json;
  }
}
