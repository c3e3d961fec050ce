#pragma once
// Text in a declared charset to UTF-8, as web replies need it. The result is
// always valid UTF-8: bytes that do not decode become U+FFFD.

#include <string>
#include <string_view>

#include "engine/codec/Bytes.h"

namespace Engine::Net {

class CharsetDecoder {
public:
  // An empty, "utf-8" or unknown charset reads the bytes as UTF-8 (an unknown
  // one is logged as a warning); a leading UTF-8 byte-order mark is dropped.
  static std::string ToUtf8(ByteView bytes, std::string_view charset);
  // Invalid sequences replaced by U+FFFD, one per maximal bad subpart.
  static std::string SanitizeUtf8(std::string_view text);
};

}  // namespace Engine::Net
