/*
 * Turns marked-up text into a flat list of elements plus the links that span them. Parser decodes
 * the text to code points once, and Run walks them: at a "<" TryTag either changes the running
 * state, emits an element or refuses the tag, and a refused "<" goes out as a plain character.
 * Emit stamps the state of that moment on the element it adds, so a tag affects just the elements
 * emitted after it. Source positions stay byte offsets into the caller's text throughout.
 */
#include "engine/ui/text/RichTextParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/ui/text/TextSpriteAsset.h"
#include "engine/ui/text/TextUnicode.h"

namespace Engine::UI {

// Nothing is clamped here: "-40" against a base of 36 gives -4, so the caller has to bring the
// result into a usable range. "150%" and "1.5em" both give 54 at a base of 36.
float TextSizeValue::Resolve(float baseSize) const {
  switch (mode) {
    case Mode::Base: return baseSize;
    case Mode::Absolute: return value;
    case Mode::Percent: return baseSize * value / 100.0f;
    case Mode::Relative: return baseSize + value;
    case Mode::Em: return baseSize * value;
  }
  return baseSize;
}

namespace {

// Longer "tags" are taken for text: real tags are short.
constexpr std::size_t kMaxTagLength = 256;

// Plain ASCII folding, independent of the locale; bytes outside A to Z, such as those of
// multi-byte characters, pass through unchanged.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// One key of a tag. hasValue tells a bare key ("index") from a key given an empty quoted value.
struct Attribute {
  std::string key;  // lower case; "" for the tag's own value (<color=red>)
  std::string value;
  bool hasValue = false;
};

// name[=value] (key[=value])*; values bare or in single or double quotes.
bool SplitTag(std::string_view tag, std::string& name, std::vector<Attribute>& attributes) {
  // The lambdas below share this cursor and move it forward. The tag sprite name="a b" tint=1
  // gives the name "sprite" and the attributes name "a b" and tint "1". False makes the caller
  // show the whole tag as text.
  std::size_t i = 0;
  const auto skipSpaces = [&] {
    while (i < tag.size() && IsSpace(tag[i])) ++i;
  };
  const auto readValue = [&](std::string& out) -> bool {
    skipSpaces();
    if (i >= tag.size()) return false;
    if (tag[i] == '"' || tag[i] == '\'') {
      const char quote = tag[i++];
      const std::size_t end = tag.find(quote, i);
      // An unclosed quote spoils the whole tag instead of taking the rest of it as the value.
      if (end == std::string_view::npos) return false;
      out = std::string(tag.substr(i, end - i));
      i = end + 1;
      return true;
    }
    // A bare value runs to the next space, so it may itself contain "=" or quotes.
    const std::size_t start = i;
    while (i < tag.size() && !IsSpace(tag[i])) ++i;
    out = std::string(tag.substr(start, i - start));
    return !out.empty();
  };
  const auto readKey = [&](std::string& out) {
    const std::size_t start = i;
    while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '=') ++i;
    out = Lower(tag.substr(start, i - start));
  };
  skipSpaces();
  readKey(name);
  if (name.empty()) return false;
  skipSpaces();
  if (i < tag.size() && tag[i] == '=') {
    ++i;
    // The key stays empty, which is how FindAttribute(attributes, "") finds the tag's own value
    // later.
    Attribute own;
    own.hasValue = true;
    if (!readValue(own.value)) return false;
    attributes.push_back(std::move(own));
  }
  while (true) {
    skipSpaces();
    if (i >= tag.size()) break;
    Attribute attribute;
    readKey(attribute.key);
    // A stray "=" yields an empty key, which would otherwise pass for the tag's own value.
    if (attribute.key.empty()) return false;
    skipSpaces();
    if (i < tag.size() && tag[i] == '=') {
      ++i;
      attribute.hasValue = true;
      if (!readValue(attribute.value)) return false;
    }
    attributes.push_back(std::move(attribute));
  }
  return true;
}

// The first of several equal keys wins. The pointer goes into the vector, so it holds only while
// the vector is not changed.
const Attribute* FindAttribute(const std::vector<Attribute>& attributes, std::string_view key) {
  for (const auto& a : attributes) {
    if (a.key == key) return &a;
  }
  return nullptr;
}

std::optional<float> ParseFloat(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // std::from_chars does not take a leading "+", which relative sizes such as "+4" have.
  if (text.front() == '+') text.remove_prefix(1);
  float value = 0.0f;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed, so "12x" fails; the finite check turns away "inf" and "nan",
  // which from_chars reads as numbers.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Numbers too large for an int fail here as well, because from_chars reports them as out of
  // range.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<Color32> ParseColor(std::string_view text) {
  auto color = Color::ParseHtml(text);
  if (!color) return std::nullopt;
  return color->ToColor32();
}

std::optional<TextSizeValue> ParseSize(std::string_view text) {
  TextSizeValue size;
  if (text.empty()) return std::nullopt;
  // Noted before a unit is cut off, since the sign decides the mode: "20px" is Absolute 20, "-4px"
  // is Relative -4. Percent and em sizes take no sign, so "+10%" is refused.
  const bool relative = text.front() == '+' || text.front() == '-';
  // The length check leaves a lone "%" to the plain number case below, where it fails to parse.
  if (text.size() > 1 && text.back() == '%') {
    auto v = ParseFloat(text.substr(0, text.size() - 1));
    if (!v || *v < 0.0f || relative) return std::nullopt;
    size.mode = TextSizeValue::Mode::Percent;
    size.value = *v;
    return size;
  }
  if (text.size() > 2 && Lower(text.substr(text.size() - 2)) == "em") {
    auto v = ParseFloat(text.substr(0, text.size() - 2));
    if (!v || *v < 0.0f || relative) return std::nullopt;
    size.mode = TextSizeValue::Mode::Em;
    size.value = *v;
    return size;
  }
  if (text.size() > 2 && Lower(text.substr(text.size() - 2)) == "px") text.remove_suffix(2);
  auto v = ParseFloat(text);
  if (!v) return std::nullopt;
  if (relative) {
    size.mode = TextSizeValue::Mode::Relative;
  } else {
    if (*v < 0.0f) return std::nullopt;
    size.mode = TextSizeValue::Mode::Absolute;
  }
  size.value = *v;
  return size;
}

// Serves one Run, which moves the result out. It keeps a reference to the options, so they must
// outlive it.
class Parser {
public:
  Parser(std::string_view text, const RichTextParser::Options& options) : m_Source(text), m_Options(options) {
    // Emit reads the offset just after an element's last code point, so it relies on m_Offsets
    // having one entry beyond the last code point.
    m_Text = TextUnicode::Decode(text, &m_Offsets);
  }

