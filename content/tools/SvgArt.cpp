/*
 * Turns the text of an SVG into one whose palette names, line weights and symbol references are
 * plain SVG values, and reports faults to the diagnostics by line. PrepareSymbols comes first: it
 * yields the ids that Prepare checks references against and the body it copies into the picture.
 * Both find the root by text search, then run a Checker over the whole text. An empty result from
 * the Checker means failure, which the callers pass on as an empty body or text.
 */
#include "content/tools/SvgArt.h"

#include <algorithm>
#include <regex>

#include "content/tools/TextUtil.h"

namespace Vesko::ContentBuild {

namespace {

int LineAt(const std::string& text, std::size_t offset) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

bool IsGrey(const std::string& hex) { return hex.size() == 7 && hex.substr(1, 2) == hex.substr(3, 2) && hex.substr(3, 2) == hex.substr(5, 2); }

// Holds its text, file name and palette by reference, so they must outlive it; both callers use it
// as a temporary for a single Run. Once set, the failure is not reset.
class Checker {
public:
  Checker(const std::string& text, const std::string& file, const ArtPalette& palette, const SvgArt::Symbols* symbols,
          bool tinted, Diagnostics& diag)
      : m_Text(text), m_File(file), m_Palette(palette), m_Symbols(symbols), m_Tinted(tinted), m_Diag(diag) {}

  std::string Run() {
    // Both passes run even when the first finds faults, so that refused elements and bad
    // attributes are reported together; the rewritten text is then dropped.
    RefuseElements();
    std::string out = Attributes(m_Text);
    return m_Failed ? std::string() : out;
  }

private:
  void Error(std::size_t offset, const std::string& message) {
    m_Diag.Error({m_File, LineAt(m_Text, offset)}, message);
    m_Failed = true;
  }

  void RefuseElements() {
    // The \b makes the whole name count: for textPath the choice "text" fails there and the match
    // moves on to "textPath". A closing tag does not match, since a slash follows its bracket, so
    // an element is reported once.
    static const std::regex refused(
        R"(<\s*(text|tspan|textPath|tref|image|style|script|foreignObject|font|animate|animateColor|set)\b)");
    for (auto it = std::sregex_iterator(m_Text.begin(), m_Text.end(), refused); it != std::sregex_iterator(); ++it) {
      const std::string element = (*it)[1];
      if (element == "text" || element == "tspan" || element == "textPath" || element == "tref" || element == "font")
        Error(it->position(), "<" + element + "> is refused: the art is text-free, the interface sets every word");
      else
        Error(it->position(), "<" + element + "> is refused: the art is drawn with shapes and palette colours");
    }
  }

  // A colour value of fill, stroke and the like: a palette name becomes its value.
  std::string Colour(const std::string& raw, std::size_t offset) {
    const std::string value = Trim(raw);
    // These pass before the palette is asked, so a palette colour with one of these names would
    // never be used.
    if (value == "none" || value == "inherit" || value == "currentColor") return value;
    static const std::regex local(R"(url\(\s*#[A-Za-z_][\w.-]*\s*\))");
    if (std::regex_match(value, local)) return value;
    if (const std::string* hex = m_Palette.Find(value)) {
      if (m_Tinted && !IsGrey(*hex))
        Error(offset, "the colour " + value + " (" + *hex +
                          ") is not white or grey: art the code tints is drawn in white and greys");
      return *hex;
    }
    Error(offset, "the colour '" + value + "' is not in the palette (name one of its colours)");
    return value;
  }

