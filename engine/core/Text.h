#pragma once
// Small text helpers shared by the engine, the shared libraries and the
// tools (header-only, so a tool links nothing for them). Each trim takes the
// characters it strips, since callers differ (a header line strips tabs, a
// format index only spaces).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Text {

// What std::isspace accepts in the C locale.
inline constexpr std::string_view kWhitespace = " \t\n\v\f\r";

// The text without leading characters of chars.
constexpr std::string_view TrimStart(std::string_view text, std::string_view chars = kWhitespace) {
  const std::size_t first = text.find_first_not_of(chars);
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// The text without trailing characters of chars.
constexpr std::string_view TrimEnd(std::string_view text, std::string_view chars = kWhitespace) {
  const std::size_t last = text.find_last_not_of(chars);
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// Both ends.
constexpr std::string_view Trim(std::string_view text, std::string_view chars = kWhitespace) {
  return TrimEnd(TrimStart(text, chars), chars);
}

// Equal but for the case of ASCII letters (no locale: a key or a name).
constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x += 32;
    if (y >= 'A' && y <= 'Z') y += 32;
    if (x != y) return false;
  }
  return true;
}

// The offset of the first byte that begins no well-formed UTF-8 character
// (an overlong form, a surrogate, a code point past U+10FFFF, a sequence
// cut short); none when the whole text is strict UTF-8.
inline std::optional<std::size_t> InvalidUtf8At(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // The length the lead byte announces and the range its second byte
    // must lie in (which rules out overlong forms, surrogates and code
    // points past U+10FFFF).
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead == 0xE0) length = 3, low = 0xA0;
    else if (lead == 0xED) length = 3, high = 0x9F;
    else if (lead >= 0xE1 && lead <= 0xEF) length = 3;
    else if (lead == 0xF0) length = 4, low = 0x90;
    else if (lead == 0xF4) length = 4, high = 0x8F;
    else if (lead >= 0xF1 && lead <= 0xF3) length = 4;
    else return i;
    if (i + length > text.size()) return i;
    for (std::size_t k = 1; k < length; ++k) {
      const auto byte = static_cast<unsigned char>(text[i + k]);
      if (byte < (k == 1 ? low : 0x80) || byte > (k == 1 ? high : 0xBF)) return i;
    }
    i += length;
  }
  return std::nullopt;
}

// How much of an outside text a log line or a message shows by default.
inline constexpr std::size_t kExcerptBytes = 512;

// A text from outside (a peer's payload, a file's value, a name) as one log
// line or message may show it: its control characters (C0, DEL and the
// two-byte C1 ones) escaped, so that it can neither start a line of its own
// nor drive a terminal, and at most about maxBytes of its beginning, cut
// between characters, with its whole size noted when it was cut.
inline std::string Excerpt(std::string_view text, std::size_t maxBytes = kExcerptBytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size() < maxBytes ? text.size() : maxBytes + 32);
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // A continuation byte belongs to the character already begun (of at
    // most four bytes: a run of them is no character).
    if (out.size() >= maxBytes && ((byte & 0xC0) != 0x80 || out.size() >= maxBytes + 3)) break;
    const bool c1 = byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(text[i + 1]) <= 0x9F;
    if (c1) {
      const auto code = static_cast<unsigned char>(text[++i]);
      out += "\\u00";
      out += kHex[code >> 4];
      out += kHex[code & 0xF];
    } else if (byte == '\n') {
      out += "\\n";
    } else if (byte == '\r') {
      out += "\\r";
    } else if (byte == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += static_cast<char>(byte);
    }
  }
  if (i < text.size()) out += "... (" + std::to_string(text.size()) + " bytes in all)";
  return out;
}

}  // namespace Engine::Text