  ParsedText Run() {
    std::size_t i = 0;
    while (i < m_Text.size()) {
      const char32_t c = m_Text[i];
      if (m_Options.richText && c == U'<') {
        // Zero means the tag was refused; the "<" then falls through and is emitted as an ordinary
        // character, and scanning resumes right after it.
        const std::size_t consumed = TryTag(i);
        if (consumed > 0) {
          i += consumed;
          continue;
        }
      }
      if (c == U'\r' && i + 1 < m_Text.size() && m_Text[i + 1] == U'\n') {
        // A CR LF pair is one line break.
        Emit(TextElementKind::LineBreak, U'\n', i, 2);
        i += 2;
        continue;
      }
      Emit(TextUnicode::IsLineBreak(c) ? TextElementKind::LineBreak : TextElementKind::Character, c, i, 1);
      ++i;
    }
    // A link still open at the end of the text reaches to the last element; without this its
    // elementCount would stay 0.
    CloseLink();
    return std::move(m_Out);
  }

private:
  void Emit(TextElementKind kind, char32_t c, std::size_t at, std::size_t length) {
    TextElement e;
    e.kind = kind;
    e.character = c;
    e.sourceIndex = m_Offsets[at];
    // The difference of two byte offsets, so it covers the whole source stretch: a <br> gives one
    // element with a sourceLength of 4.
    e.sourceLength = m_Offsets[at + length] - m_Offsets[at];
    ApplyState(e);
    m_Out.elements.push_back(e);
  }