  std::string Width(const std::string& raw, std::size_t offset) {
    // A width that does not name the line weight, such as "3", comes back unchanged. With a weight
    // of 3, "0.5*line" gives "1.5" and "line" gives "3".
    static const std::regex scaled(R"(\s*(?:([0-9]*\.?[0-9]+)\s*\*\s*)?line\s*)");
    std::smatch m;
    if (!std::regex_match(raw, m, scaled)) return raw;
    const double factor = m[1].matched ? std::stod(m[1].str()) : 1.0;
    if (m_Palette.LineWeight() <= 0) Error(offset, "the palette gives no line weight");
    std::string number = std::to_string(factor * m_Palette.LineWeight());
    // to_string writes six decimals: "1.500000" becomes "1.5", while "3.000000" becomes "3." and
    // then loses its point too. The point stops the search, so "10.000000" keeps the zero before
    // it.
    number.erase(number.find_last_not_of('0') + 1);
    if (!number.empty() && number.back() == '.') number.pop_back();
    return number;
  }

  std::string Reference(const std::string& value, std::size_t offset) {
    if (!value.empty() && value[0] == '#') return value;
    const std::string prefix = std::string(SvgArt::kSymbolFile) + "#";
    if (value.rfind(prefix, 0) == 0) {
      const std::string id = value.substr(prefix.size());
      if (!m_Symbols)
        Error(offset, "the symbol file itself refers to " + value);
      else if (!m_Symbols->ids.count(id))
        Error(offset, "the symbol file has no symbol '" + id + "'");
      // The file name is dropped because Prepare copies the symbols into the picture itself:
      // "symbols.svg#lamp" becomes "#lamp".
      return "#" + id;
    }
    Error(offset, "the reference '" + value + "' leaves the art: only '#id' and '" + prefix + "id' are allowed");
    return value;
  }

  std::string Declaration(const std::string& property, const std::string& value, std::size_t offset) {
    if (property == "stroke-width") return Width(value, offset);
    return Colour(value, offset);
  }

  // Rewrites every colour, width and reference attribute (and the same
  // properties in style="..."), reporting each fault at its line.
  std::string Attributes(const std::string& text) {
    // The leading white space keeps the end of a longer name, such as data-fill, from matching,
    // and the "=" right after the name keeps out fill-opacity. A value in double quotes lands in
    // group 3, one in single quotes in group 4.
    static const std::regex attribute(
        R"re(([\s])(fill|stroke|stop-color|flood-color|lighting-color|color|stroke-width|style|xlink:href|href)\s*=\s*(?:"([^"]*)"|'([^']*)'))re");
    std::string out;
    std::size_t last = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), attribute); it != std::sregex_iterator(); ++it) {
      const std::smatch& m = *it;
      const std::size_t at = static_cast<std::size_t>(m.position());
      const std::string name = m[2], value = m[3].matched ? m[3].str() : m[4].str();
      // The matched white space can be the newline before the attribute; stepping past it makes
      // LineAt give the attribute's line and not the one above.
      const std::size_t where = at + static_cast<std::size_t>(m[1].length());  // the attribute's own line
      std::string replaced;
      if (name == "style")
        replaced = Style(value, where);
      else if (name == "href" || name == "xlink:href")
        replaced = Reference(value, where);
      else
        replaced = Declaration(name, value, where);
      out += text.substr(last, at - last) + m[1].str() + name + "=\"" + replaced + "\"";
      last = at + static_cast<std::size_t>(m.length());
    }
    return out + text.substr(last);
  }

  std::string Style(const std::string& style, std::size_t offset) {
    static const std::set<std::string> colours{"fill", "stroke", "stop-color", "flood-color", "lighting-color", "color"};
    std::string out;
    std::size_t from = 0;
    // The bound is inclusive, so an empty style or a trailing ";" gives one empty piece, which
    // adds nothing. After the last piece from becomes size() + 1, and that ends the loop.
    while (from <= style.size()) {
      std::size_t end = style.find(';', from);
      if (end == std::string::npos) end = style.size();
      const std::string declaration = style.substr(from, end - from);
      const std::size_t colon = declaration.find(':');
      if (colon != std::string::npos) {
        const std::string property = Trim(declaration.substr(0, colon));
        const std::string value = declaration.substr(colon + 1);
        // With brass as #b5a642 and a weight of 2, "fill:brass; stroke-width:line; opacity:0.5"
        // becomes "fill:#b5a642;stroke-width:2;opacity:0.5;". The offset passed on is that of the
        // whole style attribute, so an error names the line where the attribute starts.
        if (colours.count(property) || property == "stroke-width")
          out += property + ":" + Declaration(property, value, offset) + ";";
        else
          out += Trim(declaration) + ";";
      } else if (!Trim(declaration).empty()) {
        out += Trim(declaration) + ";";
      }
      from = end + 1;
    }
    return out;
  }

