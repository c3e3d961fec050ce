/*
 * Makes, prints and parses 128-bit identifiers. Printing and parsing expect hyphens before the
 * same byte indices (4, 6, 8 and 10), so a printed value parses back to an equal one. Parsing
 * settles the length first, which keeps its later indexing inside the text.
 */
#include "engine/codec/Guid.h"

#include <sys/random.h>

#include <cerrno>
#include <stdexcept>

namespace Engine {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// getrandom can return fewer bytes than asked or be interrupted by a signal, so this loops until
// the buffer is full. Any other error throws, so no identifier is built from unfilled bytes.
void FillRandom(std::uint8_t* p, std::size_t n) {
  while (n > 0) {
    ssize_t got = getrandom(p, n, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("the system random generator is not available");
    }
    p += got;
    n -= static_cast<std::size_t>(got);
  }
}

}  // namespace

Guid Guid::NewGuid() {
  Data bytes;
  FillRandom(bytes.data(), bytes.size());
  // Replaces the high four bits and keeps the random low ones: 0xAB becomes 0x4B.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  // Replaces only the top two bits, so this byte's first hex digit is 8, 9, a or b.
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return Guid(bytes);
}

std::string Guid::ToString() const { return ToString("D"); }

std::string Guid::ToString(std::string_view format) const {
  static constexpr char kDigits[] = "0123456789abcdef";
  const bool hyphens = !(format == "N" || format == "n");
  std::string out;
  out.reserve(36);
  for (std::size_t i = 0; i < m_Bytes.size(); ++i) {
    if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) out.push_back('-');
    out.push_back(kDigits[m_Bytes[i] >> 4]);
    out.push_back(kDigits[m_Bytes[i] & 15]);
  }
  return out;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
  // 38 is the 36-character hyphenated form plus two braces; braces around 32 bare digits make 34
  // and fail the length check.
  if (text.size() == 38 && text.front() == '{' && text.back() == '}') text = text.substr(1, 36);
  const bool hyphens = text.size() == 36;
  if (!hyphens && text.size() != 32) return std::nullopt;
  Data bytes{};
  std::size_t pos = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) {
      if (text[pos] != '-') return std::nullopt;
      ++pos;
    }
    int hi = HexValue(text[pos]);
    int lo = HexValue(text[pos + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i] = static_cast<std::uint8_t>((hi << 4) | lo);
    pos += 2;
  }
  return Guid(bytes);
}

bool Guid::IsEmpty() const {
  for (std::uint8_t b : m_Bytes)
    if (b != 0) return false;
  return true;
}

}  // namespace Engine
