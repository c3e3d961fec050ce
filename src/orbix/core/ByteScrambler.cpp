/*
 * Reorders the bytes of a text by a fixed, reversible shuffle and stores the loop count with the
 * result. Scramble interleaves and then reverses in each loop; Unscramble takes the count from the
 * second byte and undoes the two steps in the opposite order. The restored bytes pass through
 * DecodeUtf8, so damaged content still gives valid UTF-8.
 */
#include "orbix/core/ByteScrambler.h"

#include <algorithm>
#include <stdexcept>

namespace Orbix::Crypto {

void ByteScrambler::ScrambleBytes(Engine::Bytes& bytes) {
  const std::size_t n = bytes.size();
  // Rounds up, so an odd length leaves the extra byte in the first half: for "abcde" h is 3 and
  // the result is "adbec".
  const std::size_t h = n - n / 2;
  Engine::Bytes out;
  out.reserve(n);
  for (std::size_t i = 0; i < h; ++i) {
    out.push_back(bytes[i]);
    if (h + i < n) out.push_back(bytes[h + i]);
  }
  bytes.swap(out);
}

void ByteScrambler::UnscrambleBytes(Engine::Bytes& bytes) {
  Engine::Bytes out;
  out.reserve(bytes.size());
  // "adbec" gives "abc" from the even positions, then "de" from the odd ones.
  for (std::size_t i = 0; i < bytes.size(); i += 2) out.push_back(bytes[i]);
  for (std::size_t i = 1; i < bytes.size(); i += 2) out.push_back(bytes[i]);
  bytes.swap(out);
}

Engine::Bytes ByteScrambler::Scramble(std::string_view text, int loops) {
  // The count has to fit the single byte that Unscramble reads; 300 becomes 255 and a negative
  // count becomes 0, which leaves the text in order.
  loops = std::clamp(loops, 0, 255);
  Engine::Bytes bytes = Engine::ToBytes(text);
  for (int i = 0; i < loops; ++i) {
    ScrambleBytes(bytes);
    std::reverse(bytes.begin(), bytes.end());
  }
  Engine::Bytes out;
  out.reserve(bytes.size() + 2);
  out.push_back(CURRENT_VERSION);
  out.push_back(static_cast<std::uint8_t>(loops));
  out.insert(out.end(), bytes.begin(), bytes.end());
  return out;
}

std::string ByteScrambler::Unscramble(Engine::ByteView bytes) {
  if (bytes.size() < 2) throw std::invalid_argument("scrambled content is shorter than its two leading bytes");
  const int loops = bytes[1];
  Engine::Bytes body(bytes.begin() + 2, bytes.end());
  for (int i = 0; i < loops; ++i) {
    // The reversal was the last step of a loop, so it must be undone first.
    std::reverse(body.begin(), body.end());
    UnscrambleBytes(body);
  }
  return DecodeUtf8(body);
}

std::string ByteScrambler::DecodeUtf8(Engine::ByteView bytes) {
  static constexpr const char* kReplacement = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  const std::size_t n = bytes.size();
  while (i < n) {
    const std::uint8_t b = bytes[i];
    std::size_t length = 0;
    std::uint32_t min = 0;
    std::uint32_t cp = 0;
    if (b < 0x80) {
      out.push_back(static_cast<char>(b));
      ++i;
      continue;
    } else if (b >= 0xC2 && b <= 0xDF) {
      length = 2, min = 0x80, cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      length = 3, min = 0x800, cp = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      length = 4, min = 0x10000, cp = b & 0x07;
    } else {
      // A stray continuation byte (0x80 to 0xBF) or a byte that can start no sequence costs one
      // replacement, and decoding resumes at the next byte.
      out += kReplacement;
      ++i;
      continue;
    }
    // The longest valid prefix of a bad sequence becomes one replacement.
    std::size_t taken = 1;
    bool ok = true;
    for (; taken < length; ++taken) {
      if (i + taken >= n || (bytes[i + taken] & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (bytes[i + taken] & 0x3F);
      // Reject overlong forms, surrogates and values past U+10FFFF as early
      // as the second byte shows them.
      if (taken == 1) {
        // For E0 80 the loop stops with taken at 1, so only E0 is consumed; 80 is then judged by
        // itself and gives a second replacement.
        const std::uint8_t second = bytes[i + 1];
        if ((b == 0xE0 && second < 0xA0) || (b == 0xED && second > 0x9F) || (b == 0xF0 && second < 0x90) ||
            (b == 0xF4 && second > 0x8F)) {
          ok = false;
          break;
        }
      }
    }
    if (ok && cp >= min) {
      out.append(reinterpret_cast<const char*>(bytes.data() + i), length);
      i += length;
    } else {
      out += kReplacement;
      i += std::max<std::size_t>(taken, 1);
    }
  }
  return out;
}

}  // namespace Orbix::Crypto
