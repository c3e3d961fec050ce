#pragma once
// gzip streams (RFC 1952) through zlib. Decompression also takes zlib
// streams, and refuses truncated, damaged or oversized input instead of
// returning part of it.

#include <cstddef>
#include <optional>

#include "engine/codec/Bytes.h"

namespace Engine {

class Gzip {
public:
  // Decompressed data larger than this is refused unless the caller says otherwise.
  static constexpr std::size_t kDefaultMaxOutput = 64u * 1024u * 1024u;

  // level: 0 (store) to 9 (smallest), or -1 for zlib's default.
  static Bytes Compress(ByteView bytes, int level = -1);
  // One or more concatenated members; nothing when the input is not complete
  // gzip/zlib data or would decompress to more than maxOutput bytes.
  static std::optional<Bytes> Decompress(ByteView bytes, std::size_t maxOutput = kDefaultMaxOutput);
};

}  // namespace Engine
