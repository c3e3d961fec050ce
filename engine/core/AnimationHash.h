#pragma once
// The stable hash of an animation state or parameter name: CRC-32 (IEEE,
// as in zip and PNG) of the name's UTF-8 bytes, reinterpreted as signed.
// Computable at compile time; the values must never change, since
// animation assets store them.

#include <array>
#include <cstdint>
#include <string_view>

namespace Engine {

namespace AnimationHashDetail {
constexpr std::array<std::uint32_t, 256> MakeTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}
inline constexpr std::array<std::uint32_t, 256> kTable = MakeTable();
}  // namespace AnimationHashDetail

constexpr std::int32_t AnimationHash(std::string_view name) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (char ch : name) crc = AnimationHashDetail::kTable[(crc ^ static_cast<std::uint8_t>(ch)) & 0xFFu] ^ (crc >> 8);
  return static_cast<std::int32_t>(crc ^ 0xFFFFFFFFu);
}

}  // namespace Engine
