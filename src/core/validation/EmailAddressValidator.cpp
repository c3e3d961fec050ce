#include "core/validation/EmailAddressValidator.h"

#include <cstdint>
#include <optional>
#include <vector>
#include <string>

namespace Qzt::Validation {

namespace {

// The next code point of UTF-8 text; none for a malformed sequence.
std::optional<std::uint32_t> NextCodePoint(std::string_view text, std::size_t& at) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || at + static_cast<std::size_t>(extra) >= text.size()) return std::nullopt;
  std::uint32_t value = extra == 0 ? lead : lead & (0x3Fu >> extra);
  for (int i = 1; i <= extra; ++i) {
    const unsigned char next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    value = (value << 6) | (next & 0x3Fu);
  }
  at += static_cast<std::size_t>(extra) + 1;
  return value;
}

bool IsWide(std::uint32_t c) {
  return (c >= 0x00A0 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFEF);
}


// Each character as a code point, a wide one written as kWide.
constexpr std::uint32_t kWide = 0x110000;

bool IsLetter(std::uint32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == kWide; }
bool IsDigit(std::uint32_t c) { return c >= '0' && c <= '9'; }
bool IsAtomChar(std::uint32_t c) {
  static const std::string_view symbols = "!#$%&'*+-/=?^_`{|}~";
  return IsLetter(c) || IsDigit(c) || (c < 0x80 && symbols.find(static_cast<char>(c)) != std::string_view::npos);
}
bool IsQuotedText(std::uint32_t c) {
  return (c >= 0x01 && c <= 0x08) || c == 0x0b || c == 0x0c || (c >= 0x0e && c <= 0x1f) || c == 0x7f || c == 0x21 ||
         (c >= 0x23 && c <= 0x5b) || (c >= 0x5d && c <= 0x7e) || c == kWide;
}
bool IsQuotedPair(std::uint32_t c) { return (c >= 0x01 && c <= 0x09) || c == 0x0b || c == 0x0c || (c >= 0x0d && c <= 0x7f) || c == kWide; }
bool IsBlank(std::uint32_t c) { return c == ' ' || c == '\t'; }
bool IsLabelEnd(std::uint32_t c) { return IsLetter(c) || IsDigit(c); }
bool IsLabelInner(std::uint32_t c) { return IsLabelEnd(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

using Text = std::vector<std::uint32_t>;

// A line fold at at: blanks with a CR LF and then at least one blank, or
// at least one blank. Moves past it; false (unmoved) without one.
bool SkipFold(const Text& text, std::size_t& at) {
  std::size_t i = at;
  while (i < text.size() && IsBlank(text[i])) ++i;
  if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') {
    i += 2;
    const std::size_t blanks = i;
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i == blanks) return false;
  } else if (i == at) {
    return false;
  }
  at = i;
  return true;
}

// The local part from 0; where its "@" should be, or none.
std::optional<std::size_t> LocalPartEnd(const Text& text) {
  std::size_t at = 0;
  if (!text.empty() && text[0] == '"') {
    at = 1;
    while (true) {
      SkipFold(text, at);
      if (at >= text.size()) return std::nullopt;
      if (text[at] == '"') return at + 1;
      if (text[at] == '\\' && at + 1 < text.size() && IsQuotedPair(text[at + 1])) {
        at += 2;
      } else if (IsQuotedText(text[at])) {
        ++at;
      } else {
        return std::nullopt;
      }
    }
  }
  // Atoms joined by single dots.
  while (true) {
    const std::size_t start = at;
    while (at < text.size() && IsAtomChar(text[at])) ++at;
    if (at == start) return std::nullopt;
    if (at < text.size() && text[at] == '.') {
      ++at;
      continue;
    }
    return at;
  }
}

// Labels each followed by ".", then a top-level label that begins and ends
// with a letter. A label may hold dots itself, so the domain is one run of
// label characters that begins with a letter or digit and has a dot with a
// letter or digit before it and a letter after it.
bool IsDomain(const Text& text, std::size_t from, std::size_t to) {
  if (to - from < 3 || !IsLabelEnd(text[from]) || !IsLetter(text[to - 1])) return false;
  for (std::size_t i = from; i < to; ++i)
    if (!IsLabelInner(text[i])) return false;
  for (std::size_t i = from + 1; i + 1 < to; ++i)
    if (text[i] == '.' && IsLabelEnd(text[i - 1]) && IsLetter(text[i + 1])) return true;
  return false;
}

}  // namespace

bool EmailAddressValidator::IsValidEmail(std::string_view emailAddress) {
  if (emailAddress.empty() || emailAddress.size() > kMaxLength) return false;
  if (emailAddress.back() == '\n') emailAddress.remove_suffix(1);
  Text text;
  text.reserve(emailAddress.size());
  for (std::size_t at = 0; at < emailAddress.size();) {
    const auto c = NextCodePoint(emailAddress, at);
    // A character no part allows (NUL, a malformed sequence, anything
    // outside the wide ranges) ends it: no address.
    if (!c || *c == 0 || (*c >= 0x80 && !IsWide(*c))) return false;
    text.push_back(*c < 0x80 ? *c : kWide);
  }
  const std::optional<std::size_t> at = LocalPartEnd(text);
  if (!at || *at >= text.size() || text[*at] != '@') return false;
  const std::size_t end = text.size();
  return IsDomain(text, *at + 1, end) || (text[end - 1] == '.' && IsDomain(text, *at + 1, end - 1));
}

}  // namespace Qzt::Validation
