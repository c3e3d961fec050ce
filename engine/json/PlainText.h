#pragma once
// The byte scan the JSON reader and writer share: how much of a string is
// plain text that is copied as it is.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace Engine::Json {

// How many bytes from the start need no look in a string: none below 0x20
// or from 0x80, no quote, no backslash. Counted eight bytes at a time.
inline std::size_t PlainRun(std::string_view s) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHigh = 0x8080808080808080ull;
  const auto hasZero = [](std::uint64_t v) { return (v - kOnes) & ~v & kHigh; };
  std::size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    std::uint64_t v;
    std::memcpy(&v, s.data() + i, 8);
    // Bytes below 0x20 borrow past their high bit; bytes from 0x80 have it set.
    if (((v - kOnes * 0x20) | v | hasZero(v ^ (kOnes * '"')) | hasZero(v ^ (kOnes * '\\'))) & kHigh) break;
  }
  return i;
}

}  // namespace Engine::Json
