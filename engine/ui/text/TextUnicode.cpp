/*
 * Converts between UTF-8 and code points and sorts code points into classes by fixed ranges.
 * Decode repeats DecodeOne until the input is used up, and Encode repeats Append; both directions
 * put kReplacement in place of values that are not valid code points. The class tests keep no
 * state and overlap, so a caller may need to combine several for one character.
 */
#include "engine/ui/text/TextUnicode.h"

namespace Engine::UI {

// The caller must pass i below s.size(), since the first byte is read unchecked. Each failure
// moves on by one byte only, so decoding picks up again at the next valid lead byte. E2 82 AC
// gives 0x02, then 0x82, then 0x20AC.
char32_t TextUnicode::DecodeOne(std::string_view s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int length = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  if ((b0 & 0xE0) == 0xC0) {
    length = 2;
    cp = b0 & 0x1F;
    // The smallest value that needs this length; anything below it is an overlong form and is
    // refused at the end.
    minimum = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3;
    cp = b0 & 0x0F;
    minimum = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4;
    cp = b0 & 0x07;
    minimum = 0x10000;
  } else {
    ++i;
    return kReplacement;
  }
  // A sequence cut off by the end of the text must be caught before the loop reads its bytes. A
  // final E2 82 yields two replacements, one per byte.
  if (i + static_cast<std::size_t>(length) > s.size()) {
    ++i;
    return kReplacement;
  }
  for (int k = 1; k < length; ++k) {
    const unsigned char b = byte(i + static_cast<std::size_t>(k));
    if ((b & 0xC0) != 0x80) {
      ++i;
      return kReplacement;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // C0 AF would decode to 0x2F, below the minimum of 0x80, so it is refused; AF then fails alone
  // as a stray continuation byte.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return kReplacement;
  }
  i += static_cast<std::size_t>(length);
  return cp;
}

std::u32string TextUnicode::Decode(std::string_view utf8, std::vector<int>* byteOffsets) {
  std::u32string out;
  // Each code point uses at least one byte, so the byte count is an upper bound.
  out.reserve(utf8.size());
  if (byteOffsets) {
    byteOffsets->clear();
    byteOffsets->reserve(utf8.size() + 1);
  }
  std::size_t i = 0;
  while (i < utf8.size()) {
    if (byteOffsets) byteOffsets->push_back(static_cast<int>(i));
    out.push_back(DecodeOne(utf8, i));
  }
  // The closing entry lets code point k span offsets k to k + 1, the last one included. "a"
  // followed by U+20AC gives 0, 1, 4.
  if (byteOffsets) byteOffsets->push_back(static_cast<int>(utf8.size()));
  return out;
}

void TextUnicode::Append(std::string& out, char32_t c) {
  // Surrogates and values past the Unicode range have no valid UTF-8 form, so they are written as
  // EF BF BD.
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string TextUnicode::Encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) Append(out, c);
  return out;
}

bool TextUnicode::IsWhitespace(char32_t c) {
  switch (c) {
    case U' ': case U'\t': case U'\n': case U'\r': case 0x0B: case 0x0C:
    case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029:
    case 0x202F: case 0x205F: case 0x3000:
      return true;
    default:
      // This range holds U+2007, and the list above holds U+00A0 and U+202F, so no-break spaces
      // count as whitespace too. Test IsNonBreaking before breaking a line at one.
      return c >= 0x2000 && c <= 0x200A;
  }
}

// U+2060 and U+FEFF are not whitespace here; they also count as zero width.
bool TextUnicode::IsNonBreaking(char32_t c) { return c == 0xA0 || c == 0x202F || c == 0x2007 || c == 0x2060 || c == 0xFEFF; }

bool TextUnicode::IsZeroWidth(char32_t c) {
  return (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) ||
         (c >= 0x2066 && c <= 0x2069) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xAD ||
         (c >= 0xE0100 && c <= 0xE01EF);
}

bool TextUnicode::IsIdeographic(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||   // CJK radicals, kana, ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||   // Hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width forms
         (c >= 0x20000 && c <= 0x3FFFF);   // supplementary ideographs
}

// U+200B is zero width but not whitespace, so this is the test that allows a break at it.
bool TextUnicode::IsBreakAfter(char32_t c) { return c == U'-' || c == 0x2010 || c == 0x2013 || c == 0x200B; }

bool TextUnicode::IsRightToLeft(char32_t c) {
  return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) ||
         (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF);
}

}  // namespace Engine::UI
