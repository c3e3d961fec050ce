#pragma once
// Small text helpers shared by the engine, the shared libraries and the
// tools (header-only, so a tool links nothing for them). Each trim takes the
// characters it strips, since callers differ (a header line strips tabs, a
// format index only spaces).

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

}  // namespace Engine::Text