  const std::string& m_Text;
  const std::string& m_File;
  const ArtPalette& m_Palette;
  const SvgArt::Symbols* m_Symbols;
  bool m_Tinted;
  Diagnostics& m_Diag;
  bool m_Failed = false;
};

// The offsets just past the root's opening tag and at its closing tag.
bool RootSpan(const std::string& text, std::size_t& bodyStart, std::size_t& bodyEnd, std::string& openTag) {
  // The first opening and the last closing tag are taken, so nested svg elements stay inside the
  // body. A root that closes itself has no end tag and gives false.
  const std::size_t open = text.find("<svg");
  if (open == std::string::npos) return false;
  const std::size_t close = text.find('>', open);
  const std::size_t end = text.rfind("</svg>");
  if (close == std::string::npos || end == std::string::npos || end < close) return false;
  bodyStart = close + 1;
  bodyEnd = end;
  openTag = text.substr(open, close + 1 - open);
  return true;
}

// The root's nine-slice border, if it gives one; false after an error.
bool ReadSlice(const std::string& openTag, const std::string& text, const std::string& file, SvgArt& art,
               Diagnostics& diag) {
  static const std::regex slice(R"re(\s([A-Za-z_][\w.-]*):slice\s*=\s*"([^"]*)")re");
  std::smatch m;
  if (!std::regex_search(openTag, m, slice)) return true;
  // The match position counts from the start of the root's tag, so the tag's place in the text is
  // added; the 1 steps over the white space the pattern begins with.
  const SourceLocation where{file, LineAt(text, text.find("<svg") + static_cast<std::size_t>(m.position()) + 1)};
  const std::string prefix = m[1];
  const std::regex declared("\\sxmlns:" + prefix + "\\s*=\\s*\"" + SvgArt::kSliceNamespace + "\"");
  if (!std::regex_search(openTag, declared)) {
    diag.Error(where, "the slice attribute's prefix " + prefix + " is not declared as xmlns:" + prefix + "=\"" +
                          SvgArt::kSliceNamespace + "\"");
    return false;
  }
  static const std::regex four(R"(\s*([0-9]+)\s+([0-9]+)\s+([0-9]+)\s+([0-9]+)\s*)");
  std::smatch n;
  const std::string value = m[2];
  if (!std::regex_match(value, n, four)) {
    diag.Error(where, "the slice '" + value + "' is not four whole pixel widths (left bottom right top)");
    return false;
  }
  for (int i = 0; i < 4; ++i) art.slice[static_cast<std::size_t>(i)] = std::stoi(n[i + 1]);
  const auto& s = art.slice;
  // An exact fit fails too: borders of 48 and 48 in a picture 96 wide leave nothing, while a width
  // of 97 leaves one pixel. The test is skipped for a size of 0, which Prepare has already
  // reported.
  if (art.width > 0 && art.height > 0 && (s[0] + s[2] >= art.width || s[1] + s[3] >= art.height)) {
    diag.Error(where, "the slice " + value + " leaves no middle to stretch in a picture of " +
                          std::to_string(art.width) + " x " + std::to_string(art.height));
    art.slice = {};
    return false;
  }
  return true;
}

// The palette colour the interface sets words in over the picture, if the root names one; false after an error.
bool ReadTextColour(const std::string& openTag, const std::string& text, const std::string& file,
                    const ArtPalette& palette, SvgArt& art, Diagnostics& diag) {
  static const std::regex attribute(R"re(\s([A-Za-z_][\w.-]*):text\s*=\s*"([^"]*)")re");
  std::smatch m;
  if (!std::regex_search(openTag, m, attribute)) return true;
  const SourceLocation where{file, LineAt(text, text.find("<svg") + static_cast<std::size_t>(m.position()) + 1)};
  const std::string name = Trim(m[2].str());
  const std::string* hex = palette.Find(name);
  if (!hex) {
    diag.Error(where, "the text colour '" + name + "' is not in the palette (name one of its colours)");
    return false;
  }
  art.textColour = *hex;
  return true;
}

}  // namespace

SvgArt::Symbols SvgArt::PrepareSymbols(const std::string& text, const std::string& file, const ArtPalette& palette,
                                       Diagnostics& diag) {
  Symbols symbols;
  std::size_t start = 0, end = 0;
  std::string open;
  if (!RootSpan(text, start, end, open)) {
    diag.Error({file, 0}, "not an SVG file: no <svg> root");
    return symbols;
  }
  const std::string prepared = Checker(text, file, palette, nullptr, false, diag).Run();
  static const std::regex symbol(R"(<symbol\b[^>]*\sid\s*=\s*"([^"]+)\")");
  // The ids come from the original text and are kept even if the Checker failed, so that pictures
  // checked afterwards do not report these symbols as missing.
  for (auto it = std::sregex_iterator(text.begin(), text.end(), symbol); it != std::sregex_iterator(); ++it)
    if (!symbols.ids.insert((*it)[1]).second)
      diag.Error({file, LineAt(text, static_cast<std::size_t>(it->position()))}, "the symbol id '" +
                                                                                   (*it)[1].str() + "' is used twice");
  if (prepared.empty()) return symbols;
  std::size_t pStart = 0, pEnd = 0;
  // The offsets are taken again because replacing names by values can move everything behind them.
  RootSpan(prepared, pStart, pEnd, open);
  symbols.body = prepared.substr(pStart, pEnd - pStart);
  return symbols;
}

SvgArt SvgArt::Prepare(const std::string& text, const std::string& file, const ArtPalette& palette,
                       const Symbols* symbols, bool tinted, Diagnostics& diag) {
  SvgArt art;
  std::size_t start = 0, end = 0;
  std::string open;
  if (!RootSpan(text, start, end, open)) {
    diag.Error({file, 0}, "not an SVG file: no <svg> root");
    return art;
  }
  // The white space before the name keeps stroke-width from being read as the size. "512" and
  // "512px" match; "512.5" and "50%" do not and leave the side at 0.
  static const std::regex width(R"(\swidth\s*=\s*"([0-9]+)(px)?\")"), height(R"(\sheight\s*=\s*"([0-9]+)(px)?\")");
  std::smatch m;
  if (std::regex_search(open, m, width)) art.width = std::stoi(m[1]);
  if (std::regex_search(open, m, height)) art.height = std::stoi(m[1]);
  if (art.width <= 0 || art.height <= 0) {
    diag.Error({file, LineAt(text, text.find("<svg"))},
               "the <svg> root gives no size in whole pixels (width=\"512\" height=\"768\"): its size on the "
               "3840 x 2160 reference");
    // One missing side clears both, so the later test of the width alone covers either case. The
    // work goes on, so that other faults are still reported.
    art.width = art.height = 0;
  }
  const bool sliced = ReadSlice(open, text, file, art, diag) && ReadTextColour(open, text, file, palette, art, diag);
  const std::string prepared = Checker(text, file, palette, symbols, tinted, diag).Run();
  if (prepared.empty() || art.width == 0 || !sliced) return art;
  std::size_t pStart = 0, pEnd = 0;
  RootSpan(prepared, pStart, pEnd, open);
  // The symbols go right behind the root's opening tag, so the "#id" links made by Reference find
  // them in the same file.
  art.text = prepared.substr(0, pStart);
  if (symbols && !symbols->body.empty()) art.text += "<defs>" + symbols->body + "</defs>";
  art.text += prepared.substr(pStart);
  return art;
}

}  // namespace Vesko::ContentBuild
