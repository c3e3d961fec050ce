#pragma once
// Standard Base64 (RFC 4648 alphabet, '=' padding). Decoding is strict: any
// character outside the alphabet (whitespace included), a length that is not
// a multiple of four, misplaced padding or non-zero padding bits fail.

#include <optional>
#include <string>
#include <string_view>

#include "engine/codec/Bytes.h"

namespace Engine {

class Base64 {
public:
  static std::string Encode(ByteView bytes);
  static std::string EncodeText(std::string_view text) { return Encode(AsBytes(text)); }
  static std::optional<Bytes> Decode(std::string_view text);
};

}  // namespace Engine
