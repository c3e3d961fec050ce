/*
 * Converts bytes to Base64 text and back, treating three bytes as one 24-bit number made of four
 * 6-bit digits. Encoding picks characters from the alphabet string, and decoding uses a reverse
 * table built from that same string at compile time, so the two cannot drift apart. Decoding stops
 * at the first fault and gives nullopt, never a partial result; empty text decodes to an empty
 * buffer.
 */
#include "engine/codec/Base64.h"

#include <array>

namespace Engine {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps a character's byte value to its digit, 0 to 63, or to -1 when it is not in the alphabet;
// '=' is among the latter.
constexpr std::array<std::int8_t, 256> MakeReverse() {
  std::array<std::int8_t, 256> table{};
  for (auto& v : table) v = -1;
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  return table;
}

constexpr std::array<std::int8_t, 256> kReverse = MakeReverse();

}  // namespace

std::string Base64::Encode(ByteView bytes) {
  std::string out;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    out.push_back(kAlphabet[(n >> 18) & 63]);
    out.push_back(kAlphabet[(n >> 12) & 63]);
    out.push_back(kAlphabet[(n >> 6) & 63]);
    out.push_back(kAlphabet[n & 63]);
  }
  std::size_t rest = bytes.size() - i;
  if (rest == 1) {
    std::uint32_t n = std::uint32_t{bytes[i]} << 16;
    out.push_back(kAlphabet[(n >> 18) & 63]);
    out.push_back(kAlphabet[(n >> 12) & 63]);
    out += "==";
  } else if (rest == 2) {
    std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8);
    out.push_back(kAlphabet[(n >> 18) & 63]);
    out.push_back(kAlphabet[(n >> 12) & 63]);
    out.push_back(kAlphabet[(n >> 6) & 63]);
    out.push_back('=');
  }
  return out;
}

std::optional<Bytes> Base64::Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    // Only the last group may be padded; an '=' in an earlier one fails the table lookup.
    const bool last = i + 4 == text.size();
    int padding = 0;
    if (last) {
      if (text[i + 3] == '=') ++padding;
      if (text[i + 2] == '=') {
        if (padding != 1) return std::nullopt;  // "x=y" is not padding
        ++padding;
      }
    }
    std::uint32_t n = 0;
    for (int k = 0; k < 4 - padding; ++k) {
      std::int8_t v = kReverse[static_cast<unsigned char>(text[i + k])];
      if (v < 0) return std::nullopt;
      // "TQ==" has digits 19 and 16, so n = 19 << 18 | 16 << 12 = 0x4D0000, which yields the
      // single byte 0x4D.
      n |= static_cast<std::uint32_t>(v) << (18 - 6 * k);
    }
    out.push_back(static_cast<std::uint8_t>(n >> 16));
    if (padding < 2) out.push_back(static_cast<std::uint8_t>(n >> 8));
    if (padding < 1) out.push_back(static_cast<std::uint8_t>(n));
    // Bits below the last whole byte must be zero, so each text has one decoding.
    if (padding == 1 && (n & 0xFF) != 0) return std::nullopt;
    // "TR==" fails here: its second digit, 17, leaves 0x1000 in the low bits.
    if (padding == 2 && (n & 0xFFFF) != 0) return std::nullopt;
  }
  return out;
}

}  // namespace Engine
