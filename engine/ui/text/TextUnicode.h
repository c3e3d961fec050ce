#pragma once
// Unicode helpers for text layout: lenient UTF-8 decoding (user text may be
// broken; a bad byte becomes U+FFFD instead of ending the text), encoding,
// and the character classes line breaking cares about.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {

class TextUnicode {
public:
  static constexpr char32_t kReplacement = 0xFFFD;
  static constexpr char32_t kEllipsis = 0x2026;

  // Code points of the text; byteOffsets (when given) receives the offset of
  // each code point in the text, plus one entry for the end.
  static std::u32string Decode(std::string_view utf8, std::vector<int>* byteOffsets = nullptr);
  // Decodes the code point at offset and moves offset past it.
  static char32_t DecodeOne(std::string_view utf8, std::size_t& offset);
  static std::string Encode(std::u32string_view text);
  static void Append(std::string& out, char32_t codePoint);

  // Unicode space separators, tabs and line breaks (the characters that
  // draw nothing and separate words).
  static bool IsWhitespace(char32_t c);
  // Whitespace that may not be broken at (no-break space and friends).
  static bool IsNonBreaking(char32_t c);
  static bool IsLineBreak(char32_t c) { return c == U'\n' || c == U'\r' || c == 0x2028 || c == 0x2029 || c == 0x0B || c == 0x0C; }
  // Draws nothing and takes no room (joiners, variation selectors, marks of direction).
  static bool IsZeroWidth(char32_t c);
  // Scripts written without spaces, where a line may break between any two characters.
  static bool IsIdeographic(char32_t c);
  // A line may break after this character even inside a word (hyphens, zero-width space).
  static bool IsBreakAfter(char32_t c);
  static bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
  static bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
  // True for letters of right-to-left scripts (Hebrew, Arabic, Syriac, Thaana, N'Ko...).
  static bool IsRightToLeft(char32_t c);
};

}  // namespace Engine::UI
