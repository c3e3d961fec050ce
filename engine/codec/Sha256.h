#pragma once
// SHA-256 digests of bytes or of UTF-8 text.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/codec/Bytes.h"

namespace Engine {

class Sha256 {
public:
  using Digest = std::array<std::uint8_t, 32>;

  static Digest Hash(ByteView bytes);
  static Digest Hash(std::string_view text) { return Hash(AsBytes(text)); }
  // 64 lower-case hex digits.
  static std::string Hex(ByteView bytes) { return ToHex(Hash(bytes)); }
  static std::string Hex(std::string_view text) { return ToHex(Hash(text)); }

  static std::string ToHex(const Digest& digest);
};

// Lower-case hex of any bytes.
std::string ToHex(ByteView bytes);

}  // namespace Engine