  // Copies the running state into the element. Counters above zero set their flag, and the
  // innermost entry of each stack gives the value, so in <b><b>x</b>y</b> the y is still bold.
  void ApplyState(TextElement& e) const {
    FontStyles style = FontStyles::Normal;
    if (m_Bold > 0) style |= FontStyles::Bold;
    if (m_Italic > 0) style |= FontStyles::Italic;
    if (m_Underline > 0) style |= FontStyles::Underline;
    if (m_Strike > 0) style |= FontStyles::Strikethrough;
    if (!m_Marks.empty()) {
      style |= FontStyles::Highlight;
      e.markColor = m_Marks.back();
    }
    if (!m_Outlines.empty()) {
      style |= FontStyles::Outline;
      e.outlineColor = m_Outlines.back();
    }
    e.style = style;
    e.hasColor = !m_Colors.empty();
    if (e.hasColor) e.color = m_Colors.back();
    e.alpha = m_Alpha;
    // With no size tag open the element carries the Base mode and follows the label's size at
    // layout.
    e.size = m_Sizes.empty() ? TextSizeValue{} : m_Sizes.back();
    e.linkIndex = m_Link;
    e.noBreak = m_NoBreak > 0;
  }

  // Returns how many code points the tag at i took, or 0 when it is to be shown as text.
  std::size_t TryTag(std::size_t i) {
    // Looks for the closing ">". Another "<", a line break or too many code points ends the
    // search, so a stray "<" in ordinary text does not swallow what follows and costs a bounded
    // scan.
    std::size_t end = i + 1;
    while (end < m_Text.size() && m_Text[end] != U'>' && m_Text[end] != U'<' && !TextUnicode::IsLineBreak(m_Text[end]) &&
           end - i <= kMaxTagLength) {
      ++end;
    }
    if (end >= m_Text.size() || m_Text[end] != U'>') return 0;
    const std::string tag = TextUnicode::Encode(std::u32string_view(m_Text).substr(i + 1, end - i - 1));
    const std::size_t length = end - i + 1;
    if (tag.empty()) return 0;
    // The name after the slash must match exactly apart from case; "</b >" with a space is shown
    // as text.
    if (tag.front() == '/') return Close(Lower(tag.substr(1))) ? length : 0;
    // The short colour form goes to the colour parser with its "#" and shares the stack of
    // <color>, so </color> ends it too.
    if (tag.front() == '#') {
      auto color = ParseColor(tag);
      if (!color) return 0;
      m_Colors.push_back(*color);
      return length;
    }
    std::string name;
    std::vector<Attribute> attributes;
    if (!SplitTag(tag, name, attributes)) return 0;
    const Attribute* own = FindAttribute(attributes, "");
    // Plain style tags accept no attributes at all: "<b x>" is shown as text.
    const auto noValue = [&] { return attributes.empty(); };

    if (name == "b" && noValue()) return ++m_Bold, length;
    if (name == "i" && noValue()) return ++m_Italic, length;
    if (name == "u" && noValue()) return ++m_Underline, length;
    if (name == "s" && noValue()) return ++m_Strike, length;
    if (name == "nobr" && noValue()) return ++m_NoBreak, length;
    if (name == "br" && noValue()) {
      Emit(TextElementKind::LineBreak, U'\n', i, length);
      return length;
    }
    if (name == "noparse" && noValue()) return NoParse(i, end + 1);
    if (name == "color" && own && attributes.size() == 1) {
      auto color = ParseColor(own->value);
      if (!color) return 0;
      m_Colors.push_back(*color);
      return length;
    }
    if (name == "alpha" && own && attributes.size() == 1) {
      // Only the three-character form is widened to a full colour: "#80" becomes "#FFFFFF80", of
      // which the alpha, 128, is kept.
      auto color = ParseColor(own->value.size() == 3 && own->value[0] == '#' ? "#FFFFFF" + own->value.substr(1) : "");
      if (!color) return 0;
      // One value and no stack: a second <alpha> replaces the first, and </alpha> goes back to
      // none, not to the earlier value.
      m_Alpha = color->a;
      return length;
    }
    if (name == "size" && own && attributes.size() == 1) {
      auto size = ParseSize(own->value);
      if (!size) return 0;
      m_Sizes.push_back(*size);
      return length;
    }
    // <mark> and <outline>: a colour of their own, else their default one.
    const auto ownOrDefaultColour = [&](Color32 fallback) -> std::optional<Color32> {
      // No attributes picks the default colour, a lone own value is parsed, and anything else
      // refuses the tag.
      if (!own) return attributes.empty() ? std::optional<Color32>(fallback) : std::nullopt;
      return attributes.size() == 1 ? ParseColor(own->value) : std::nullopt;
    };
    if (name == "mark" || name == "outline") {
      const auto color = ownOrDefaultColour(name == "mark" ? Color32(255, 255, 0, 64) : Color32(0, 0, 0, 255));
      if (!color) return 0;
      (name == "mark" ? m_Marks : m_Outlines).push_back(*color);
      return length;
    }
    if (name == "link" && own && attributes.size() == 1) {
      // Links do not nest. Opening one ends the one before it, which keeps the element ranges from
      // overlapping.
      CloseLink();
      m_Link = static_cast<int>(m_Out.links.size());
      ParsedLink link;
      link.id = own->value;
      // The index the next emitted element will get; CloseLink fills in the count.
      link.firstElement = static_cast<int>(m_Out.elements.size());
      m_Out.links.push_back(std::move(link));
      return length;
    }
    if (name == "sprite") return Sprite(i, length, attributes);
    return 0;
  }

  // True means the tag is swallowed, also when nothing of its kind is open; false, for an unknown
  // name, has it shown as text.
  bool Close(const std::string& name) {
    const auto pop = [](int& depth) {
      // Stopping at zero matters: a stray </b> that went to -1 would cancel the next <b>.
      if (depth > 0) --depth;
      return true;
    };
    if (name == "b") return pop(m_Bold);
    if (name == "i") return pop(m_Italic);
    if (name == "u") return pop(m_Underline);
    if (name == "s") return pop(m_Strike);
    if (name == "nobr") return pop(m_NoBreak);
    if (name == "color") {
      if (!m_Colors.empty()) m_Colors.pop_back();
      return true;
    }
    if (name == "size") {
      if (!m_Sizes.empty()) m_Sizes.pop_back();
      return true;
    }
    if (name == "mark") {
      if (!m_Marks.empty()) m_Marks.pop_back();
      return true;
    }
    if (name == "outline") {
      if (!m_Outlines.empty()) m_Outlines.pop_back();
      return true;
    }
    if (name == "alpha") {
      m_Alpha = -1;
      return true;
    }
    if (name == "link") {
      CloseLink();
      return true;
    }
    if (name == "noparse") return true;  // a stray one
    return false;
  }

  void CloseLink() {
    if (m_Link < 0) return;
    ParsedLink& link = m_Out.links[static_cast<std::size_t>(m_Link)];
    // The link covers what was emitted since it opened: firstElement 7 with 10 elements now gives
    // a count of 3.
    link.elementCount = static_cast<int>(m_Out.elements.size()) - link.firstElement;
    m_Link = -1;
  }

  // Everything up to </noparse> (or the end) is text.
  std::size_t NoParse(std::size_t tagStart, std::size_t from) {
    // The search is linear and ignores case. For "<noparse>a</noparse>" from is 9, the closing tag
    // is found at 10, and the result is 20, which skips both tags.
    static const std::u32string kClose = U"</noparse>";
    std::size_t close = std::u32string::npos;
    for (std::size_t k = from; k + kClose.size() <= m_Text.size(); ++k) {
      bool match = true;
      for (std::size_t j = 0; j < kClose.size() && match; ++j) {
        char32_t c = m_Text[k + j];
        if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
        match = c == kClose[j];
      }
      if (match) {
        close = k;
        break;
      }
    }
    const std::size_t stop = close == std::u32string::npos ? m_Text.size() : close;
    for (std::size_t k = from; k < stop; ++k) {
      const char32_t c = m_Text[k];
      Emit(TextUnicode::IsLineBreak(c) ? TextElementKind::LineBreak : TextElementKind::Character, c, k, 1);
    }
    const std::size_t endOfAll = close == std::u32string::npos ? m_Text.size() : close + kClose.size();
    return endOfAll - tagStart;
  }

  // Searches the label's asset with its fallbacks before the default one with its own. The seen
  // list is what ends the search when assets name each other as fallbacks.
  const TextSpriteAsset* AssetNamed(std::string_view name) const {
    for (const TextSpriteAsset* root : {m_Options.spriteAsset, m_Options.defaultSpriteAsset}) {
      if (!root) continue;
      std::vector<const TextSpriteAsset*> pending{root};
      std::vector<const TextSpriteAsset*> seen;
      while (!pending.empty()) {
        const TextSpriteAsset* a = pending.back();
        pending.pop_back();
        if (!a || std::find(seen.begin(), seen.end(), a) != seen.end()) continue;
        seen.push_back(a);
        if (a->name() == name) return a;
        for (const auto& f : a->fallbackAssets()) pending.push_back(f.get());
      }
    }
    return nullptr;
  }

  std::size_t Sprite(std::size_t i, std::size_t length, const std::vector<Attribute>& attributes) {
    const Attribute* own = FindAttribute(attributes, "");
    const Attribute* nameAttr = FindAttribute(attributes, "name");
    const Attribute* indexAttr = FindAttribute(attributes, "index");
    for (const auto& a : attributes) {
      // An unknown key refuses the tag, so a misspelt attribute shows up as text on screen.
      if (a.key != "" && a.key != "name" && a.key != "index" && a.key != "tint" && a.key != "color") return 0;
    }
    std::optional<int> ownIndex;
    const TextSpriteAsset* namedAsset = nullptr;
    if (own) {
      // The tag's own value is an index when it parses as a whole number, else the name of an
      // asset that must exist.
      ownIndex = ParseInt(own->value);
      if (!ownIndex) {
        namedAsset = AssetNamed(own->value);
        if (!namedAsset) return 0;
      }
    }
    TextSpriteMatch match;
    // A name takes precedence over an index. With a named asset just that one is asked; otherwise
    // the label's asset comes before the default.
    if (nameAttr && nameAttr->hasValue) {
      if (namedAsset) {
        match = namedAsset->SearchByName(nameAttr->value);
      } else {
        if (m_Options.spriteAsset) match = m_Options.spriteAsset->SearchByName(nameAttr->value);
        if (!match && m_Options.defaultSpriteAsset) match = m_Options.defaultSpriteAsset->SearchByName(nameAttr->value);
      }
    } else {
      std::optional<int> index = ownIndex;
      // An index attribute overrides a number given as the tag's own value; "index" without a
      // value refuses the tag.
      if (indexAttr) index = indexAttr->hasValue ? ParseInt(indexAttr->value) : std::nullopt;
      if (!index) return 0;
      for (const TextSpriteAsset* a : {namedAsset, m_Options.spriteAsset, m_Options.defaultSpriteAsset}) {
        if (a && a->GetCharacter(*index)) {
          match = TextSpriteMatch{a, *index};
          break;
        }
        // A named asset is the first candidate, so leaving here keeps the other assets from
        // answering for it.
        if (namedAsset) break;
      }
    }
    if (!match) return 0;

    // Emitted first so the element gets the current style, size and link; the sprite's own
    // settings are laid over them below.
    Emit(TextElementKind::Sprite, 0, i, length);
    TextElement& e = m_Out.elements.back();
    // A raw pointer, so the asset has to outlive the parsed text.
    e.spriteAsset = match.asset;
    e.spriteIndex = match.characterIndex;
    if (const TextSpriteCharacter* ch = match.asset->GetCharacter(match.characterIndex)) e.character = ch->unicode;
    // Any value but "0" tints, including a bare "tint".
    if (const Attribute* tint = FindAttribute(attributes, "tint")) e.spriteTinted = tint->value != "0";
    if (const Attribute* color = FindAttribute(attributes, "color")) {
      auto parsed = ParseColor(color->value);
      if (!parsed) {
        // The tag will be shown as text instead, so the element it already made has to go again.
        m_Out.elements.pop_back();
        return 0;
      }
      e.spriteTinted = true;
      e.hasColor = true;
      e.color = *parsed;
    }
    return length;
  }

  std::string_view m_Source;
  const RichTextParser::Options& m_Options;
  std::u32string m_Text;
  std::vector<int> m_Offsets;
  ParsedText m_Out;

  int m_Bold = 0, m_Italic = 0, m_Underline = 0, m_Strike = 0, m_NoBreak = 0;
  std::vector<Color32> m_Colors;
  std::vector<TextSizeValue> m_Sizes;
  std::vector<Color32> m_Marks;
  std::vector<Color32> m_Outlines;
  // Signed 16 bits, so that -1 (no tag) fits beside the values 0 to 255.
  std::int16_t m_Alpha = -1;
  int m_Link = -1;
};

}  // namespace

ParsedText RichTextParser::Parse(std::string_view text, const Options& options) { return Parser(text, options).Run(); }

std::string RichTextParser::StripTags(std::string_view text) {
  Options options;
  ParsedText parsed = Parse(text, options);
  std::string out;
  for (const auto& e : parsed.elements) {
    if (e.kind == TextElementKind::Sprite) continue;
    // Whatever code point or tag made the line break, it comes out as a single newline.
    TextUnicode::Append(out, e.kind == TextElementKind::LineBreak ? U'\n' : e.character);
  }
  return out;
}

}  // namespace Engine::UI
